/*
 * Holds the one shared script that the scripted managers write to and the tests read. The
 * functions here take the mutex for each access, because jobs may note calls from another thread
 * while a test looks at them.
 */
#include "fake/GraphScript.h"
#include "fake/GraphScriptNotes.h"

namespace fakegraph {

State& state()
{
    static State s;
    return s;
}

// Scripted fields such as pickedModels, modelList and whileRunning keep their values and carry
// over into the next test.
void reset()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    state().calls.clear();
    state().results.clear();
}

std::vector<std::string> calls()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().calls;
}

void setResult(const std::string& op, int result)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    state().results[op] = result;
}

void note(const std::string& call)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    state().calls.push_back(call);
}

int answer(const std::string& op, const QString& file)
{
    note(file.isNull() ? op : op + " " + file.toStdString());
    // The hook runs with the mutex free, since std::mutex is not recursive and the hook may call
    // calls() or setResult(). The result is looked up afterwards, so a value set by the hook still
    // counts.
    if (state().whileRunning)
        state().whileRunning(op);
    std::lock_guard<std::mutex> lock(state().mutex);
    auto it = state().results.find(op);
    return it == state().results.end() ? 0 : it->second;
}

void models(const graph::ModelPtrs& list, bool flag)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    state().lastModelCount = list.size();
    state().lastFlag = flag;
}

} // namespace fakegraph
