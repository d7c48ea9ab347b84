/*
 * Gives each file object a stream buffer of its own, which it owns and deletes, so that standard
 * streams can work on it.
 */
#include "qvslicer/VirtualFile.h"

#include "qvslicer/QVStreamBuf.h"

namespace qvslicer {

// The object is still under construction here, which is fine because the buffer's constructor only
// stores the pointer.
VirtualFile::VirtualFile() : m_streamBuf(new QVStreamBuf(this)) {}

VirtualFile::~VirtualFile() { delete m_streamBuf; }

std::streambuf* VirtualFile::rdbuf() const { return m_streamBuf; }

} // namespace qvslicer
