// The feedback form: a title, a text, up to three attachments, an optional
// reply address and, on request, the program's log files, sent by mail to
// the feedback account of the installation configuration.
#pragma once

#include "back/online/SmtpClient.h"

#include <QDialog>
#include <QMessageBox>
#include <QStringList>

#include <memory>

class FeedbackProgDlg;
class QCheckBox;
class QComboBox;
class QFile;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;

class FeedbackDlg : public QDialog {
    Q_OBJECT
public:
    explicit FeedbackDlg(QWidget* parent);
    ~FeedbackDlg() override;

    static constexpr int kMaxAttachments = 3;
    static constexpr qint64 kMaxAttachmentBytes = 10485760;
    static constexpr qint64 kMaxLogBytes = 4194304;
    static constexpr int kMaxTitleBytes = 80;
    static constexpr int kMaxContentBytes = 3000;

    bool checkConnection();
    bool getMailText(QString& subject, QString& body);
    // Appends ui.log and the newest printer log of the temporary folder (the
    // latter cut to its last 4 MiB into temp when larger).
    void getLogFiles(QStringList& paths, QFile& temp);
    // Steps of onAddFile after the file dialog: the count and size limits,
    // then a new entry (the file name, the full path as data).
    bool addAttachment(const QString& path);
    QStringList attachments() const;

public slots:
    int exec() override;
    void onAddFile();
    void onDeleteFile();
    void onSubmit();
    void onTypeChanged();
    void onFontSizeChanged(int fontSize);

protected:
    void changeEvent(QEvent* event) override;
    // Seams for the message boxes and the file dialog (tests replace them).
    virtual void message(QMessageBox::Icon icon, QWidget* parent, const QString& title, const QString& text);
    virtual QString chooseFile();
    // Runs the progress dialog modally while the mail is sent.
    virtual void runProgress();

    QLineEdit* m_title;
    QRadioButton* m_suggestion;
    QRadioButton* m_problem;
    QTextEdit* m_content;
    QLabel* m_attachLabel;
    QComboBox* m_attachments;
    QPushButton* m_addBtn;
    QPushButton* m_deleteBtn;
    QLabel* m_emailLabel;
    QLineEdit* m_email;
    QCheckBox* m_sendLogs;
    QPushButton* m_submitBtn;
    FeedbackProgDlg* m_progress;
    std::unique_ptr<SmtpClient> m_client;
    QString m_recipient;
    bool m_configured = false;
    QString m_notConfigured;
    bool m_noAccount = true;  // none configured at all

private:
    void translate();
    QWidget* messageParent();
};
