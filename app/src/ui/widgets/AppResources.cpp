#include "ui/widgets/AppResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must not be used inside a namespace.
static void initAppQrc()
{
    Q_INIT_RESOURCE(pictures);
}

void initAppResources()
{
    static const bool done = (initAppQrc(), true);
    Q_UNUSED(done);
}
