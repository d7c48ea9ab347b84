#include "base/PrefText.h"

#include <stdexcept>
#include <string>

#include "binio/TextNumber.h"

namespace preftext {

namespace {

// One whole decimal number: an optional sign ("+-1" reads as -1), no blanks,
// no decimal comma, no "inf", "nan" or hexadecimal, nothing out of range.
template <class T>
T parseNumber(const QString& token, const char* what)
{
    const std::string text = token.toStdString();
    T value = 0;
    if (!binio::text::parseWhole(text, value, {true, true}))
        throw std::invalid_argument(what);
    return value;
}

} // namespace

QString formatG(double value)
{
    return QString::fromStdString(binio::text::formatG(value));
}

float parseFloat(const QString& token)
{
    return parseNumber<float>(token, "not a number in range");
}

double parseDouble(const QString& token)
{
    return parseNumber<double>(token, "not a number in range");
}

int parseInt(const QString& token)
{
    return parseNumber<int>(token, "not a 32-bit integer");
}

QStringList splitPieces(const QString& text)
{
    return text.split(QLatin1Char(' '), Qt::KeepEmptyParts);
}

} // namespace preftext
