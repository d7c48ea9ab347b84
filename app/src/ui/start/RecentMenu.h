// The File menu's recent files: the paths opened last, newest on top. The
// list itself is the settings' (history group), edited in place and written
// back after every change, so it survives restarts.
#pragma once

#include <QMenu>
#include <QStringList>

class QAction;

class RecentMenu : public QMenu {
    Q_OBJECT
public:
    explicit RecentMenu(QWidget* parent);

    void translate();

public slots:
    // Records a path as the newest.
    void addFile(const QString& path);
    void clearFile();
    // Opens the file of the entry that sent the signal.
    void loadFile();

protected:
    void changeEvent(QEvent* event) override;

private:
    void addAction(const QString& path);
    void removeAction(const QString& path);
    void limitActionCnt();

    QAction* m_clearAction;
    const int m_limit = 15;
    QStringList* m_files;  // the settings' list, oldest first; never copied
};
