// The task status bar's progress bar: centred text, grey square frame,
// green chunk.
#pragma once

#include <QProgressBar>

class ProgressBar : public QProgressBar {
public:
    explicit ProgressBar(QWidget* parent);
};
