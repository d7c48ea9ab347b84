#pragma once
#include "qvslicer/IVirtualFile.h"
#include "qvslicer/LoaderStream.h"
#include "qvslicer/NameData.h"

namespace qvslicer {

// Name-glyph files written by the interactive program for the raft text.
// Refuses with "invalid name file header!" and "invalid name file coordinate!";
// a file that ends early, or whose counts exceed what is left, raises the
// stream error.
class NameLoader {
public:
    static NameData load(const VirtualFilePtr& file);
    static void loadChar(LoaderStream& in, name_char_t& glyph);
};

} // namespace qvslicer
