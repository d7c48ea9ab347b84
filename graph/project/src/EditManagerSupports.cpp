// The edit manager's support operations: automatic generation, preview,
// drag, adding by hand, removal and the picked-support queries, carried out
// by the support family (graph::EditManagerSupport).
#include "graph/EditManagerImpl.h"

namespace graph {

// The progress callback and its user pointer are handed on untouched, and the result is the one
// the support family returns.
int EditManagerImpl::prepareForSupport(const support::SupportParam& param, EditProgress progress, void* user)
{
    return m_supportEditing.prepareForSupport(param, progress, user);
}

// The one-model overload below ends up here as well, so a change to this call covers both forms.
int EditManagerImpl::generateSupport(SupportPtrs& out, const ModelPtrs& models, const support::SupportParam& param,
                                     EditProgress progress, void* user)
{
    return m_supportEditing.generateSupport(out, models, param, progress, user);
}

// The list always has one entry: a null model gives a list holding null, not an empty list.
int EditManagerImpl::generateSupport(SupportPtrs& out, const ModelPtr& model, const support::SupportParam& param,
                                     EditProgress progress, void* user)
{
    // Through the interface, as a one-model list.
    return generateSupport(out, ModelPtrs{model}, param, progress, user);
}

// These three take no position and return nothing; the preview's state is kept in
// m_supportEditing, not in this class.
void EditManagerImpl::enableSupportPreview() { m_supportEditing.enableSupportPreview(); }
void EditManagerImpl::disableSupportPreview() { m_supportEditing.disableSupportPreview(); }
void EditManagerImpl::resetPreviewedSupport() { m_supportEditing.resetPreviewedSupport(); }

bool EditManagerImpl::mouseMoveForSupport(int x, int y, const support::SupportParam& param, bool showHeight,
                                          bool showPreview)
{
    return m_supportEditing.mouseMoveForSupport(x, y, param, showHeight, showPreview);
}

// The begin, drag and end calls of a gesture share no state here. They meet in the one
// m_supportEditing object, so they all have to go through the same edit manager.
bool EditManagerImpl::beginDragEditSupport(int x, int y) { return m_supportEditing.beginDragEditSupport(x, y); }

// The parameters come with every step, not with the begin call, so settings changed in the middle
// of a drag are passed on with the next move.
bool EditManagerImpl::dragEditSupport(int x, int y, const support::SupportParam& param)
{
    return m_supportEditing.dragEditSupport(x, y, param);
}

bool EditManagerImpl::endDragEditSupport(int x, int y, const support::SupportParam& param)
{
    return m_supportEditing.endDragEditSupport(x, y, param);
}

bool EditManagerImpl::beginAddSupport(int x, int y) { return m_supportEditing.beginAddSupport(x, y); }

bool EditManagerImpl::dragPreviewSupport(int x, int y, const support::SupportParam& param)
{
    return m_supportEditing.dragPreviewSupport(x, y, param);
}

// Takes the parameters once more, so the caller must pass to the end call the values it wants
// there, even if the last drag had the same.
bool EditManagerImpl::endAddSupport(int x, int y, const support::SupportParam& param)
{
    return m_supportEditing.endAddSupport(x, y, param);
}

// The vertical gesture has its own three entry points, each forwarded to its own counterpart; they
// are not routed through the free-angle calls above.
bool EditManagerImpl::beginAddVerticalSupport(int x, int y) { return m_supportEditing.beginAddVerticalSupport(x, y); }

bool EditManagerImpl::dragPreviewVerticalSupport(int x, int y, const support::SupportParam& param)
{
    return m_supportEditing.dragPreviewVerticalSupport(x, y, param);
}

bool EditManagerImpl::endAddVerticalSupport(int x, int y, const support::SupportParam& param)
{
    return m_supportEditing.endAddVerticalSupport(x, y, param);
}

bool EditManagerImpl::addSupport(const SupportPtrs& supports) { return m_supportEditing.addSupport(supports); }

// The arguments choose the overload: a list of finished supports goes to the one above, a screen
// position with parameters and the preview flag to this one.
bool EditManagerImpl::addSupport(int x, int y, const support::SupportParam& param, bool preview)
{
    return m_supportEditing.addSupport(x, y, param, preview);
}

bool EditManagerImpl::removeSupport(int x, int y) { return m_supportEditing.removeSupport(x, y); }
int EditManagerImpl::getPickedSupportCount() { return m_supportEditing.getPickedSupportCount(); }

bool EditManagerImpl::updatePickedSupport(const support::SupportStructureParam& param)
{
    return m_supportEditing.updatePickedSupport(param);
}

// Both flags and out are passed by reference for the support family to write; nothing is preset
// here, so the bool result should be read first.
bool EditManagerImpl::getPickedSupportParam(unsigned& flags, support::SupportStructureParam& out)
{
    return m_supportEditing.getPickedSupportParam(flags, out);
}

int EditManagerImpl::getCurrentSupportType() { return m_supportEditing.getCurrentSupportType(); }
bool EditManagerImpl::hasSupportPicked() { return m_supportEditing.hasSupportPicked(); }
bool EditManagerImpl::removePickedSupport() { return m_supportEditing.removePickedSupport(); }
// The parameter record hides the function of the same name in this body and the next. Code added
// here that needs to record a command must call it as this->record.
bool EditManagerImpl::removePickedModelSupport(bool record) { return m_supportEditing.removePickedModelSupport(record); }

bool EditManagerImpl::removeModelSupport(const ModelPtrs& models, bool record)
{
    return m_supportEditing.removeModelSupport(models, record);
}

} // namespace graph
