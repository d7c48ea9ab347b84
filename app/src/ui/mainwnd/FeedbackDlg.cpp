/*
 * Collects a feedback form and mails it to the installation's account. exec shows the form only
 * after checkConnection has found a usable account and reached the mail host. onSubmit checks the
 * entries through getMailText, gathers attachments and logs, then sends through m_client while the
 * progress dialog runs its modal loop. checkConnection and onSubmit each connect their own handler
 * to SmtpClient::done and disconnect it afterwards, because both handlers capture local variables
 * by reference and must not outlive the call.
 */
#include "ui/mainwnd/FeedbackDlg.h"

#include "base/ConfigMgr.h"
#include "base/InstallConfig.h"
#include "base/PathMgr.h"
#include "base/TextMgr.h"
#include "ui/widgets/EmailValidator.h"
#include "ui/mainwnd/FeedbackProgDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryFile>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

constexpr const char* kVersion = "2.3.0";
constexpr int kTimeoutMs = 30000;

} // namespace

FeedbackDlg::FeedbackDlg(QWidget* parent)
    : QDialog(parent, Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_title(new QLineEdit(this)),
      m_suggestion(new QRadioButton(this)),
      m_problem(new QRadioButton(this)),
      m_content(new QTextEdit(this)),
      m_attachLabel(new QLabel(this)),
      m_attachments(new QComboBox(this)),
      m_addBtn(new QPushButton("+", this)),
      m_deleteBtn(new QPushButton("-", this)),
      m_emailLabel(new QLabel(this)),
      m_email(new QLineEdit(this)),
      m_sendLogs(new QCheckBox(this)),
      m_submitBtn(new QPushButton(this)),
      m_progress(new FeedbackProgDlg(this))
{
    // The account is the installation's; nothing of it is compiled in and
    // the password is never shown or logged.
    const FeedbackAccount& account = InstallConfig::inst()->feedback();
    // Kept for checkConnection, which reads these values at each exec; a changed configuration is
    // seen only by a newly built dialog.
    m_configured = account.configured;
    m_notConfigured = account.why;
    m_noAccount = account.absent;
    m_recipient = account.user;
    // Created even without a usable account, because the connections below need an object;
    // checkConnection refuses before this client is used.
    m_client = std::make_unique<SmtpClient>(account.user, account.password, account.host, account.port, kTimeoutMs);

    // Set before toggled is connected, so these defaults do not run onTypeChanged.
    m_suggestion->setChecked(true);
    m_sendLogs->setChecked(false);
    m_email->setValidator(new EmailValidator(m_email));
    auto* type = new QHBoxLayout;
    type->addWidget(m_suggestion);
    type->addWidget(m_problem);
    type->addStretch();
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_title, 0, 0, 1, 4);
    grid->addLayout(type, 1, 0, 1, 4);
    grid->addWidget(m_content, 2, 0, 1, 4);
    grid->addWidget(m_attachLabel, 3, 0);
    grid->addWidget(m_attachments, 3, 1);
    grid->addWidget(m_addBtn, 3, 2);
    grid->addWidget(m_deleteBtn, 3, 3);
    grid->addWidget(m_emailLabel, 4, 0);
    grid->addWidget(m_email, 4, 1, 1, 3);
    grid->addWidget(m_sendLogs, 5, 0, 1, 4);
    grid->addWidget(m_submitBtn, 6, 2, 1, 2);
    translate();
    onFontSizeChanged(ConfigMgr::inst()->fontSize);

    connect(m_suggestion, &QRadioButton::toggled, this, &FeedbackDlg::onTypeChanged);
    connect(m_addBtn, &QPushButton::clicked, this, &FeedbackDlg::onAddFile);
    connect(m_deleteBtn, &QPushButton::clicked, this, &FeedbackDlg::onDeleteFile);
    connect(m_submitBtn, &QPushButton::clicked, this, &FeedbackDlg::onSubmit);
    connect(m_client.get(), &SmtpClient::progressUpdated, m_progress, &FeedbackProgDlg::setProgerss);
    // Cancelling the progress dialog stops the sending. onSubmit closes it with Accepted, which
    // does not emit rejected and so does not come through here.
    connect(m_progress, &QDialog::rejected, m_client.get(), &SmtpClient::stopSend);
}

FeedbackDlg::~FeedbackDlg() = default;

void FeedbackDlg::translate()
{
    setWindowTitle(TextMgr::text(TxtFeedback));
    m_title->setPlaceholderText(TextMgr::text(TxtTitle));
    m_suggestion->setText(TextMgr::text(TxtSuggestion));
    m_problem->setText(TextMgr::text(TxtProblem));
    m_content->setPlaceholderText(TextMgr::text(TxtFeedbackContent));
    m_attachLabel->setText(TextMgr::get_append_colon(TxtAttachments));
    m_emailLabel->setText(TextMgr::get_append_colon(TxtYourEmail));
    m_sendLogs->setText(TextMgr::text(TxtSendLogFiles));
    m_submitBtn->setText(TextMgr::text(TxtSubmit));
}

void FeedbackDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        translate();
    QDialog::changeEvent(event);
}

void FeedbackDlg::onFontSizeChanged(int fontSize)
{
    // A value outside 0 to 2 counts as 0: a font size of 5 gives a 200 pixel column and 64 pixel
    // buttons.
    const int level = fontSize >= 0 && fontSize <= 2 ? fontSize : 0;
    static const int kColumn[] = {200, 300, 400};
    static const int kButton[] = {64, 96, 128};
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->setColumnMinimumWidth(1, kColumn[level]);
    m_addBtn->setFixedWidth(kButton[level]);
    m_deleteBtn->setFixedWidth(kButton[level]);
}

// During checkConnection the form is not on screen yet, so messages prefer the parent window; the
// form itself serves only when it has no parent.
QWidget* FeedbackDlg::messageParent() { return parentWidget() ? parentWidget() : this; }

void FeedbackDlg::message(QMessageBox::Icon icon, QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

QString FeedbackDlg::chooseFile() { return QFileDialog::getOpenFileName(this, TextMgr::text(TxtChooseAttachedFiles)); }

void FeedbackDlg::runProgress() { m_progress->exec(); }

int FeedbackDlg::exec()
{
    // The 0 returned equals QDialog::Rejected, so a failed check looks to the caller like a
    // cancelled form.
    if (!checkConnection())
        return 0;
    return QDialog::exec();
}

bool FeedbackDlg::checkConnection()
{
    const QString error = TextMgr::text(TxtErrorOccurredWhileAccessing);
    // Tested before m_configured, so that an absent account gives a plain notice, while one that
    // is present but unusable gives an error with its reason.
    if (m_noAccount) {
        // Nothing configured is no failure: say so, and show no form.
        message(QMessageBox::Information, messageParent(), TextMgr::text(TxtInformation),
                TextMgr::text(TxtNoFeedbackAccountConfigured));
        return false;
    }
    if (!m_configured) {
        message(QMessageBox::Critical, messageParent(), TextMgr::text(TxtError10),
                QString("%1 %2").arg(error, m_notConfigured));
        return false;
    }
    QDialog checking(messageParent(), Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    auto* label = new QLabel(QString("<font size=5>%1</font>").arg(TextMgr::text(TxtCheckingNetworkConnection)));
    (new QVBoxLayout(&checking))->addWidget(label);
    // Kept apart from ok: if the user closes the checking dialog, ok is false but failed stays
    // false, and the method returns without an error message.
    QString failure;
    bool failed = false;
    const QMetaObject::Connection c =
        connect(m_client.get(), &SmtpClient::done, &checking, [&](SmtpClient::Errno code, const QString& text) {
            if (code == SmtpClient::Success) {
                checking.accept();
            } else {
                failed = true;
                failure = text;
                checking.reject();
            }
        });
    bool ok = false;
    if (m_client->testHost())
        ok = checking.exec() == QDialog::Accepted;
    disconnect(c);
    if (failed)
        message(QMessageBox::Critical, messageParent(), TextMgr::text(TxtError10), QString("%1 %2").arg(error, failure));
    return ok;
}

// Choosing a problem ticks the log files and choosing a suggestion clears them, overriding what
// the user had set. The two radio buttons exclude each other, so listening to one of them catches
// both changes.
void FeedbackDlg::onTypeChanged() { m_sendLogs->setChecked(m_problem->isChecked()); }

bool FeedbackDlg::addAttachment(const QString& path)
{
    if (m_attachments->count() >= kMaxAttachments) {
        message(QMessageBox::Warning, this, TextMgr::text(TxtInformation),
                TextMgr::text(TxtNotAttachMoreThan).arg(kMaxAttachments));
        return false;
    }
    // Exactly 10485760 bytes still passes; one byte more is refused. The 10 in the message is this
    // limit in MiB.
    if (QFileInfo(path).size() > kMaxAttachmentBytes) {
        message(QMessageBox::Warning, this, TextMgr::text(TxtInformation),
                TextMgr::text(TxtSizeAttachedFileNot).arg(10));
        return false;
    }
    m_attachments->addItem(QFileInfo(path).fileName(), path);
    // The newest entry becomes the current one, which is the one onDeleteFile removes.
    m_attachments->setCurrentIndex(m_attachments->count() - 1);
    return true;
}

void FeedbackDlg::onAddFile()
{
    // Tested before the file dialog opens, so nobody picks a file only to have it refused. The
    // empty path is not added, since addAttachment returns at the same limit.
    if (m_attachments->count() >= kMaxAttachments) {
        addAttachment(QString());  // shows the limit
        return;
    }
    const QString path = chooseFile();
    if (!path.isEmpty())
        addAttachment(path);
}

void FeedbackDlg::onDeleteFile()
{
    // The index is -1 when the list is empty, and then nothing is removed.
    const int i = m_attachments->currentIndex();
    if (i >= 0)
        m_attachments->removeItem(i);
}

QStringList FeedbackDlg::attachments() const
{
    QStringList paths;
    for (int i = 0; i < m_attachments->count(); ++i)
        paths << m_attachments->itemData(i).toString();
    return paths;
}

// Fills subject and body for the mail. Title and text are checked in turn, and the first failure
// shows its message and returns false; the outputs are complete only when it returns true.
bool FeedbackDlg::getMailText(QString& subject, QString& body)
{
    const QString info = TextMgr::text(TxtInformation);
    subject = m_title->text().trimmed();
    if (subject.isEmpty()) {
        message(QMessageBox::Warning, this, info, TextMgr::text(TxtFeedbackTitleNotBlank));
        return false;
    }
    // Counted in UTF-8 bytes, not characters: 80 ASCII letters fit, but only 40 characters of two
    // bytes each.
    if (subject.toUtf8().size() > kMaxTitleBytes) {
        message(QMessageBox::Warning, this, info, TextMgr::text(TxtFeedbackTitleTooLong).arg(kMaxTitleBytes));
        return false;
    }
    // Added after the length check, so the prefix does not count: a title of 80 bytes becomes 89
    // with "Problem: " and 92 with "Suggestion: ".
    subject = (m_problem->isChecked() ? "Problem: " : "Suggestion: ") + subject;
    // The blank and length checks look at the plain text, while the body carries the HTML, so
    // formatting does not use up the 3000 bytes.
    const QString plain = m_content->toPlainText().trimmed();
    if (plain.isEmpty()) {
        message(QMessageBox::Warning, this, info, TextMgr::text(TxtFeedbackContentNotBlank));
        return false;
    }
    if (plain.toUtf8().size() > kMaxContentBytes) {
        message(QMessageBox::Warning, this, info, TextMgr::text(TxtFeedbackContentTooLong).arg(kMaxContentBytes));
        return false;
    }
    body = m_content->toHtml();
    const QString reply = m_email->text().trimmed();
    // The address is the user's text: escaped, it cannot add markup.
    if (!reply.isEmpty())
        body += QString("<br/><br/>Email: %1<br/>").arg(reply.toHtmlEscaped());
    body += QString("<br/>Lumivexaline %1<br/>").arg(kVersion);
    return true;
}

void FeedbackDlg::getLogFiles(QStringList& paths, QFile& temp)
{
    const QDir dir(PathMgr::inst()->tempDir());
    if (QFileInfo(dir.filePath("ui.log")).exists())
        paths << dir.filePath("ui.log");
    QFileInfo newest;
    // A default QFileInfo does not exist, so the first match is taken, and after it only a
    // strictly later one. With equal times the first by name stays.
    for (const QFileInfo& f : dir.entryInfoList({"libcom-*.log"}, QDir::Files, QDir::Name | QDir::IgnoreCase))
        if (!newest.exists() || f.lastModified() > newest.lastModified())
            newest = f;
    if (!newest.exists())
        return;
    if (newest.size() <= kMaxLogBytes) {
        paths << newest.filePath();
        return;
    }
    // Only the log's end: that is where the trouble was written.
    QFile log(newest.filePath());
    if (!temp.isOpen() && !temp.open(QIODevice::ReadWrite))
        return;
    // For a log of 5242880 bytes reading starts at 1048576 and takes the last 4194304. The cut
    // goes by bytes, so the first line may be incomplete.
    if (!log.open(QIODevice::ReadOnly) || !log.seek(newest.size() - kMaxLogBytes))
        return;
    const QByteArray tail = log.readAll();
    // The path is added only when the whole tail is written and flushed, so a partial copy is not
    // attached.
    if (!tail.isEmpty() && temp.write(tail) == tail.size() && temp.flush())
        paths << temp.fileName();
    // Closing a QTemporaryFile keeps it on disk, so the path just added stays readable until the
    // object is destroyed.
    temp.close();
}

void FeedbackDlg::onSubmit()
{
    QString subject, body;
    if (!getMailText(subject, body))
        return;
    QStringList paths = attachments();
    // Destroying this object deletes the file, so it is declared at method level and lives until
    // the sending is over. The file itself is created only if getLogFiles opens it for an
    // oversized log.
    QTemporaryFile temp(QDir(PathMgr::inst()->tempDir()).filePath("feedback-log-XXXXXX.log"));
    if (m_sendLogs->isChecked())
        getLogFiles(paths, temp);
    bool sent = false;
    const QMetaObject::Connection c =
        connect(m_client.get(), &SmtpClient::done, this, [&](SmtpClient::Errno code, const QString& text) {
            // Accepted even when sending failed: it only ends the progress loop, whereas a
            // rejection would call stopSend on the client. The outcome is carried by sent.
            m_progress->QDialog::done(QDialog::Accepted);
            if (code != SmtpClient::Success) {
                message(QMessageBox::Critical, messageParent(), TextMgr::text(TxtError10),
                        QString("%1 %2").arg(TextMgr::text(TxtErrorsOccurredWhileSending), text));
                return;
            }
            sent = true;
        });
    // When sendMail returns false no progress dialog is run and sent stays false.
    if (m_client->sendMail(m_recipient, subject, body, paths)) {
        m_progress->setProgerss(0);
        runProgress();
    }
    disconnect(c);
    // The form closes only after a successful sending; otherwise it stays open with its entries,
    // ready for another try.
    if (sent) {
        message(QMessageBox::Information, messageParent(), TextMgr::text(TxtInformation),
                TextMgr::text(TxtThankYourValuableSuggestion));
        accept();
    }
}
