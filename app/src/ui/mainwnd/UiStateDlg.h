// Watches the UI mode, without a window of its own: leaving support editing
// for model editing with unsaved supports in the project offers to save it.
#pragma once

#include <QObject>

class UiStateDlg : public QObject {
    Q_OBJECT
public:
    UiStateDlg();

public slots:
    void onUiModeChanged(int mode, int lastMode);
};
