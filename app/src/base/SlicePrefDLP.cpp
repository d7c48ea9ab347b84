/*
 * Converts a slicing preset to and from one line of blank-separated values, and compares two
 * presets field by field. Nothing in the line names a field, so toString and fromString must keep
 * the same piece order, and a new field has to be added to both and counted in kPieces. The
 * converters store one token each and throw on a bad one, which fromString turns into false.
 */
#include "base/SlicePrefDLP.h"

#include "base/PrefText.h"

#include <QStringList>

#include <exception>
#include <stdexcept>

namespace {

const int kPieces = 18;

QString boolText(bool v)
{
    return v ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

QString SlicePrefDLP::toString() const
{
    using preftext::formatG;
    // Six digits are enough for 0.05f to read back as the same float, but 0.1234567f is written as
    // 0.123457 and returns as a different value.
    const QStringList pieces{
        formatG(layerHeight), formatG(baseTime), formatG(attachTime),
        formatG(gradualTimeLayer), formatG(lightIntensity),
        QString::number(static_cast<int32_t>(raftMode)), boolText(raftSquared),
        formatG(raftThickness), formatG(raftMargin), formatG(xAdjust), formatG(yAdjust),
        formatG(xyCompensation), formatG(fillDensity), formatG(shellThickness),
        formatG(fillThickness), formatG(hollowTouchPlat), boolText(raftName),
        formatG(supportSpace),
    };
    return pieces.join(QLatin1Char(' '));
}

bool SlicePrefDLP::fromString(const QString& text)
{
    const QStringList p = preftext::splitPieces(text);
    // Eighteen good values followed by a trailing blank split into 19 pieces and are refused here,
    // before the first field is touched.
    if (p.size() != kPieces)
        return false;
    try {
        // Each value is stored as soon as it is read.
        strToFloat(p[0], layerHeight);
        strToFloat(p[1], baseTime);
        strToFloat(p[2], attachTime);
        strToFloat(p[3], gradualTimeLayer);
        strToFloat(p[4], lightIntensity);
        strToRaftMode(p[5], raftMode);
        strToBool(p[6], raftSquared);
        strToFloat(p[7], raftThickness);
        strToFloat(p[8], raftMargin);
        strToFloat(p[9], xAdjust);
        strToFloat(p[10], yAdjust);
        strToFloat(p[11], xyCompensation);
        strToFloat(p[12], fillDensity);
        strToFloat(p[13], shellThickness);
        strToFloat(p[14], fillThickness);
        strToFloat(p[15], hollowTouchPlat);
        strToBool(p[16], raftName);
        strToFloat(p[17], supportSpace);
    } catch (const std::exception&) {
        // With "3" as p[5], the five fields before it are already overwritten, while raftMode and
        // those after it keep their old values.
        return false;
    }
    return true;
}

void SlicePrefDLP::strToFloat(const QString& token, float& out)
{
    out = preftext::parseFloat(token);
}

void SlicePrefDLP::strToInt(const QString& token, int& out)
{
    out = preftext::parseInt(token);
}

void SlicePrefDLP::strToBool(const QString& token, bool& out)
{
    // A non-zero integer such as 2 also reads as true; toString then writes it as 1.
    out = preftext::parseInt(token) != 0;
}

void SlicePrefDLP::strToRaftMode(const QString& token, SvgRaftMode& out)
{
    const int mode = preftext::parseInt(token);
    // The limits mirror the enumerators Base (0) to Disabled (2), so a further mode needs a higher
    // limit here. Checking before the cast keeps an unnamed value out of the field.
    if (mode < 0 || mode > 2)
        throw std::invalid_argument("raft mode out of range");
    out = static_cast<SvgRaftMode>(mode);
}

bool SlicePrefDLP::operator==(const SlicePrefDLP& o) const
{
    // Compares exactly, without a tolerance, so a value rounded by the text form counts as a
    // change.
    return layerHeight == o.layerHeight && baseTime == o.baseTime && attachTime == o.attachTime
        && gradualTimeLayer == o.gradualTimeLayer && lightIntensity == o.lightIntensity
        && raftMode == o.raftMode && raftSquared == o.raftSquared
        && raftThickness == o.raftThickness && raftMargin == o.raftMargin
        && xAdjust == o.xAdjust && yAdjust == o.yAdjust && xyCompensation == o.xyCompensation
        && fillDensity == o.fillDensity && shellThickness == o.shellThickness
        && fillThickness == o.fillThickness && hollowTouchPlat == o.hollowTouchPlat
        && raftName == o.raftName && supportSpace == o.supportSpace;
}
