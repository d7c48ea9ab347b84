// The inner shell of a model for hollowing.
#include "SupportGeneratorImpl.h"

namespace support {

void SupportGeneratorImpl::makeInteriorShell(const ModelInfo&, ShellResult&,
                                             const SimpleHollowParam&, ProgressCallback, void*,
                                             int, int)
{
}

} // namespace support
