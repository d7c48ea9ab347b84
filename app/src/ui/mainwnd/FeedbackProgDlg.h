// The progress dialog of a feedback mail; closing it asks first and then
// stops the transfer.
#pragma once

#include <QDialog>

class QProgressBar;

class FeedbackProgDlg : public QDialog {
    Q_OBJECT
public:
    explicit FeedbackProgDlg(QWidget* parent);

    int value() const;

public slots:
    void setProgerss(int percent);  // name kept as the interface gives it
    void done(int result) override;
    void onFontSizeChanged(int fontSize);

protected:
    void changeEvent(QEvent* event) override;

private:
    void translate();

    QProgressBar* m_bar;
};
