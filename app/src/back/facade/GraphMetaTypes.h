// The scene library's shared pointers and lists as Qt meta types, so that
// queued signals can copy them from the task thread to the GUI thread.
// GraphMgr registers them under their short and full names.
#pragma once

#include "graph/GcodeId.h"
#include "graph/GraphTypes.h"
#include "graph/JxgModel.h"
#include "graph/Project.h"
#include "graph/SliceModel.h"

#include <QMetaType>

#include <memory>
#include <vector>

Q_DECLARE_METATYPE(graph::ModelPtr)
Q_DECLARE_METATYPE(graph::ModelPtrs)
Q_DECLARE_METATYPE(graph::SupportPtrs)
Q_DECLARE_METATYPE(graph::ModelPtrsList)
Q_DECLARE_METATYPE(graph::JxgModelPtr)
Q_DECLARE_METATYPE(graph::SliceModelPtr)

// Registers the types (GcodeId included) under both names; done once by
// GraphMgr's constructor, harmless when repeated.
void registerGraphMetaTypes();
