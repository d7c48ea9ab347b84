// Watches the UI mode by itself (leaving support editing may ask to save the
// supports). For now it only exists; the main window holds it.
#pragma once

#include <QObject>

class UiStateDlg : public QObject {
    Q_OBJECT
public:
    UiStateDlg();
};
