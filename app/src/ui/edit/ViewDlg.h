// The View panel: turns the camera to the six standard views; its default
// button goes back to the home view.
#pragma once

#include "ui/edit/EditDlg.h"

class QPushButton;

class ViewDlg : public EditDlg {
    Q_OBJECT
public:
    ViewDlg();

protected:
    void changeEvent(QEvent* event) override;

private:
    void translate();

    QPushButton* m_btns[6];
};
