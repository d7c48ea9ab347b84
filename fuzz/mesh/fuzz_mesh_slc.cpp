/*
 * Hands each input to the SLC parser through a file path; any return code is accepted.
 */
#include "FuzzFile.h"
#include "qvmesh/SlcParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzSilence();
    const std::string path = fuzzWriteFile(".slc", data, size);
    qvmesh::slc_data_t slc;
    qvmesh::SlcParser parser;
    parser.loadSlc(slc, path, nullptr, nullptr);
    return 0;
}
