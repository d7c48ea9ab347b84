// The layer viewer of an opened printer file. For now an empty dialog the main window holds and runs.
#pragma once

#include <QDialog>

class ImgViewDlg : public QDialog {
    Q_OBJECT
public:
    explicit ImgViewDlg(QWidget* parent);
};
