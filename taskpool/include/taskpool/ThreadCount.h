#pragma once
// How many threads a parallel run uses, one rule for the whole process: a
// run's own setting when it has one above 0, else the process's setting,
// else the machine's cores.

namespace taskpool {

// The machine's hardware threads, at least 1.
int hardwareThreads();

// The process's setting; 0 (the default, and anything below) means the
// machine's cores.
void setThreadSetting(int threads);
int threadSetting();

// The threads for a run whose own setting is `setting` (0: none of its own).
int threadCount(int setting = 0);

} // namespace taskpool
