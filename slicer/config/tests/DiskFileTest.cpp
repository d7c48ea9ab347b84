/*
 * Exercises the disk file both directly and through the standard streams laid over its buffer.
 * Stream tests check block sizes, seeking and byte order, while direct calls check the return
 * codes: -1 for a refused operation, 0 for a successful seek or close, and a byte count for a
 * read. Only a failed open throws. Each file lives in a temporary folder made for the test, apart
 * from the device used to provoke write errors.
 */
#include <gtest/gtest.h>

#include <istream>
#include <limits>
#include <ostream>
#include <vector>

#include "qvslicer/DiskFile.h"
#include "TempDir.h"

using namespace qvslicer;

namespace {

// Records the size of each block the stream buffer asks for.
class CountingFile : public DiskFile {
public:
    using DiskFile::DiskFile;
    int read(void* dst, int count) override
    {
        const int n = DiskFile::read(dst, count);
        // The count kept is what the read returned, so a short last block and the final 0 at end
        // of file show up in the list.
        reads.push_back(n);
        return n;
    }
    std::vector<int> reads;
};

std::string readAll(IVirtualFile& f)
{
    std::istream in(f.rdbuf());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

TEST(DiskFileTest, UnderflowDeliversBlocksOf4096)
{
    qvtest::TempDir dir;
    std::string data(10000, '\0');
    // The factor 7 runs through all 256 byte values, including 0xFF, which a buffer that returns a
    // plain signed char would confuse with end of file.
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>(i * 7);
    CountingFile f(dir.write("a.bin", data));
    f.open(OPEN_READ);
    EXPECT_EQ(readAll(f), data);
    // 10000 bytes make two full blocks and a rest of 1808; the 0 is the read that finds the end.
    EXPECT_EQ(f.reads, (std::vector<int>{4096, 4096, 1808, 0}));
}

TEST(DiskFileTest, EmptyFileIsEndOfFileAtOnce)
{
    qvtest::TempDir dir;
    DiskFile f(dir.write("e.bin", ""));
    f.open(OPEN_READ);
    std::istream in(f.rdbuf());
    EXPECT_EQ(in.get(), std::char_traits<char>::eof());
    EXPECT_TRUE(in.eof());
}

TEST(DiskFileTest, SeekToEndGivesSizeAndBeginRereads)
{
    qvtest::TempDir dir;
    const std::string data(5000, 'x');
    DiskFile f(dir.write("s.bin", "AB" + data));
    f.open(OPEN_READ);
    std::istream in(f.rdbuf());
    EXPECT_EQ(in.get(), 'A');
    // The first get has already filled the buffer, so a seek must discard it. If it were kept, the
    // get after the return to the beginning would yield 'B' instead of 'A'.
    in.seekg(0, std::ios::end);
    EXPECT_EQ(static_cast<long long>(in.tellg()), 5002);
    in.seekg(0, std::ios::beg);
    EXPECT_EQ(in.get(), 'A');
    EXPECT_EQ(in.get(), 'B');
}

TEST(DiskFileTest, WrittenBytesArriveInOrder)
{
    qvtest::TempDir dir;
    const std::string path = dir.file("w.bin");
    std::string expect;
    {
        DiskFile f(path);
        f.open(OPEN_WRITE);
        std::ostream out(f.rdbuf());
        out << "head" << 42 << ' ';
        out.put('\0');
        std::string block(9000, 'z');
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
        EXPECT_TRUE(out.good());
        // Closing has to push out what is still buffered; the file is read back only after that.
        EXPECT_EQ(f.close(), 0);
        // The zero byte is appended as a char because a string literal would end at it.
        expect = std::string("head42 ") + '\0' + block;
    }
    EXPECT_EQ(qvtest::TempDir::read(path), expect);
}

TEST(DiskFileTest, OpenFailuresNameThePath)
{
    qvtest::TempDir dir;
    const std::string missing = dir.file("missing.ini");
    const std::string noFolder = dir.file("nofolder/out.svg");
    struct Case { std::string path; open_mode_t mode; } cases[] = {
        {missing, OPEN_READ}, {noFolder, OPEN_WRITE}, {dir.file(""), OPEN_READ}};
    for (const auto& c : cases) {
        DiskFile f(c.path);
        // A silent success is recorded as a failure without ending the loop, so the remaining
        // paths are still tried.
        try {
            f.open(c.mode);
            ADD_FAILURE() << "no error for " << c.path;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), "fail to open file " + c.path);
        }
        EXPECT_FALSE(f.isOpen());
    }
}

TEST(DiskFileTest, ClosedFileAnswersMinusOne)
{
    qvtest::TempDir dir;
    DiskFile f(dir.write("c.bin", "abc"));
    char buf[4];
    EXPECT_EQ(f.read(buf, 3), -1);
    EXPECT_EQ(f.write(buf, 3), -1);
    EXPECT_EQ(f.seek(0, SEEK_DIR_BEGIN), -1);
    EXPECT_EQ(f.tell(), -1);
    EXPECT_EQ(f.close(), 0); // closing a closed file does nothing
    f.open(OPEN_READ);
    EXPECT_EQ(f.seek(0, static_cast<seek_dir_t>(7)), -1);
    // One byte before the end of a three-byte file is position 2, which the refused seeks below
    // must leave unchanged.
    EXPECT_EQ(f.seek(-1, SEEK_DIR_END), 0);
    EXPECT_EQ(f.tell(), 2);
    // Offsets that overflow the position are refused and leave it alone.
    EXPECT_EQ(f.seek(std::numeric_limits<int64_t>::max(), SEEK_DIR_CUR), -1);
    // This sum still fits in int64_t but lies far before the start of the file, which is refused
    // as well.
    EXPECT_EQ(f.seek(std::numeric_limits<int64_t>::min(), SEEK_DIR_CUR), -1);
    EXPECT_EQ(f.tell(), 2);
    // Four bytes are asked for and one is left: a short read returns its count and is no error.
    EXPECT_EQ(f.read(buf, 4), 1);
    EXPECT_EQ(buf[0], 'c');
    f.close();
    f.open(OPEN_READ); // reopening after close works
    EXPECT_EQ(readAll(f), "abc");
}

TEST(DiskFileTest, FailedWriteSetsStreamState)
{
    if (!qvtest::hasDevFull())
        GTEST_SKIP() << "/dev/full not available";
    DiskFile f("/dev/full");
    f.open(OPEN_WRITE);
    std::ostream out(f.rdbuf());
    // A small write sits in the C library's buffer: only close can tell.
    out << "abc";
    EXPECT_TRUE(out.good());
    EXPECT_EQ(f.close(), -1);
    // The stream never saw the failed close, so its state is still good and it can go on with the
    // reopened file.
    f.open(OPEN_WRITE);
    // Far more than the buffers hold, so the device's "no space" error comes back during the write
    // and reaches the stream.
    out << std::string(100000, 'a');
    EXPECT_TRUE(out.fail());
}
