#include "qvslicer/Export.h"

#include "qvslicer/ExportJxs.h"
#include "qvslicer/ExportSvg.h"
#include "qvslicer/OptData.h"

namespace qvslicer {

Export::Export(const opt_data_t& opt)
{
    // With both outputs named, only the SVG file is written.
    if (opt.svgFile)
        m_writer = std::make_unique<ExportSvg>(opt);
    else
        m_writer = std::make_unique<ExportJxs>(opt);
}

void Export::doCraft(slice_data_t& data)
{
    m_writer->init_vals(data.config);
    m_writer->do_export(data);
}

} // namespace qvslicer
