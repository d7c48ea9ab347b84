/*
 * Hands the parent to QDialog and sets the object name.
 */
#include "ui/SliceDlgDLP.h"

SliceDlgDLP::SliceDlgDLP(QWidget* parent) : QDialog(parent) { setObjectName("SliceDlgDLP"); }
