#include "KitBoolean.h"

#include "CgalBoolean.h"

#include <new>

namespace ivkit {

IIvObject* KitBoolean::AddSource(int channel, IIvObject* object) noexcept
{
    // Only the kit's own channel objects are handed out; adopting a foreign
    // object is not supported.
    if (object != nullptr || channel < 0 || channel > 1)
        return nullptr;
    return &m_sources[channel];
}

bool KitBoolean::Process(int mode, int /*pass*/) noexcept
{
    m_hasResult = false;
    if (mode < IV_UNION || mode > IV_DIFFERENCE)
        return false;
    m_hasResult = computeBoolean(mode, m_sources[0], m_sources[1], m_result);
    return m_hasResult;
}

IIvObject* KitBoolean::GetResult() noexcept
{
    return m_hasResult ? &m_result : nullptr;
}

void KitBoolean::Reset() noexcept
{
    m_sources[0].clear();
    m_sources[1].clear();
    m_result.clear();
    m_hasResult = false;
}

void KitBoolean::Destroy() noexcept
{
    delete this;
}

} // namespace ivkit

extern "C" {

__attribute__((visibility("default"))) ivkit::IIvBoolean* ivCreateBoolean()
{
    return new (std::nothrow) ivkit::KitBoolean();
}

// The stand-in keeps no process-wide state, so shutting down has nothing to
// release; processors still alive stay usable until destroyed.
__attribute__((visibility("default"))) void iv3dDone()
{
}

}
