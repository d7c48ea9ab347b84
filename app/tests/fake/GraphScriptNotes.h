// The recording helpers of the scripted graph managers.
#pragma once

#include "graph/GraphTypes.h"

#include <QString>

#include <string>

namespace fakegraph {

void note(const std::string& call);
// Notes the operation (with its file), runs the whileRunning hook and gives
// the scripted result (0 when unset).
int answer(const std::string& op, const QString& file = QString());
// Keeps the model count and flag of the last long operation.
void models(const graph::ModelPtrs& list, bool flag);

} // namespace fakegraph
