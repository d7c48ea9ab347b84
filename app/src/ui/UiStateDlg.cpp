/*
 * Builds a QObject without a parent, so no parent deletes it.
 */
#include "ui/UiStateDlg.h"

UiStateDlg::UiStateDlg() : QObject(nullptr) {}
