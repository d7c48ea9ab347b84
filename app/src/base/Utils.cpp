/*
 * Turns extension lists into file-dialog filter texts and back, joins paths, picks the best
 * language variant of a name and formats numbers. Both variant searches run the same ordered tries
 * in matchLanIndex, which sees the candidates only through a callback and answers with an index,
 * so each caller can return its own full entry. The functions with variable arguments read on
 * until a null pointer, which each call has to supply.
 */
#include "base/Utils.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdarg>
#include <functional>

namespace {

QString lastSegment(const QString& name)
{
    const int slash = name.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? name : name.mid(slash + 1);
}

// The name without its last extension: "a.b.pdf" gives "a.b".
QString withoutLastSuffix(const QString& fileName)
{
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? fileName : fileName.left(dot);
}

// The tries of the language match in their order, over candidates 0..count-1
// whose file names nameAt gives; returns the index of the match or -1.
int matchLanIndex(int count, const std::function<QString(int)>& nameAt,
                  const QString& prefix, const QString& lang, const QString& suffix)
{
    const auto firstEqual = [&](const QString& wanted) {
        for (int i = 0; i < count; ++i)
            if (nameAt(i) == wanted)
                return i;
        return -1;
    };
    int found = firstEqual(prefix + lang + suffix);
    if (found >= 0)
        return found;
    // "de_AT" and "de" both give "de", so the next try asks for "de_DE". "zh_TW" leads to "zh_ZH",
    // and when no such name exists the search by start below decides.
    const QString l2 = lang.left(2);
    found = firstEqual(prefix + l2 + QLatin1Char('_') + l2.toUpper() + suffix);
    if (found >= 0)
        return found;
    const QString start = prefix + l2 + QLatin1Char('_');
    // The first candidate in the given order wins; for files that is the first by name. The suffix
    // is not compared here: matchLanFile's name pattern has already seen to it.
    for (int i = 0; i < count; ++i)
        if (withoutLastSuffix(nameAt(i)).startsWith(start))
            return i;
    return firstEqual(prefix + QStringLiteral("en_US") + suffix);
}

} // namespace

QString Utils::toQtFilter(const QStringList& exts)
{
    QStringList patterns;
    for (const QString& ext : exts)
        if (!ext.isEmpty())
            patterns << QStringLiteral("*.") + ext;
    return patterns.join(QLatin1Char(' '));
}

// A null first list does not end the arguments: the loop still reads on, so the closing null is
// needed then too.
QString Utils::toQtFilter(const QStringList* first, ...)
{
    QString filter = first ? toQtFilter(*first) : QString();
    va_list args;
    va_start(args, first);
    while (const QStringList* next = va_arg(args, const QStringList*)) {
        if (!next->isEmpty())
            filter += QStringLiteral(";;") + toQtFilter(*next);
    }
    va_end(args);
    return filter;
}

QString Utils::toQtFilter2(const QStringList& exts)
{
    return QStringLiteral("(%1)").arg(toQtFilter(exts));
}

void Utils::fromQtFilter(const QString& filter, QVector<QStringList>& out)
{
    out.clear();
    // Empty parts are kept, so an empty filter gives one group holding one empty text. "(*.stl
    // *.obj);;(*.3mf)" gives {stl, obj} and {3mf}.
    const QStringList groups = filter.split(QStringLiteral(";;"), Qt::KeepEmptyParts);
    out.reserve(groups.size());
    for (QString group : groups) {
        group.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
        QStringList pieces = group.split(QLatin1Char(' '), Qt::KeepEmptyParts);
        for (QString& piece : pieces)
            piece.replace(QStringLiteral("*."), QString());
        out.append(pieces);
    }
}

bool Utils::isPathSeparator(QChar c)
{
    return c == QLatin1Char('/');
}

QString Utils::joinPath(const QString& a, const QString& b)
{
    if (!a.isEmpty() && isPathSeparator(a.back()))
        return a + b;
    return a + QDir::separator() + b;
}

QString Utils::joinPath(const QString& a, const QString& b, const QString& c)
{
    return joinPath(a, b) + QDir::separator() + c;
}

QString Utils::joinPath(const QString* first, ...)
{
    QString path = first ? *first : QString();
    va_list args;
    va_start(args, first);
    bool direct = !path.isEmpty() && isPathSeparator(path.back());
    while (const char* part = va_arg(args, const char*)) {
        if (!direct)
            path += QDir::separator();
        path += QString::fromUtf8(part);
        direct = false;
    }
    va_end(args);
    return path;
}

QString Utils::matchLanFile(const QString& dir, const QString& prefix,
                            const QString& lang, const QString& suffix)
{
    const QDir folder(dir);
    const QFileInfoList entries = folder.entryInfoList(
        QStringList{prefix + QLatin1Char('*') + suffix},
        QDir::Files, QDir::Name | QDir::IgnoreCase);
    const int found = matchLanIndex(
        entries.size(), [&](int i) { return entries[i].fileName(); }, prefix, lang, suffix);
    return found < 0 ? QString() : entries[found].absoluteFilePath();
}

QString Utils::matchLanStr(const QStringList& names, const QString& prefix,
                           const QString& lang, const QString& suffix)
{
    // Entries may be paths: only the part after the last "/" is compared, while the whole entry is
    // returned.
    const int found = matchLanIndex(
        names.size(), [&](int i) { return lastSegment(names[i]); }, prefix, lang, suffix);
    return found < 0 ? QString() : names[found];
}

QString Utils::toString(float value, int decimals)
{
    QString text = QString::number(static_cast<double>(value), 'f', decimals);
    // Without a dot the zeros at the end are digits of the whole number: (100, 0) gives "100",
    // which the pattern would cut to "1".
    if (text.contains(QLatin1Char('.'))) {
        // Takes the dot along when only zeros follow it: "2.000" becomes "2", while "2.500"
        // becomes "2.5".
        static const QRegularExpression trailing(QStringLiteral("(\\.){0,1}0+$"));
        text.remove(trailing);
    }
    return text;
}
