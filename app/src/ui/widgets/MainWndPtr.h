// The main window, as the parent of message boxes and dialogs of the parts
// that do not hold it; null while there is no main window.
#pragma once

class QWidget;

struct MainWndPtr {
    static QWidget* s_ptr;
};
