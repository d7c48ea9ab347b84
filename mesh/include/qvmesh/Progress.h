#pragma once

namespace qvmesh {

// The system's progress callback: an integer percent and the caller's context.
using ProgressCallback = void (*)(int percent, void* user);

// Reports a growing double accumulator whenever its integer part passes the
// last value reported, never above 100 (a file can hold more items than its
// counting pass announced); finish() always reports 100.
class ProgressTracker {
public:
    ProgressTracker(ProgressCallback cb, void* user, double step = 0.0)
        : m_cb(cb), m_user(user), m_step(step)
    {
    }

    void setStep(double step) { m_step = step; }
    void advance() { set(m_value + m_step); }
    void set(double value)
    {
        m_value = value;
        const int percent = value < 100.0 ? static_cast<int>(value) : 100;
        if (percent > m_last) {
            m_last = percent;
            if (m_cb)
                m_cb(percent, m_user);
        }
    }
    // Reports a percent directly (no accumulation, no filtering).
    void report(int percent)
    {
        if (m_cb)
            m_cb(percent, m_user);
    }
    void finish() { report(100); }

private:
    ProgressCallback m_cb;
    void* m_user;
    double m_step;
    double m_value = 0.0;
    int m_last = 0;
};

} // namespace qvmesh
