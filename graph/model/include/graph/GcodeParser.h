#pragma once
// Reader of the tool-path files of filament printers ("gcode", "g" and "gx"
// with its 58-byte header) into layer commands.
#include <string>
#include <vector>

#include "graph/GcodeTypes.h"
#include "graph/GraphTypes.h"
#include "qvmesh/base/Vector3.h"

namespace graph {

class GcodeParser {
public:
    using ProgressFunc = void (*)(int percent, void* user);

    // 0 on success, -1 on failure (with its text on standard output).
    // Clears layers first.
    int loadGcode(const std::string& path, std::vector<LayerCommand>& layers, ProgressFunc progress, void* user);

    // One line of text, already cut at its comment, into the commands of the
    // current path.
    void parseLine(const char* line, std::vector<G1Command>& commands);

    // The text after a leading line number ("N", digits, one blank); the text
    // itself when it does not start with "N", and an empty text when nothing
    // follows the number.
    static const char* trimLineNumber(const char* text);
    // The number after the first letter in text; false when the letter is
    // missing or the number is not finite (then value is left alone).
    static bool parseValue(const char* text, char letter, float& value);
    static bool parseValue(const char* text, char letter, double& value);

    // The gx header's material of extruder type 2 for 2, else of type 1.
    double getExtrusionConsume(ExtruderType type) const { return type == 2 ? m_material2 : m_material1; }
    // The M118 print range; true when any component exceeds 0.001 in magnitude.
    bool hasPrintRange(qvmesh::Vector3& range) const;
    // The gx header's print time, minutes.
    float printTime() const { return m_printTime; }

    // The header's size and where it says the text starts.
    static constexpr size_t kGxHeaderSize = 58;

private:
    void reset();
    void parseG1(const char* text, std::vector<G1Command>& commands);
    void parseG92(const char* text);
    void parseM118(const char* text);
    G1Command currentState() const;

    float m_x = 0, m_y = 0, m_z = 0;
    float m_offsetX = 0, m_offsetY = 0, m_offsetZ = 0;
    bool m_xSeen = false, m_ySeen = false, m_zSeen = false;
    uint8_t m_model = 1;
    double m_e[2] = {0, 0};
    double m_offsetE[2] = {0, 0};
    int m_extruder = 0;
    bool m_feedSeen = false;
    float m_feed = 0;
    float m_printTime = 0;  // minutes
    double m_material2 = 0;
    double m_material1 = 0;
    float m_rangeX = 0, m_rangeY = 0, m_rangeZ = 0;
};

} // namespace graph
