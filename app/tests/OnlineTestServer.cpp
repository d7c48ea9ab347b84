#include "OnlineTestServer.h"

#include "AppTestEnv.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

namespace apptest {

lumitest::StandInHttp& onlineServer()
{
    // Never deleted, so the reference handed out stays valid until the process ends.
    static lumitest::StandInHttp* s_server = [] {
        auto* server = new lumitest::StandInHttp;
        server->setBody(onlinePath("hello"), "hello");
        const QString conf = QDir(sandboxDir()).filePath("lumivexaline.conf");
        QFile file(conf);
        if (!file.open(QIODevice::WriteOnly))
            std::abort();
        file.write(QString("[online]\nhost1=%1\ntimeoutMs=%2\n").arg(server->hostPort()).arg(kOnlineTimeoutMs).toUtf8());
        file.close();
        ::setenv("LUMIVEXALINE_CONF", QFile::encodeName(conf).constData(), 1);
        return server;
    }();
    return *s_server;
}

QString onlinePath(const QString& file)
{
    return "/3dapp/public/Lumivexaline-kq/" + file;
}

QString onlineBase()
{
    // An empty file name leaves the path ending in its slash.
    return onlineServer().url(onlinePath(QString()));
}

} // namespace apptest
