#pragma once

#include <QString>

#include <cstdint>

// The settings of automatic support generation: a plain value. Fields are in
// declaration order, which is also the key order of a support profile file;
// the text form has an order of its own (see toString).
struct SupportPref
{
    double overhagThresh = 45.0; // degrees; name kept as the files spell it
    double space = 5.0;          // mm between posts
    double raiseHeight = 0.0;    // mm
    bool linkPosts = true;
    bool yConnection = false;
    bool exteriorSupport = false;
    double tipSize = 0.5;       // mm
    double tipLen = 2.0;        // mm
    double bottomTipSize = 0.5; // mm
    double postSize = 1.0;      // mm
    double baseSize = 1.0;      // mm
    double baseHeight = 2.0;    // mm
    double trunkSize = 2.0;       // mm
    double trunkBaseSize = 3.0;   // mm
    double trunkBaseHeight = 2.0; // mm
    bool tipBall = false;
    double tipBallSize = 1.0; // mm
    bool bottomSupport = false;
    double bottomThickness = 1.0; // mm
    int32_t bottomContectCount = 1; // name kept as the files spell it

    // The twenty values in text order (overhagThresh ... bottomThickness,
    // then tipLen, bottomContectCount, bottomTipSize) joined by single
    // blanks; numbers in the C locale as "%g", booleans as 1 or 0.
    QString toString() const;
    // Reads a text form; false at the first bad piece (with a wrong number of
    // pieces nothing is changed, otherwise the record is partly written and
    // must be discarded).
    bool fromString(const QString& text);

    // Token converters; each throws std::invalid_argument on a bad token.
    static void strToDouble(const QString& token, double& out);
    static void strToBool(const QString& token, bool& out);
    static void strToInt(const QString& token, int& out);

    bool operator==(const SupportPref& o) const;
    bool operator!=(const SupportPref& o) const { return !(*this == o); }
};
