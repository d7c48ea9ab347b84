/*
 * Maps the failure codes to fixed English texts; other codes, success and abort included, give an
 * empty string rather than null.
 */
#include "engine/SliceResult.h"

namespace engine {

const char* sliceResultText(int code)
{
    switch (code) {
    case ResultUnknownFail: return "Unknown Fail";
    case ResultProcessOperationFail: return "Process Operation Fail";
    case ResultConverterFail: return "Gcode Converter Fail";
    case ResultParseConfigFail: return "Parse Config File Fail";
    case ResultFileOperationFail: return "File Operation Fail";
    default: return "";
    }
}

} // namespace engine
