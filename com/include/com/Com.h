#pragma once

#include "com/ComErrno.h"
#include "com/FileHandle.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace com {

class ReplyState;

// Wall clock in milliseconds.
long long get_time();
// Monotonic clock in milliseconds: every elapsed-time test of the library uses
// it, so a change of the wall clock never ends or stretches a wait.
long long get_steady_time();

// The abstract printer transport and the command layer on top of it. The
// bytes travel through eight primitives of the concrete transports; each
// command is a non-virtual operation that returns a com_errno code and
// delivers its results through reference arguments. Only construction and
// the log writer throw (std::runtime_error). Not thread-safe, except
// abort_start_print.
class Com {
public:
    // Deletes day-old transport logs from logFolder and, with logging on,
    // opens a new log there (throws "open log file failure").
    Com(const std::string& logFolder, bool logging);
    virtual ~Com();
    Com(const Com&) = delete;
    Com& operator=(const Com&) = delete;

    // Primitives (time-outs in milliseconds).
    virtual com_errno connect(int timeout, bool takeControl) = 0;
    virtual com_errno disconnect() = 0;
    virtual com_errno get_com_stat() = 0;
    virtual com_errno com_write(const char* data, int length, int& written, int timeout) = 0;
    virtual com_errno com_readline(char* line, int lineSize, int& lineLength, int timeout) = 0;
    virtual com_errno com_send_file(const std::string& localPath, const std::string& remotePath,
                                    UploadProgressFn progress, void* context, int percentSpan,
                                    std::string& closingText, int timeout) = 0;
    virtual com_errno com_read(char* data, int size, int& received, int timeout) = 0;
    virtual com_errno com_clear_buffer(int timeout) = 0;

    // Commands used in normal operation.
    com_errno get_machine_info(std::string& type, std::string& name, std::string& firmware,
                               std::string& serial, float& x, float& y, float& z, int& toolCount,
                               std::string& mac, int timeout);
    com_errno get_machine_status(int& xEndstop, int& yEndstop, int& zEndstop,
                                 std::string& machineStatus, std::string& moveMode, int& s,
                                 int& l, int& j, int& f, int timeout);
    com_errno get_temp(int& t0Current, int& t0Target, int& t1Current, int& t1Target,
                       int& bedCurrent, int& bedTarget, int timeout);
    com_errno get_current_position(float& x, float& y, float& z, float& a, float& b, int timeout);
    com_errno get_print_progress(int& done, int& total, int timeout);
    com_errno get_machine_extrdist(float& x, float& y, int timeout);
    com_errno pause_print(int timeout);
    com_errno continue_print(int timeout);
    com_errno abort_print(int timeout);

    // Uploads the file to "0:/user/" + its name and selects it for printing.
    com_errno start_print(const std::string& localPath, UploadProgressFn progress, void* context,
                          std::string& closingText, int timeout);
    // Safe from any thread while an upload runs.
    void abort_start_print();

    // Maintenance, motion and device commands.
    com_errno set_machine_name(const std::string& name, int timeout);
    com_errno set_machine_extrcnt(uint32_t count, int timeout);
    com_errno set_machine_extrdist(bool withX, bool withY, float x, float y, int timeout);
    com_errno homing(bool x, bool y, bool z, int timeout);
    com_errno jog(bool withX, bool withY, bool withZ, bool withE, bool withF, float x, float y,
                  float z, float e, float f, int timeout);
    com_errno jog_to(bool withX, bool withY, bool withZ, bool withE, bool withF, float x, float y,
                     float z, float e, float f, int timeout);
    com_errno set_coordinate_mode(bool absolute, int timeout);
    com_errno stop_jog(int timeout);
    com_errno set_current_extruder(bool first, int timeout);
    com_errno start_fan(int timeout);
    com_errno stop_fan(int timeout);
    com_errno set_led_color(uint8_t red, uint8_t green, uint8_t blue, uint32_t f, int timeout);
    com_errno set_coordinate(bool withX, bool withY, bool withZ, bool withE, float x, float y,
                             float z, float e, int timeout);
    com_errno enable_stepper_motor(int timeout);
    com_errno disable_stepper_motor(int timeout);
    com_errno set_extruder_temp(bool first, int temperature, int timeout);
    com_errno set_platform_temp(int temperature, int timeout);
    com_errno open_servo(int timeout);
    com_errno close_servo(int timeout);
    com_errno open_projector(int timeout);
    com_errno close_projector(int timeout);
    com_errno get_projector_status(int& status, int timeout);
    com_errno show_gray_picture(uint8_t value, int timeout);
    com_errno show_picture(uint8_t value, int timeout);
    com_errno check_size(int x, int y, int z, int t, int timeout);
    com_errno update_firmware(const std::string& localPath, const std::string& firmwareName,
                              UploadProgressFn progress, void* context, std::string& closingText,
                              int timeout);

    // Utilities.
    uint32_t crc32(const char* data, int length) const;
    bool check_crc32(const std::string& path, uint32_t& crc) const;
    static const char* error_str(com_errno code);
    // The longest reply line a printer sends, line end excluded: a remote
    // path of 128 UTF-8 bytes inside "File opened: 0:/user/<name> Size: N"
    // or "Writing to file: 0:/user/<name>", with room to spare.
    static constexpr int kMaxReplyLine = 511;

    // Transport log.
    static int clear_log(const std::string& folder, int ageSeconds);
    void com_log(const char* text);
    const std::string& log_path() const { return m_logPath; }

protected:
    // Receive step of a transport: up to capacity bytes into dest.
    using ReceiveFn = std::function<com_errno(char* dest, int capacity, int& received, int timeout)>;

    // The shared receive line buffer: delivers the next line without its
    // line end, receiving through the transport's step as needed. A line
    // that does not fit the caller's line or the receive buffer is refused
    // with 12 and dropped up to its line feed, so the next read starts at the
    // next line and never sees its rest.
    com_errno buffered_readline(char* line, int lineSize, int& lineLength, int timeout,
                                const ReceiveFn& receive);
    void clear_line_buffer();
    bool line_buffer_empty() const { return m_count == 0; }
    // A connection opened or closed: nothing received before belongs to it.
    void reset_input();

    // Log helpers: data lines ("op: " + raw bytes) and messages ("op: " + text).
    void log_data(const char* op, const char* data, int length);
    void log_message(const char* op, const char* message);

    // The common opening of an upload. Returns 0 when the data phase may
    // begin, with the file open and its size known.
    com_errno upload_open(const std::string& remotePath, FileHandle& file, long long& size,
                          int timeout, bool logMessages);

    // The closing lines of an upload; which step failed decides the result,
    // so each transport applies its own precedence.
    enum ClosingStep { CLOSE_OK, CLOSE_SEND, CLOSE_ECHO, CLOSE_SAVED, CLOSE_OK_LINE };
    struct ClosingResult {
        ClosingStep failedAt = CLOSE_OK;
        com_errno code = COM_SUCCESS;
    };
    ClosingResult upload_close(const std::string& closingText, int sendTimeout, int echoTimeout,
                               int timeout);

    // Progress reports at most every 500 ms, as the uploads share them.
    class UploadProgress {
    public:
        UploadProgress(UploadProgressFn fn, void* context, int percentSpan, long long fileSize);
        void start();
        void advance(long long bytes);

    private:
        UploadProgressFn m_fn;
        void* m_context;
        int m_span;
        long long m_size;
        long long m_done = 0;
        long long m_lastBytes = 0;
        long long m_lastTime = 0;
    };

    bool aborted() const { return m_abort.load(std::memory_order_acquire); }
    void clear_abort() { m_abort.store(false, std::memory_order_release); }

    // Writes a whole command line; returns the write's code.
    com_errno send_line(const std::string& line, int timeout);
    // Reads one reply line of at most kMaxReplyLine characters into text.
    com_errno read_line(std::string& text, int timeout);
    // Reads the echo line of the command word. When an earlier reply was left
    // unfinished, its rest comes first and is skipped, within the time-out.
    // A refused line (12) takes the rest of this reply with it.
    com_errno read_echo(std::string& text, const char* word, int timeout);
    // Reads one line inside a reply, after its echo; its "ok" ends the reply.
    // A refused line (12) takes the rest of its reply with it, so the next
    // command reads its own.
    com_errno read_reply_line(std::string& text, int timeout);
    // Reads the echo and compares it exactly; a mismatch clears with 1000 ms
    // and gives 13.
    com_errno expect_echo(const char* word, int timeout);
    // Reads one reply line and compares it exactly; a mismatch clears with
    // 1000 ms and gives 13.
    com_errno expect_line(const char* wanted, int timeout);
    // The reply holds a line the command does not expect: clears with
    // 1000 ms, also what the line buffer still holds, and gives 13.
    com_errno reply_mismatch();
    // Sends a command without data lines and expects its echo and "ok".
    com_errno simple_command(const std::string& line, const char* word, int timeout);
    // Sends a command with one data line between echo and "ok"; parse fills
    // the results and returns false when the line does not fit (clear, 13).
    com_errno data_line_command(const std::string& line, const char* word, int timeout,
                                const std::function<bool(const std::string&)>& parse);

private:
    // The receive line buffer.
    std::vector<char> m_recvBuf;
    uint32_t m_recvSize = 4096;
    uint32_t m_readPos = 0;
    uint32_t m_count = 0;
    // The rest of a refused line is still to come: skip it up to its line
    // feed. Bytes of the buffer, so it goes whenever the buffer is cleared.
    bool m_skipping = false;
    // What the next command skips of earlier replies (src/ReplyState.h).
    std::unique_ptr<ReplyState> m_reply;

    std::atomic<bool> m_abort{false};

    std::string m_logFolder;
    bool m_logging;
    std::string m_logPath;
    std::unique_ptr<FileHandle> m_logFile;
    std::vector<char> m_logLine;

    uint32_t m_crcTable[256];

    void open_log();
    // Drops the rest of a reply up to and with its "ok"; when none comes
    // within 1000 ms, what the receive buffer holds, and the reply stays open.
    void drop_reply_rest();
};

// True when the text holds a control character (below 0x20, or 0x7F), which
// would end or split a command line.
bool has_control_char(const std::string& text);

}  // namespace com
