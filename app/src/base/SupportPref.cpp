/*
 * Writes the support settings as one line of blank-separated values, reads such a line back and
 * compares two records by value. A value's place in the line decides which field it fills, so
 * toString, fromString and kPieces must change together. Tokens pass through the static converters
 * to the number parser, whose exceptions end the reading with false.
 */
#include "base/SupportPref.h"

#include "base/PrefText.h"

#include <QStringList>

#include <exception>

namespace {

const int kPieces = 20;

QString boolText(bool v)
{
    return v ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

QString SupportPref::toString() const
{
    using preftext::formatG;
    // tipLen, bottomContectCount and bottomTipSize come last, at positions 17 to 19, although
    // tipLen directly follows tipSize in the struct. Sorting this list by declaration would load
    // stored lines into the wrong fields without an error, since most neighbours are plain numbers
    // too.
    const QStringList pieces{
        formatG(overhagThresh), formatG(space), formatG(raiseHeight),
        boolText(linkPosts), boolText(yConnection), boolText(exteriorSupport),
        formatG(tipSize), formatG(postSize), formatG(baseSize), formatG(baseHeight),
        formatG(trunkSize), formatG(trunkBaseSize), formatG(trunkBaseHeight),
        boolText(tipBall), formatG(tipBallSize), boolText(bottomSupport),
        formatG(bottomThickness), formatG(tipLen), QString::number(bottomContectCount),
        formatG(bottomTipSize),
    };
    return pieces.join(QLatin1Char(' '));
}

bool SupportPref::fromString(const QString& text)
{
    const QStringList p = preftext::splitPieces(text);
    if (p.size() != kPieces)
        return false;
    try {
        // strToInt takes an int reference while the field is an int32_t, so the count passes
        // through a local and reaches the field once its token has parsed.
        int count = 0;
        strToDouble(p[0], overhagThresh);
        strToDouble(p[1], space);
        strToDouble(p[2], raiseHeight);
        strToBool(p[3], linkPosts);
        strToBool(p[4], yConnection);
        strToBool(p[5], exteriorSupport);
        strToDouble(p[6], tipSize);
        strToDouble(p[7], postSize);
        strToDouble(p[8], baseSize);
        strToDouble(p[9], baseHeight);
        strToDouble(p[10], trunkSize);
        strToDouble(p[11], trunkBaseSize);
        strToDouble(p[12], trunkBaseHeight);
        strToBool(p[13], tipBall);
        strToDouble(p[14], tipBallSize);
        strToBool(p[15], bottomSupport);
        strToDouble(p[16], bottomThickness);
        strToDouble(p[17], tipLen);
        strToInt(p[18], count);
        bottomContectCount = count;
        strToDouble(p[19], bottomTipSize);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

void SupportPref::strToDouble(const QString& token, double& out)
{
    // The assignment happens after the parse has returned, so a token that throws leaves this
    // field at its old value.
    out = preftext::parseDouble(token);
}

void SupportPref::strToBool(const QString& token, bool& out)
{
    // Takes whole numbers, not words: "0" is false, "1" or "5" is true, and "true" throws.
    out = preftext::parseInt(token) != 0;
}

void SupportPref::strToInt(const QString& token, int& out)
{
    out = preftext::parseInt(token);
}

bool SupportPref::operator==(const SupportPref& o) const
{
    // A field left out here would make two differing records compare equal. Doubles are compared
    // exactly: one third is written as 0.333333, so a record read back from its text can differ
    // from the one written.
    return overhagThresh == o.overhagThresh && space == o.space && raiseHeight == o.raiseHeight
        && linkPosts == o.linkPosts && yConnection == o.yConnection
        && exteriorSupport == o.exteriorSupport && tipSize == o.tipSize && tipLen == o.tipLen
        && bottomTipSize == o.bottomTipSize && postSize == o.postSize && baseSize == o.baseSize
        && baseHeight == o.baseHeight && trunkSize == o.trunkSize
        && trunkBaseSize == o.trunkBaseSize && trunkBaseHeight == o.trunkBaseHeight
        && tipBall == o.tipBall && tipBallSize == o.tipBallSize
        && bottomSupport == o.bottomSupport && bottomThickness == o.bottomThickness
        && bottomContectCount == o.bottomContectCount;
}
