#pragma once
// Runs the real qvslicer-dlp in a folder and collects what it prints.
#include "testsupport/ProcessRunner.h"

#include <string>
#include <vector>

namespace qvtest {

using EngineResult = lumitest::ProcessResult;

inline EngineResult runEngine(const std::vector<std::string>& args, const std::string& cwd)
{
    return lumitest::runProcess(QVSLICER_DLP_PATH, args, cwd);
}

} // namespace qvtest
