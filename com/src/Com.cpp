#include "com/Com.h"

#include "ReplyState.h"

#include <chrono>
#include <cstring>
#include <sys/time.h>

namespace com {

namespace {

constexpr int kLineSize = Com::kMaxReplyLine + 1;
constexpr int kClearTimeout = 1000;
// A read gives up on a refused line's rest after this many bytes, so a peer
// that never ends a line cannot hold it, even without a time-out.
constexpr uint32_t kMaxSkipPerRead = 1u << 20;
// At most this many lines of an earlier reply are skipped before an echo.
constexpr int kMaxSkippedLines = 1024;

bool begins_echo(const char* data, uint32_t length)
{
    return length >= 4 && std::memcmp(data, "CMD ", 4) == 0;
}

}  // namespace

long long get_time()
{
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    return static_cast<long long>(tv.tv_sec) * 1000 + tv.tv_usec / 1000;
}

long long get_steady_time()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool has_control_char(const std::string& text)
{
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7F)
            return true;
    return false;
}

Com::Com(const std::string& logFolder, bool logging)
    : m_recvBuf(4096), m_reply(std::make_unique<ReplyState>()), m_logFolder(logFolder), m_logging(logging)
{
    clear_log(m_logFolder, 86400);
    if (m_logging)
        open_log();
    // The standard reflected CRC-32 of IEEE 802.3 (polynomial 0xEDB88320).
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        m_crcTable[i] = c;
    }
}

Com::~Com() = default;

uint32_t Com::crc32(const char* data, int length) const
{
    if (length <= 0 || data == nullptr)
        return 0;
    uint32_t crc = 0xFFFFFFFFu;
    for (int i = 0; i < length; ++i)
        crc = m_crcTable[(crc ^ static_cast<unsigned char>(data[i])) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

bool Com::check_crc32(const std::string& path, uint32_t& crc) const
{
    FileHandle file(path, true, false);
    if (!file.open())
        return false;
    uint32_t value = 0xFFFFFFFFu;
    char piece[4096];
    for (;;) {
        int got = 0;
        if (!file.read_data(piece, sizeof piece, got)) {
            file.close();
            return false;
        }
        if (got == 0)
            break;
        for (int i = 0; i < got; ++i)
            value = m_crcTable[(value ^ static_cast<unsigned char>(piece[i])) & 0xFF] ^ (value >> 8);
    }
    file.close();
    crc = value ^ 0xFFFFFFFFu;
    return true;
}

const char* Com::error_str(com_errno code)
{
    int index = static_cast<int>(code);
    if (index < 0 || index > 16)
        return nullptr;
    return com_error_str[index];
}

void Com::abort_start_print()
{
    m_abort.store(true, std::memory_order_release);
}

void Com::clear_line_buffer()
{
    m_readPos = 0;
    m_count = 0;
    m_skipping = false;
}

void Com::reset_input()
{
    clear_line_buffer();
    m_reply->reset();
}

com_errno Com::buffered_readline(char* line, int lineSize, int& lineLength, int timeout,
                                 const ReceiveFn& receive)
{
    const long long begin = get_steady_time();
    char* buf = m_recvBuf.data();
    auto remainingTime = [&] {
        if (timeout < 1)
            return timeout;
        const long long left = timeout - (get_steady_time() - begin);
        return left < 1 ? 1 : static_cast<int>(left);
    };
    // The rest of a line refused before: dropped up to and with its line feed.
    uint32_t skipped = 0;
    while (m_skipping) {
        const char* end = static_cast<const char*>(std::memchr(buf + m_readPos, '\n', m_count - m_readPos));
        if (end) {
            m_readPos = static_cast<uint32_t>(end - buf) + 1;
            m_skipping = false;
            if (m_readPos >= m_count)
                clear_line_buffer();
            break;
        }
        skipped += m_count - m_readPos;
        clear_line_buffer();
        m_skipping = true;
        // A peer that keeps the line going must not keep us here.
        if (timeout >= 1 && skipped > 0 && get_steady_time() - begin >= timeout)
            return COM_TIMEOUT;
        if (skipped >= kMaxSkipPerRead)
            return COM_OVERFLOW;
        int got = 0;
        com_errno rc = receive(buf, static_cast<int>(m_recvSize), got, remainingTime());
        if (rc != COM_SUCCESS)
            return rc;
        if (got <= 0 || got > static_cast<int>(m_recvSize))
            return COM_DISCONNECTED;
        log_data("com_readline", buf, got);
        m_count = static_cast<uint32_t>(got);
    }
    if (m_count == 0) {
        int got = 0;
        com_errno rc = receive(buf, static_cast<int>(m_recvSize), got, timeout);
        if (rc != COM_SUCCESS)
            return rc;
        if (got < 0 || got > static_cast<int>(m_recvSize))
            got = 0;
        log_data("com_readline", buf, got);
        m_readPos = 0;
        m_count = static_cast<uint32_t>(got);
        if (got == 0) {
            // A receive of nothing delivers an empty line.
            lineLength = 0;
            if (lineSize > 0)
                line[0] = '\0';
            return COM_SUCCESS;
        }
    }
    const char* nl;
    for (;;) {
        nl = static_cast<const char*>(std::memchr(buf + m_readPos, '\n', m_count - m_readPos));
        if (nl)
            break;
        // Move the partial line to the front and receive behind it.
        if (m_readPos > 0) {
            std::memmove(buf, buf + m_readPos, m_count - m_readPos);
            m_count -= m_readPos;
            m_readPos = 0;
        }
        if (m_count >= m_recvSize) {
            // A line longer than the whole buffer can never be delivered; the
            // rest of it is skipped by the next read.
            log_message("com_readline", "receive buf too small");
            m_reply->line_refused(begins_echo(buf, m_count));
            clear_line_buffer();
            m_skipping = true;
            return COM_OVERFLOW;
        }
        int got = 0;
        com_errno rc = receive(buf + m_count, static_cast<int>(m_recvSize - m_count), got, remainingTime());
        if (rc != COM_SUCCESS)
            return rc;
        if (got < 0 || got > static_cast<int>(m_recvSize - m_count))
            got = 0;
        if (got == 0) {
            // Nothing behind a partial line: the peer closed. The partial
            // line stays buffered.
            return COM_DISCONNECTED;
        }
        log_data("com_readline", buf + m_count, got);
        m_count += static_cast<uint32_t>(got);
    }
    uint32_t end = static_cast<uint32_t>(nl - buf);
    uint32_t len = end - m_readPos;
    if (len > 0 && buf[end - 1] == '\r')
        --len;
    if (lineSize <= 0 || static_cast<long long>(len) >= lineSize) {
        // Refused and dropped whole: a reply broken this way must not be
        // met again by the next read.
        log_message("com_readline", "receive buf too small");
        m_reply->line_refused(begins_echo(buf + m_readPos, len));
        m_readPos = end + 1;
        if (m_readPos >= m_count)
            clear_line_buffer();
        return COM_OVERFLOW;
    }
    std::memcpy(line, buf + m_readPos, len);
    line[len] = '\0';
    lineLength = static_cast<int>(len);
    m_readPos = end + 1;
    if (m_readPos >= m_count)
        clear_line_buffer();
    return COM_SUCCESS;
}

com_errno Com::send_line(const std::string& line, int timeout)
{
    int written = 0;
    return com_write(line.data(), static_cast<int>(line.size()), written, timeout);
}

com_errno Com::read_line(std::string& text, int timeout)
{
    char line[kLineSize];
    int length = 0;
    com_errno rc = com_readline(line, kLineSize, length, timeout);
    if (rc != COM_SUCCESS)
        return rc;
    if (length < 0 || length >= kLineSize)
        length = 0;
    text.assign(line, static_cast<size_t>(length));
    return COM_SUCCESS;
}

com_errno Com::read_reply_line(std::string& text, int timeout)
{
    com_errno rc = read_line(text, timeout);
    if (rc == COM_OVERFLOW)
        drop_reply_rest();
    else if (rc == COM_SUCCESS)
        m_reply->reply_line(text);
    return rc;
}

void Com::drop_reply_rest()
{
    const long long begin = get_steady_time();
    for (;;) {
        const long long left = kClearTimeout - (get_steady_time() - begin);
        if (left < 1)
            break;
        std::string text;
        com_errno rc = read_line(text, static_cast<int>(left));
        if (rc == COM_OVERFLOW)
            continue;  // another refused line of the same reply
        if (rc != COM_SUCCESS)
            break;
        m_reply->reply_line(text);
        if (!m_reply->open())
            return;
    }
    // The reply stays open: the next command skips what still comes of it.
    clear_line_buffer();
}

com_errno Com::read_echo(std::string& text, const char* word, int timeout)
{
    const long long begin = get_steady_time();
    for (int skipped = 0;; ++skipped) {
        int wait = timeout;
        if (timeout >= 1 && skipped > 0) {
            const long long left = timeout - (get_steady_time() - begin);
            if (left < 1) {
                m_reply->echo_given_up(word);
                return COM_TIMEOUT;
            }
            wait = static_cast<int>(left);
        }
        if (skipped > kMaxSkippedLines)
            return COM_EXECUTE_FAILURE;
        const bool earlier = m_reply->open();
        com_errno rc = read_line(text, wait);
        if (rc == COM_TIMEOUT) {
            m_reply->echo_given_up(word);
            return rc;
        }
        if (earlier) {
            // Lines of an earlier reply come first.
            if (rc == COM_OVERFLOW)
                continue;
            if (rc != COM_SUCCESS)
                return rc;
            if (m_reply->skip_earlier_line(text))
                continue;
        }
        if (rc == COM_SUCCESS && m_reply->skip_late_reply(text, word))
            continue;
        if (rc != COM_SUCCESS && rc != COM_OVERFLOW)
            return rc;  // nothing of this reply was read
        m_reply->echo_read(word, rc == COM_OVERFLOW);
        if (rc == COM_OVERFLOW)
            drop_reply_rest();
        return rc;
    }
}

com_errno Com::reply_mismatch()
{
    com_clear_buffer(kClearTimeout);
    // The transport may keep lines it held when nothing new came; they are
    // the same reply's and go too.
    clear_line_buffer();
    return COM_EXECUTE_FAILURE;
}

com_errno Com::expect_echo(const char* word, int timeout)
{
    std::string text;
    com_errno rc = read_echo(text, word, timeout);
    if (rc != COM_SUCCESS)
        return rc;
    if (text != std::string("CMD ") + word + " Received.")
        return reply_mismatch();
    return COM_SUCCESS;
}

com_errno Com::expect_line(const char* wanted, int timeout)
{
    std::string text;
    com_errno rc = read_reply_line(text, timeout);
    if (rc != COM_SUCCESS)
        return rc;
    if (text != wanted)
        return reply_mismatch();
    return COM_SUCCESS;
}

com_errno Com::simple_command(const std::string& line, const char* word, int timeout)
{
    com_errno rc = send_line(line, timeout);
    if (rc != COM_SUCCESS)
        return rc;
    rc = expect_echo(word, timeout);
    if (rc != COM_SUCCESS)
        return rc;
    return expect_line("ok", timeout);
}

}  // namespace com
