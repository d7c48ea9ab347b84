/*
 * Passes the parent to QDialog and sets the object name.
 */
#include "ui/ImgViewDlg.h"

ImgViewDlg::ImgViewDlg(QWidget* parent) : QDialog(parent) { setObjectName("ImgViewDlg"); }
