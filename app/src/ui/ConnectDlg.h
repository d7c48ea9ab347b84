// The printer connection dialog. For now an empty dialog the main window holds and runs.
#pragma once

#include <QDialog>

class ConnectDlg : public QDialog {
    Q_OBJECT
public:
    explicit ConnectDlg(QWidget* parent);
};
