/*
 * Defines the shared main window pointer, null until set elsewhere.
 */
#include "ui/widgets/MainWndPtr.h"

QWidget* MainWndPtr::s_ptr = nullptr;
