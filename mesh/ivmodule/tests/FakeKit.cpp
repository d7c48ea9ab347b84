// A kit that returns fixed results, to check how the binding reads them:
// mode 1 gives a quad, a two-corner face and a triangle; mode 2 a face with a
// corner outside the points; mode 3 fails. Built without "iv3dDone" when
// FAKE_KIT_INCOMPLETE is set.
#include "IvKit.h"

#include "../src/KitObject.h"

#include <new>

namespace {

class FakeKit final : public ivkit::IIvBoolean
{
public:
    ivkit::IIvObject* AddSource(int channel, ivkit::IIvObject*) noexcept override
    {
        return channel == 0 || channel == 1 ? &m_sources[channel] : nullptr;
    }
    bool Process(int mode, int) noexcept override
    {
        m_hasResult = false;
        const float points[] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 1};
        m_result.SetPoints(points, 5);
        m_result.SetNumFaces(3);
        const uint32_t quad[] = {0, 1, 2, 3}, tri[] = {0, 3, 4}, bad[] = {0, 1, 5};
        if (mode == 1) {
            m_result.NewFace(4, quad);
            m_result.NewFace(3, tri);
        } else if (mode == 2) {
            m_result.NewFace(3, bad);
        } else {
            return false;
        }
        m_hasResult = true;
        return true;
    }
    ivkit::IIvObject* GetResult() noexcept override { return m_hasResult ? &m_shortFaces : nullptr; }
    void Reset() noexcept override {}
    void Destroy() noexcept override { delete this; }

private:
    // Passes the result through and adds a face of two corners after the first.
    class WithShortFace final : public ivkit::IIvObject
    {
    public:
        explicit WithShortFace(ivkit::KitObject& inner) : m_inner(inner) {}
        bool SetPoints(const float*, uint32_t) noexcept override { return false; }
        bool SetNumFaces(uint32_t) noexcept override { return false; }
        bool NewFace(uint32_t, const uint32_t*) noexcept override { return false; }
        bool GetPoints(const float** p, uint32_t* n) const noexcept override { return m_inner.GetPoints(p, n); }
        uint32_t GetNumFaces() const noexcept override { return m_inner.GetNumFaces() + 1; }
        bool GetFace(uint32_t index, ivkit::IvFace* face) const noexcept override
        {
            static const uint32_t two[] = {0, 1};
            if (index == 1) {
                face->corners = two;
                face->count = 2;
                return true;
            }
            return m_inner.GetFace(index > 1 ? index - 1 : index, face);
        }

    private:
        ivkit::KitObject& m_inner;
    };

    ivkit::KitObject m_sources[2];
    ivkit::KitObject m_result;
    WithShortFace m_shortFaces{m_result};
    bool m_hasResult = false;
};

} // namespace

extern "C" {
__attribute__((visibility("default"))) ivkit::IIvBoolean* ivCreateBoolean()
{
    return new (std::nothrow) FakeKit();
}
#ifndef FAKE_KIT_INCOMPLETE
__attribute__((visibility("default"))) void iv3dDone() {}
#endif
}
