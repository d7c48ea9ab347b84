/*
 * Defines the shared pointer that message boxes take as parent.
 */
#include "ui/MainWndPtr.h"

QWidget* MainWndPtr::s_ptr = nullptr;
