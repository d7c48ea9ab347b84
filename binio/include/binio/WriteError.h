#pragma once
// Why the last failed file write on this thread failed (the system's reason,
// "File too large", "No space left on device"), for the message that tells
// the user; the log keeps its own lines. A writer notes the reason where it
// fails, the code that shows the failure takes it. One per thread, so a save
// on the task thread never sees another thread's notes.
#include <string>
#include <system_error>
#include <utility>

namespace binio {

namespace writeerror_detail {
inline std::string& slot()
{
    thread_local std::string cause;
    return cause;
}
} // namespace writeerror_detail

inline void noteWriteError(std::string cause) { writeerror_detail::slot() = std::move(cause); }

// The system's text for an errno value; 0 (nothing known) notes nothing.
inline void noteWriteErrno(int err)
{
    if (err != 0)
        noteWriteError(std::generic_category().message(err));
}

// The reason noted since the last take ("" when none), and none from now on.
inline std::string takeWriteError()
{
    std::string cause;
    cause.swap(writeerror_detail::slot());
    return cause;
}

} // namespace binio
