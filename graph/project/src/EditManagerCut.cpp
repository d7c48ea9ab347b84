// The edit manager's cut tool: placing, moving and applying the cut plane.
// Until the cut tool is built here it refuses without effect.
#include "graph/EditManagerImpl.h"

namespace graph {

int EditManagerImpl::addCutPlane(float, float, float, float) { return 0; }
bool EditManagerImpl::addCutPlane(CutPlaneType) { return false; }
bool EditManagerImpl::removeCutPlane() { return false; }
bool EditManagerImpl::getCutPlaneInfo(float&, float&, float&, float&) { return false; }
bool EditManagerImpl::setCutPlaneDistance(float) { return false; }

int EditManagerImpl::cutModel(ModelPtrs&, ModelPtrs&, const ModelPtrs&, bool, EditProgress, void*)
{
    return 1;
}

bool EditManagerImpl::beginDragCutPlane(float, float) { return false; }
bool EditManagerImpl::dragCutPlane(float, float) { return false; }
bool EditManagerImpl::endDragCutPlane() { return false; }

} // namespace graph
