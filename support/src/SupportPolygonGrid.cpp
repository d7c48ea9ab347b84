#include "support/SupportPolygonGrid.h"

namespace support {

void SupportPolygonGrid::cleanUp() {}

} // namespace support
