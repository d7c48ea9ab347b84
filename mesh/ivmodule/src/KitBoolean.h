// Boolean processor of the kit: two source channels and one result.
#pragma once

#include "KitObject.h"

namespace ivkit {

class KitBoolean final : public IIvBoolean
{
public:
    IIvObject* AddSource(int channel, IIvObject* object) noexcept override;
    // The pass value asks real kits for a reduction pass over the result;
    // corefinement leaves nothing to reduce, so it is accepted and unused.
    bool Process(int mode, int pass) noexcept override;
    IIvObject* GetResult() noexcept override;
    void Reset() noexcept override;
    void Destroy() noexcept override;

private:
    KitObject m_sources[2];
    KitObject m_result;
    bool m_hasResult = false;
};

} // namespace ivkit
