#pragma once

#include "binio/FileCommit.h"

#include <QString>

#include <string>

namespace graph {

// A file written all-or-nothing by a writer that opens its path itself: the
// writer gets a new temporary file in the target's folder, whose name keeps
// the target's extension (writers choose their format by it), and commit()
// flushes it to disk and renames it over the target. Without a commit the
// temporary file is removed and the target stays as it was. A target that is
// a symbolic link is followed to the file it names.
class TargetFile {
public:
    explicit TargetFile(const QString& target);
    TargetFile(const TargetFile&) = delete;
    TargetFile& operator=(const TargetFile&) = delete;

    // Creates the temporary file; false when the folder takes none.
    bool open();
    // UTF-8 path of the temporary file, for the writer.
    std::string tempPath() const;
    // False (the temporary file removed) when the flush or the rename fails.
    bool commit();

private:
    binio::FileCommit m_file;
};

} // namespace graph
