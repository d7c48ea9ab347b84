#pragma once
// Why the last model file read on this thread was refused or cut short, for
// the message the user sees; the log keeps its own lines. Readers note a
// problem, the loading job takes it after each file. One per thread, so the
// task thread's loads never see another thread's notes.
#include <cstdint>
#include <string>
#include <utility>

namespace qvmesh {

struct LoadProblem {
    enum Kind {
        None,
        TrianglesMissing,  // found of the expected triangles are in the file
        TooManyObjects,    // more than expected (the limit) objects
        TooManyTriangles,  // more than expected (the limit) triangles
        Damaged,           // not a file of its format, or broken inside
        TooManyEntries,    // an archive of more than expected (the limit) entries
        NoSurface,         // no face that covers an area: nothing to show or print
        PartTooLarge,      // a part of an archive unpacks to more than expected (the limit) bytes
        TokenTooLong,      // a text, tag or comment longer than expected (the limit) characters
        NestedTooDeep,     // parts placed in parts more than expected (the limit) levels deep
        UncountedContent,  // a part holds more than expected (the limit) characters beyond its models
        TooManyVertices,   // more vertices than the triangles can use (expected: the limit)
        NotFinite,         // a placed coordinate is infinite or not a number
        DocumentType,      // a part declares a document type, which its format forbids
        UnknownEncoding,   // a part is written in an encoding its format does not allow
        TempUnusable,      // the copy for the reader could not be made in folder (cause: the system's reason)
        PackageTooLarge,   // what the reader would be given takes more than expected (the limit) bytes
    };
    Kind kind = None;
    uint64_t found = 0;
    uint64_t expected = 0;
    std::string folder; // of TempUnusable (UTF-8)
    std::string cause;  // of TempUnusable: the system's reason, UTF-8 ("No space left on device")
};

namespace loadproblem_detail {
inline LoadProblem& slot()
{
    thread_local LoadProblem problem;
    return problem;
}
} // namespace loadproblem_detail

inline void noteLoadProblem(LoadProblem::Kind kind, uint64_t found = 0, uint64_t expected = 0)
{
    loadproblem_detail::slot() = LoadProblem{kind, found, expected, {}, {}};
}

// A problem of a folder the reader needed, with the system's reason.
inline void noteLoadProblem(LoadProblem::Kind kind, std::string folder, std::string cause)
{
    loadproblem_detail::slot() = LoadProblem{kind, 0, 0, std::move(folder), std::move(cause)};
}

// The problem noted since the last take, and none from now on.
inline LoadProblem takeLoadProblem()
{
    const LoadProblem problem = loadproblem_detail::slot();
    loadproblem_detail::slot() = LoadProblem{};
    return problem;
}

} // namespace qvmesh
