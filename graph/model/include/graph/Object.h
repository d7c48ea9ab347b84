#pragma once

#include <cstdint>
#include <memory>

#include "graph/ModelTypes.h"

namespace graph {

// Root of every drawable, pickable thing in the scene (models, supports,
// drain holes). Every setter stores first and then notifies through
// needUpdate (redraw) and needResave (unsaved changes). Objects are held by
// shared pointers; a pick record names its object through one.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    // A copy starts with the initial flags: it is a new, unsaved, unpicked object.
    Object(const Object&)
        : std::enable_shared_from_this<Object>()
    {
    }
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    virtual bool isVisible() const;
    virtual void show();
    virtual void hide();
    virtual int32_t status() const;
    virtual void resetStatus(int32_t status);
    virtual void setStatus(RenderStatus bits);
    virtual void unsetStatus(RenderStatus bits);
    virtual bool isPicked() const;
    virtual bool isHovered() const;
    virtual bool isDirty() const;
    virtual void clearDirtyFlag();
    virtual void setDirtyFlag();
    virtual bool attachFlag() const;
    virtual void setAttachFlag(bool attach);
    virtual void enableHighlight(bool enable);
    virtual bool isHighlightEnabled() const;
    virtual void needUpdate();
    virtual void needResave();

private:
    bool m_visible = true;
    bool m_dirty = false;
    bool m_attach = false;
    bool m_highlight = true;
    int32_t m_status = 0;
};

} // namespace graph
