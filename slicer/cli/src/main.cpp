// qvslicer-dlp: one slicing run per process. Messages go to standard output;
// the exit code is 0 on success and -1 on any failure.
#include <csignal>
#include <cstring>
#include <iostream>

#include "qvslicer/ConfigParser.h"
#include "qvslicer/ErrorReport.h"
#include "qvslicer/OptParser.h"
#include "qvslicer/QVSlicer.h"

int main(int argc, char* argv[])
{
    using namespace qvslicer;
    // A file-size limit (ulimit -f) makes a write fail with EFBIG, reported
    // as a write error, instead of killing the run mid-file.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        opt_data_t data;
        std::optional<int> exitCode;
        {
            OptParser parser;
            // One argument that is not an option of its own is the command
            // file the interactive program writes.
            const bool commandFile = argc == 2 && std::strcmp(argv[1], "-V") != 0
                                     && std::strcmp(argv[1], "--version") != 0
                                     && std::strcmp(argv[1], "--help") != 0;
            exitCode = commandFile ? parser.parse(argv[1], data) : parser.parse(argc, argv, data);
        }
        if (exitCode)
            return *exitCode;

        ConfigParser configParser;
        slicer_config_t config;
        configParser.load(data.configFile, config);

        if (data.dieInfoFile)
            QVSlicer::export_die_info(data, config, nullptr, nullptr);
        else
            QVSlicer::do_slice(data, config, nullptr, nullptr);
        return 0;
    } catch (...) {
        report_current_exception(std::cout);
        return -1;
    }
}
