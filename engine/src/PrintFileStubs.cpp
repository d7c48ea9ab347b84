// Print-file kinds whose converters are not part of this build yet.
#include <QString>

#include "engine/SliceProfile.h"

namespace engine {

class Engine;

int convertToKmtFile(Engine*, ProgressCallback, void*, int, int, const QString&,
                     const SliceProfile&, const QString&)
{
    return 2;
}

} // namespace engine
