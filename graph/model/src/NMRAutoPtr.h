#pragma once
// lib3mf's C interface; only the 3MF reader and writer include it.
#include "Model/COM/NMR_DLLInterfaces.h"

namespace graph {

// Owns one lib3mf handle (model, reader, writer, iterator, build item,
// object, component) and releases it when it goes out of scope.
class NMRAutoPtr {
public:
    NMRAutoPtr() = default;
    explicit NMRAutoPtr(NMR::PLib3MFBase* handle) : m_handle(handle) {}
    ~NMRAutoPtr() { reset(); }
    NMRAutoPtr(const NMRAutoPtr&) = delete;
    NMRAutoPtr& operator=(const NMRAutoPtr&) = delete;
    NMRAutoPtr(NMRAutoPtr&& other) noexcept : m_handle(other.m_handle) { other.m_handle = nullptr; }
    NMRAutoPtr& operator=(NMRAutoPtr&& other) noexcept
    {
        if (this != &other) {
            reset();
            m_handle = other.m_handle;
            other.m_handle = nullptr;
        }
        return *this;
    }

    NMR::PLib3MFBase* get() const { return m_handle; }
    explicit operator bool() const { return m_handle != nullptr; }
    // The slot for an out parameter; any handle held before is released.
    NMR::PLib3MFBase** out()
    {
        reset();
        return &m_handle;
    }
    // Gives the handle up without releasing it.
    NMR::PLib3MFBase* release()
    {
        NMR::PLib3MFBase* handle = m_handle;
        m_handle = nullptr;
        return handle;
    }
    void reset()
    {
        if (m_handle)
            NMR::lib3mf_release(m_handle);
        m_handle = nullptr;
    }

private:
    NMR::PLib3MFBase* m_handle = nullptr;
};

} // namespace graph
