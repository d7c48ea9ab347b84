#pragma once
// Sets one environment variable for a scope and puts back what was there
// (or its absence) at the end: a case that needs its own HOME or TMPDIR
// leaves the next case of the same process the one it found.
#include <cstdlib>
#include <optional>
#include <string>

#include <stdlib.h>

namespace lumitest {

class ScopedEnv {
public:
    ScopedEnv(std::string name, const std::string& value) : m_name(std::move(name))
    {
        if (const char* old = std::getenv(m_name.c_str()))
            m_old = old;
        ::setenv(m_name.c_str(), value.c_str(), 1);
    }
    ~ScopedEnv()
    {
        if (m_old)
            ::setenv(m_name.c_str(), m_old->c_str(), 1);
        else
            ::unsetenv(m_name.c_str());
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string m_name;
    std::optional<std::string> m_old;
};

} // namespace lumitest
