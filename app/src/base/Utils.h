#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// Stateless helpers of the application layer: file-dialog filters, path
// joining, language variants of files and codes, and number texts. The
// helpers that work on widgets are in ui/widgets/WgtUtils.h, which extends this class.
class Utils
{
public:
    Utils() = delete;

    // "*.stl *.obj" from (stl, obj); empty extensions are skipped.
    static QString toQtFilter(const QStringList& exts);
    // Groups of the lists joined by ";;", ended by a null pointer. Empty
    // further lists are skipped; an empty first list still starts the text.
    static QString toQtFilter(const QStringList* first, ...);
    // "(*.stl *.obj)".
    static QString toQtFilter2(const QStringList& exts);
    // Back from a filter text: one extension list per ";;" group.
    static void fromQtFilter(const QString& filter, QVector<QStringList>& out);

    static bool isPathSeparator(QChar c);
    // Only the first part's end is looked at: ("/a/", "b/", "c") gives
    // "/a/b//c". A separator always goes before every later part.
    static QString joinPath(const QString& a, const QString& b);
    static QString joinPath(const QString& a, const QString& b, const QString& c);
    // Further parts are UTF-8 C strings, ended by a null pointer.
    static QString joinPath(const QString* first, ...);

    // Absolute path of the best language variant prefix + lang + suffix in
    // the folder (exact code, then "de" -> "de_DE", then any "de_" variant,
    // then en_US), or a null text.
    static QString matchLanFile(const QString& dir, const QString& prefix,
                                const QString& lang, const QString& suffix);
    // The same choice among the entries of a list; returns the entry.
    static QString matchLanStr(const QStringList& names, const QString& prefix,
                               const QString& lang, const QString& suffix);

    // Fixed notation without trailing zeros: (2.5, 3) gives "2.5".
    static QString toString(float value, int decimals);
};
