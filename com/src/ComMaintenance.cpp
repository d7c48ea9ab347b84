// Machine settings, motion, temperatures, devices, projector, size check and
// firmware update.
#include "com/Com.h"

#include "binio/TextNumber.h"

#include <boost/regex.hpp>

namespace com {

using binio::text::atoiC;

namespace {

constexpr int kClearTimeout = 1000;

// " X%.3f" and its sisters: the float widened to double, C locale.
std::string axis(const char* label, float value)
{
    return std::string(" ") + label + binio::text::formatFixed(static_cast<double>(value), 3, "0.000");
}

std::string jog_line(bool withX, bool withY, bool withZ, bool withE, bool withF, float x, float y,
                     float z, float e, float f)
{
    std::string line = "~G1";
    if (withX)
        line += axis("X", x);
    if (withY)
        line += axis("Y", y);
    if (withZ)
        line += axis("Z", z);
    if (withE)
        line += axis("E", e);
    if (withF)
        line += axis("F", f);
    return line + "\r\n";
}

}  // namespace

com_errno Com::set_machine_name(const std::string& name, int timeout)
{
    if (has_control_char(name))
        return COM_INVALID_ARGS;
    com_errno rc = send_line("~M610 " + name + "\r\n", timeout);
    if (rc != COM_SUCCESS) {
        com_clear_buffer(kClearTimeout);
        return rc;
    }
    rc = expect_echo("M610", timeout);
    if (rc != COM_SUCCESS)
        return rc;
    return expect_line("ok", timeout);
}

com_errno Com::set_machine_extrcnt(uint32_t count, int timeout)
{
    com_errno rc = send_line("~M611 S" + std::to_string(count) + "\r\n", timeout);
    if (rc != COM_SUCCESS)
        return rc;
    rc = expect_echo("M611", timeout);
    if (rc != COM_SUCCESS)
        return rc;
    // This command's final line is not followed by a clear.
    std::string text;
    rc = read_reply_line(text, timeout);
    if (rc != COM_SUCCESS)
        return rc;
    return text == "ok" ? COM_SUCCESS : COM_EXECUTE_FAILURE;
}

com_errno Com::set_machine_extrdist(bool withX, bool withY, float x, float y, int timeout)
{
    std::string line = "~M612";
    if (withX)
        line += axis("X", x);
    if (withY)
        line += axis("Y", y);
    return simple_command(line + "\r\n", "M612", timeout);
}

com_errno Com::homing(bool x, bool y, bool z, int timeout)
{
    std::string line = "~G28";
    if (x)
        line += " X";
    if (y)
        line += " Y";
    if (z)
        line += " Z";
    return simple_command(line + "\r\n", "G28", timeout);
}

com_errno Com::jog(bool withX, bool withY, bool withZ, bool withE, bool withF, float x, float y,
                   float z, float e, float f, int timeout)
{
    return simple_command(jog_line(withX, withY, withZ, withE, withF, x, y, z, e, f), "G1", timeout);
}

com_errno Com::jog_to(bool withX, bool withY, bool withZ, bool withE, bool withF, float x,
                      float y, float z, float e, float f, int timeout)
{
    com_errno rc = set_coordinate_mode(true, timeout);
    if (rc != COM_SUCCESS)
        return rc;
    rc = send_line(jog_line(withX, withY, withZ, withE, withF, x, y, z, e, f), timeout);
    if (rc != COM_SUCCESS) {
        com_errno back = set_coordinate_mode(false, timeout);
        return back != COM_SUCCESS ? back : rc;
    }
    // A failed move reply returns at once and leaves the printer absolute.
    rc = expect_echo("G1", timeout);
    if (rc != COM_SUCCESS)
        return rc;
    rc = expect_line("ok", timeout);
    if (rc != COM_SUCCESS)
        return rc;
    return set_coordinate_mode(false, timeout);
}

com_errno Com::set_coordinate_mode(bool absolute, int timeout)
{
    return absolute ? simple_command("~G90\r\n", "G90", timeout)
                    : simple_command("~G91\r\n", "G91", timeout);
}

com_errno Com::stop_jog(int timeout)
{
    return simple_command("~M112\r\n", "M112", timeout);
}

com_errno Com::set_current_extruder(bool first, int timeout)
{
    return simple_command(first ? "~M108 T0\r\n" : "~M108 T1\r\n", "M108", timeout);
}

com_errno Com::start_fan(int timeout)
{
    return simple_command("~M106\r\n", "M106", timeout);
}

com_errno Com::stop_fan(int timeout)
{
    return simple_command("~M107\r\n", "M107", timeout);
}

com_errno Com::set_led_color(uint8_t red, uint8_t green, uint8_t blue, uint32_t f, int timeout)
{
    // "%d" of the unsigned F, as the command format prints it.
    std::string line = "~M146 r" + std::to_string(red) + " g" + std::to_string(green) + " b" +
                       std::to_string(blue) + " F" + std::to_string(static_cast<int32_t>(f)) + "\r\n";
    return simple_command(line, "M146", timeout);
}

com_errno Com::set_coordinate(bool withX, bool withY, bool withZ, bool withE, float x, float y,
                              float z, float e, int timeout)
{
    std::string line = "~G92";
    if (withX)
        line += axis("X", x);
    if (withY)
        line += axis("Y", y);
    if (withZ)
        line += axis("Z", z);
    if (withE)
        line += axis("E", e);
    return simple_command(line + "\r\n", "G92", timeout);
}

com_errno Com::enable_stepper_motor(int timeout)
{
    return simple_command("~M17\r\n", "M17", timeout);
}

com_errno Com::disable_stepper_motor(int timeout)
{
    return simple_command("~M18\r\n", "M18", timeout);
}

com_errno Com::set_extruder_temp(bool first, int temperature, int timeout)
{
    std::string line = "~M104 S" + std::to_string(temperature) + (first ? " T0\r\n" : " T1\r\n");
    return simple_command(line, "M104", timeout);
}

com_errno Com::set_platform_temp(int temperature, int timeout)
{
    return simple_command("~M140 S" + std::to_string(temperature) + "\r\n", "M140", timeout);
}

com_errno Com::open_servo(int timeout)
{
    return simple_command("~M116\r\n", "M116", timeout);
}

com_errno Com::close_servo(int timeout)
{
    return simple_command("~M117\r\n", "M117", timeout);
}

com_errno Com::open_projector(int timeout)
{
    return simple_command("~M901\r\n", "M901", timeout);
}

com_errno Com::close_projector(int timeout)
{
    return simple_command("~M902\r\n", "M902", timeout);
}

com_errno Com::get_projector_status(int& status, int timeout)
{
    status = -1;
    com_errno rc = send_line("~M903\r\n", timeout);
    if (rc != COM_SUCCESS)
        return rc;
    rc = expect_echo("M903", timeout);
    if (rc != COM_SUCCESS)
        return rc;
    std::string line;
    rc = read_reply_line(line, timeout);
    if (rc != COM_SUCCESS)
        return rc;
    boost::smatch m;
    bool found = false;
    try {
        found = boost::regex_search(line, m, boost::regex("Projector Status:\\s*(\\d+)", boost::regex::perl));
    } catch (const std::exception&) {
        found = false;
    }
    if (!found)
        return reply_mismatch();
    status = atoiC(m[1].str());
    return expect_line("ok", timeout);
}

com_errno Com::show_gray_picture(uint8_t value, int timeout)
{
    return simple_command("~M904 " + std::to_string(value) + "\r\n", "M904", timeout);
}

com_errno Com::show_picture(uint8_t value, int timeout)
{
    return simple_command("~M905 " + std::to_string(value) + "\r\n", "M905", timeout);
}

com_errno Com::check_size(int x, int y, int z, int t, int timeout)
{
    if (t < 0)
        return COM_INVALID_ARGS;
    std::string line = "~M118 X" + std::to_string(x) + " Y" + std::to_string(y) + " Z" +
                       std::to_string(z) + " T" + std::to_string(t) + "\r\n";
    com_errno rc = send_line(line, timeout);
    if (rc != COM_SUCCESS)
        return rc;
    // This command has no echo: its only reply line is "ok", which cannot be
    // told from the "ok" of an earlier reply left open, so it leaves that
    // reply open for the next echo to end.
    std::string text;
    rc = read_line(text, timeout);
    if (rc != COM_SUCCESS)
        return rc;
    return text == "ok" ? COM_SUCCESS : reply_mismatch();
}

com_errno Com::update_firmware(const std::string& localPath, const std::string& firmwareName,
                               UploadProgressFn progress, void* context, std::string& closingText,
                               int timeout)
{
    if (has_control_char(firmwareName))
        return COM_INVALID_ARGS;
    com_errno rc = com_send_file(localPath, "0:/sys/" + firmwareName, progress, context, 99,
                                 closingText, timeout);
    if (rc != COM_SUCCESS)
        return rc;
    rc = send_line("~M600\r\n", timeout);
    if (rc != COM_SUCCESS)
        return rc;
    rc = expect_echo("M600", timeout);
    if (rc != COM_SUCCESS)
        return rc;
    for (const char* wanted : {"succeed", "ok"}) {
        rc = expect_line(wanted, timeout);
        if (rc != COM_SUCCESS)
            return rc;
    }
    if (progress)
        progress(100, 0.0f, context);
    return COM_SUCCESS;
}

}  // namespace com
