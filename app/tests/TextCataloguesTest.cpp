// The translation catalogues in the repository: each parses, names its
// language, and holds every text the program passes to the lookup.
#include "back/DataNames.h"
#include "back/TextList.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QXmlStreamReader>

namespace {

using Key = QPair<QString, QString>;  // context, source

struct Catalogue {
    QString language;
    QMap<Key, QString> translations;  // finished entries only
    QSet<Key> sources;
    QString error;
};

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
                context = xml.readElementText();
            } else if (name == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
                translation = xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            const Key key(context, source);
            cat.sources.insert(key);
            if (!unfinished)
                cat.translations.insert(key, translation);
            unfinished = false;
        }
    }
    if (xml.hasError())
        cat.error = path + QStringLiteral(": ") + xml.errorString();
    return cat;
}

const char* const kCodes[] = {"ar_AE", "cs_CZ", "de_DE", "es_ES", "fr_FR", "it_IT",
                              "ja_JP", "pl_PL", "pt_BR", "tr_TR", "zh_CN", "zh_TW"};

TEST(TextCataloguesTest, EveryCatalogueHoldsEveryText)
{
    const TextSource* table = textSources();
    for (const char* code : kCodes) {
        SCOPED_TRACE(code);
        const Catalogue cat = readCatalogue(QStringLiteral(LUMI_TRANSLATIONS_DIR "/language_%1.ts")
                                                .arg(QLatin1String(code)));
        ASSERT_TRUE(cat.error.isEmpty()) << cat.error.toStdString();
        EXPECT_EQ(cat.language, QLatin1String(code));
        for (int id = 0; id < TextIdCount; ++id) {
            if (!table[id].context)
                continue;  // fixed symbols are never looked up
            const Key key(QLatin1String(table[id].context), QString::fromUtf8(table[id].source));
            EXPECT_TRUE(cat.sources.contains(key)) << "text " << id << " missing";
        }
        for (const DataName& m : kMaterialNames)
            EXPECT_TRUE(cat.sources.contains(Key(QStringLiteral("material"), QLatin1String(m.name)))) << m.name;
        for (const DataName& s : kSupportSolutionNames)
            EXPECT_TRUE(cat.sources.contains(Key(QStringLiteral("resolution"), QLatin1String(s.name)))) << s.name;
        EXPECT_TRUE(cat.sources.contains(Key(QStringLiteral("QPlatformTheme"), QStringLiteral("Cancel"))));
    }
}

// A translation must keep what the program fills in or builds on.
TEST(TextCataloguesTest, TranslationsKeepPlaceholdersBreaksAndBlanks)
{
    for (const char* code : kCodes) {
        SCOPED_TRACE(code);
        const Catalogue cat = readCatalogue(QStringLiteral(LUMI_TRANSLATIONS_DIR "/language_%1.ts")
                                                .arg(QLatin1String(code)));
        ASSERT_TRUE(cat.error.isEmpty()) << cat.error.toStdString();
        for (auto it = cat.translations.cbegin(); it != cat.translations.cend(); ++it) {
            const QString& src = it.key().second;
            const QString& tr = it.value();
            const std::string where = it.key().first.toStdString() + ": " + src.toStdString();
            EXPECT_FALSE(tr.isEmpty()) << where;
            EXPECT_EQ(src.count(QLatin1String("%1")), tr.count(QLatin1String("%1"))) << where;
            EXPECT_EQ(src.count(QLatin1Char('\n')), tr.count(QLatin1Char('\n'))) << where;
            EXPECT_EQ(src.endsWith(QLatin1Char(' ')), tr.endsWith(QLatin1Char(' '))) << where;
            EXPECT_EQ(src.contains(QLatin1Char('&')), tr.contains(QLatin1Char('&'))) << where;
        }
    }
    // German covers the menus, the buttons and the file messages.
    const Catalogue de = readCatalogue(QStringLiteral(LUMI_TRANSLATIONS_DIR "/language_de_DE.ts"));
    const TextSource* table = textSources();
    for (int id : {30, 31, 32, 33, 34, 35, 36, 37, 38, 45, 46, 47, 123, 126, 292, 293, 174, 175, 352, 376}) {
        const Key key(QLatin1String(table[id].context), QString::fromUtf8(table[id].source));
        EXPECT_TRUE(de.translations.contains(key)) << "text " << id;
    }
}

} // namespace
