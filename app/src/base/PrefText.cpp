#include "base/PrefText.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>

namespace preftext {

namespace {

// The token as ASCII, without a leading '+' (from_chars takes no plus sign).
// Anything outside the number characters is refused here, so no other
// spelling (blanks, a decimal comma, "inf", "nan", hexadecimal) can pass.
std::string numberText(const QString& token, bool allowFraction)
{
    std::string text = token.toStdString();
    if (!text.empty() && text[0] == '+')
        text.erase(0, 1);
    if (text.empty())
        throw std::invalid_argument("empty number");
    for (char c : text) {
        const bool digit = c >= '0' && c <= '9';
        const bool sign = c == '-' || c == '+';
        const bool fraction = c == '.' || c == 'e' || c == 'E';
        if (!digit && !sign && !(allowFraction && fraction))
            throw std::invalid_argument("not a number");
    }
    if (text[0] == '+')
        throw std::invalid_argument("two signs");
    return text;
}

template <class T>
T parseReal(const QString& token)
{
    const std::string text = numberText(token, true);
    T value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, std::chars_format::general);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value))
        throw std::invalid_argument("not a number in range");
    return value;
}

} // namespace

QString formatG(double value)
{
    char buf[64];
    const auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 6);
    if (result.ec != std::errc())
        return QString();
    return QString::fromLatin1(buf, static_cast<int>(result.ptr - buf));
}

float parseFloat(const QString& token)
{
    return parseReal<float>(token);
}

double parseDouble(const QString& token)
{
    return parseReal<double>(token);
}

int parseInt(const QString& token)
{
    const std::string text = numberText(token, false);
    int value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, 10);
    if (result.ec != std::errc() || result.ptr != end)
        throw std::invalid_argument("not a 32-bit integer");
    return value;
}

QStringList splitPieces(const QString& text)
{
    return text.split(QLatin1Char(' '), Qt::KeepEmptyParts);
}

} // namespace preftext
