/*
 * Turns each request to the printer into an object whose exec runs it on the transport it is
 * given. The transport's error code, and on success the values read, go into a result record
 * inside the command, and exec returns a pointer to that record. The result therefore lives only
 * as long as its command and must be used before the command is deleted. Most requests share the
 * default timeout, which other threads may change because it is atomic.
 */
#include "com/ComCmd.h"

#include "com/Com.h"

#include "base/DataMgr.h"
#include "base/TextMgr.h"

#include <typeinfo>

std::atomic<int> ComCmd::defTimeout{3000};

// Compares the dynamic types only, not the parameters: two reconnects with different timeouts
// count as the same command. A null argument gives false.
bool ComCmd::isSame(const ComCmd* other) const
{
    return other != nullptr && std::string(typeid(*this).name()) == typeid(*other).name();
}

ComRet* ComAbortPrint::exec(com::Com* com)
{
    m_ret.err = com->abort_print(defTimeout);
    return &m_ret;
}

ComRet* ComContinuePrint::exec(com::Com* com)
{
    m_ret.err = com->continue_print(defTimeout);
    return &m_ret;
}

ComRet* ComPausePrint::exec(com::Com* com)
{
    m_ret.err = com->pause_print(defTimeout);
    return &m_ret;
}

ComRet* ComStopJog::exec(com::Com* com)
{
    m_ret.err = com->stop_jog(defTimeout);
    return &m_ret;
}

ComRet* ComGetExtruderDist::exec(com::Com* com)
{
    float x = 0.0f, y = 0.0f;
    m_ret.err = com->get_machine_extrdist(x, y, defTimeout);
    // On an error the record keeps its earlier values, so callers must look at err before they use
    // the fields.
    if (m_ret.err == 0) {
        m_ret.x = x;
        m_ret.y = y;
    }
    return &m_ret;
}

// The comparison is exact, case and blanks included. The loop does not stop at a match, so of
// several machines with the same type name the last one gives the id; -1 means none matched.
int matchMachineType(const std::string& type)
{
    int id = -1;
    for (const DatMachine& machine : DataMgr::inst()->machines)
        if (machine.typeName == type)
            id = machine.id;
    return id;
}

ComRet* ComGetInfo::exec(com::Com* com)
{
    std::string type, name, firmware, serial, mac;
    float x = 0.0f, y = 0.0f, z = 0.0f;
    int tools = 0;
    m_ret.err = com->get_machine_info(type, name, firmware, serial, x, y, z, tools, mac, defTimeout);
    if (m_ret.err != 0)
        return &m_ret;
    // The lookup runs only after a successful reply. With no match err becomes 1, yet the fields
    // below are still filled, so the caller can see which type was refused.
    m_ret.machineId = matchMachineType(type);
    if (m_ret.machineId == -1)
        m_ret.err = 1;  // a printer of no built-in machine type is refused
    m_ret.machineType = QString::fromStdString(type);
    m_ret.machineName = QString::fromStdString(name);
    m_ret.firmware = QString::fromStdString(firmware);
    m_ret.serialNumber = QString::fromStdString(serial);
    m_ret.sizeX = x;
    m_ret.sizeY = y;
    m_ret.sizeZ = z;
    m_ret.toolCount = tools;
    return &m_ret;
}

ComRet* ComGetPos::exec(com::Com* com)
{
    float x = 0, y = 0, z = 0, a = 0, b = 0;
    m_ret.err = com->get_current_position(x, y, z, a, b, defTimeout);
    if (m_ret.err == 0) {
        m_ret.x = x;
        m_ret.y = y;
        m_ret.z = z;
        m_ret.a = a;
        m_ret.b = b;
    }
    return &m_ret;
}

// Gives whole percent, cut rather than rounded: 2 of 3 is 66.67 and returns 66. A total below 1
// returns 0 and so never reaches the division. Done is converted to float before the
// multiplication, which would overflow an int from about 21.5 million on. The result is not
// limited to 100.
int ComGetPrintInfo::progressOf(int done, int total)
{
    if (total < 1)
        return 0;
    // Single precision, as the printer's own display computes it.
    const float percent = static_cast<float>(done) * 100.0f / static_cast<float>(total);
    return static_cast<int>(percent);
}

ComRet* ComGetPrintInfo::exec(com::Com* com)
{
    int done = 0, total = 0;
    m_ret.err = com->get_print_progress(done, total, defTimeout);
    if (m_ret.err == 0)
        m_ret.progress = progressOf(done, total);
    return &m_ret;
}

// The first text selects the group and the second refines it: BUILDING_FROM_SD with PAUSED gives
// 4, with MOVING 6. ERROR gives 2 whatever the second text is. The comparison is case-sensitive,
// and an unlisted text falls through to 1, the same value the command loop uses to show a busy
// printer.
int ComGetStatus::stateOf(const std::string& m, const std::string& v)
{
    if (m == "READY")
        return v == "READY" ? 0 : v == "HOMING" ? 3 : 1;
    if (m == "ERROR")
        return 2;
    if (m == "BUILDING_FROM_SD") {
        if (v == "WAIT_ON_TOOL" || v == "WAIT_ON_PLATFORM")
            return 5;
        return v == "PAUSED" ? 4 : 6;
    }
    if (m == "BUILDING_ONBOARD")
        return v == "HOMING" ? 3 : 1;
    return 1;
}

ComRet* ComGetStatus::exec(com::Com* com)
{
    // The start value -1 makes a flag that the transport leaves untouched read as false below,
    // since only the value 1 counts as set.
    int x = -1, y = -1, z = -1, s = -1, l = -1, j = -1, f = -1;
    std::string status, mode;
    m_ret.err = com->get_machine_status(x, y, z, status, mode, s, l, j, f, defTimeout);
    if (m_ret.err == 0) {
        m_ret.endstopX = x == 1;
        m_ret.endstopY = y == 1;
        m_ret.endstopZ = z == 1;
        m_ret.statusS = s == 1;
        m_ret.state = stateOf(status, mode);
    }
    return &m_ret;
}

ComRet* ComGetTemp::exec(com::Com* com)
{
    // The six values come as pairs of current and target: T0:25/30 T1:26/31 B:40/60 fills v with
    // 25, 30, 26, 31, 40, 60.
    int v[6] = {};
    m_ret.err = com->get_temp(v[0], v[1], v[2], v[3], v[4], v[5], defTimeout);
    if (m_ret.err == 0) {
        m_ret.extruder0Temp = v[0];
        m_ret.extruder0Target = v[1];
        m_ret.extruder1Temp = v[2];
        m_ret.extruder1Target = v[3];
        m_ret.platformTemp = v[4];
        m_ret.platformTarget = v[5];
    }
    return &m_ret;
}

ComReconnect::ComReconnect(int timeout) : m_timeout(timeout) {}

// Reopens the same transport object, so the manager's pointer to it stays valid across a
// reconnect.
ComRet* ComReconnect::exec(com::Com* com)
{
    com->disconnect();
    m_ret.err = com->connect(m_timeout, true);
    return &m_ret;
}

ComStartPrint::ComStartPrint(const QString& path, com::UploadProgressFn progress, void* context)
    : m_path(path), m_progress(progress), m_context(context)
{
}

// A command that is deleted without having run, because it was refused or cleared from the queue,
// still reports an error here. This also holds when start_print throws, as m_executed is set only
// at the end of exec. The signal is emitted on the thread that drops the last reference.
ComStartPrint::~ComStartPrint()
{
    if (!m_executed)
        emit execErrored(TextMgr::text(TxtSomethingWentWrongDuring378));
}

ComRet* ComStartPrint::exec(com::Com* com)
{
    std::string closing;  // filled by nobody: the plain closing line is sent
    m_ret.err = com->start_print(m_path.toUtf8().toStdString(), m_progress, m_context, closing, 10000);
    // The outcome is signalled before execStoped, which follows every return of start_print.
    // Success has no signal of its own: execStoped arrives alone.
    if (m_ret.err == com::COM_OUT_OF_SPACE)
        emit execErrored(TextMgr::text(TxtPrinterSTFCard));
    else if (m_ret.err == com::COM_CANCELED)
        emit execAborted();
    else if (m_ret.err != 0)
        emit execErrored(TextMgr::text(TxtSomethingWentWrongDuring378));
    emit execStoped();
    m_executed = true;
    return &m_ret;
}
