#include "ui/start/RecentMenu.h"

#include "base/ConfigMgr.h"
#include "base/TextMgr.h"
#include "ui/frontend/LoadDlgMgr.h"

#include <QAction>
#include <QDir>
#include <QEvent>

RecentMenu::RecentMenu(QWidget* parent)
    : QMenu(parent)
    , m_clearAction(new QAction(nullptr))
    , m_files(&ConfigMgr::inst()->recentFile)
{
    translate();
    // The stored list is shown as it is: the limit applies from the next addition.
    for (const QString& path : *m_files)
        addAction(path);
    setEnabled(!m_files->isEmpty());
    addSeparator();
    QMenu::addAction(m_clearAction);
    connect(m_clearAction, &QAction::triggered, this, &RecentMenu::clearFile);
    connect(LoadDlgMgr::inst(), &LoadDlgMgr::fileLoaded, this, &RecentMenu::addFile);
}

void RecentMenu::translate()
{
    m_clearAction->setText(TextMgr::text(TxtClearRecentFiles));
}

void RecentMenu::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        translate();
    QMenu::changeEvent(event);
}

void RecentMenu::addAction(const QString& path)
{
    auto* action = new QAction(path, this);
    const QList<QAction*> entries = actions();
    if (entries.isEmpty())
        QMenu::addAction(action);
    else
        insertAction(entries.first(), action);
    connect(action, &QAction::triggered, this, &RecentMenu::loadFile);
}

void RecentMenu::removeAction(const QString& path)
{
    for (QAction* action : actions()) {
        if (!action->isSeparator() && action != m_clearAction && action->text() == path) {
            QWidget::removeAction(action);
            action->deleteLater();
            return;
        }
    }
}

void RecentMenu::limitActionCnt()
{
    while (m_files->size() > m_limit) {
        m_files->removeFirst();
        // The bottom-most file entry: the one just above the separator.
        QAction* last = nullptr;
        for (QAction* action : actions()) {
            if (action->isSeparator())
                break;
            last = action;
        }
        if (last) {
            QWidget::removeAction(last);
            last->deleteLater();
        }
    }
}

void RecentMenu::addFile(const QString& file)
{
    // On Linux a backslash is an ordinary character of a file name: only the
    // platform's own separators are changed, so every listed file reopens.
    const QString path = QDir::fromNativeSeparators(file);
    const int at = m_files->indexOf(path);
    if (at >= 0 && at == m_files->size() - 1)
        return;  // already the newest: nothing changes, nothing is written
    if (at >= 0) {
        m_files->move(at, m_files->size() - 1);
        removeAction(path);
    } else {
        m_files->append(path);
    }
    addAction(path);
    limitActionCnt();
    ConfigMgr::syncHistory();
    setEnabled(true);
}

void RecentMenu::clearFile()
{
    m_files->clear();
    for (QAction* action : actions()) {
        if (action->isSeparator())
            break;
        QWidget::removeAction(action);
        action->deleteLater();
    }
    ConfigMgr::syncHistory();
    setEnabled(false);
}

void RecentMenu::loadFile()
{
    if (auto* action = qobject_cast<QAction*>(sender()))
        LoadDlgMgr::inst()->loadFile(QStringList{action->text()}, false);
}
