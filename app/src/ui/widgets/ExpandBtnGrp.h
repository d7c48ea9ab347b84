// The button group of one menu's expanding mode buttons: while one panel is
// open the other buttons are ready, so one click switches panels.
#pragma once

#include <QButtonGroup>

class ImgExpandBtn;

class ExpandBtnGrp : public QButtonGroup {
    Q_OBJECT
public:
    explicit ExpandBtnGrp(QObject* parent = nullptr) : QButtonGroup(parent) {}

    void addButton(ImgExpandBtn* button);
    void addButton(ImgExpandBtn* button, int id);
    void removeButton(ImgExpandBtn* button);

public slots:
    void onReady(bool ready);
};
