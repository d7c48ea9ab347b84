// The read commands of normal operation: key/value replies and single-line
// replies.
#include "com/Com.h"

#include "binio/TextNumber.h"

#include <boost/regex.hpp>

namespace com {

using binio::text::atofC;
using binio::text::atoiC;

namespace {

const std::string::size_type npos = std::string::npos;

// Splits "key: value" at the first colon; the value starts at the first
// character after it that is not a space.
bool split_key_value(const std::string& line, std::string& key, std::string& value)
{
    std::string::size_type colon = line.find(':');
    if (colon == npos)
        return false;
    key = line.substr(0, colon);
    std::string::size_type start = line.find_first_not_of(' ', colon + 1);
    value = start == npos ? std::string() : line.substr(start);
    return true;
}

std::string trimmed(const std::string& value)
{
    std::string::size_type end = value.find_last_not_of(' ');
    return end == npos ? std::string() : value.substr(0, end + 1);
}

// Text between begin and end; empty when end lies before begin.
std::string between(const std::string& text, std::string::size_type begin, std::string::size_type end)
{
    if (begin == npos || begin >= text.size() || (end != npos && end <= begin))
        return std::string();
    return text.substr(begin, end == npos ? npos : end - begin);
}

// Regex searches never throw out of the library: a search that fails counts
// as no match.
bool search(const std::string& text, const char* pattern, boost::smatch& match)
{
    try {
        return boost::regex_search(text, match, boost::regex(pattern, boost::regex::perl));
    } catch (const std::exception&) {
        return false;
    }
}

// The "X" line of the information reply: "X:<x> Y:<y> Z:<z>"; each number is
// taken only when the label after it follows some text.
void parse_axes(const std::string& value, float& x, float& y, float& z)
{
    std::string::size_type yLabel = value.find("Y:");
    if (yLabel == npos || yLabel == 0)
        return;
    x = static_cast<float>(atofC(value.substr(0, yLabel)));
    std::string::size_type yStart = yLabel + 2;
    std::string::size_type zLabel = value.find("Z:", yStart);
    if (zLabel == npos || zLabel == yStart)
        return;
    y = static_cast<float>(atofC(between(value, yStart, zLabel)));
    std::string::size_type zStart = zLabel + 2;
    if (zStart >= value.size())
        return;
    z = static_cast<float>(atofC(value.substr(zStart)));
}

}  // namespace

com_errno Com::get_machine_info(std::string& type, std::string& name, std::string& firmware,
                                std::string& serial, float& x, float& y, float& z, int& toolCount,
                                std::string& mac, int timeout)
{
    type.clear();
    name.clear();
    firmware.clear();
    serial.clear();
    mac.clear();
    x = y = z = 0.0f;
    toolCount = 0;
    const long long begin = get_steady_time();
    com_errno rc = send_line("~M115\r\n", timeout);
    if (rc != COM_SUCCESS)
        return rc;
    rc = expect_echo("M115", timeout);
    if (rc != COM_SUCCESS)
        return rc;
    for (;;) {
        std::string line;
        rc = read_reply_line(line, timeout);
        if (rc != COM_SUCCESS)
            return rc;
        if (line == "ok")
            return COM_SUCCESS;
        std::string key, value;
        if (split_key_value(line, key, value)) {
            if (key == "Machine Type")
                type = trimmed(value);
            else if (key == "Machine Name")
                name = trimmed(value);
            else if (key == "Firmware")
                firmware = trimmed(value);
            else if (key == "SN")
                serial = trimmed(value);
            else if (key == "X")
                parse_axes(value, x, y, z);
            else if (key == "Tool Count")
                toolCount = atoiC(value);
            else if (key == "Mac Address")
                mac = value;  // kept as sent, trailing spaces included
        }
        if (get_steady_time() - begin > timeout)
            return COM_TIMEOUT;
    }
}

com_errno Com::get_machine_status(int& xEndstop, int& yEndstop, int& zEndstop,
                                  std::string& machineStatus, std::string& moveMode, int& s,
                                  int& l, int& j, int& f, int timeout)
{
    xEndstop = yEndstop = zEndstop = -1;
    s = l = j = f = -1;
    machineStatus.clear();
    moveMode.clear();
    const long long begin = get_steady_time();
    com_errno rc = send_line("~M119\r\n", timeout);
    if (rc != COM_SUCCESS)
        return rc;
    rc = expect_echo("M119", timeout);
    if (rc != COM_SUCCESS)
        return rc;
    for (;;) {
        std::string line;
        rc = read_reply_line(line, timeout);
        if (rc != COM_SUCCESS)
            return rc;
        if (line == "ok")
            return COM_SUCCESS;
        std::string key, value;
        if (split_key_value(line, key, value)) {
            boost::smatch m;
            if (key == "Endstop") {
                if (search(line, "X-(max|min):\\s*(\\d+)", m))
                    xEndstop = atoiC(m[2].str());
                if (search(line, "Y-(max|min):\\s*(\\d+)", m))
                    yEndstop = atoiC(m[2].str());
                if (search(line, "Z-(max|min):\\s*(\\d+)", m))
                    zEndstop = atoiC(m[2].str());
            } else if (key == "MachineStatus") {
                machineStatus = trimmed(value);
            } else if (key == "MoveMode") {
                moveMode = trimmed(value);
            } else if (key == "Status") {
                if (!search(line, "S:(\\d+)\\s*L:(\\d+)\\s*J:(\\d+)\\s*F:(\\d+)", m))
                    return COM_UNKNOWN_ERROR;  // rest of the reply left unread
                s = atoiC(m[1].str());
                l = atoiC(m[2].str());
                j = atoiC(m[3].str());
                f = atoiC(m[4].str());
            }
        }
        if (get_steady_time() - begin > timeout)
            return COM_TIMEOUT;
    }
}

namespace {

// Parses "T0:a/b [T1:c/d] B:e/f". Returns false on a missing label, a
// missing "/" or an empty number.
bool parse_temp(const std::string& line, int& t0c, int& t0t, int& t1c, int& t1t, int& bc, int& bt)
{
    std::string::size_type t0 = line.find("T0:");
    if (t0 == npos)
        return false;
    std::string::size_type t0v = t0 + 3;
    std::string::size_type t1 = line.find("T1:", t0v);
    std::string::size_type b = line.find("B:", t0v);
    std::string::size_type slash = line.find('/', t0v);
    if (b == npos || slash == npos)
        return false;
    std::string text = between(line, t0v, slash);
    if (text.empty())
        return false;
    t0c = atoiC(text);
    text = between(line, slash + 1, t1 != npos ? t1 : b);
    if (text.empty())
        return false;
    t0t = atoiC(text);
    if (t1 != npos) {
        std::string::size_type t1v = t1 + 3;
        std::string::size_type s1 = line.find('/', t1v);
        if (s1 == npos)
            return false;
        text = between(line, t1v, s1);
        if (text.empty())
            return false;
        t1c = atoiC(text);
        text = between(line, s1 + 1, b);
        if (text.empty())
            return false;
        t1t = atoiC(text);
    }
    std::string::size_type bv = b + 2;
    if (bv >= line.size())
        return false;
    std::string::size_type sb = line.find('/', bv);
    if (sb == npos)
        return false;
    text = between(line, bv, sb);
    if (text.empty())
        return false;
    bc = atoiC(text);
    text = between(line, sb + 1, npos);
    if (text.empty())
        return false;
    bt = atoiC(text);
    return true;
}

// Parses "X:x Y:y Z:z A:a [B:b]".
bool parse_position(const std::string& line, float& x, float& y, float& z, float& a, float& b)
{
    static const char* const labels[] = {"X:", "Y:", "Z:", "A:"};
    float* const targets[] = {&x, &y, &z};
    std::string::size_type pos = line.find(labels[0]);
    if (pos == npos)
        return false;
    std::string::size_type valueStart = pos + 2;
    for (int i = 1; i < 4; ++i) {
        std::string::size_type next = line.find(labels[i], valueStart);
        if (next == npos)
            return false;
        std::string text = between(line, valueStart, next);
        if (text.empty())
            return false;
        *targets[i - 1] = static_cast<float>(atofC(text));
        valueStart = next + 2;
    }
    if (valueStart >= line.size())
        return false;
    std::string::size_type bLabel = line.find("B:", valueStart);
    if (bLabel != npos && bLabel > valueStart) {
        a = static_cast<float>(atofC(between(line, valueStart, bLabel)));
        if (bLabel + 2 < line.size())
            b = static_cast<float>(atofC(line.substr(bLabel + 2)));
    } else {
        a = static_cast<float>(atofC(line.substr(valueStart)));
    }
    return true;
}

bool parse_progress(const std::string& line, int& done, int& total)
{
    static const std::string label = "SD printing byte";
    std::string::size_type pos = line.find(label);
    std::string::size_type slash = line.find('/');
    if (pos == npos || slash == npos)
        return false;
    std::string doneText = between(line, pos + label.size(), slash);
    std::string totalText = between(line, slash + 1, npos);
    if (doneText.empty() || totalText.empty())
        return false;
    done = atoiC(doneText);
    total = atoiC(totalText);
    return true;
}

bool parse_extrdist(const std::string& line, float& x, float& y)
{
    std::string::size_type xl = line.find("X:");
    if (xl == npos)
        return false;
    std::string::size_type yl = line.find("Y:", xl + 2);
    if (yl == npos)
        return false;
    std::string text = between(line, xl + 2, yl);
    if (text.empty())
        return false;
    x = static_cast<float>(atofC(text));
    if (yl + 2 >= line.size())
        return false;
    y = static_cast<float>(atofC(line.substr(yl + 2)));
    return true;
}

}  // namespace

com_errno Com::get_temp(int& t0Current, int& t0Target, int& t1Current, int& t1Target,
                        int& bedCurrent, int& bedTarget, int timeout)
{
    t0Current = t0Target = t1Current = t1Target = bedCurrent = bedTarget = 0;
    return data_line_command("~M105\r\n", "M105", timeout, [&](const std::string& line) {
        return parse_temp(line, t0Current, t0Target, t1Current, t1Target, bedCurrent, bedTarget);
    });
}

com_errno Com::get_current_position(float& x, float& y, float& z, float& a, float& b, int timeout)
{
    x = y = z = a = b = 0.0f;
    return data_line_command("~M114\r\n", "M114", timeout, [&](const std::string& line) {
        return parse_position(line, x, y, z, a, b);
    });
}

com_errno Com::get_print_progress(int& done, int& total, int timeout)
{
    // The results are not reset: a failed parse leaves the last values.
    return data_line_command("~M27\r\n", "M27", timeout, [&](const std::string& line) {
        return parse_progress(line, done, total);
    });
}

com_errno Com::get_machine_extrdist(float& x, float& y, int timeout)
{
    x = y = 0.0f;
    return data_line_command("~M650\r\n", "M650", timeout, [&](const std::string& line) {
        return parse_extrdist(line, x, y);
    });
}

com_errno Com::pause_print(int timeout)
{
    return simple_command("~M25\r\n", "M25", timeout);
}

com_errno Com::continue_print(int timeout)
{
    return simple_command("~M24\r\n", "M24", timeout);
}

com_errno Com::abort_print(int timeout)
{
    return simple_command("~M26\r\n", "M26", timeout);
}

com_errno Com::data_line_command(const std::string& line, const char* word, int timeout,
                                 const std::function<bool(const std::string&)>& parse)
{
    com_errno rc = send_line(line, timeout);
    if (rc != COM_SUCCESS)
        return rc;
    rc = expect_echo(word, timeout);
    if (rc != COM_SUCCESS)
        return rc;
    std::string data;
    rc = read_reply_line(data, timeout);
    if (rc != COM_SUCCESS)
        return rc;
    if (!parse(data))
        return reply_mismatch();
    return expect_line("ok", timeout);
}

}  // namespace com
