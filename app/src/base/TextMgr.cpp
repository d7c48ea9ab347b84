#include "base/TextMgr.h"

#include "base/ConfigMgr.h"
#include "base/DataMgr.h"
#include "base/PathMgr.h"
#include "base/TextList.h"
#include "base/Utils.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QReadLocker>
#include <QTranslator>
#include <QWriteLocker>

#include <exception>

namespace {

// The program's own sources: the language stored in the settings (reading it
// builds the settings on first use), the application's data folder, and the
// colon flag of the built-in language table ("invalid language" for a code
// outside it).
TextMgrSources defaultSources()
{
    TextMgrSources s;
    s.language = [] { return ConfigMgr::inst()->language; };
    s.dataDir = [] { return PathMgr::inst()->dataDir(); };
    s.noColon = [](const QString& code) { return DataMgr::language(code).noColon; };
    return s;
}

// Function-local, so a text read from a static initialiser finds it ready.
struct SourcesHolder {
    QMutex mutex;
    TextMgrSources sources = defaultSources();
};

SourcesHolder& holder()
{
    static SourcesHolder s_holder;
    return s_holder;
}

TextMgrSources currentSources()
{
    SourcesHolder& h = holder();
    QMutexLocker lock(&h.mutex);
    return h.sources;
}

} // namespace

TextMgr::TextMgr()
{
    loadQm();
    setupText();
    assertCheck();
}

void TextMgr::setSources(const TextMgrSources& sources)
{
    SourcesHolder& h = holder();
    QMutexLocker lock(&h.mutex);
    const TextMgrSources defaults = defaultSources();
    h.sources.language = sources.language ? sources.language : defaults.language;
    h.sources.dataDir = sources.dataDir ? sources.dataDir : defaults.dataDir;
    h.sources.noColon = sources.noColon ? sources.noColon : defaults.noColon;
}

void TextMgr::loadQm()
{
    // Deleting the old translator removes it from the application.
    m_translator.reset(new QTranslator());

    const TextMgrSources sources = currentSources();
    const QString code = sources.language();
    const QString path = Utils::joinPath(sources.dataDir(), QStringLiteral("language_%1.qm").arg(code));

    bool noColon = false;
    if (m_translator->load(path) && QCoreApplication::installTranslator(m_translator.get())) {
        try {
            noColon = sources.noColon(code);
        } catch (const std::exception&) {
            noColon = false;  // a code outside the language table uses colons
        }
    } else {
        // Missing or unreadable file: English sources, colons, no message.
        m_translator.reset();
    }
    // The chosen language's conventions, whether or not it has a catalogue.
    const QLocale locale(code);
    QWriteLocker lock(&m_lock);
    m_noColon = noColon;
    m_locale = locale;
}

void TextMgr::setupText()
{
    // Build the new texts first and swap them in under the lock, so a reader
    // on another thread sees either the old or the new string, never a torn one.
    QString fresh[TextIdCount];
    const TextSource* list = textSources();
    for (int i = 0; i < TextIdCount; ++i) {
        const TextSource& e = list[i];
        fresh[e.id] = e.context ? QCoreApplication::translate(e.context, e.source)
                                : QString::fromUtf8(e.source);
    }
    QWriteLocker lock(&m_lock);
    for (int i = 0; i < TextIdCount; ++i)
        m_textTbl[i].swap(fresh[i]);
}

void TextMgr::assertCheck() const
{
    QReadLocker lock(&m_lock);
    for (int i = 0; i < TextIdCount; ++i) {
        // An id missing from the list is a programming error; stop even in release builds.
        if (m_textTbl[i].isNull())
            qt_assert_x("assertCheck", "!m_textTbl[i].isNull()", "src/back/TextMgr", 20);
    }
}

QString TextMgr::text(TextId id)
{
    TextMgr& self = *inst();
    QReadLocker lock(&self.m_lock);
    return self.m_textTbl[id];
}

QLocale TextMgr::locale()
{
    TextMgr& self = *inst();
    QReadLocker lock(&self.m_lock);
    return self.m_locale;
}

QString TextMgr::get_append_colon(TextId id)
{
    TextMgr& self = *inst();
    QReadLocker lock(&self.m_lock);
    QString s = self.m_textTbl[id];
    if (!self.m_noColon)
        s += QLatin1Char(':');
    return s;
}

void TextMgr::retranslate()
{
    TextMgr& self = *inst();
    // Removing (and later installing) a translator posts the language-change
    // event; windows handle it after this returns and read the refilled table.
    if (self.m_translator)
        QCoreApplication::removeTranslator(self.m_translator.get());
    self.loadQm();
    self.setupText();
}

QString tryTs(TextId id, const char* fallback)
{
    try {
        return TextMgr::text(id);
    } catch (...) {
        return QString::fromLatin1(fallback);
    }
}
