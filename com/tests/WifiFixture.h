/*
 * Runs each test against a printer served on the loopback address. SetUp starts the printer before
 * it builds the transport, which needs the port, and shortens the process-wide waits that TearDown
 * restores. The helpers judge a test from both ends: the transport's log file and the commands the
 * printer received.
 */
#pragma once

#include "TempDir.h"

#include "com/ComTiming.h"
#include "com/ComWifi.h"
#include "testsupport/StandInPrinter.h"

#include <gtest/gtest.h>

#include <memory>

// A stand-in printer on an ephemeral port and a logging TCP transport to it,
// with the upload's waits shortened.
class WifiFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_printer.start());
        com::ComTiming& t = com::timing();
        t.reconnectDelayMs = 50;
        t.resendDelayMs = 50;
        t.sendWaitMs = 1000;
        t.ackWaitMs = 1000;
        t.closingDelayMs = 1;
        t.reconnectTimeoutMs = 1000;
        m_com = std::make_unique<com::ComWifi>("127.0.0.1", m_printer.port(), m_dir.path(), true);
    }
    void TearDown() override
    {
        // The transport goes first, so that its destructor still finds the printer running.
        m_com.reset();
        m_printer.stop();
        com::timing().reset();
    }

    // A failed ASSERT leaves only this helper, and the test goes on.
    void connect() { ASSERT_EQ(m_com->connect(5000, true), com::COM_SUCCESS); }
    std::string log() const { return lumitest::readFile(m_com->log_path()); }
    int count(const std::string& text) const
    {
        const std::string all = log();
        int n = 0;
        for (size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + 1))
            ++n;
        return n;
    }
    bool sent(const std::string& prefix) const
    {
        for (const std::string& line : m_printer.commands())
            if (line.compare(0, prefix.size(), prefix) == 0)
                return true;
        return false;
    }

    TempDir m_dir;
    lumitest::StandInPrinter m_printer;
    std::unique_ptr<com::ComWifi> m_com;
};
