#include "core/Util.h"

#include <gtest/gtest.h>

#include <QString>

#include <string>

using namespace qvrepair;

TEST(RepairUtil, NativePathKeepsComposedUnicode)
{
    // "é" as one code point (NFC) must stay one code point: a decomposed
    // name would be another file on Linux.
    const QString name = QString::fromUtf8("/tmp/caf\xC3\xA9.stl");
    EXPECT_EQ(Util::toNativeStdFilePath(name), std::string("/tmp/caf\xC3\xA9.stl"));
}
