/*
 * Points file descriptor 1 at a temporary file, which catches iostream and stdio output alike,
 * until take() or the destructor puts the old one back.
 */
#include "testsupport/StdoutCapture.h"

#include "testsupport/TempDir.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

namespace lumitest {

StdoutCapture::StdoutCapture()
{
    std::string tmpl = (std::filesystem::temp_directory_path() / "lumistdout-XXXXXX").string();
    const int fd = mkstemp(tmpl.data());
    if (fd < 0)
        throw std::runtime_error("mkstemp failed");
    m_file = tmpl;
    // Text buffered earlier must go to the old output, not into the capture.
    std::cout.flush();
    std::fflush(stdout);
    m_saved = dup(1);
    dup2(fd, 1);
    close(fd);
}

StdoutCapture::~StdoutCapture() { take(); }

std::string StdoutCapture::take()
{
    // Later calls, the destructor's included, just return the kept text.
    if (m_saved >= 0) {
        std::cout.flush();
        std::fflush(stdout);
        dup2(m_saved, 1);
        close(m_saved);
        m_saved = -1;
        m_text = readFile(m_file);
        std::remove(m_file.c_str());
    }
    return m_text;
}

} // namespace lumitest
