#include "com/ComSerial.h"

namespace com {

ComSerial::ComSerial(const std::string& path, const std::string& logFolder, bool logging)
    : Com(logFolder, logging), m_path(path)
{
}

ComSerial::~ComSerial()
{
    disconnect();
}

com_errno ComSerial::connect(int, bool)
{
    return COM_SUCCESS;
}

com_errno ComSerial::disconnect()
{
    return COM_SUCCESS;  // no port is ever open
}

com_errno ComSerial::get_com_stat()
{
    return m_fd < 0 ? COM_UNKNOWN_ERROR : COM_SUCCESS;
}

com_errno ComSerial::com_write(const char*, int, int& written, int)
{
    written = 0;
    return COM_SUCCESS;
}

com_errno ComSerial::com_readline(char* line, int lineSize, int& lineLength, int)
{
    lineLength = 0;
    if (line && lineSize > 0)
        line[0] = '\0';
    return COM_SUCCESS;
}

com_errno ComSerial::com_send_file(const std::string&, const std::string&, UploadProgressFn, void*, int,
                                   std::string&, int)
{
    return COM_SUCCESS;
}

com_errno ComSerial::com_read(char*, int, int& received, int)
{
    received = 0;
    return COM_SUCCESS;
}

com_errno ComSerial::com_clear_buffer(int)
{
    return COM_SUCCESS;
}

}  // namespace com
