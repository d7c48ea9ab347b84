// The reason of a failed write is kept per thread and taken once.
#include "binio/WriteError.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <thread>

TEST(WriteError, AReasonIsTakenOnceAndStaysOnItsThread)
{
    binio::takeWriteError();
    binio::noteWriteErrno(0); // nothing known: nothing noted
    EXPECT_EQ(binio::takeWriteError(), "");

    binio::noteWriteErrno(EFBIG);
    std::string other = "unset";
    std::thread([&] { other = binio::takeWriteError(); }).join();
    EXPECT_EQ(other, "");
    EXPECT_EQ(binio::takeWriteError(), "File too large");
    EXPECT_EQ(binio::takeWriteError(), "");
}

// A writer of a file the one who shows the failure does not know names it;
// the reason alone still comes without it.
TEST(WriteError, AFailureCarriesTheFileItWasNotedFor)
{
    binio::takeWriteFailure();
    binio::noteWriteErrno(ENOTDIR, "/run/folder/QVTemp0_0_1.qvm");
    const binio::WriteFailure failure = binio::takeWriteFailure();
    EXPECT_EQ(failure.path, "/run/folder/QVTemp0_0_1.qvm");
    EXPECT_EQ(failure.cause, "Not a directory");
    EXPECT_EQ(binio::takeWriteFailure().cause, "");

    binio::noteWriteErrno(ENOSPC, "/run/folder/a");
    binio::noteWriteErrno(EFBIG); // a later failure of no named file replaces it whole
    const binio::WriteFailure later = binio::takeWriteFailure();
    EXPECT_EQ(later.path, "");
    EXPECT_EQ(later.cause, "File too large");
}
