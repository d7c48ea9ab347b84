// The program's save dialog: makes sure the chosen name ends in one of the
// filter's extensions, appending the selected entry's first one otherwise,
// and asks before it overwrites a file whose name it completed itself.
#pragma once

#include <QFileDialog>
#include <QStringList>

class FileSaveDlg : public QFileDialog {
    Q_OBJECT
public:
    FileSaveDlg(QWidget* parent, const QString& caption, const QString& folder, const QString& filter);

    // The chosen path, completed; empty when nothing is selected. appended
    // (when given) tells whether an extension was added.
    QString getSelectedFile(bool* appended = nullptr) const;

public slots:
    // 1 accepted, 0 cancelled (the overwrite question answered No counts as
    // cancelled).
    int exec() override;

private:
    QStringList m_knownExts;  // every extension of the filter, in its order
};
