// A menu that mirrors a folder tree as it was at construction: a submenu per
// sub-folder, an entry per file with a wanted extension. Choosing an entry
// reports the file's full path from the top menu.
#pragma once

#include <QMenu>
#include <QString>
#include <QStringList>

class FileTreeMenu : public QMenu {
    Q_OBJECT
public:
    FileTreeMenu(const QString& folder, const QStringList& extensions, QWidget* parent);

signals:
    void triggered(QString path);

private slots:
    void onActionTriggered();

private:
    QString m_folder;
};
