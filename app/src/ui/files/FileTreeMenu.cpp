#include "ui/files/FileTreeMenu.h"

#include "base/Utils.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

FileTreeMenu::FileTreeMenu(const QString& folder, const QStringList& extensions, QWidget* parent)
    : QMenu(parent), m_folder(folder)
{
    // No hidden entries; QDir's default order: by name, ignoring case, folders and files mixed.
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir()) {
            // A link to a folder could lead back up the tree and recurse without end.
            if (entry.isSymLink())
                continue;
            auto* sub = new FileTreeMenu(Utils::joinPath(folder, entry.fileName()), extensions, this);
            connect(sub, &FileTreeMenu::triggered, this, &FileTreeMenu::triggered);
            sub->setTitle(entry.fileName());
            addMenu(sub);
            continue;
        }
        const QString suffix = entry.suffix();
        for (const QString& ext : extensions) {
            if (suffix.compare(ext, Qt::CaseInsensitive) == 0) {
                QAction* action = addAction(entry.fileName());
                connect(action, &QAction::triggered, this, &FileTreeMenu::onActionTriggered);
                break;
            }
        }
    }
}

void FileTreeMenu::onActionTriggered()
{
    if (auto* action = qobject_cast<QAction*>(sender()))
        emit triggered(Utils::joinPath(m_folder, action->text()));
}
