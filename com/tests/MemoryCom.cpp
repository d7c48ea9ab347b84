/*
 * Plays the printer's side of a transport from memory, so the command code in the base class runs
 * without a device. Commands come in through com_write, which records them, and replies go out
 * through receive, which com_readline and com_read share and which takes them from a queue of
 * chunks. Failures are looked up by call number, so a test must set up its chunks and failures
 * before it runs the command they are meant for. Uploads read a real local file but keep the bytes
 * in a string.
 */
#include "MemoryCom.h"

#include <algorithm>
#include <cstring>

using namespace com;

MemoryCom::MemoryCom(const std::string& logFolder, bool logging) : Com(logFolder, logging) {}

MemoryCom::~MemoryCom()
{
    disconnect();
}

void MemoryCom::reply(const std::vector<std::string>& lines)
{
    std::string chunk;
    for (const std::string& line : lines)
        chunk += line + "\r\n";
    queue(chunk);
}

// The flag only affects get_com_stat. Reads and writes don't look at it, so tests can send
// commands without connecting.
com_errno MemoryCom::connect(int, bool)
{
    m_connected = true;
    return COM_SUCCESS;
}

com_errno MemoryCom::disconnect()
{
    m_connected = false;
    return COM_SUCCESS;
}

com_errno MemoryCom::get_com_stat()
{
    return m_connected ? COM_SUCCESS : COM_UNKNOWN_ERROR;
}

com_errno MemoryCom::com_write(const char* data, int length, int& written, int)
{
    // The counter moves on for failed calls too. A failed write is neither recorded nor logged,
    // and leaves the written count as it was.
    auto failure = m_writeFailures.find(m_writeCalls++);
    if (failure != m_writeFailures.end())
        return failure->second;
    std::string bytes(data, static_cast<size_t>(std::max(length, 0)));
    m_written += bytes;
    m_writes.push_back(bytes);
    log_data("com_write", data, length);
    written = length;
    return COM_SUCCESS;
}

com_errno MemoryCom::receive(char* dest, int capacity, int& received)
{
    received = 0;
    // Checked before the queue, so an injected failure uses up no chunk and the next call still
    // gets it.
    auto failure = m_receiveFailures.find(m_receiveCalls++);
    if (failure != m_receiveFailures.end())
        return failure->second;
    if (m_chunks.empty()) {
        if (m_endless.empty()) {
            log_message("com_readline", "timeout");
            return COM_TIMEOUT;
        }
        m_chunks.push_back(m_endless + "\r\n");
    }
    std::string& chunk = m_chunks.front();
    // Hands out at most one chunk per call and keeps what doesn't fit: "ok\r\n" read with a
    // capacity of 3 gives "ok\r", then "\n".
    int n = std::min(capacity, static_cast<int>(chunk.size()));
    std::memcpy(dest, chunk.data(), static_cast<size_t>(n));
    received = n;
    chunk.erase(0, static_cast<size_t>(n));
    if (chunk.empty())
        m_chunks.pop_front();
    return COM_SUCCESS;
}

com_errno MemoryCom::com_readline(char* line, int lineSize, int& lineLength, int timeout)
{
    return buffered_readline(line, lineSize, lineLength, timeout,
                             [this](char* dest, int capacity, int& received, int) {
                                 return receive(dest, capacity, received);
                             });
}

com_errno MemoryCom::com_read(char* data, int size, int& received, int)
{
    return receive(data, size, received);
}

com_errno MemoryCom::com_clear_buffer(int)
{
    ++m_clears;
    // Buffered lines go in either case, but only one queued chunk is dropped, so a second one
    // survives the clear.
    clear_line_buffer();
    if (m_chunks.empty())
        return COM_TIMEOUT;
    m_chunks.pop_front();
    return COM_SUCCESS;
}

com_errno MemoryCom::com_send_file(const std::string& localPath, const std::string& remotePath,
                                   UploadProgressFn progress, void* context, int percentSpan,
                                   std::string& closingText, int timeout)
{
    FileHandle file(localPath, true, false);
    long long size = 0;
    com_errno rc = upload_open(remotePath, file, size, timeout, true);
    // A refused opening ends here, before the closing exchange.
    if (rc != COM_SUCCESS)
        return rc;
    UploadProgress tracker(progress, context, percentSpan, size);
    tracker.start();
    // Kept apart from the return value because the upload must still be closed after a cancel,
    // read error or failed block.
    com_errno data = COM_SUCCESS;
    for (int block = 0;; ++block) {
        if (aborted()) {
            data = COM_CANCELED;
            break;
        }
        char piece[4096];
        int got = 0;
        if (!file.read_data(piece, sizeof piece, got)) {
            data = COM_FILE_FAILURE;
            break;
        }
        if (got == 0)
            break;
        // A failing block is neither stored nor counted as progress.
        auto failure = m_blockFailures.find(block);
        if (failure != m_blockFailures.end()) {
            data = failure->second;
            break;
        }
        m_uploaded.append(piece, static_cast<size_t>(got));
        tracker.advance(got);
    }
    ClosingResult closing = upload_close(closingText, timeout, timeout, timeout);
    if (closing.failedAt == CLOSE_OK)
        return data;
    // An error from the data phase wins over one from closing, since it came first.
    return data != COM_SUCCESS ? data : closing.code;
}
