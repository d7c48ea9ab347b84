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
