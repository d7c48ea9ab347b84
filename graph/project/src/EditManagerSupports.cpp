// The edit manager's support operations: automatic generation, preview,
// drag, adding by hand, removal and the picked-support queries. Until the
// support editing is built here they refuse without effect.
#include "graph/EditManagerImpl.h"

namespace graph {

int EditManagerImpl::prepareForSupport(const support::SupportParam&, EditProgress, void*) { return 1; }

int EditManagerImpl::generateSupport(SupportPtrs&, const ModelPtrs&, const support::SupportParam&,
                                     EditProgress, void*)
{
    return 1;
}

int EditManagerImpl::generateSupport(SupportPtrs&, const ModelPtr&, const support::SupportParam&,
                                     EditProgress, void*)
{
    return 1;
}

void EditManagerImpl::enableSupportPreview() { m_supportPreviewEnabled = true; }
void EditManagerImpl::disableSupportPreview() { m_supportPreviewEnabled = false; }
void EditManagerImpl::resetPreviewedSupport() {}

bool EditManagerImpl::mouseMoveForSupport(int, int, const support::SupportParam&, bool, bool)
{
    return false;
}

bool EditManagerImpl::beginDragEditSupport(int, int) { return false; }
bool EditManagerImpl::dragEditSupport(int, int, const support::SupportParam&) { return false; }
bool EditManagerImpl::endDragEditSupport(int, int, const support::SupportParam&) { return false; }

bool EditManagerImpl::beginAddSupport(int, int) { return false; }
bool EditManagerImpl::dragPreviewSupport(int, int, const support::SupportParam&) { return false; }
bool EditManagerImpl::endAddSupport(int, int, const support::SupportParam&) { return false; }
bool EditManagerImpl::beginAddVerticalSupport(int, int) { return false; }
bool EditManagerImpl::dragPreviewVerticalSupport(int, int, const support::SupportParam&) { return false; }
bool EditManagerImpl::endAddVerticalSupport(int, int, const support::SupportParam&) { return false; }
bool EditManagerImpl::addSupport(const SupportPtrs&) { return false; }
bool EditManagerImpl::addSupport(int, int, const support::SupportParam&, bool) { return false; }

bool EditManagerImpl::removeSupport(int, int) { return false; }
int EditManagerImpl::getPickedSupportCount() { return 0; }
bool EditManagerImpl::updatePickedSupport(const support::SupportStructureParam&) { return false; }
bool EditManagerImpl::getPickedSupportParam(unsigned&, support::SupportStructureParam&) { return false; }
int EditManagerImpl::getCurrentSupportType() { return 0; }
bool EditManagerImpl::hasSupportPicked() { return false; }
bool EditManagerImpl::removePickedSupport() { return false; }
bool EditManagerImpl::removePickedModelSupport(bool) { return false; }
bool EditManagerImpl::removeModelSupport(const ModelPtrs&, bool) { return false; }

} // namespace graph
