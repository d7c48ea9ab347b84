// A second process for the temporary-file tests: marks itself alive, creates
// its configuration file in the folder given, prints "ready" and waits to be killed.
#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <unistd.h>

#include "engine/TempFileMgr.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    engine::TempFileMgr mgr;
    mgr.setPath(QString::fromLocal8Bit(argv[1]));
    QFile f(mgr.getTempFile(QStringLiteral("QVTempConf")) + QStringLiteral(".cfg"));
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    f.close();
    std::printf("ready %lld\n", static_cast<long long>(::getpid()));
    std::fflush(stdout);
    for (;;)
        ::pause();
}
