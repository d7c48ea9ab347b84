// Finds clipped and overlapping captions in a widget tree: a label, text
// button, check box or spin box whose text does not fit its geometry or is
// cut off by a parent smaller than it, and two captions whose text areas
// cross.
#pragma once

#include <QStringList>

class QWidget;

namespace captioncheck {

// One line per fault, naming the widget (class, object name, text) and the
// sizes; empty when every shown caption fits.
QStringList faults(QWidget* root);

} // namespace captioncheck
