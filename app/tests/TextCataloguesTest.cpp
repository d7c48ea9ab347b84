// The translation catalogues in the repository: each parses, names its
// language, holds every text the program passes to the lookup, and
// translates every one of them without losing what the program fills in or
// doubling the colon the layout adds.
#include "base/DataNames.h"
#include "base/TextList.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QPair>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QXmlStreamReader>

#include <string>

namespace {

using Key = QPair<QString, QString>;  // context, source

// Result of one parsed .ts file. For each finished message the key goes into sources and then into
// either unfinished or translations, so presence and completeness can be tested apart.
struct Catalogue {
    QString language;
    QMap<Key, QString> translations;  // finished entries only
    QSet<Key> sources;
    QList<Key> unfinished;
    // Empty after a clean read. Otherwise it holds the path and the reason, and the containers may
    // be partly filled, which is why each test asserts on it before using them.
    QString error;
};

// Walks the XML once. The context, source and translation texts are carried in locals across
// elements, and a message is recorded at its end tag, when its parts have been read.
Catalogue readCatalogue(const QString& path)
{
    Catalogue cat;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        cat.error = path + QStringLiteral(": ") + f.errorString();
        return cat;
    }
    QXmlStreamReader xml(&f);
    QString context, source, translation;
    bool unfinished = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("TS")) {
                cat.language = xml.attributes().value(QLatin1String("language")).toString();
            } else if (name == QLatin1String("name")) {
                // The context name stays in force for the messages that follow, up to the next
                // name element.
                context = xml.readElementText();
            } else if (name == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                // The attribute has to be read first: readElementText moves the reader on to the
                // end tag, where the start tag's attributes are gone.
                unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
                translation = xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            // The same source under two contexts gives two keys. Messages that differ only in
            // their comment element share one, and the later translation replaces the earlier.
            const Key key(context, source);
            cat.sources.insert(key);
            if (unfinished)
                cat.unfinished.append(key);
            else
                cat.translations.insert(key, translation);
            // Cleared so that the flag does not carry over to a following message that has no
            // translation element.
            unfinished = false;
        }
    }
    // A parse error also makes atEnd() true and so ends the loop; this check tells a damaged file
    // from one read to its end.
    if (xml.hasError())
        cat.error = path + QStringLiteral(": ") + xml.errorString();
    return cat;
}

// Each code is used as part of the file name, as the expected language attribute and as the test
// name suffix, so it may hold only letters, digits and underscores.
const char* const kCodes[] = {"ar_AE", "cs_CZ", "de_DE", "es_ES", "fr_FR", "it_IT",
                              "ja_JP", "pl_PL", "pt_BR", "tr_TR", "zh_CN", "zh_TW"};

// The arguments QString::arg and tr(..., n) fill in, sorted, with repeats.
std::string placeholders(const QString& text)
{
    // Takes one or two digits without a leading zero, so "%12" is one placeholder and not "%1"
    // plus a digit, while the bare percent sign in "100%" is no match.
    static const QRegularExpression re(QStringLiteral("%(?:[1-9][0-9]?|n)"));
    QStringList found;
    for (auto it = re.globalMatch(text); it.hasNext();)
        found.append(it.next().captured());
    // Sorting lets a translation reorder its arguments. Repeats stay, so a "%1" used twice in the
    // source and once in the translation still differs.
    found.sort();
    return found.join(QLatin1Char(' ')).toStdString();
}

// Keyboard accelerators: a single '&'; "&&" is a literal ampersand.
int accelerators(const QString& text)
{
    int count = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        // Steps over the second half of a pair so that it isn't counted on its own. The bounds
        // test makes an ampersand at the very end count as single.
        if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&'))
            ++i;
        else
            ++count;
    }
    return count;
}

// Trailing colons (ASCII, full-width, small and the ratio sign), blanks
// between and after them ignored: "Mode" 0, "Mode:" 1, "次を実行: ：" 2.
int trailingColons(const QString& text)
{
    static const QString colons = QStringLiteral(":\uFF1A\uFE55\uFE13\u2236");
    int count = 0;
    // Runs backwards and stops at the first character that is neither colon nor blank: in "Ratio:
    // 1:2" the final 2 ends it at once, with 0.
    for (int i = text.size() - 1; i >= 0; --i) {
        if (colons.contains(text[i]))
            ++count;
        else if (!text[i].isSpace())
            break;
    }
    return count;
}

std::string describe(const Key& key)
{
    return key.first.toStdString() + ": " + key.second.toStdString();
}

Catalogue readLanguage(const char* code)
{
    return readCatalogue(QStringLiteral(LUMI_TRANSLATIONS_DIR "/language_%1.ts").arg(QLatin1String(code)));
}

// Runs each TEST_P once per language code. Every case parses its file afresh, so a broken
// catalogue fails only under its own name.
class CatalogueTest : public testing::TestWithParam<const char*> {
protected:
    Catalogue read() const { return readLanguage(GetParam()); }
};

TEST_P(CatalogueTest, TranslatesEveryMessage)
{
    const Catalogue cat = read();
    ASSERT_TRUE(cat.error.isEmpty()) << cat.error.toStdString();
    // A well-formed file without messages has nothing unfinished either and would pass the check
    // below.
    ASSERT_FALSE(cat.sources.isEmpty());
    std::string list;
    for (const Key& key : cat.unfinished)
        list += "\n  " + describe(key);
    EXPECT_TRUE(cat.unfinished.isEmpty()) << cat.unfinished.size() << " of " << cat.sources.size()
                                          << " messages unfinished:" << list;
}

// Covers finished translations only; unfinished ones are reported by TranslatesEveryMessage.
TEST_P(CatalogueTest, KeepsPlaceholdersAndAccelerators)
{
    const Catalogue cat = read();
    ASSERT_TRUE(cat.error.isEmpty()) << cat.error.toStdString();
    for (auto it = cat.translations.cbegin(); it != cat.translations.cend(); ++it) {
        const QString& src = it.key().second;
        const QString& tr = it.value();
        // "%1 of %2" against "%2 / %1" passes, as both give "%1 %2". "%1 bytes" against "%2 bytes"
        // fails.
        EXPECT_EQ(placeholders(src), placeholders(tr)) << describe(it.key()) << " => " << tr.toStdString();
        EXPECT_EQ(accelerators(src), accelerators(tr)) << describe(it.key()) << " => " << tr.toStdString();
    }
}

// Labels get their colon from the layout (TextMgr::get_append_colon and the
// like): a translation that brings its own shows two.
TEST_P(CatalogueTest, AddsNoColonTheLayoutAdds)
{
    const Catalogue cat = read();
    ASSERT_TRUE(cat.error.isEmpty()) << cat.error.toStdString();
    for (auto it = cat.translations.cbegin(); it != cat.translations.cend(); ++it) {
        const QString& tr = it.value();
        EXPECT_LE(trailingColons(tr), 1) << describe(it.key()) << " => " << tr.toStdString();
        // A source that ends in a colon may be translated with one or none. A source without one
        // allows none, because the layout will add it.
        if (trailingColons(it.key().second) == 0)
            EXPECT_EQ(trailingColons(tr), 0) << describe(it.key()) << " => " << tr.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, CatalogueTest, testing::ValuesIn(kCodes),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // Names the cases by code, such as TranslatesEveryMessage/de_DE, in
                             // place of a running index.
                             return std::string(info.param);
                         });

// The counters themselves, on the cases a translator gets wrong.
TEST(TextCataloguesTest, CountsPlaceholdersAndAccelerators)
{
    // The matches are %2, %1 and %1, then sorted; the last percent sign has no digit or n after it
    // and is left out.
    EXPECT_EQ(placeholders(QStringLiteral("%2 of %1, %1%")), "%1 %1 %2");
    EXPECT_EQ(placeholders(QStringLiteral("%12 and %n files, 100%")), "%12 %n");
    EXPECT_NE(placeholders(QStringLiteral("%1 bytes")), placeholders(QStringLiteral("%2 bytes")));
    EXPECT_EQ(accelerators(QStringLiteral("&File")), 1);
    EXPECT_EQ(accelerators(QStringLiteral("Save && &Quit")), 1);
    EXPECT_EQ(accelerators(QStringLiteral("Tom && Jerry")), 0);
    EXPECT_EQ(accelerators(QStringLiteral("&A&B")), 2);
    EXPECT_EQ(accelerators(QStringLiteral("end&")), 1);
    EXPECT_EQ(trailingColons(QStringLiteral("I want to")), 0);
    EXPECT_EQ(trailingColons(QStringLiteral("Ratio: 1:2")), 0);
    EXPECT_EQ(trailingColons(QStringLiteral("Mode :")), 1);
    EXPECT_EQ(trailingColons(QString::fromUtf8("\u6b21\u3092\u5b9f\u884c\uff1a")), 1);
    EXPECT_EQ(trailingColons(QString::fromUtf8("\u6b21\u3092\u5b9f\u884c::")), 2);
    // From the end: the blank is skipped, the full-width and the ASCII colon are counted, and x
    // stops the loop.
    EXPECT_EQ(trailingColons(QString::fromUtf8("x:\uff1a ")), 2);
}

// Looks in sources, not translations, so an unfinished entry counts as present here. A failure
// means that the catalogue lacks the exact context and source pair.
TEST(TextCataloguesTest, EveryCatalogueHoldsEveryText)
{
    const TextSource* table = textSources();
    for (const char* code : kCodes) {
        SCOPED_TRACE(code);
        const Catalogue cat = readLanguage(code);
        // ASSERT leaves the whole test, so the languages after an unreadable catalogue are not
        // checked in that run.
        ASSERT_TRUE(cat.error.isEmpty()) << cat.error.toStdString();
        EXPECT_EQ(cat.language, QLatin1String(code));
        for (int id = 0; id < TextIdCount; ++id) {
            if (!table[id].context)
                continue;  // fixed symbols are never looked up
            const Key key(QLatin1String(table[id].context), QString::fromUtf8(table[id].source));
            EXPECT_TRUE(cat.sources.contains(key)) << "text " << id << " missing";
        }
        // Material and resolution names are not in the text table; their keys are built from a
        // fixed context and the name itself.
        for (const DataName& m : kMaterialNames)
            EXPECT_TRUE(cat.sources.contains(Key(QStringLiteral("material"), QLatin1String(m.name)))) << m.name;
        for (const DataName& s : kSupportSolutionNames)
            EXPECT_TRUE(cat.sources.contains(Key(QStringLiteral("resolution"), QLatin1String(s.name)))) << s.name;
        // Qt looks up the captions of its standard dialog buttons in this context, so the
        // catalogue has to carry them too.
        EXPECT_TRUE(cat.sources.contains(Key(QStringLiteral("QPlatformTheme"), QStringLiteral("Cancel"))));
    }
}

// A translation keeps the line breaks and trailing blanks the program builds on.
TEST(TextCataloguesTest, TranslationsKeepBreaksAndBlanks)
{
    for (const char* code : kCodes) {
        SCOPED_TRACE(code);
        const Catalogue cat = readLanguage(code);
        ASSERT_TRUE(cat.error.isEmpty()) << cat.error.toStdString();
        for (auto it = cat.translations.cbegin(); it != cat.translations.cend(); ++it) {
            const QString& src = it.key().second;
            const QString& tr = it.value();
            const std::string where = describe(it.key());
            EXPECT_FALSE(tr.isEmpty()) << where;
            EXPECT_EQ(src.count(QLatin1Char('\n')), tr.count(QLatin1Char('\n'))) << where;
            // Compares only whether a final blank is there, not how many there are.
            EXPECT_EQ(src.endsWith(QLatin1Char(' ')), tr.endsWith(QLatin1Char(' '))) << where;
        }
    }
    // German covers the menus, the buttons and the file messages.
    const Catalogue de = readLanguage("de_DE");
    const TextSource* table = textSources();
    // The ids index the table directly, so its order must match the ids. Looking in translations
    // requires these texts to be finished, not just listed.
    for (int id : {30, 31, 32, 33, 34, 35, 36, 37, 38, 45, 46, 47, 123, 126, 292, 293, 174, 175, 352, 376}) {
        const Key key(QLatin1String(table[id].context), QString::fromUtf8(table[id].source));
        EXPECT_TRUE(de.translations.contains(key)) << "text " << id;
    }
}

} // namespace
