// The main window, as the parent of message boxes and dialogs of the parts
// that do not hold it; null until the main window sets it.
#pragma once

class QWidget;

struct MainWndPtr {
    static QWidget* s_ptr;
};
