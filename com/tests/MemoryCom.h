#pragma once

#include "com/Com.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

// A transport held in memory: scripted receive chunks, recorded writes and
// injectable primitive results. The cheapest stand-in for the parsing and
// exchange rules of the command layer.
class MemoryCom : public com::Com {
public:
    explicit MemoryCom(const std::string& logFolder = "/nonexistent-log-folder", bool logging = false);
    ~MemoryCom() override;

    // Each call adds one receive chunk.
    void queue(const std::string& chunk) { m_chunks.push_back(chunk); }
    // One chunk holding every line, each ending "\r\n".
    void reply(const std::vector<std::string>& lines);
    // Once the chunks run out, this line is received again and again.
    void endless(const std::string& line) { m_endless = line; }

    // The n-th call (0-based) of the primitive returns the code.
    void fail_write(int n, com::com_errno code) { m_writeFailures[n] = code; }
    void fail_receive(int n, com::com_errno code) { m_receiveFailures[n] = code; }
    // Data-phase block n (0-based) fails with the code.
    void fail_block(int n, com::com_errno code) { m_blockFailures[n] = code; }

    const std::string& written() const { return m_written; }
    const std::vector<std::string>& writes() const { return m_writes; }
    const std::string& uploaded() const { return m_uploaded; }
    int clears() const { return m_clears; }
    int pending_chunks() const { return static_cast<int>(m_chunks.size()); }
    bool line_buffer_is_empty() const { return line_buffer_empty(); }

    com::com_errno connect(int timeout, bool takeControl) override;
    com::com_errno disconnect() override;
    com::com_errno get_com_stat() override;
    com::com_errno com_write(const char* data, int length, int& written, int timeout) override;
    com::com_errno com_readline(char* line, int lineSize, int& lineLength, int timeout) override;
    com::com_errno com_send_file(const std::string& localPath, const std::string& remotePath,
                                 com::UploadProgressFn progress, void* context, int percentSpan,
                                 std::string& closingText, int timeout) override;
    com::com_errno com_read(char* data, int size, int& received, int timeout) override;
    com::com_errno com_clear_buffer(int timeout) override;

private:
    com::com_errno receive(char* dest, int capacity, int& received);

    std::deque<std::string> m_chunks;
    std::string m_endless;
    std::map<int, com::com_errno> m_writeFailures;
    std::map<int, com::com_errno> m_receiveFailures;
    std::map<int, com::com_errno> m_blockFailures;
    int m_writeCalls = 0;
    int m_receiveCalls = 0;
    std::string m_written;
    std::vector<std::string> m_writes;
    std::string m_uploaded;
    int m_clears = 0;
    bool m_connected = false;
};
