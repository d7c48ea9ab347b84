// The frame of every option dialog: a boxed content area and one row of
// buttons under it. The derived dialogs put their widgets into the content
// frame and connect the buttons they use.
#pragma once

#include <QDialog>

class QFrame;
class QPushButton;

class ConfigDlg : public QDialog {
public:
    explicit ConfigDlg(QWidget* parent);

    void translate();
    // Fits the content frame to its size hint, then the dialog.
    void adjustSize();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

    QFrame* m_contentFrame;
    QPushButton* m_okBtn;
    QPushButton* m_cancelBtn;
    QPushButton* m_saveCfgBtn;
    QPushButton* m_importBtn;
    QPushButton* m_exportBtn;
    // Set by a language change (and by derived dialogs on a font change):
    // the next show re-fits the sizes.
    bool m_adjustPending = false;
};
