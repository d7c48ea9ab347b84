// The about box: the program's name and version and a link that opens the
// change log of the current language.
#pragma once

#include <QDialog>

class QLabel;
class QUrl;

class AboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit AboutDlg(QWidget* parent);

    void translate();

public slots:
    void onFontSizeChanged(int fontSize);
    void onShowChangeLogs();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Seams for the folder of the change logs, the desktop's file opener and
    // the warning box (tests replace them).
    virtual QString docDir() const;
    virtual bool openUrl(const QUrl& url);
    virtual void warning(const QString& title, const QString& text);

    QWidget* m_logo;
    QLabel* m_name;
    QLabel* m_version;
    QLabel* m_changeLogs;
    bool m_adjustPending = true;
};
