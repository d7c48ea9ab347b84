#pragma once

#include <QString>

#include <cstdint>

// Raft kind of a slicing preset.
enum class SvgRaftMode : int32_t {
    Base = 0,
    Bevel = 1,
    Disabled = 2, // no raft
};

// One slicing preset of a resin printer: a plain value. Its one-line text
// form is how the settings file stores it; the field order is the order of
// that text and of the keys of a slicing profile file.
struct SlicePrefDLP
{
    float layerHeight = 0.05f;     // mm
    float baseTime = 2.0f;         // s
    float attachTime = 10.0f;      // s
    float gradualTimeLayer = 8.0f; // layers, a whole number kept in a float
    float lightIntensity = 1.0f;   // 1 = 100 %
    SvgRaftMode raftMode = SvgRaftMode::Base;
    bool raftSquared = true; // rectangle; false: outline of the models
    float raftThickness = 0.2f;  // mm
    float raftMargin = 5.0f;     // mm
    float xAdjust = 100.0f;      // %
    float yAdjust = 100.0f;      // %
    float xyCompensation = 0.0f; // mm, may be negative
    float fillDensity = 1.0f;    // 1 = solid
    float shellThickness = 2.0f; // mm
    float fillThickness = 1.0f;  // mm
    float hollowTouchPlat = 0.0f; // 0 or 1 kept in a float
    bool raftName = true;
    float supportSpace = 0.0f; // mm

    // The eighteen values in field order joined by single blanks, numbers in
    // the C locale as "%g" with six significant digits, booleans as 1 or 0.
    QString toString() const;
    // Reads a text form; false at the first bad piece. With a wrong number
    // of pieces nothing is changed; otherwise the fields before the bad
    // piece already hold their new values, and the caller must discard the
    // record (the settings put the built-in preset in its place).
    bool fromString(const QString& text);

    // Token converters; each throws std::invalid_argument on a bad token.
    static void strToFloat(const QString& token, float& out);
    static void strToInt(const QString& token, int& out);
    static void strToBool(const QString& token, bool& out);
    static void strToRaftMode(const QString& token, SvgRaftMode& out);

    bool operator==(const SlicePrefDLP& o) const;
    bool operator!=(const SlicePrefDLP& o) const { return !(*this == o); }
};
