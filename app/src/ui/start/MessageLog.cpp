#include "ui/start/MessageLog.h"

#include "base/PathMgr.h"
#include "base/Utils.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// "QGLShader::link: " and a double quote then "No errors." (28 characters):
// the driver reports a successful link as a warning; dropped, case-sensitive.
const char kDropPrefix[] = "QGLShader::link: \"No errors.";
static_assert(sizeof(kDropPrefix) - 1 == 28, "the drop prefix has 28 characters");

const char kVersion[] = "2.3.0";

} // namespace

void onShowMsg(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (message.startsWith(QLatin1String(kDropPrefix), Qt::CaseSensitive))
        return;
    std::puts(message.toUtf8().constData());
}

void reopenPrintf()
{
    const QString path = Utils::joinPath(PathMgr::inst()->tempDir(), QStringLiteral("ui.log"));
    const QByteArray local = path.toLocal8Bit();
    // Opened on its own first: a failed freopen would close standard output
    // and lose every later message.
    const int fd = ::open(local.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        std::fprintf(stderr, "cannot open the log %s (%s); messages stay on standard output\n",
                     local.constData(), std::strerror(errno));
        return;
    }
    std::fflush(stdout);
    const bool moved = ::dup2(fd, STDOUT_FILENO) >= 0;
    ::close(fd);
    if (!moved) {
        std::fprintf(stderr, "cannot send standard output to the log %s (%s)\n",
                     local.constData(), std::strerror(errno));
        return;
    }
    std::setbuf(stdout, nullptr);
    std::printf("Lumivexaline version %s\n", kVersion);
}
