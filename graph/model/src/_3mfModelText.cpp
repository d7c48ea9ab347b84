/*
 * Checks number texts strictly and appends the accepted ones to an output string, character for
 * character. Each append function validates before it copies, or rolls back, so a refused text
 * leaves the output as it was. Numbers and transforms share one grammar, measured by numberLength,
 * while indexes take digits alone.
 */
#include "_3mfModelText.h"

#include <QLatin1String>

namespace graph {
namespace modeltext {

namespace {

// ASCII digits only. QChar::isDigit would also take digits of other scripts, which appendAscii
// can't narrow to char.
bool digit(ushort c) { return c >= '0' && c <= '9'; }
bool space(ushort c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The length of the plain decimal number at the start of s (0 when there is
// none): [+-]? (digits [. digits?] | . digits) ([eE] [+-]? digits)?
int numberLength(const QChar* s, int size)
{
    int i = 0;
    if (i < size && (s[i] == '-' || s[i] == '+'))
        ++i;
    int digits = 0;
    while (i < size && digit(s[i].unicode()))
        ++i, ++digits;
    if (i < size && s[i] == '.') {
        ++i;
        while (i < size && digit(s[i].unicode()))
            ++i, ++digits;
    }
    // Digits on either side of the point will do: "5." and ".5" pass, "." and "-" don't.
    if (digits == 0)
        return 0;
    if (i < size && (s[i] == 'e' || s[i] == 'E')) {
        int at = i + 1;
        if (at < size && (s[at] == '-' || s[at] == '+'))
            ++at;
        const int start = at;
        while (at < size && digit(s[at].unicode()))
            ++at;
        // An exponent without digits spoils the whole number: "1e" gives 0, not the length of "1".
        if (at == start)
            return 0;
        i = at;
    }
    return i;
}

void appendAscii(const QChar* s, int n, std::string& out)
{
    const size_t at = out.size();
    out.resize(at + size_t(n));
    // The narrowing loses nothing because callers pass only characters already checked as digits,
    // signs, points or exponent letters.
    for (int i = 0; i < n; ++i)
        out[at + size_t(i)] = char(s[i].unicode());
}

// text without the white space around it, which the library passes over.
QStringRef trimmed(const QStringRef& text)
{
    int begin = 0, end = text.size();
    while (begin < end && space(text.at(begin).unicode()))
        ++begin;
    while (end > begin && space(text.at(end - 1).unicode()))
        --end;
    return text.mid(begin, end - begin);
}

} // namespace

bool appendNumber(const QStringRef& spelt, std::string& out)
{
    const QStringRef text = trimmed(spelt);
    const int n = numberLength(text.constData(), text.size());
    // The number must fill the whole text: "1,5" measures 1 of 3 characters and is refused.
    if (n == 0 || n != text.size() || n > kMaxNumberChars)
        return false;
    appendAscii(text.constData(), n, out);
    return true;
}

bool appendIndex(const QStringRef& spelt, std::string& out)
{
    const QStringRef text = trimmed(spelt);
    const int n = text.size();
    if (n == 0 || n > kMaxNumberChars)
        return false;
    for (int i = 0; i < n; ++i)
        if (!digit(text.at(i).unicode()))
            return false;
    appendAscii(text.constData(), n, out);
    return true;
}

bool appendTransform(const QStringRef& text, std::string& out)
{
    // Numbers are appended as they are read, so a later refusal cuts the output back to this
    // length.
    const size_t start = out.size();
    const QChar* s = text.constData();
    const int size = text.size();
    int i = 0, count = 0;
    for (;;) {
        while (i < size && space(s[i].unicode()))
            ++i;
        if (i == size)
            break;
        const int n = numberLength(s + i, size - i);
        // Refuses a thirteenth number as soon as it appears, and numbers that aren't set apart by
        // white space, such as "1-2".
        if (n == 0 || n > kMaxNumberChars || count == 12 || (i + n < size && !space(s[i + n].unicode()))) {
            out.resize(start);
            return false;
        }
        if (count++)
            out += ' ';
        appendAscii(s + i, n, out);
        i += n;
    }
    // Too few numbers, an empty text included.
    if (count != 12) {
        out.resize(start);
        return false;
    }
    return true;
}

bool knownUnit(const QStringRef& text)
{
    // Compared exactly, case included: "Inch" is not known.
    for (const char* unit : {"micron", "millimeter", "centimeter", "inch", "foot", "meter"})
        if (text == QLatin1String(unit))
            return true;
    return false;
}

} // namespace modeltext
} // namespace graph
