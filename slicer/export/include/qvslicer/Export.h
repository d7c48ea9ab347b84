#pragma once
// The export stage: writes the finished layers through one writer, the SVG
// slice file when an SVG output is named, else the jxs print file.
#include <memory>

#include "qvslicer/ExportBase.h"

namespace qvslicer {

struct opt_data_t;

class Export {
public:
    // Makes the writer, which opens its files.
    explicit Export(const opt_data_t& opt);
    void doCraft(slice_data_t& data);

    ExportBase& writer() { return *m_writer; }

private:
    std::unique_ptr<ExportBase> m_writer;
};

} // namespace qvslicer
