/*
 * Checks the string and path helpers of Utils: building and parsing file dialog filters, joining
 * paths, choosing the best language variant and printing numbers. Each test walks a local table of
 * inputs and expected results, so another rule usually takes just one more row. The file lookup
 * reads a real directory, so its test first creates empty files in the sandbox.
 */
#include "base/Utils.h"

#include "AppTestEnv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

// Opening for writing creates the empty file, and the destructor closes it. ASSERT_TRUE needs a
// void function and leaves only this helper on failure; the caller goes on.
void touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
}

} // namespace

TEST(Utils, ToQtFilterForms)
{
    const QStringList models{"stl", "obj"};
    const QStringList slices{"slc"};
    const QStringList none;
    struct Case { QString got; QString want; };
    // The pointer form takes one list per group, ends at nullptr and joins the groups with ";;".
    // An empty extension or a later empty list adds nothing, but an empty first list still leaves
    // its separator: none and slices give ";;*.slc".
    const Case cases[] = {
        {Utils::toQtFilter(models), "*.stl *.obj"},
        {Utils::toQtFilter(QStringList{"stl", "", "obj"}), "*.stl *.obj"},
        {Utils::toQtFilter(none), ""},
        {Utils::toQtFilter(&models, &slices, nullptr), "*.stl *.obj;;*.slc"},
        {Utils::toQtFilter(&models, &none, nullptr), "*.stl *.obj"},
        {Utils::toQtFilter(&models, &none, &slices, nullptr), "*.stl *.obj;;*.slc"},
        {Utils::toQtFilter(&none, &slices, nullptr), ";;*.slc"},
        {Utils::toQtFilter(&models, nullptr), "*.stl *.obj"},
        {Utils::toQtFilter2(models), "(*.stl *.obj)"},
        {Utils::toQtFilter2(none), "()"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want);
}

TEST(Utils, FromQtFilter)
{
    struct Case { QString filter; QVector<QStringList> want; };
    // Groups split at ";;" and entries at single spaces, so two spaces leave an empty entry
    // between "stl" and "obj". Words of a description stay as entries: "Models (*.stl)" gives
    // "Models" and "stl". An empty filter gives one group with one empty string.
    const Case cases[] = {
        {"*.stl *.obj;;*.slc", {{"stl", "obj"}, {"slc"}}},
        {"", {{""}}},
        {"Models (*.stl)", {{"Models", "stl"}}},
        {"*.stl;;", {{"stl"}, {""}}},
        {"*.stl  *.obj", {{"stl", "", "obj"}}},
    };
    for (const Case& c : cases) {
        // Filled beforehand, so the comparison also proves that old content is replaced and not
        // appended to.
        QVector<QStringList> out{{"left", "over"}};
        Utils::fromQtFilter(c.filter, out);
        EXPECT_EQ(out, c.want) << c.filter.toStdString();
    }
    // The filter built from lists reads back as those lists.
    const QStringList models{"stl", "obj"}, slices{"slc"};
    QVector<QStringList> back;
    Utils::fromQtFilter(Utils::toQtFilter(&models, &slices, nullptr), back);
    EXPECT_EQ(back, (QVector<QStringList>{models, slices}));
}

TEST(Utils, JoinPathLooksOnlyAtTheFirstPart)
{
    const QString a1("/a/"), a2("/a"), empty;
    struct Case { QString got; QString want; };
    // A slash is left out only when the first part already ends in one; each later part gets one
    // unchecked. So "/a/", "b/", "c" becomes "/a/b//c", and an empty first part gives "/b". In the
    // pointer form the parts after the first are read as UTF-8 and end at nullptr.
    const Case cases[] = {
        {Utils::joinPath("/a/", "b"), "/a/b"},
        {Utils::joinPath("/a", "b"), "/a/b"},
        {Utils::joinPath("/a", "/b"), "/a//b"},
        {Utils::joinPath("", "b"), "/b"},
        {Utils::joinPath("/a/", "b/", "c"), "/a/b//c"},
        {Utils::joinPath("/a", "b", "c"), "/a/b/c"},
        {Utils::joinPath(&a1, "b", "c", nullptr), "/a/b/c"},
        {Utils::joinPath(&a2, "b", "c", nullptr), "/a/b/c"},
        {Utils::joinPath(&a1, "b/", "c", nullptr), "/a/b//c"},
        {Utils::joinPath(&a1, nullptr), "/a/"},
        {Utils::joinPath(&empty, "b", nullptr), "/b"},
        {Utils::joinPath(&a2, "\xc3\xa9t\xc3\xa9", nullptr), QString::fromUtf8("/a/\xc3\xa9t\xc3\xa9")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want);
    EXPECT_TRUE(Utils::isPathSeparator('/'));
    EXPECT_FALSE(Utils::isPathSeparator('\\'));
}

TEST(Utils, MatchLanFileTakesTheBestVariant)
{
    apptest::ensureCoreApp();
    struct Case { QStringList files; QString lang; QString want; };
    // An exact match wins, then the same language in another country, then en_US. For de_CH, de_DE
    // is preferred to de_AT although de_AT is listed first. A file with another prefix or suffix
    // does not count: X-de_DE.txt loses to X-en_US.pdf.
    const Case cases[] = {
        {{"X-zh_CN.pdf", "X-en_US.pdf"}, "zh_TW", "X-zh_CN.pdf"},
        {{"X-en_US.pdf"}, "zh_TW", "X-en_US.pdf"},
        {{"X-zh_TW.pdf", "X-zh_CN.pdf", "X-en_US.pdf"}, "zh_TW", "X-zh_TW.pdf"},
        {{"X-de_AT.pdf", "X-de_DE.pdf"}, "de_CH", "X-de_DE.pdf"},
        {{"X-de_AT.pdf", "X-de_CH.pdf"}, "de", "X-de_AT.pdf"},
        {{"X-fr_FR.pdf", "Y-de_DE.pdf"}, "de_DE", ""},
        {{"X-de_DE.txt", "X-en_US.pdf"}, "de_DE", "X-en_US.pdf"},
        {{}, "en_US", ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A folder of its own per case keeps the files of earlier cases out of the lookup.
        const QString dir = apptest::sandboxDir() + QStringLiteral("/lan%1").arg(n++);
        ASSERT_TRUE(QDir().mkpath(dir));
        for (const QString& f : c.files)
            touch(dir + "/" + f);
        const QString got = Utils::matchLanFile(dir, "X-", c.lang, ".pdf");
        // An empty expected name stands for "no match", which has to be a null string and not
        // merely an empty one.
        if (c.want.isEmpty())
            EXPECT_TRUE(got.isNull()) << got.toStdString();
        else
            EXPECT_EQ(got, QDir(dir).absoluteFilePath(c.want));
    }
    EXPECT_TRUE(Utils::matchLanFile(apptest::sandboxDir() + "/missing", "X-", "en_US", ".pdf").isNull());
}

TEST(Utils, MatchLanStrChoosesALanguageCode)
{
    const QStringList codes{"zh_CN", "en_US", "de_DE", "de_AT", "pt_BR", "fr_FR"};
    struct Case { QStringList list; QString lang; QString want; };
    // Same order of choice as for files: de_CH takes de_DE, or de_AT where de_DE is not listed.
    // Without the language and without en_US the result is null.
    const Case cases[] = {
        {codes, "de_AT", "de_AT"},
        {codes, "de_CH", "de_DE"},
        {{"de_AT", "en_US"}, "de_CH", "de_AT"},
        {codes, "pt_PT", "pt_BR"},
        {codes, "ja_JP", "en_US"},
        {{"fr_FR"}, "ja_JP", ""},
        {{"doc/X-ja_JP.pdf", "doc/X-en_US.pdf"}, "ja", "doc/X-ja_JP.pdf"},
    };
    for (const Case& c : cases) {
        // A slash in the first entry marks a list of paths, matched with prefix and suffix; bare
        // codes are matched with both empty. Every row needs at least one entry for first().
        const bool files = c.list.first().contains('/');
        const QString got = files ? Utils::matchLanStr(c.list, "X-", c.lang, ".pdf")
                                  : Utils::matchLanStr(c.list, "", c.lang, "");
        if (c.want.isEmpty())
            EXPECT_TRUE(got.isNull());
        else
            EXPECT_EQ(got, c.want) << c.lang.toStdString();
    }
}

TEST(Utils, ToStringDropsTrailingZeros)
{
    struct Case { float value; int decimals; const char* want; };
    // Only zeros behind the decimal point may go: 10 with three decimals shrinks from "10.000" to
    // "10", while 100 with no decimals has to stay "100".
    const Case cases[] = {
        {2.5f, 3, "2.5"}, {100.f, 2, "100"}, {0.05f, 2, "0.05"}, {100.f, 0, "100"},
        {0.f, 3, "0"}, {1.10f, 2, "1.1"}, {10.f, 3, "10"},
        {-1.5f, 3, "-1.5"}, {1005.f, 0, "1005"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utils::toString(c.value, c.decimals), QString(c.want))
            << c.value << " " << c.decimals;
}
