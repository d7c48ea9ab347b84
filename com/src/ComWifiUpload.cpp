// The TCP transport's uploads: framed, checksummed, acknowledged blocks with
// resends and reconnects, and the unframed stream upload.
#include "com/ComWifi.h"

#include "com/ComTiming.h"

#include <boost/regex.hpp>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace com {

namespace {

constexpr int kBlockData = 4096;
constexpr int kHeader = 16;

// Writes the most significant byte first whatever the host's byte order: 4096 goes out as the
// bytes 00 00 10 00.
void put_be32(unsigned char* out, uint32_t value)
{
    out[0] = static_cast<unsigned char>(value >> 24);
    out[1] = static_cast<unsigned char>(value >> 16);
    out[2] = static_cast<unsigned char>(value >> 8);
    out[3] = static_cast<unsigned char>(value);
}

// True only for an "ok" that carries this block's own number. For index 12, "N12 ok" is accepted,
// while "N12 error", "N11 ok" and a line without the pattern are refused, and the caller sends the
// block again.
bool ack_accepts(const std::string& line, uint32_t index)
{
    try {
        static const boost::regex ack("N(\\d+)\\s+(ok|error)", boost::regex::perl);
        boost::smatch match;
        if (!boost::regex_search(line, match, ack))
            return false;
        const std::string number = match[1].str();
        // A 32-bit index has at most 10 digits, so longer numbers cannot match and are dropped
        // before conversion. The comparison is done in 64 bits, so 4294967296 does not wrap round
        // to match block 0.
        if (number.size() > 10)
            return false;
        return std::stoull(number) == index && match[2].str() == "ok";
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

// Returns false when aborted and true when the time has passed. A wait of 250 sleeps about 100,
// 100 and 50. The abort test comes first in each round, so an abort raised during the last sleep
// is still reported.
bool ComWifi::sleep_unless_aborted(int milliseconds)
{
    // The abort flag is tested at least every 100 ms, so a user's abort ends
    // a long wait at once.
    const long long end = get_steady_time() + milliseconds;
    for (;;) {
        if (aborted())
            return false;
        long long left = end - get_steady_time();
        if (left <= 0)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(left < 100 ? left : 100));
    }
}

// Closes the upload and merges two outcomes. A failed send of the close, or an echo that could not
// be read, replaces the data result. After other closing failures a bad data result wins:
// COM_CANCELED followed by a mismatched echo stays COM_CANCELED, while COM_SUCCESS becomes the
// closing code.
com_errno ComWifi::closing_result(com_errno data, const std::string& closingText, int timeout)
{
    const int echoTimeout = aborted() ? timeout + 3000 : timeout;
    ClosingResult closing = upload_close(closingText, timeout, echoTimeout, timeout);
    if (closing.failedAt == CLOSE_OK)
        return data;
    if (closing.failedAt == CLOSE_SEND)
        return closing.code;
    // A failed echo read (not a mismatch, which is 13) gives its own code.
    if (closing.failedAt == CLOSE_ECHO && closing.code != COM_EXECUTE_FAILURE)
        return closing.code;
    return data != COM_SUCCESS ? data : closing.code;
}

// Keeps one block in flight: it is sent, its answer is awaited, and only an accepted answer lets
// the next block be read. Ending by break goes through closing_result, whereas a return from
// inside the loop skips the closing exchange and leaves closingText as the caller passed it.
com_errno ComWifi::com_send_file(const std::string& localPath, const std::string& remotePath,
                                 UploadProgressFn progress, void* context, int percentSpan,
                                 std::string& closingText, int timeout)
{
    static const char* const op = "com_send_file";
    FileHandle file(localPath, true, false);
    long long size = 0;
    // The FileHandle constructor opens nothing and read_data fails on an unopened file, so this
    // call must succeed before the loop starts.
    com_errno rc = upload_open(remotePath, file, size, timeout, true);
    if (rc != COM_SUCCESS)
        return rc;

    UploadProgress tracker(progress, context, percentSpan, size);
    tracker.start();
    const ComTiming& times = timing();
    unsigned char header[kHeader];
    char data[kBlockData];
    uint32_t index = 0;
    com_errno result = COM_SUCCESS;

    for (;;) {
        if (aborted()) {
            note(op, "be canceled");
            result = COM_CANCELED;
            break;
        }
        int length = 0;
        if (!file.read_data(data, kBlockData, length)) {
            note(op, "read file failed");
            result = COM_FILE_FAILURE;
            break;
        }
        // read_data fills the buffer unless the file ends, so zero means the end. An empty file
        // therefore sends no block at all.
        if (length == 0)
            break;
        // Each frame has the full 16 + 4096 bytes, so a short last block is padded; without this,
        // bytes of the previous block would go out. A 5000-byte file gives one block of length
        // 4096 and one of length 904 with 3192 zeros.
        std::memset(data + length, 0, static_cast<size_t>(kBlockData - length));
        header[0] = 0x5a;
        header[1] = 0x5a;
        header[2] = 0xa5;
        header[3] = 0xa5;
        put_be32(header + 4, index);
        // The true length travels in the header so that padding can be told from file data. The
        // checksum covers just these bytes, neither the padding nor the header.
        put_be32(header + 8, static_cast<uint32_t>(length));
        put_be32(header + 12, crc32(data, length));

        // Both counters start afresh for each block, so trouble with one block does not use up the
        // next one's attempts.
        int resends = 0;
        int reconnects = 0;
        bool accepted = false;
        bool cancelled = false;
        // Reconnects after a pause; false ends the upload (set in rc).
        auto pause_and_reconnect = [&]() {
            // A cancelled pause returns true on purpose: the caller then does not return rc, the
            // loop ends through its condition, and the upload is still closed in the normal way.
            if (!sleep_unless_aborted(times.reconnectDelayMs)) {
                cancelled = true;
                return true;
            }
            if (reconnect(times.reconnectTimeoutMs) != COM_SUCCESS) {
                rc = COM_UNKNOWN_ERROR;
                return false;
            }
            ++reconnects;
            return true;
        };
        auto resend_note = [&]() { note(op, "send " + std::to_string(index) + " again"); };

        while (!accepted && !cancelled) {
            // Send the block.
            WaitResult writable = m_socket < 0 ? WAIT_FAILED : wait_socket(true, times.sendWaitMs, false);
            // A negative socket counts as a failed wait without being waited on, which leads
            // straight to the reconnect below.
            if (writable != WAIT_READY) {
                note(op, writable == WAIT_FAILED ? "select failed" : "wait send data timeout");
                // Starting from zero, three reconnects are tried for waits that fail in a row; the
                // fourth such failure ends the upload.
                if (reconnects > 2)
                    return writable == WAIT_FAILED ? COM_UNKNOWN_ERROR : COM_TIMEOUT;
                if (!pause_and_reconnect())
                    return rc;
                continue;
            }
            int error = 0;
            long long sent = send_pieces(reinterpret_cast<const char*>(header), kHeader, data, kBlockData, error);
            // Reaching a send proves the socket became writable, so the run of failed waits is
            // over.
            reconnects = 0;
            bool waitForAck = true;
            if (error != 0) {
                note(op, std::string(std::strerror(error)) + ", send size: " + std::to_string(sent));
                // A reset peer (EPIPE once the reset was seen) is reconnected at once.
                if (error == ECONNRESET || error == EPIPE) {
                    if (reconnect(times.reconnectTimeoutMs) != COM_SUCCESS)
                        return COM_UNKNOWN_ERROR;
                    reconnects = 1;
                }
                // After a failed send the block is sent again from its header, without first
                // waiting for an answer to the broken one.
                if (resends <= 2) {
                    if (!sleep_unless_aborted(times.resendDelayMs)) {
                        cancelled = true;
                        break;
                    }
                    resend_note();
                    ++resends;
                    waitForAck = false;
                }
            }
            if (!waitForAck)
                continue;

            // Wait for the acknowledgement.
            WaitResult readable = m_socket < 0 ? WAIT_FAILED : wait_socket(false, times.ackWaitMs, false);
            if (readable == WAIT_FAILED) {
                note(op, "select failed");
                if (!pause_and_reconnect())
                    return rc;
                // After a cancel nothing is sent again, so the note is left out and the continue
                // ends the loop through its condition.
                if (!cancelled)
                    resend_note();
                continue;
            }
            if (readable == WAIT_TIMEOUT) {
                note(op, "wait for ack timeout");
                // resends goes 0, 1, 2, 3: three timeouts each cause a resend, and the next one
                // returns COM_TIMEOUT.
                if (resends > 2)
                    return COM_TIMEOUT;
                resend_note();
                ++resends;
                continue;
            }
            std::string line;
            rc = read_line(line, timeout);
            if (rc != COM_SUCCESS) {
                note(op, "recv data send ack failed");
                // Only a lost connection is worth a reconnect; other read errors go to the caller
                // unchanged.
                if (rc != COM_DISCONNECTED && rc != COM_UNKNOWN_ERROR)
                    return rc;
                // The line dropped while the block waited for its answer:
                // reconnect and send the same block again, within the
                // resend limit, so that no byte is lost.
                if (reconnect(times.reconnectTimeoutMs) != COM_SUCCESS)
                    return COM_UNKNOWN_ERROR;
                reconnects = 1;
                if (resends > 2)
                    return COM_UNKNOWN_ERROR;
                resend_note();
                ++resends;
                continue;
            }
            if (ack_accepts(line, index)) {
                accepted = true;
                break;
            }
            // The line was an error, another block's number or unrelated text. The same block goes
            // out again under the same index, within the shared limit of three resends.
            if (resends > 2)
                return COM_UNKNOWN_ERROR;
            resend_note();
            ++resends;
        }
        // Must come before the index and progress move on, because the block in hand was never
        // acknowledged.
        if (cancelled) {
            note(op, "be canceled");
            result = COM_CANCELED;
            break;
        }
        ++index;
        // Progress counts file bytes that were accepted, not padding or resends, so the total
        // matches the file's size.
        tracker.advance(length);
    }
    return closing_result(result, closingText, timeout);
}

// Sends the bare file bytes with no header, padding or acknowledgement. Without answers there is
// no known point to resume from, so a failed wait or send ends the upload at once instead of
// reconnecting. The closing text is read into a local and dropped.
com_errno ComWifi::com_send_file_old(const std::string& localPath, const std::string& remotePath,
                                     UploadProgressFn progress, void* context, int percentSpan,
                                     int timeout)
{
    static const char* const op = "com_send_file";
    FileHandle file(localPath, true, false);
    long long size = 0;
    com_errno rc = upload_open(remotePath, file, size, timeout, true);
    if (rc != COM_SUCCESS)
        return rc;
    UploadProgress tracker(progress, context, percentSpan, size);
    tracker.start();
    com_errno result = COM_SUCCESS;
    char data[kBlockData];
    for (;;) {
        if (aborted()) {
            result = COM_CANCELED;
            break;
        }
        int length = 0;
        if (!file.read_data(data, kBlockData, length)) {
            result = COM_FILE_FAILURE;
            break;
        }
        if (length == 0)
            break;
        WaitResult writable = wait_socket(true, timing().sendWaitMs, false);
        if (writable == WAIT_FAILED) {
            note(op, "select failed");
            return COM_UNKNOWN_ERROR;
        }
        if (writable == WAIT_TIMEOUT) {
            note(op, "select timeout");
            return COM_TIMEOUT;
        }
        int error = 0;
        // Only the bytes read are sent, with an empty second piece: padding would become part of
        // the file in an unframed stream.
        long long sent = send_pieces(data, static_cast<size_t>(length), nullptr, 0, error);
        if (error != 0) {
            note(op, std::string(std::strerror(error)) + ", send size: " + std::to_string(sent));
            return COM_UNKNOWN_ERROR;
        }
        tracker.advance(length);
    }
    // The data result takes precedence over every closing failure.
    std::string closing;
    // Taken before the close starts; an aborted upload gets 4000 more for the echo, and the other
    // closing steps keep the plain timeout.
    const int echoTimeout = aborted() ? timeout + 4000 : timeout;
    ClosingResult done = upload_close(closing, timeout, echoTimeout, timeout);
    if (result != COM_SUCCESS || done.failedAt == CLOSE_OK)
        return result;
    return done.code;
}

}  // namespace com
