// Any byte string as a command file: tokenizing and parsing must end with a
// code or a record, never a crash.
#include <sstream>
#include <string>

#include "qvslicer/CommandFile.h"
#include "qvslicer/OptParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::ostringstream out;
    qvslicer::OptParser parser(out);
    qvslicer::opt_data_t record;
    parser.parse(qvslicer::split_command_file(text), record);
    return 0;
}
