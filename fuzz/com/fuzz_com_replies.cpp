// Printer replies from outside: the fuzz input is what the printer sends,
// cut into receives; every command of the command layer reads it.
#include "com/Com.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

// Stands in for a real connection: connecting and writing succeed at once, and everything read
// comes from the fuzz input through receive(), so m_pos is the one cursor all reads share.
class FuzzCom : public com::Com {
public:
    // The bytes are borrowed, not copied, and must outlive the object.
    FuzzCom(const uint8_t* data, size_t size) : Com("/nonexistent", false), m_data(data), m_size(size) {}

    com::com_errno connect(int, bool) override { return com::COM_SUCCESS; }
    com::com_errno disconnect() override { return com::COM_SUCCESS; }
    com::com_errno get_com_stat() override { return com::COM_SUCCESS; }
    com::com_errno com_write(const char*, int length, int& written, int) override
    {
        written = length;
        return com::COM_SUCCESS;
    }
    com::com_errno com_readline(char* line, int lineSize, int& lineLength, int timeout) override
    {
        // The base class assembles lines from the chunks receive() hands out, so a reply can be
        // split at any byte.
        return buffered_readline(line, lineSize, lineLength, timeout,
                                 [this](char* dest, int capacity, int& received, int) {
                                     return receive(dest, capacity, received);
                                 });
    }
    com::com_errno com_send_file(const std::string&, const std::string&, com::UploadProgressFn, void*, int,
                                 std::string&, int) override
    {
        return com::COM_SUCCESS;
    }
    com::com_errno com_read(char* data, int size, int& received, int) override { return receive(data, size, received); }
    com::com_errno com_clear_buffer(int) override
    {
        // Drops what the line buffer holds, then uses up one receive of at most 64 bytes, so
        // clearing also moves the input forward.
        clear_line_buffer();
        int received = 0;
        char scratch[64];
        return receive(scratch, sizeof scratch, received);
    }

private:
    // The first byte of each receive gives its length (1 to 256 bytes).
    com::com_errno receive(char* dest, int capacity, int& received)
    {
        received = 0;
        // Used-up input looks like a silent printer, which lets the commands end.
        if (m_pos >= m_size)
            return com::COM_TIMEOUT;
        // The added 1 rules out a requested length of zero: byte 0 asks for 1, byte 255 for 256.
        size_t want = static_cast<size_t>(m_data[m_pos++]) + 1;
        // Cut to the bytes left and to the caller's room. With input 04 6F 6B, want is 5 but n is
        // 2. Bytes cut off by a small capacity stay, and the next receive takes the first of them
        // as its length.
        size_t n = std::min({want, m_size - m_pos, static_cast<size_t>(capacity > 0 ? capacity : 0)});
        std::memcpy(dest, m_data + m_pos, n);
        m_pos += n;
        received = static_cast<int>(n);
        return com::COM_SUCCESS;
    }

    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // One object serves all the commands, so each reads on from where the last stopped. Their
    // return codes are ignored, since refusing a reply is a valid outcome.
    FuzzCom com(data, size);
    std::string a, b, c, d, e;
    float x, y, z, p, q;
    int i[9];
    // Short time-outs keep the key/value loops bounded.
    com.get_machine_info(a, b, c, d, x, y, z, i[0], e, 5);
    com.get_machine_status(i[0], i[1], i[2], a, b, i[3], i[4], i[5], i[6], 5);
    com.get_temp(i[0], i[1], i[2], i[3], i[4], i[5], 5);
    com.get_current_position(x, y, z, p, q, 5);
    com.get_print_progress(i[0], i[1], 5);
    com.get_machine_extrdist(x, y, 5);
    com.get_projector_status(i[0], 5);
    com.jog_to(true, true, true, false, false, 1, 2, 3, 0, 0, 5);
    com.pause_print(5);
    return 0;
}
