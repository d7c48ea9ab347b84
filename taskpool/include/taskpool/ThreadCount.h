#pragma once
// How many threads a parallel run uses, one rule for the whole process: a
// run's own setting when it has one above 0, else the process's setting,
// else the processors the process may use.

namespace taskpool {

// The processors this process may use (its affinity: taskset, a container's
// share), at least 1; the machine's hardware threads when that is unknown.
// (Named for what it once counted; callers have long used the name.)
int hardwareThreads();

// The process's setting; 0 (the default, and anything below) means the
// processors the process may use.
void setThreadSetting(int threads);
int threadSetting();

// The threads for a run whose own setting is `setting` (0: none of its own).
int threadCount(int setting = 0);

} // namespace taskpool
