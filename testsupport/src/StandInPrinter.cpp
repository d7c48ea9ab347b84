/*
 * Imitates a networked printer on a loopback TCP port, with faults that tests can switch on. One
 * thread in run() polls a wake pipe, the listening socket and a single client, and hands received
 * bytes to process(). That splits them into command lines for handleCommand() and binary upload
 * blocks for handleBlock(), which answer through reply() and sendRaw(). m_mutex guards the state
 * shared with the test's thread, and run() holds it while input is processed, so setters and
 * getters wait during simulated delays.
 */
#include <algorithm>
#include "testsupport/StandInPrinter.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

namespace lumitest {

namespace {

// A block is a header of 16 bytes followed by 4096 bytes of data; shorter data is filled up with
// zeros to the full size.
constexpr size_t kBlockSize = 4112;
constexpr size_t kBlockData = 4096;

// Reads the most significant byte first: 00 00 10 00 gives 4096. Four bytes must exist from offset
// on.
uint32_t be32(const std::string& bytes, size_t offset)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + offset);
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

} // namespace

StandInPrinter::StandInPrinter() = default;

StandInPrinter::~StandInPrinter()
{
    stop();
}

bool StandInPrinter::start()
{
    // A second start while the thread runs changes nothing and counts as success.
    if (m_thread.joinable())
        return true;
    // Writing to this pipe is how stop() gets the thread out of poll().
    if (pipe2(m_wake, O_CLOEXEC) != 0)
        return false;
    m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listen < 0)
        return false;
    int on = 1;
    setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = 0; // ephemeral: tests never share a fixed port
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_listen, 8) != 0 ||
        getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(m_listen);
        m_listen = -1;
        return false;
    }
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { run(); });
    return true;
}

void StandInPrinter::stop()
{
    if (m_thread.joinable()) {
        char byte = 1;
        // The byte makes poll() return in run(), which then leaves its loop.
        ssize_t ignored = ::write(m_wake[1], &byte, 1);
        (void)ignored;
        m_thread.join();
    }
    // The descriptors are closed only after the join, because run() still polls them until then.
    // Each is set to -1, so another stop() does not close it again.
    auto release = [](int& fd) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    };
    release(m_wake[0]);
    release(m_wake[1]);
    std::lock_guard<std::mutex> lock(m_mutex);
    release(m_listen);
}

void StandInPrinter::setFaults(const Faults& faults)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_faults = faults;
}

// Counted faults go down as they are used, so the copy shows how many are left.
StandInPrinter::Faults StandInPrinter::faults() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_faults;
}

void StandInPrinter::setMachineType(const std::string& type)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_machineType = type;
}

void StandInPrinter::setMachineStatus(const std::string& machineStatus, const std::string& moveMode)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_machineStatus = machineStatus;
    m_moveMode = moveMode;
}

void StandInPrinter::setPrintProgress(uint64_t done, uint64_t total)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_printDone = done;
    m_printTotal = total;
}

std::vector<std::string> StandInPrinter::commands() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_commands;
}

// A file appears here once M29 has saved it; data of a running upload is not included.
std::map<std::string, std::string> StandInPrinter::files() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_files;
}

// Holds received blocks in order, including rejected and repeated ones; valid tells them apart.
std::vector<StandInPrinter::Block> StandInPrinter::blocks() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_blocks;
}

std::vector<std::string> StandInPrinter::frameErrors() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_frameErrors;
}

int StandInPrinter::connections() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_connections;
}

// Commands that came in before the call count too. It is a plain prefix match, so "~M11" is
// satisfied by "~M115" as well as "~M119". Returns false if the time runs out.
bool StandInPrinter::waitForCommand(const std::string& prefix, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        for (const std::string& line : m_commands)
            if (line.compare(0, prefix.size(), prefix) == 0)
                return true;
        return false;
    });
}

void StandInPrinter::run()
{
    int client = -1;
    std::string input;
    for (;;) {
        pollfd fds[3];
        int count = 0;
        // The wake pipe keeps slot 0, which the late-rest wait below relies on when it polls one
        // entry. The other slots shift, hence the two indexes.
        fds[count++] = {m_wake[0], POLLIN, 0};
        int listenIndex = -1;
        int clientIndex = -1;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // The listener is -1 after a fault has closed it; the loop then goes on with the pipe
            // and the client.
            if (m_listen >= 0) {
                listenIndex = count;
                fds[count++] = {m_listen, POLLIN, 0};
            }
        }
        if (client >= 0) {
            clientIndex = count;
            fds[count++] = {client, POLLIN, 0};
        }
        bool endless;
        int restWait = -1;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            endless = m_endless && client >= 0;
            if (!m_lateRest.empty() && client >= 0) {
                auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                    m_lateRestDue - std::chrono::steady_clock::now());
                // An overdue rest must give 0, as a negative timeout would make poll() wait
                // without end.
                restWait = static_cast<int>(std::max<long long>(0, left.count()));
            }
        }
        if (restWait >= 0) {
            // Only the stop request is heard until the late rest is out.
            int w = ::poll(fds, 1, restWait);
            if (w < 0 && errno == EINTR)
                continue;
            // Zero means that the time is up. Otherwise the pipe has woken the loop or poll() has
            // failed, and both end the thread.
            if (w != 0)
                break;
            std::lock_guard<std::mutex> lock(m_mutex);
            sendRaw(client, m_lateRest);
            m_lateRest.clear();
            // process() held back input while the rest was due. Those bytes have already left the
            // socket, so poll() would not report them again.
            if (!process(client, input)) {
                client = -1;
                input.clear();
            }
            continue;
        }
        // During an endless reply the wait ends after 20 ms, and each timeout sends one more line.
        int n = ::poll(fds, static_cast<nfds_t>(count), endless ? 20 : -1);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (fds[0].revents)
            break;
        if (n == 0) {
            // An endless reply: one more data line, never the "ok".
            std::lock_guard<std::mutex> lock(m_mutex);
            sendRaw(client, "Firmware: V1.0.0\r\n");
            continue;
        }
        if (listenIndex >= 0 && fds[listenIndex].revents) {
            int accepted = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
            if (accepted >= 0) {
                // A new connection replaces the old one, and input left from the old one is
                // dropped. m_upload is kept, so a client can reconnect and go on with the next
                // block.
                if (client >= 0)
                    ::close(client);
                client = accepted;
                input.clear();
                std::lock_guard<std::mutex> lock(m_mutex);
                ++m_connections;
                m_endless = false;
                m_lateRest.clear();
            }
        }
        // The poll result belongs to the client polled above. If a new one was just accepted, the
        // descriptors differ, because the old socket was still open when the new one got its
        // number.
        if (clientIndex >= 0 && fds[clientIndex].revents && client >= 0 && fds[clientIndex].fd == client) {
            char buffer[16384];
            ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
            if (got <= 0) {
                ::close(client);
                client = -1;
                std::lock_guard<std::mutex> lock(m_mutex);
                m_endless = false;
                m_lateRest.clear();
                continue;
            }
            input.append(buffer, static_cast<size_t>(got));
            std::lock_guard<std::mutex> lock(m_mutex);
            // Anything the client sends ends an endless reply.
            m_endless = false;
            // On false the socket is already closed, so it is only forgotten here; closing it
            // again could hit a reused descriptor.
            if (!process(client, input)) {
                client = -1;
                input.clear();
            }
        }
    }
    if (client >= 0)
        ::close(client);
}

// Handles as much of input as is complete and leaves the remainder for the next call. Returns
// false only if the connection was dropped. The caller holds m_mutex.
bool StandInPrinter::process(int client, std::string& input)
{
    for (;;) {
        // While a late rest is due, further commands wait, so that their answers cannot overtake
        // it.
        if (input.empty() || !m_lateRest.empty())
            return true;
        // During an upload the first byte decides: '~' starts a command line, anything else a
        // block. Valid blocks start with 0x5a and are not mistaken for commands.
        if (m_upload.active && input[0] != '~') {
            // With 5000 bytes waiting, one block of 4112 is taken and 888 stay until more arrive.
            if (input.size() < kBlockSize)
                return true;
            std::string block = input.substr(0, kBlockSize);
            input.erase(0, kBlockSize);
            if (!handleBlock(client, block))
                return false;
            continue;
        }
        size_t end = input.find('\n');
        if (end == std::string::npos) {
            // Keeps a stream without line ends from growing the buffer further.
            if (input.size() > 65536)
                input.clear();
            return true;
        }
        std::string line = input.substr(0, end);
        input.erase(0, end + 1);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        handleCommand(client, line);
        // Wakes waitForCommand(), which can look at the list once run() lets go of the mutex.
        m_changed.notify_all();
    }
}

// Checks one block, stores its data and acknowledges it. The header holds the marker, index,
// length and check sum, 4 bytes each. Returns false if a fault closed the connection.
bool StandInPrinter::handleBlock(int client, const std::string& block)
{
    const uint32_t index = be32(block, 4);
    const uint32_t length = be32(block, 8);
    const uint32_t crc = be32(block, 12);
    Block seen{index, length, false};
    auto ack = [&](uint32_t number, const char* word) {
        if (m_faults.ackDelayMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(m_faults.ackDelayMs));
        sendRaw(client, "N" + std::to_string(number) + " " + word + "\r\n");
    };
    if (m_faults.closeAtBlock == static_cast<int>(index) || m_faults.resetAtBlock == static_cast<int>(index)) {
        bool reset = m_faults.resetAtBlock == static_cast<int>(index);
        // Cleared so that the fault strikes once and the block gets through when it is sent again.
        m_faults.closeAtBlock = m_faults.resetAtBlock = -1;
        m_blocks.push_back(seen);
        dropConnection(client, reset);
        return false;
    }
    // An upload of 5000 bytes expects 4096 in block 0 and 904 in block 1. The subtraction cannot
    // wrap, as data is appended only with exactly the expected length.
    const uint64_t left = m_upload.size - m_upload.data.size();
    const uint32_t expectedLength = static_cast<uint32_t>(left < kBlockData ? left : kBlockData);
    // The first check that fails names the problem. The length limit comes before the check sum,
    // which reads that many bytes from the block, and a repeat of the previous block is recognised
    // before its index would count as wrong.
    std::string problem;
    if (block.compare(0, 4, "\x5a\x5a\xa5\xa5", 4) != 0)
        problem = "marker";
    else if (length > kBlockData)
        problem = "length " + std::to_string(length);
    else if (crc != static_cast<uint32_t>(::crc32(0L, reinterpret_cast<const Bytef*>(block.data() + 16), length)))
        problem = "crc of block " + std::to_string(index);
    else if (block.find_first_not_of('\0', 16 + length) != std::string::npos)
        problem = "padding of block " + std::to_string(index);
    else if (m_upload.nextIndex > 0 && index == m_upload.nextIndex - 1)
        problem = "duplicate";
    else if (index != m_upload.nextIndex)
        problem = "index " + std::to_string(index) + " for " + std::to_string(m_upload.nextIndex);
    else if (length != expectedLength)
        problem = "length " + std::to_string(length) + " for " + std::to_string(expectedLength);
    if (problem == "duplicate") {
        // The last accepted block again (its answer was lost): answer again,
        // store nothing.
        seen.valid = true;
        m_blocks.push_back(seen);
        ack(index, "ok");
        return true;
    }
    // The connection stays open and nextIndex stays put, so the client can send the same block
    // again.
    if (!problem.empty()) {
        m_frameErrors.push_back(problem);
        m_blocks.push_back(seen);
        ack(index, "error");
        return true;
    }
    seen.valid = true;
    m_blocks.push_back(seen);
    // This fault and the two after it return before the data is stored. The block is logged as
    // valid, but nextIndex does not move, so sending it again is taken as new and not as a
    // duplicate.
    if (m_faults.silentAcks > 0) {
        --m_faults.silentAcks;
        return true;
    }
    if (m_faults.refuseAcks > 0) {
        --m_faults.refuseAcks;
        ack(index, "error");
        return true;
    }
    if (m_faults.staleAcks > 0) {
        --m_faults.staleAcks;
        // Repeats the number of the block before: block 3 is answered with "N2 ok".
        ack(index - 1, "ok");
        return true;
    }
    m_upload.data.append(block, 16, length);
    ++m_upload.nextIndex;
    // After the last byte the input is read as command lines again, which lets M29 follow.
    if (m_upload.data.size() >= m_upload.size)
        m_upload.active = false;
    ack(index, "ok");
    // Here the block is stored and acknowledged before the reset, unlike with resetAtBlock.
    if (m_faults.resetAfterAck == static_cast<int>(index)) {
        m_faults.resetAfterAck = -1;
        dropConnection(client, true);
        return false;
    }
    return true;
}

// Logs the line and answers it according to its command word and the faults. Lines without '~' and
// lines met by the silent fault are logged too, but get no answer.
void StandInPrinter::handleCommand(int client, const std::string& line)
{
    m_commands.push_back(line);
    if (line.empty() || line[0] != '~')
        return;
    // A reference, so counters lowered through m_faults are seen through f as well.
    const Faults& f = m_faults;
    if (f.silent)
        return;
    if (f.garbage) {
        sendRaw(client, std::string("\x01\x02\x7f garbage \xfe\xff\r\n", 17));
        return;
    }
    size_t space = line.find(' ');
    // "~M23 a.gx" has its space at 4, which gives the word "M23" and the arguments "a.gx". Without
    // a space the arguments are empty.
    const std::string word = line.substr(1, space == std::string::npos ? std::string::npos : space - 1);
    const std::string args = space == std::string::npos ? std::string() : line.substr(space + 1);
    std::string echo = "CMD " + word + (f.echoWithoutPeriod ? " Received" : " Received.");
    // Fills the echo up to longLineLength: "CMD M115 Received." has 18 characters, so a length of
    // 100 adds 82. A longer echo stays as it is.
    if (f.longEcho && echo.size() < size_t(std::max(0, f.longLineLength)))
        echo += std::string(size_t(f.longLineLength) - echo.size(), 'E');
    if (word == "M601") {
        reply(client, {echo, f.controlRefused ? "Control Failed." : "Control Success."});
    } else if (word == "M602") {
        reply(client, {echo, "Control Release."});
    } else if (word == "M115") {
        if (f.infoRefused) {
            reply(client, {"CMD M115 Failed."}, false);
            return;
        }
        std::vector<std::string> lines = {echo, "Machine Type: " + m_machineType, "Machine Name: Stand-in",
                                          "Firmware: V1.0.0", "SN: SI000001", "X: 120 Y: 68 Z: 155",
                                          "Tool Count: 1", "Mac Address: 00:11:22:33:44:55"};
        // "Note: " takes 6 characters, so a length of 100 gets 94 more and the line is exactly 100
        // long. Values below 6 leave just the prefix.
        if (f.infoLineLength > 0)
            lines.insert(lines.begin() + 3, "Note: " + std::string(size_t(std::max(0, f.infoLineLength - 6)), 'N'));
        // An endless reply leaves out the "ok"; m_endless then makes run() add lines until the
        // client sends something, is replaced or disconnects.
        reply(client, lines, !f.endlessReplies);
        m_endless = f.endlessReplies;
    } else if (word == "M119") {
        reply(client, {echo, "Endstop: X-max:0 Y-max:0 Z-max:1", "MachineStatus: " + m_machineStatus, "MoveMode: " + m_moveMode,
                       f.statusWithoutF ? "Status: S:0 L:0 J:0" : "Status: S:0 L:0 J:0 F:0"},
              !f.endlessReplies);
        m_endless = f.endlessReplies;
    } else if (word == "M105") {
        reply(client, {echo, "T0:25/0 T1:0/0 B:30/0"});
    } else if (word == "M114") {
        reply(client, {echo, "X:0.00 Y:0.00 Z:10.00 A:0 B:0"});
    } else if (word == "M27") {
        reply(client, {echo, "SD printing byte " + std::to_string(m_printDone) + "/" + std::to_string(m_printTotal)});
    } else if (word == "M650") {
        reply(client, {echo, "X: 0 Y: 0"});
    } else if (word == "M28") {
        // Drops the period from the echo for a limited number of uploads, while echoWithoutPeriod
        // does so for each command.
        if (m_faults.misspeltUploadEchoes > 0) {
            --m_faults.misspeltUploadEchoes;
            echo = "CMD M28 Received";
        }
        // Refuses a limited number of uploads, so a later attempt can succeed; outOfSpace below
        // refuses until the faults are changed. A refusal leaves m_upload untouched.
        if (m_faults.outOfSpaceUploads > 0) {
            --m_faults.outOfSpaceUploads;
            reply(client, {echo, "out of space"});
            return;
        }
        if (f.outOfSpace) {
            if (f.outOfSpaceOk)
                reply(client, {echo, "out of space"});
            else
                reply(client, {echo, "out of space", "open failed"}, false);
            return;
        }
        size_t split = args.find(' ');
        // Discards whatever an earlier upload had collected. "5000 a.gx" gives size 5000, as
        // strtoull stops at the space, and path "a.gx". A size of 0 or one that is no number does
        // not start block mode.
        m_upload = Upload();
        m_upload.size = std::strtoull(args.c_str(), nullptr, 10);
        m_upload.path = split == std::string::npos ? std::string() : args.substr(split + 1);
        m_upload.active = m_upload.size > 0;
        reply(client, {echo, "Writing to file: " + m_upload.path});
    } else if (word == "M29") {
        // Saves what has arrived, even if blocks are missing, and replaces a file of the same
        // path.
        m_files[m_upload.path] = m_upload.data;
        m_upload.active = false;
        reply(client, {echo, "Done saving file."});
    } else if (word == "M23") {
        // A path that was never saved is reported with size 0 and is entered in m_files as an
        // empty file.
        reply(client, {echo, "File opened: " + args + " Size: " + std::to_string(m_files[args].size()),
                       "File selected"});
    } else if (word == "M600") {
        reply(client, {echo, "succeed"});
    } else if (word == "M118") {
        // Answers with "ok" alone, without an echo.
        reply(client, {});
    } else if (word == "M903") {
        reply(client, {echo, "Projector Status: 1"});
    } else {
        // Unknown commands are acknowledged as well, with echo and "ok".
        reply(client, {echo});
    }
}

// Builds the whole answer first and then sends it in the way the faults ask for: late, in two
// parts or at once. withOk is false for answers that must lack the closing "ok".
void StandInPrinter::reply(int client, const std::vector<std::string>& lines, bool withOk)
{
    std::string text;
    if (m_faults.longLine)
        text += std::string(size_t(std::max(0, m_faults.longLineLength)), 'L') + "\r\n";
    for (const std::string& line : lines)
        text += line + "\r\n";
    if (withOk)
        text += "ok\r\n";
    // The fixed delay applies to each reply, and a counted one is added on top: 100 and 400 ms
    // give 500 ms.
    int delay = m_faults.replyDelayMs;
    if (m_faults.delayedReplies > 0) {
        --m_faults.delayedReplies;
        delay += m_faults.delayedReplyMs;
    }
    if (delay > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    const size_t firstEnd = text.find('\n');
    // Needs something after the first line. A bare "ok" is sent whole and does not use up a
    // lateRests count.
    if (m_faults.lateRests > 0 && firstEnd != std::string::npos && firstEnd + 1 < text.size()) {
        --m_faults.lateRests;
        sendRaw(client, text.substr(0, firstEnd + 1));
        // run() sends this when it is due. Waiting there and not here keeps the mutex free and
        // lets stop() get through.
        m_lateRest = text.substr(firstEnd + 1);
        m_lateRestDue = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_faults.restDelayMs);
        return;
    }
    // Sends one byte, pauses and sends the remainder, so a client that expects a reply in a single
    // read is put to the test.
    if (m_faults.splitReplies && text.size() > 1) {
        sendRaw(client, text.substr(0, 1));
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        sendRaw(client, text.substr(1));
        return;
    }
    sendRaw(client, text);
}

void StandInPrinter::sendRaw(int client, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        // send() may take only part of the bytes, so the loop goes on from done. MSG_NOSIGNAL
        // turns a write to a closed connection into an error instead of a signal that would end
        // the test process.
        ssize_t n = ::send(client, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        // The remainder is given up without a report; run() notices a lost connection when it next
        // reads.
        if (n <= 0)
            return;
        done += static_cast<size_t>(n);
    }
}

// Closes the client for a fault. The caller has to pass false up to run(), which still holds the
// descriptor number.
void StandInPrinter::dropConnection(int client, bool reset)
{
    if (reset) {
        // A zero linger time makes close send a reset instead of a FIN.
        linger hard{1, 0};
        setsockopt(client, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
    }
    ::close(client);
    m_endless = false;
    m_lateRest.clear();
    // With the listener closed, new connections are refused until stop() and start() set up
    // another one, possibly on a different port.
    if (m_faults.refuseReconnect && m_listen >= 0) {
        ::close(m_listen);
        m_listen = -1;
    }
}

} // namespace lumitest
