#pragma once

#include "com/Com.h"

#include <string>

namespace com {

// A serial transport stub: the program only lists serial devices and never
// connects through them. It opens nothing and transfers nothing.
class ComSerial : public Com {
public:
    ComSerial(const std::string& path, const std::string& logFolder, bool logging);
    ~ComSerial() override;

    com_errno connect(int timeout, bool takeControl) override;
    com_errno disconnect() override;
    com_errno get_com_stat() override;
    com_errno com_write(const char* data, int length, int& written, int timeout) override;
    com_errno com_readline(char* line, int lineSize, int& lineLength, int timeout) override;
    com_errno com_send_file(const std::string& localPath, const std::string& remotePath,
                            UploadProgressFn progress, void* context, int percentSpan,
                            std::string& closingText, int timeout) override;
    com_errno com_read(char* data, int size, int& received, int timeout) override;
    com_errno com_clear_buffer(int timeout) override;

    const std::string& path() const { return m_path; }

private:
    std::string m_path;
    int m_fd = -1;
};

}  // namespace com
