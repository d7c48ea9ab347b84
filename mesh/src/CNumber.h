#pragma once
// The ASCII STL reader's number rule, kept under its old name until that
// reader moves onto binio/TextNumber.h itself.
#include "binio/TextNumber.h"

namespace qvmesh::cnum {

inline float parseFloat(const char* s, const char* stop, const char** end = nullptr)
{
    return binio::text::readPrefix<float>(s, stop, end);
}

} // namespace qvmesh::cnum
