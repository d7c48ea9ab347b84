// The table of user texts: every text the program shows, by TextId, in the
// language chosen in the settings.
#pragma once

#include "base/Singleton.h"
#include "base/TextId.h"

#include <QLocale>
#include <QReadWriteLock>
#include <QString>

#include <functional>
#include <memory>

class QTranslator;

// Where the table learns its language and finds its translation files: by
// default the settings, the application folders and the built-in language
// table; tests hand in their own.
struct TextMgrSources {
    std::function<QString()> language;            // stored language code, e.g. "de_DE"
    std::function<QString()> dataDir;             // folder holding "language_<code>.qm"
    std::function<bool(const QString&)> noColon;  // language-table flag; may throw for an unknown code
};

// The one table is built on first use of inst() (after the application
// object exists) and lives until the process ends.
class TextMgr : public Singleton<TextMgr> {
public:
    // A copy of the entry; safe from any thread, also while the language switches.
    static QString text(TextId id);
    // The conventions of the language the table is in (digit grouping of
    // shown numbers); safe from any thread. The process's default locale is
    // left alone: numbers in files and settings stay in the C locale.
    static QLocale locale();
    // The entry followed by ":", or alone when the current language uses no colons.
    static QString get_append_colon(TextId id);  // name kept as the interface gives it
    // Reloads the translation file of the language now stored in the settings and
    // refills the table. GUI thread only; windows get QEvent::LanguageChange.
    static void retranslate();
    // Never called: passes the material names, the support solution names and
    // the toolkit's own texts through the lookup so lupdate puts them in the catalogues.
    static void showExtraTs();

    // Replaces the sources used by the next load; empty members take the
    // program's own.
    static void setSources(const TextMgrSources& sources);

private:
    friend class singleton::Singleton<TextMgr>;
    TextMgr();
    ~TextMgr() = default;  // never called
    TextMgr(const TextMgr&) = delete;
    TextMgr& operator=(const TextMgr&) = delete;

    void loadQm();
    void setupText();
    void assertCheck() const;

    std::unique_ptr<QTranslator> m_translator;
    QString m_textTbl[TextIdCount];
    bool m_noColon = false;
    QLocale m_locale = QLocale::c();
    // Guards m_textTbl, m_noColon and m_locale: the GUI thread rewrites them in
    // retranslate while the task and printer threads read texts.
    mutable QReadWriteLock m_lock;
};

// The entry's text, or the ASCII fallback when the table cannot be built
// (for the fatal-error boxes). Never throws.
QString tryTs(TextId id, const char* fallback);
