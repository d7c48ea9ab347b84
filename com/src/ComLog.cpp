#include "com/Com.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace com {

namespace {

std::string format_local_time(time_t when, const char* format)
{
    struct tm local;
    localtime_r(&when, &local);
    char text[64];
    size_t n = strftime(text, sizeof text, format, &local);
    return std::string(text, n);
}

bool is_transport_log_name(const char* name)
{
    if (std::strncmp(name, "libcom", 6) != 0)
        return false;
    const char* first = std::strstr(name, ".log");
    return first != nullptr && first[4] == '\0';
}

}  // namespace

int Com::clear_log(const std::string& folder, int ageSeconds)
{
    const time_t now = time(nullptr);
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return -1;
    while (struct dirent* entry = readdir(dir)) {
        if (!is_transport_log_name(entry->d_name))
            continue;
        std::string path = folder + "/" + entry->d_name;
        struct stat st;
        if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        if (st.st_mtime < now - ageSeconds)
            unlink(path.c_str());
    }
    closedir(dir);
    return 0;
}

void Com::open_log()
{
    m_logLine.assign(8192, '\0');
    const std::string stamp = format_local_time(time(nullptr), "%F_%H-%M-%S");
    // Two transports made within one second would share the name; the later
    // one takes the next free "-N" form instead of overwriting the log.
    // Creating with O_EXCL reserves the name atomically.
    for (int n = 0; n < 1000; ++n) {
        std::string name = "libcom-" + stamp + (n == 0 ? std::string() : "-" + std::to_string(n)) + ".log";
        std::string path = m_logFolder + "/" + name;
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            break;
        }
        ::close(fd);
        auto file = std::make_unique<FileHandle>(path, false, true);
        if (!file->open())
            break;
        m_logPath = path;
        m_logFile = std::move(file);
        return;
    }
    throw std::runtime_error("open log file failure");
}

void Com::com_log(const char* text)
{
    if (text == nullptr)
        return;
    log_data(nullptr, text, static_cast<int>(std::strlen(text)));
}

void Com::log_message(const char* op, const char* message)
{
    log_data(op, message, static_cast<int>(std::strlen(message)));
}

void Com::log_data(const char* op, const char* data, int length)
{
    if (!m_logging || !m_logFile)
        return;
    if (length < 0)
        length = 0;
    const std::string stamp = format_local_time(time(nullptr), "%F_%T");
    size_t opLength = op ? std::strlen(op) + 2 : 0;
    size_t textLength = opLength + static_cast<size_t>(length);
    if (m_logLine.size() < textLength + stamp.size() + 8) {
        size_t grown = (textLength + stamp.size() + 4104) / 4096 * 4096;
        m_logLine.assign(grown, '\0');
    }
    // "%s: %s\n" of the time and the text; the text may hold any byte.
    char* out = m_logLine.data();
    size_t pos = 0;
    std::memcpy(out + pos, stamp.data(), stamp.size());
    pos += stamp.size();
    out[pos++] = ':';
    out[pos++] = ' ';
    if (op) {
        std::memcpy(out + pos, op, opLength - 2);
        pos += opLength - 2;
        out[pos++] = ':';
        out[pos++] = ' ';
    }
    if (length > 0)
        std::memcpy(out + pos, data, static_cast<size_t>(length));
    pos += static_cast<size_t>(length);
    out[pos++] = '\n';
    int written = 0;
    if (!m_logFile->write_data(out, static_cast<int>(pos), written) || written != static_cast<int>(pos))
        throw std::runtime_error("It's not enough disk space");
}

}  // namespace com
