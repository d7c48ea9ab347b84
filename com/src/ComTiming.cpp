#include "com/ComTiming.h"

namespace com {

void ComTiming::reset()
{
    reconnectDelayMs = 30000;
    resendDelayMs = 1500;
    sendWaitMs = 5000;
    ackWaitMs = 5000;
    closingDelayMs = 500;
    reconnectTimeoutMs = 30000;
}

ComTiming& timing()
{
    static ComTiming s_timing;
    return s_timing;
}

}  // namespace com
