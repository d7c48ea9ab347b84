#include "support/ModelSliceData.h"

namespace support {

void ModelSliceData::clearup()
{
    m_layerCount = 0;
}

} // namespace support
