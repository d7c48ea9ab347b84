#pragma once
// Captures what the code under test prints on standard output (C stdio and
// std::cout alike) between construction and take().
#include <string>

namespace lumitest {

class StdoutCapture {
public:
    StdoutCapture();
    ~StdoutCapture();
    StdoutCapture(const StdoutCapture&) = delete;
    StdoutCapture& operator=(const StdoutCapture&) = delete;
    // Ends the capture (once) and answers everything printed.
    std::string take();

private:
    int m_saved = -1;
    std::string m_file;
    std::string m_text;
};

} // namespace lumitest
