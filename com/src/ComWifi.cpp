// The TCP transport's sockets, handshake and line primitives.
#include "com/ComWifi.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

namespace com {

namespace {

constexpr int kHandshakeTimeout = 1000;

}  // namespace

ComWifi::ComWifi(const std::string& address, uint16_t port, const std::string& logFolder,
                 bool logging)
    : Com(logFolder, logging), m_address(address), m_port(port)
{
    sigemptyset(&m_sigpipe);
    sigaddset(&m_sigpipe, SIGPIPE);
    sigemptyset(&m_savedMask);
}

ComWifi::~ComWifi()
{
    disconnect();
}

void ComWifi::note(const char* op, const std::string& message)
{
    log_message(op, message.c_str());
}

ComWifi::WaitResult ComWifi::wait_socket(bool forWrite, int timeout, bool unlimitedBelowOne)
{
    // poll rather than select: the same wait, without select's limit on
    // descriptor numbers.
    const bool unlimited = unlimitedBelowOne && timeout < 1;
    const long long deadline = get_steady_time() + (timeout > 0 ? timeout : 0);
    for (;;) {
        int wait = -1;
        if (!unlimited) {
            long long left = deadline - get_steady_time();
            wait = left > 0 ? static_cast<int>(left) : 0;
        }
        struct pollfd entry;
        entry.fd = m_socket;
        entry.events = forWrite ? POLLOUT : POLLIN;
        entry.revents = 0;
        int n = ::poll(&entry, 1, wait);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return WAIT_FAILED;
        }
        if (n == 0)
            return WAIT_TIMEOUT;
        if (entry.revents & POLLNVAL)
            return WAIT_FAILED;
        // Errors and hang-ups count as readiness: the next call reports them.
        return WAIT_READY;
    }
}

void ComWifi::close_socket()
{
    if (m_socket >= 0)
        ::close(m_socket);
    m_socket = -1;
    reset_input();
}

com_errno ComWifi::open_socket(int timeout, bool logFailures)
{
    struct sockaddr_in peer {};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(m_port);
    // The address is used as written: no host lookup, and nothing that is
    // not dotted IPv4 is sent anywhere.
    if (inet_pton(AF_INET, m_address.c_str(), &peer.sin_addr) != 1)
        return COM_CONNECT_FAILURE;
    close_socket();  // a socket still open would leak
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return COM_CONNECT_FAILURE;
    m_socket = fd;
    int flags = fcntl(fd, F_GETFL, 0);
    if (flags < 0 || fcntl(fd, F_SETFL, flags | O_NONBLOCK) < 0) {
        close_socket();
        return COM_CONNECT_FAILURE;
    }
    if (::connect(fd, reinterpret_cast<struct sockaddr*>(&peer), sizeof peer) != 0) {
        if (errno != EINPROGRESS && errno != EINTR) {
            if (logFailures)
                note("reconnect", "getsockopt get error: " + std::to_string(errno));
            close_socket();
            return COM_TIMEOUT;
        }
        WaitResult ready = wait_socket(true, timeout, false);
        if (ready == WAIT_TIMEOUT) {
            if (logFailures)
                note("reconnect", "connect timeout");
            close_socket();
            return COM_TIMEOUT;
        }
        if (ready == WAIT_FAILED) {
            if (logFailures)
                note("reconnect", "connect failed");
            close_socket();
            return COM_UNKNOWN_ERROR;
        }
        int pending = 0;
        socklen_t length = sizeof pending;
        if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &pending, &length) != 0 || pending != 0) {
            if (logFailures)
                note("reconnect", "getsockopt get error: " + std::to_string(pending));
            close_socket();
            return COM_TIMEOUT;
        }
    }
    // Blocking from here; no Nagle delay, a small send buffer. Linux has no
    // SO_NOSIGPIPE: sends use MSG_NOSIGNAL instead.
    int on = 1;
    int sendBuffer = 8192;
    if (fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0 ||
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) != 0 ||
        setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &sendBuffer, sizeof sendBuffer) != 0) {
        close_socket();
        return COM_CONNECT_FAILURE;
    }
    reset_input();
    return COM_SUCCESS;
}

com_errno ComWifi::reconnect(int timeout)
{
    note("reconnect", "connect again");
    close_socket();
    return open_socket(timeout, true);
}

com_errno ComWifi::connect(int timeout, bool takeControl)
{
    com_errno rc = open_socket(timeout, false);
    if (rc != COM_SUCCESS)
        return rc;
    bool ok = true;
    if (takeControl) {
        ok = send_line("~M601 S1\r\n", kHandshakeTimeout) == COM_SUCCESS;
        for (const char* wanted : {"CMD M601 Received.", "Control Success.", "ok"}) {
            std::string line;
            if (!ok || read_line(line, kHandshakeTimeout) != COM_SUCCESS || line != wanted) {
                ok = false;
                break;
            }
        }
    }
    if (ok) {
        // The information command checks that a printer answers.
        std::string type, name, firmware, serial, mac;
        float x, y, z;
        int tools;
        ok = get_machine_info(type, name, firmware, serial, x, y, z, tools, mac, kHandshakeTimeout) ==
             COM_SUCCESS;
    }
    if (!ok) {
        close_socket();
        return COM_EXECUTE_FAILURE;
    }
    return COM_SUCCESS;
}

com_errno ComWifi::disconnect()
{
    if (m_socket < 0)
        return COM_SUCCESS;
    com_errno rc = send_line("~M602\r\n", kHandshakeTimeout);
    if (rc == COM_SUCCESS) {
        // An earlier reply left open comes before the release's echo.
        std::string line;
        rc = read_echo(line, "M602", kHandshakeTimeout);
        if (rc == COM_SUCCESS && line != "CMD M602 Received.")
            rc = COM_EXECUTE_FAILURE;
    }
    if (rc == COM_SUCCESS) {
        for (const char* wanted : {"Control Release.", "ok"}) {
            std::string line;
            rc = read_line(line, kHandshakeTimeout);
            if (rc == COM_SUCCESS && line != wanted)
                rc = COM_EXECUTE_FAILURE;
            if (rc != COM_SUCCESS)
                break;
        }
    }
    close_socket();
    return rc;
}

com_errno ComWifi::get_com_stat()
{
    return m_socket <= 0 ? COM_UNKNOWN_ERROR : COM_SUCCESS;
}

long long ComWifi::send_pieces(const char* first, size_t firstLength, const char* second,
                               size_t secondLength, int& error)
{
    error = 0;
    long long sent = 0;
    const long long total = static_cast<long long>(firstLength + secondLength);
    pthread_sigmask(SIG_BLOCK, &m_sigpipe, &m_savedMask);
    while (sent < total) {
        struct iovec pieces[2];
        int count = 0;
        if (sent < static_cast<long long>(firstLength)) {
            pieces[count].iov_base = const_cast<char*>(first + sent);
            pieces[count].iov_len = firstLength - static_cast<size_t>(sent);
            ++count;
        }
        if (secondLength > 0) {
            size_t skip = sent > static_cast<long long>(firstLength) ? static_cast<size_t>(sent) - firstLength : 0;
            pieces[count].iov_base = const_cast<char*>(second + skip);
            pieces[count].iov_len = secondLength - skip;
            ++count;
        }
        struct msghdr message {};
        message.msg_iov = pieces;
        message.msg_iovlen = static_cast<size_t>(count);
        ssize_t n = ::sendmsg(m_socket, &message, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            break;
        }
        sent += n;
    }
    pthread_sigmask(SIG_SETMASK, &m_savedMask, nullptr);
    return sent;
}

com_errno ComWifi::com_write(const char* data, int length, int& written, int timeout)
{
    if (m_socket < 0) {
        note("com_write", "invalid socket");
        return COM_UNKNOWN_ERROR;
    }
    written = 0;
    if (length < 1)
        return COM_SUCCESS;
    int done = 0;
    while (done < length) {
        WaitResult ready = wait_socket(true, timeout, true);
        if (ready == WAIT_FAILED) {
            note("com_write", "selecet socket failure");  // message kept as logged
            return COM_UNKNOWN_ERROR;
        }
        if (ready == WAIT_TIMEOUT) {
            note("com_write", "timeout");
            return COM_TIMEOUT;
        }
        int error = 0;
        long long sent = send_pieces(data + done, static_cast<size_t>(length - done), nullptr, 0, error);
        if (sent > 0)
            log_data("com_write", data + done, static_cast<int>(sent));
        done += static_cast<int>(sent);
        if (error != 0) {
            note("com_write", "send failure");
            return COM_UNKNOWN_ERROR;
        }
    }
    written = done;
    return COM_SUCCESS;
}

com_errno ComWifi::receive_step(char* dest, int capacity, int& received, int timeout)
{
    received = 0;
    WaitResult ready = wait_socket(false, timeout, true);
    if (ready == WAIT_FAILED) {
        note("com_readline", "selecet socket failure");  // message kept as logged
        return COM_UNKNOWN_ERROR;
    }
    if (ready == WAIT_TIMEOUT) {
        note("com_readline", "timeout");
        return COM_TIMEOUT;
    }
    ssize_t n = ::recv(m_socket, dest, static_cast<size_t>(capacity), MSG_DONTWAIT);
    if (n < 0) {
        note("com_readline", "recv failure");
        return COM_UNKNOWN_ERROR;
    }
    if (n == 0) {
        // Readable with nothing to read: the printer closed the connection.
        // Delivering an empty line would make every later reply misread.
        note("com_readline", "peer closed");
        return COM_DISCONNECTED;
    }
    received = static_cast<int>(n);
    return COM_SUCCESS;
}

com_errno ComWifi::com_readline(char* line, int lineSize, int& lineLength, int timeout)
{
    if (m_socket < 0) {
        note("com_readline", "invalid socket");
        return COM_UNKNOWN_ERROR;
    }
    com_errno rc = buffered_readline(line, lineSize, lineLength, timeout,
                                     [this](char* dest, int capacity, int& received, int wait) {
                                         return receive_step(dest, capacity, received, wait);
                                     });
    if (rc == COM_UNKNOWN_ERROR)
        lineLength = 0;
    return rc;
}

com_errno ComWifi::com_read(char* data, int size, int& received, int timeout)
{
    received = 0;
    if (m_socket < 0)
        return COM_UNKNOWN_ERROR;
    WaitResult ready = wait_socket(false, timeout, false);
    if (ready == WAIT_FAILED)
        return COM_UNKNOWN_ERROR;
    if (ready == WAIT_TIMEOUT)
        return COM_TIMEOUT;
    ssize_t n = ::recv(m_socket, data, static_cast<size_t>(size > 0 ? size : 0), MSG_DONTWAIT);
    if (n < 0)
        return COM_UNKNOWN_ERROR;
    received = static_cast<int>(n);
    return COM_SUCCESS;
}

com_errno ComWifi::com_clear_buffer(int timeout)
{
    if (m_socket < 0) {
        note("com_clear_buffer", "invalid socket");
        return COM_UNKNOWN_ERROR;
    }
    WaitResult ready = wait_socket(false, timeout, true);
    if (ready == WAIT_FAILED) {
        note("com_clear_buffer", "select failure");
        return COM_UNKNOWN_ERROR;
    }
    if (ready == WAIT_TIMEOUT) {
        note("com_clear_buffer", "timeout");
        return COM_TIMEOUT;
    }
    clear_line_buffer();
    char scratch[4096];
    ssize_t n = ::recv(m_socket, scratch, sizeof scratch, MSG_DONTWAIT);
    if (n < 0) {
        note("com_clear_buffer", "recv failure");
        return COM_UNKNOWN_ERROR;
    }
    log_data("com_clear_buffer", scratch, static_cast<int>(n));
    return COM_SUCCESS;
}

}  // namespace com
