#include "support/SupportMesh.h"

namespace support {

void SupportMesh::destory() {}

} // namespace support
