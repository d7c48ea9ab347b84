// The edit manager's drain holes, hole splitting and shell extraction.
// Until the hole editing is built here it refuses without effect.
#include "graph/EditManagerImpl.h"

namespace graph {

int EditManagerImpl::addHole(int, int, const HoleParam&, bool) { return -1; }
int EditManagerImpl::removeHole(int, int) { return -1; }
int EditManagerImpl::removePickedHoles() { return -1; }
int EditManagerImpl::removeModelHoles(const ModelPtrs&, bool) { return -1; }
int EditManagerImpl::updatePickedHole(const HoleParam&) { return -1; }
int EditManagerImpl::getPickedHoleParam(HoleParam&) { return -1; }
bool EditManagerImpl::hasHolePicked() { return false; }
void EditManagerImpl::resetPreviewHole() {}
int EditManagerImpl::getPickedModelHoleCount() { return 0; }

int EditManagerImpl::extractShellModel(const ModelPtrs&, ModelPtrs&, const support::SimpleHollowParam&,
                                       EditProgress, void*)
{
    return 1;
}

int EditManagerImpl::splitModelHoles(const ModelPtrs&, ModelPtrsList&, bool, EditProgress, void*)
{
    return 1;
}

void EditManagerImpl::replaceSplitedHoleModels(const ModelPtrs&, const ModelPtrsList&) {}

} // namespace graph
