#pragma once
// One stand-in update server for a whole test process: the installation
// file that names it is written and LUMIVEXALINE_CONF set before any
// manager reads it, so the process-wide server choice takes it.
#include "testsupport/StandInHttp.h"

#include <QByteArray>
#include <QString>

namespace apptest {

constexpr int kOnlineTimeoutMs = 2500;

// The server (made on first use, with the application object); its base is
// the chosen base of the run.
lumitest::StandInHttp& onlineServer();
QString onlineBase(); // "http://127.0.0.1:port/3dapp/public/Lumivexaline-kq/"
QString onlinePath(const QString& file); // the path part for setReply

} // namespace apptest
