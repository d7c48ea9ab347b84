// A file front end of the tests: records what the main window asks of it and
// answers the save question as scripted. Installed in place of the real one
// (LoadDlgMgr::setInstance) before the first test of a program that links it.
#pragma once

#include <QStringList>

#include <string>
#include <vector>

namespace fakeload {

struct State {
    std::vector<std::string> calls;
    bool saveAnswer = true;     // questionSaveAndWait
    QStringList acceptedSuffixes = {"stl", "obj", "3mf"};
};

State& state();

} // namespace fakeload
