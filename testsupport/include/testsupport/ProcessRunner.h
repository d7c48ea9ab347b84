#pragma once
// Runs a program (the real engine, a fake engine) in a folder and collects
// what it prints on standard output.
#include <string>
#include <vector>

namespace lumitest {

struct ProcessResult {
    int status = -2;  // exit status (0..255); -2 when it could not run or was killed
    std::string out;
};

ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args, const std::string& cwd);

} // namespace lumitest
