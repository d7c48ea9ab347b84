#pragma once
// Why the last failed file write on this thread failed (the system's reason,
// "File too large", "No space left on device"), for the message that tells
// the user; the log keeps its own lines. A writer notes the reason where it
// fails, the code that shows the failure takes it. One per thread, so a save
// on the task thread never sees another thread's notes. A writer of a file
// the one who shows the failure does not know of (a run's temporary) names
// the file too.
#include <string>
#include <system_error>
#include <utility>

namespace binio {

struct WriteFailure {
    std::string path;  // the file that could not be written, in UTF-8; "" when not named
    std::string cause; // the system's reason; "" when none was noted
};

namespace writeerror_detail {
inline WriteFailure& slot()
{
    thread_local WriteFailure failure;
    return failure;
}
} // namespace writeerror_detail

inline void noteWriteError(std::string cause, std::string path = std::string())
{
    writeerror_detail::slot() = WriteFailure{std::move(path), std::move(cause)};
}

// The system's text for an errno value; 0 (nothing known) notes nothing.
inline void noteWriteErrno(int err, std::string path = std::string())
{
    if (err != 0)
        noteWriteError(std::generic_category().message(err), std::move(path));
}

// The failure noted since the last take (empty when none), and none from now on.
inline WriteFailure takeWriteFailure()
{
    WriteFailure failure;
    std::swap(failure, writeerror_detail::slot());
    return failure;
}

// The reason alone.
inline std::string takeWriteError() { return takeWriteFailure().cause; }

} // namespace binio
