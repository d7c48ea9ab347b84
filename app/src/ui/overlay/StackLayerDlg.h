// The raised platform level tools: add a level, remove or copy the top one.
// A small tool window beside the 3D view in the bracket mode.
#pragma once

#include <QDialog>

class QPushButton;

class StackLayerDlg : public QDialog {
public:
    StackLayerDlg();

    void onAddLayer();
    void onUpdateBtnState();
    void onFontSizeChanged(int fontSize);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

    // Members in construction order.
    QPushButton* m_addBtn;
    QPushButton* m_deleteBtn;
    QPushButton* m_copyBtn;
    bool m_firstShow = true;

private:
    void translate();
};
