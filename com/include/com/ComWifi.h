#pragma once

#include "com/Com.h"

#include <csignal>
#include <cstdint>
#include <string>

namespace com {

// The transport to a printer on the network: one TCP connection to a dotted
// IPv4 address, text command lines, and framed, checksummed, acknowledged
// upload blocks with resends and reconnects.
class ComWifi : public Com {
public:
    ComWifi(const std::string& address, uint16_t port, const std::string& logFolder, bool logging);
    ~ComWifi() override;

    com_errno connect(int timeout, bool takeControl) override;
    com_errno disconnect() override;
    com_errno get_com_stat() override;
    com_errno com_write(const char* data, int length, int& written, int timeout) override;
    com_errno com_readline(char* line, int lineSize, int& lineLength, int timeout) override;
    com_errno com_send_file(const std::string& localPath, const std::string& remotePath,
                            UploadProgressFn progress, void* context, int percentSpan,
                            std::string& closingText, int timeout) override;
    com_errno com_read(char* data, int size, int& received, int timeout) override;
    com_errno com_clear_buffer(int timeout) override;

    // Opens a fresh socket to the same address without any command exchange.
    com_errno reconnect(int timeout);
    // An upload without block framing; kept for completeness, unused.
    com_errno com_send_file_old(const std::string& localPath, const std::string& remotePath,
                                UploadProgressFn progress, void* context, int percentSpan,
                                int timeout);

private:
    enum WaitResult { WAIT_READY, WAIT_TIMEOUT, WAIT_FAILED };

    com_errno open_socket(int timeout, bool logFailures);
    void close_socket();
    // Waits for the socket; a time-out below 1 waits without limit only
    // when unlimitedBelowOne is set, otherwise it polls.
    WaitResult wait_socket(bool forWrite, int timeout, bool unlimitedBelowOne);
    com_errno receive_step(char* dest, int capacity, int& received, int timeout);
    // Sends the pieces with SIGPIPE blocked for this thread; returns the
    // bytes accepted and sets error on failure.
    long long send_pieces(const char* first, size_t firstLength, const char* second,
                          size_t secondLength, int& error);
    // Sleeps in short steps; false when the upload was aborted meanwhile.
    bool sleep_unless_aborted(int milliseconds);
    com_errno closing_result(com_errno data, const std::string& closingText, int timeout);
    void note(const char* op, const std::string& message);

    std::string m_address;
    uint16_t m_port;
    int m_socket = -1;
    sigset_t m_sigpipe;
    sigset_t m_savedMask;
};

}  // namespace com
