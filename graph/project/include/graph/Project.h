#pragma once

#include <QMetaType>

#include <memory>
#include <vector>

#include "graph/ScaffoldInfo.h"
#include "support/SupportParam.h"

namespace graph {

// The parsed content of one project file, not yet part of the scene: its
// raised-plate levels with their models, each model carrying its supports
// and drain holes. The support parameters the file sets are kept here and
// take effect only when the open succeeds.
struct Project {
    std::vector<ScaffoldInfo> levels;
    bool hasSupportParam = false;
    support::SupportParam supportParam;
};

using ProjectPtr = std::shared_ptr<Project>;

} // namespace graph

Q_DECLARE_METATYPE(graph::ProjectPtr)
