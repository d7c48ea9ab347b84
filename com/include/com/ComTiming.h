#pragma once

#include <atomic>

namespace com {

// Waits of the uploads, in milliseconds, with the protocol's values as
// defaults. Kept in one place so that tests can shorten them; read once per
// use, so changing them while no upload runs is safe.
struct ComTiming {
    std::atomic<int> reconnectDelayMs{30000};  // sleep before a reconnect
    std::atomic<int> resendDelayMs{1500};      // sleep before a resend
    std::atomic<int> sendWaitMs{5000};         // wait for the socket to take a block
    std::atomic<int> ackWaitMs{5000};          // wait for a block's acknowledgement
    std::atomic<int> closingDelayMs{500};      // pause before the closing M29
    std::atomic<int> reconnectTimeoutMs{30000};

    void reset();
};

ComTiming& timing();

}  // namespace com
