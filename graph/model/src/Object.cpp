/*
 * Holds the visibility, status, dirty, attach and highlight state of a scene object. Setters
 * compare with the current value first, so needUpdate and needResave are called only on a real
 * change; both do nothing in this class.
 */
#include "graph/Object.h"

namespace graph {

bool Object::isVisible() const
{
    return m_visible;
}

void Object::show()
{
    if (!m_visible) {
        // Called while m_visible still holds the old value, unlike in the status setters, which
        // store first.
        needUpdate();
        m_visible = true;
    }
}

void Object::hide()
{
    if (m_visible) {
        needUpdate();
        m_visible = false;
    }
}

int32_t Object::status() const
{
    return m_status;
}

// Replaces the whole set of bits, picked and hovered included.
void Object::resetStatus(int32_t status)
{
    if (m_status != status) {
        m_status = status;
        needUpdate();
    }
}

// Expects a single bit: the test asks whether none of the given bits is set.
void Object::setStatus(RenderStatus bits)
{
    if ((m_status & bits) == 0) {
        m_status |= bits;
        needUpdate();
    }
}

void Object::unsetStatus(RenderStatus bits)
{
    if ((m_status & bits) != 0) {
        m_status &= ~static_cast<int32_t>(bits);
        needUpdate();
    }
}

bool Object::isPicked() const
{
    return (m_status & RENDER_STATUS_PICKED) != 0;
}

bool Object::isHovered() const
{
    return (m_status & RENDER_STATUS_HOVERED) != 0;
}

bool Object::isDirty() const
{
    return m_dirty;
}

void Object::clearDirtyFlag()
{
    m_dirty = false;
}

void Object::setDirtyFlag()
{
    // needResave is called only on the step from clean to dirty; later calls stay silent until
    // clearDirtyFlag.
    if (!m_dirty) {
        m_dirty = true;
        needResave();
    }
}

bool Object::attachFlag() const
{
    return m_attach;
}

void Object::setAttachFlag(bool attach)
{
    if (m_attach != attach) {
        m_attach = attach;
        needResave();
        needUpdate();
    }
}

void Object::enableHighlight(bool enable)
{
    if (m_highlight != enable) {
        m_highlight = enable;
        needUpdate();
    }
}

bool Object::isHighlightEnabled() const
{
    return m_highlight;
}

void Object::needUpdate() {}

void Object::needResave() {}

} // namespace graph
