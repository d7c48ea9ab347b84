// The slicing settings dialog. For now an empty dialog the main window holds and runs.
#pragma once

#include <QDialog>

class SliceDlgDLP : public QDialog {
    Q_OBJECT
public:
    explicit SliceDlgDLP(QWidget* parent);
};
