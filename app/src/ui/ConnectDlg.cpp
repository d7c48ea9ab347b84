/*
 * Sets an object name, by which style sheets and findChild can address the dialog.
 */
#include "ui/ConnectDlg.h"

ConnectDlg::ConnectDlg(QWidget* parent) : QDialog(parent) { setObjectName("ConnectDlg"); }
