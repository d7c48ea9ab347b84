// The parts of an upload that every transport shares: the opening M28, the
// closing M29, the progress rule, and the print start on top of them.
#include "com/Com.h"

#include "com/ComTiming.h"

#include <chrono>
#include <thread>

namespace com {

namespace {

bool starts_with(const std::string& text, const char* prefix)
{
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

}  // namespace

Com::UploadProgress::UploadProgress(UploadProgressFn fn, void* context, int percentSpan,
                                    long long fileSize)
    : m_fn(fn), m_context(context), m_span(percentSpan), m_size(fileSize)
{
}

void Com::UploadProgress::start()
{
    m_lastTime = get_steady_time();
    m_lastBytes = m_done;
}

void Com::UploadProgress::advance(long long bytes)
{
    m_done += bytes;
    const long long now = get_steady_time();
    const long long elapsed = now - m_lastTime;
    if (elapsed <= 500)
        return;
    if (m_fn && m_context && m_size > 0) {
        int percent = static_cast<int>(m_done * m_span / m_size);
        float speed = static_cast<float>((static_cast<double>(m_done - m_lastBytes) / 1024.0) /
                                         (static_cast<double>(elapsed) / 1000.0));
        m_fn(percent, speed, m_context);
    }
    m_lastTime = now;
    m_lastBytes = m_done;
}

com_errno Com::upload_open(const std::string& remotePath, FileHandle& file, long long& size,
                           int timeout, bool logMessages)
{
    auto note = [&](const char* message) {
        if (logMessages)
            log_message("com_send_file", message);
    };
    clear_abort();
    // The remote path goes into the command line: a control character would
    // end it early or inject a second command.
    if (has_control_char(remotePath))
        return COM_INVALID_ARGS;
    if (!file.open()) {
        note("open file failed");
        return COM_FILE_FAILURE;
    }
    size = file.get_file_size();
    if (size < 0) {
        note("get file size failed");
        return COM_FILE_FAILURE;
    }
    com_errno rc = send_line("~M28 " + std::to_string(size) + " " + remotePath + "\r\n", timeout);
    if (rc != COM_SUCCESS) {
        note("send M28 failed");
        return rc;
    }
    std::string line;
    rc = read_echo(line, "M28", timeout);
    if (rc != COM_SUCCESS) {
        note("recv M28 failed");
        return rc;
    }
    if (line != "CMD M28 Received.") {
        note("recv invalid M28 response");
        return reply_mismatch();
    }
    rc = read_reply_line(line, timeout);
    if (rc != COM_SUCCESS) {
        note("recv 'Writing to file' or 'open failed' failed");
        return rc;
    }
    if (starts_with(line, "Writing to file:")) {
        rc = read_reply_line(line, timeout);
        if (rc != COM_SUCCESS)
            return rc;
        if (line != "ok") {
            note("cmd failure");
            return reply_mismatch();
        }
        return COM_SUCCESS;
    }
    if (line == "out of space") {
        note("out of space");
        rc = read_reply_line(line, timeout);
        if (rc != COM_SUCCESS)
            return rc;
        if (line != "ok")
            reply_mismatch();
        return COM_OUT_OF_SPACE;
    }
    note("cmd failure");
    return reply_mismatch();
}

Com::ClosingResult Com::upload_close(const std::string& closingText, int sendTimeout,
                                     int echoTimeout, int timeout)
{
    ClosingResult result;
    std::this_thread::sleep_for(std::chrono::milliseconds(timing().closingDelayMs.load()));
    std::string line = closingText.empty() ? std::string("~M29\r\n") : "~M29 " + closingText + "\r\n";
    com_errno rc = send_line(line, sendTimeout);
    if (rc != COM_SUCCESS)
        return {CLOSE_SEND, rc};
    static const char* const wanted[] = {"CMD M29 Received.", "Done saving file.", "ok"};
    static const ClosingStep steps[] = {CLOSE_ECHO, CLOSE_SAVED, CLOSE_OK_LINE};
    for (int i = 0; i < 3; ++i) {
        std::string text;
        rc = i == 0 ? read_echo(text, "M29", echoTimeout) : read_reply_line(text, timeout);
        if (rc != COM_SUCCESS)
            return {steps[i], rc};
        if (text != wanted[i])
            return {steps[i], reply_mismatch()};
    }
    return result;
}

com_errno Com::start_print(const std::string& localPath, UploadProgressFn progress, void* context,
                           std::string& closingText, int timeout)
{
    std::string name;
    FileHandle::get_filename(localPath, name);
    const std::string remote = "0:/user/" + name;
    if (has_control_char(remote))
        return COM_INVALID_ARGS;
    com_errno rc = com_send_file(localPath, remote, progress, context, 99, closingText, timeout);
    if (rc != COM_SUCCESS)
        return rc;
    if (progress)
        progress(100, 0.0f, context);
    rc = send_line("~M23 " + remote + "\r\n", timeout);
    if (rc != COM_SUCCESS)
        return rc;
    rc = expect_echo("M23", timeout);
    if (rc != COM_SUCCESS)
        return rc;
    for (const char* prefix : {"File opened:", "File selected"}) {
        std::string text;
        rc = read_reply_line(text, timeout);
        if (rc != COM_SUCCESS)
            return rc;
        if (!starts_with(text, prefix))
            return reply_mismatch();
    }
    return expect_line("ok", timeout);
}

}  // namespace com
