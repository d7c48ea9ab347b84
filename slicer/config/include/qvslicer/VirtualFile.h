#pragma once
#include "qvslicer/IVirtualFile.h"

namespace qvslicer {

class QVStreamBuf;

// Base of the concrete files: owns the stream buffer bound to the file.
class VirtualFile : public IVirtualFile {
public:
    VirtualFile();
    ~VirtualFile() override;
    VirtualFile(const VirtualFile&) = delete;
    VirtualFile& operator=(const VirtualFile&) = delete;

    std::streambuf* rdbuf() const override;

private:
    QVStreamBuf* m_streamBuf;
};

} // namespace qvslicer
