// CRC-32 against zlib, file CRCs, error texts, file names and the file handle.
#include "MemoryCom.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <random>
#include <zlib.h>

using namespace com;

namespace {

TEST(UtilityTest, Crc32MatchesZlibOnRandomBuffers)
{
    MemoryCom com;
    // A fixed seed gives the same bytes in each run, so a mismatch can be repeated.
    std::mt19937 random(12345);
    // Very short buffers, the lengths around 4096 and one much longer.
    for (int size : {1, 2, 3, 7, 64, 4095, 4096, 4097, 100000}) {
        std::string bytes(static_cast<size_t>(size), '\0');
        for (char& c : bytes)
            c = static_cast<char>(random());
        uLong expected = ::crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size()));
        EXPECT_EQ(com.crc32(bytes.data(), size), static_cast<uint32_t>(expected)) << size;
    }
    EXPECT_EQ(com.crc32("abc", 0), 0u);
    // A negative length counts as empty and must not turn into a huge unsigned one.
    EXPECT_EQ(com.crc32("abc", -5), 0u);
    // The published check value of CRC-32, which does not depend on zlib.
    EXPECT_EQ(com.crc32("123456789", 9), 0xCBF43926u);
}

TEST(UtilityTest, FileCrc)
{
    TempDir dir;
    MemoryCom com;
    // 77 is a marker: an empty file has to overwrite it with 0, and a missing file has to leave it
    // alone.
    uint32_t crc = 77;
    ASSERT_TRUE(com.check_crc32(dir.write("empty", ""), crc));
    EXPECT_EQ(crc, 0u);
    const std::string bytes = pattern_bytes(10000);
    ASSERT_TRUE(com.check_crc32(dir.write("data", bytes), crc));
    EXPECT_EQ(crc, com.crc32(bytes.data(), static_cast<int>(bytes.size())));
    crc = 77;
    EXPECT_FALSE(com.check_crc32(dir.path() + "/missing", crc));
    EXPECT_EQ(crc, 77u);
}

TEST(UtilityTest, ErrorTexts)
{
    EXPECT_STREQ(Com::error_str(COM_SUCCESS), "success");
    EXPECT_STREQ(Com::error_str(COM_OVERFLOW), "the device offered more data, or receive buf is too small");
    EXPECT_STREQ(Com::error_str(COM_OUT_OF_SPACE), "disk out of space");
    // Codes outside the table, on either side, give a null pointer, so a caller has to test the
    // result before printing it.
    EXPECT_EQ(Com::error_str(static_cast<com_errno>(17)), nullptr);
    EXPECT_EQ(Com::error_str(static_cast<com_errno>(-1)), nullptr);
    // The table ends with a null entry behind its 17 texts, 0 to 16.
    EXPECT_EQ(com_error_str[17], nullptr);
    for (int i = 0; i <= 16; ++i)
        EXPECT_NE(com_error_str[i], nullptr);
}

TEST(UtilityTest, FileNames)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/a/b/model.dat", "model.dat"}, {"model.dat", "model.dat"}, {"/a/b/model.dat  ", "model.dat"},
        {"/a/b/", ""}, {"", ""},
    };
    for (const auto& c : cases) {
        // The "x" shows that the name is overwritten even when the path has none: "/a/b/" gives an
        // empty name and still counts as success.
        std::string name = "x";
        EXPECT_TRUE(FileHandle::get_filename(c.first, name));
        EXPECT_EQ(name, c.second) << c.first;
    }
}

TEST(UtilityTest, FileHandleModesAndReads)
{
    try {
        // The two flags are reading and writing, and at least one must be set.
        FileHandle handle("/tmp/x", false, false);
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Invalid file mode");
    }
    TempDir dir;
    const std::string path = dir.write("five", pattern_bytes(5000));
    FileHandle file(path, true, false);
    EXPECT_FALSE(file.is_open());
    // The size is available without opening the file.
    EXPECT_EQ(file.get_file_size(), 5000);
    ASSERT_TRUE(file.open());
    // Opening an open handle again succeeds.
    EXPECT_TRUE(file.open());
    char buffer[4096];
    int got = -1;
    // 5000 bytes come as 4096 and 904. The end of the file is a successful read of 0 bytes, so a
    // loop must stop on the count and not on the return value.
    for (int expected : {4096, 904, 0}) {
        EXPECT_TRUE(file.read_data(buffer, sizeof buffer, got));
        EXPECT_EQ(got, expected);
    }
    EXPECT_TRUE(file.close());
    EXPECT_FALSE(file.is_open());
    EXPECT_EQ(FileHandle(dir.path() + "/none", true, false).get_file_size(), -1);

    // Writing neither truncates nor appends.
    FileHandle writer(path, false, true);
    ASSERT_TRUE(writer.open());
    int written = 0;
    EXPECT_TRUE(writer.write_data("ZZ", 2, written));
    EXPECT_EQ(written, 2);
    writer.close();
    // Truncating would leave 2 bytes and appending 5002. The writer is closed first, so its bytes
    // are in the file.
    EXPECT_EQ(FileHandle(path, true, false).get_file_size(), 5000);
}

}  // namespace
