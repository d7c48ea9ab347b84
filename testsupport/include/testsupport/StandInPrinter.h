#pragma once
// A stand-in resin printer on 127.0.0.1 (ephemeral port) speaking the
// printer's text command protocol and its framed upload, as the printer side
// sees them. It checks marker, index, length, CRC-32 and padding of every
// block, reassembles the files, and injects the faults a real printer or
// network shows: broken echoes, split replies, long lines, endless replies,
// refused or stale acknowledgements, silence, garbage, dropped and reset
// connections, a full disk. It runs in its own thread and stops with its
// object.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lumitest {

class StandInPrinter {
public:
    struct Faults {
        bool echoWithoutPeriod = false;  // echoes end "Received" without "."
        bool splitReplies = false;       // every reply in two writes: first byte, then the rest
        bool longLine = false;           // a line of longLineLength characters before every reply
        int longLineLength = 130;
        bool longEcho = false;           // echoes padded to longLineLength characters
        int lateRests = 0;               // the next N replies send their first line, the rest restDelayMs later
        int restDelayMs = 1500;
        bool endlessReplies = false;     // information and status replies never send "ok"
        int infoLineLength = 0;          // > 0: a line of that many characters inside the information reply
        bool statusWithoutF = false;     // the "Status" line lacks its "F:" field
        bool silent = false;             // reads everything, answers nothing
        bool garbage = false;            // answers bytes that are no protocol
        bool controlRefused = false;     // the control request is refused
        bool infoRefused = false;        // the information command is answered wrongly
        bool outOfSpace = false;         // uploads are answered "out of space"
        bool outOfSpaceOk = true;        // ... followed by "ok", else by another line
        int outOfSpaceUploads = 0;       // the next N uploads are answered "out of space" (and "ok")
        int misspeltUploadEchoes = 0;    // the next N uploads are echoed "CMD M28 Received" without "."
        int refuseAcks = 0;              // the next N blocks are answered "error"
        int staleAcks = 0;               // the next N blocks are answered with the previous index
        int silentAcks = 0;              // the next N blocks get no answer at all
        int closeAtBlock = -1;           // closes the connection when this block arrives
        int resetAtBlock = -1;           // resets the connection when this block arrives
        int resetAfterAck = -1;          // resets the connection right after acknowledging this block
        bool refuseReconnect = false;    // after a close or reset, accepts no further connection
        int replyDelayMs = 0;            // pause before each reply
        int delayedReplies = 0;          // the next N replies come delayedReplyMs late (a busy printer)
        int delayedReplyMs = 3500;
        int ackDelayMs = 0;              // pause before each block's answer
    };

    struct Block {
        uint32_t index;
        uint32_t length;
        bool valid;
    };

    StandInPrinter();
    ~StandInPrinter();
    StandInPrinter(const StandInPrinter&) = delete;
    StandInPrinter& operator=(const StandInPrinter&) = delete;

    // Binds 127.0.0.1 on an ephemeral port and starts serving; false when
    // that fails.
    bool start();
    void stop();
    uint16_t port() const { return m_port; }

    void setFaults(const Faults& faults);
    Faults faults() const;
    // Reply values of the information command.
    void setMachineType(const std::string& type);
    // The state words of the status reply (READY, BUILDING_FROM_SD, PAUSED,
    // HOMING, ...) and the byte counts of the print progress reply.
    void setMachineStatus(const std::string& machineStatus, const std::string& moveMode);
    void setPrintProgress(uint64_t done, uint64_t total);

    // What it received: command lines without "\r\n", in order.
    std::vector<std::string> commands() const;
    // Files closed by M29, by remote path.
    std::map<std::string, std::string> files() const;
    // Every block that arrived, resends included.
    std::vector<Block> blocks() const;
    // Framing problems it saw, one text each.
    std::vector<std::string> frameErrors() const;
    int connections() const;
    // Waits until a command line beginning with prefix arrived.
    bool waitForCommand(const std::string& prefix, int timeoutMs) const;

private:
    struct Upload {
        bool active = false;
        std::string path;
        uint64_t size = 0;
        uint32_t nextIndex = 0;
        std::string data;
    };

    void run();
    void serve(int client);
    // Handles the client's buffered input; false when the connection ends.
    bool process(int client, std::string& input);
    bool handleBlock(int client, const std::string& block);
    void handleCommand(int client, const std::string& line);
    void reply(int client, const std::vector<std::string>& lines, bool withOk = true);
    void sendRaw(int client, const std::string& bytes);
    void dropConnection(int client, bool reset);

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    Faults m_faults;
    std::string m_machineType = "Stand-in DLP";
    std::string m_machineStatus = "READY";
    std::string m_moveMode = "READY";
    uint64_t m_printDone = 0;
    uint64_t m_printTotal = 100;
    std::vector<std::string> m_commands;
    std::map<std::string, std::string> m_files;
    std::vector<Block> m_blocks;
    std::vector<std::string> m_frameErrors;
    int m_connections = 0;
    Upload m_upload;
    bool m_endless = false;
    bool m_dropped = false;
    // The rest of a reply sent late, and when; no input is answered before it.
    std::string m_lateRest;
    std::chrono::steady_clock::time_point m_lateRestDue;

    int m_listen = -1;
    int m_wake[2] = {-1, -1};
    uint16_t m_port = 0;
    std::thread m_thread;
};

} // namespace lumitest
