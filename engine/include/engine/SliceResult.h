#pragma once
// Result codes that end a slicing request, and their texts.
namespace engine {

enum SliceResult : int {
    ResultDone = 0,
    ResultAborted = 1,
    ResultUnknownFail = -1,
    ResultConverterFail = 2,
    ResultFileOperationFail = 3,
    ResultProcessOperationFail = 4,
    ResultParseConfigFail = 5,
};

// The text of a code; empty for 0, 1 and any code without an entry.
const char* sliceResultText(int code);

} // namespace engine
