/*
 * Runs the update check on a worker and turns its answer into messages. The constructor may start
 * an automatic check and exec starts a manual one; both end in onCheckDone, where m_automatic
 * decides how much is said: an automatic check speaks up only for a new version, a manual one also
 * for a failure or an up-to-date program. A new version opens UpdateInfoDlg; accepting it opens
 * the web page, while skipping stores the version in imaginaryVer, which later checks hand to the
 * worker.
 */
#include "ui/mainwnd/CheckUpdateDlg.h"

#include "back/online/CheckUpdateThd.h"
#include "base/ConfigMgr.h"
#include "base/TextMgr.h"
#include "back/online/UrlMgr.h"
#include "back/online/WebRequest.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const Qt::WindowFlags kDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

} // namespace

CheckUpdateDlg::CheckUpdateDlg(QWidget* parent)
    : QDialog(parent, kDialogFlags), m_label(new QLabel), m_thd(new _CheckUpdateThd)
{
    translate();
    m_label->setMargin(5);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    // The layout holds the dialog at its size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Queued, so the slot runs from the event loop of the dialog's own thread, where widgets may
    // be used, and not inside the worker's emit.
    connect(m_thd, &_CheckUpdateThd::checkDone, this, &CheckUpdateDlg::onCheckDone, Qt::QueuedConnection);
    const ConfigMgr* config = ConfigMgr::inst();
    // Without a configured server no check runs, so nothing fails either.
    if (config->autoCheckUpdate && UrlMgr::inst()->hasServers()) {
        // Set before the check starts, so that onCheckDone finds the right mode when the answer
        // comes.
        m_automatic = true;
        m_thd->startCheck(config->language, true, config->imaginaryVer);
    }
}

CheckUpdateDlg::~CheckUpdateDlg()
{
    // A worker still in a request ends at its next wake; it is left to the
    // end of the process rather than destroyed while it runs.
    disconnect(m_thd, nullptr, this, nullptr);
    if (m_thd->exit(0))
        delete m_thd;
}

QWidget* CheckUpdateDlg::owner() const
{
    return parentWidget();
}

void CheckUpdateDlg::translate()
{
    setWindowTitle(TextMgr::text(TxtCheckUpdates));
    m_label->setText(QString("<font size=5>%1</font>").arg(TextMgr::text(TxtCheckingUpdates)));
}

void CheckUpdateDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        translate();
        m_adjust = true;
    }
    QDialog::changeEvent(event);
}

void CheckUpdateDlg::showEvent(QShowEvent* event)
{
    // A language change only sets the flag; the size is worked out once, at the next show.
    if (m_adjust) {
        adjustSize();
        m_adjust = false;
    }
    QDialog::showEvent(event);
}

int CheckUpdateDlg::exec()
{
    // onCheckDone reads this flag when the answer arrives, so an automatic check still under way
    // is from now on reported like a manual one, without a skip button.
    m_automatic = false;
    if (!UrlMgr::inst()->hasServers()) {
        QMessageBox::information(owner(), TextMgr::text(TxtInformation),
                                 TextMgr::text(TxtNoUpdateServerConfigured), QMessageBox::Ok);
        return QDialog::Rejected;
    }
    const ConfigMgr* config = ConfigMgr::inst();
    // Starting before the modal loop loses no answer: the queued signal waits until QDialog::exec
    // processes events.
    m_thd->startCheck(config->language, false, config->imaginaryVer);
    return QDialog::exec();
}

void CheckUpdateDlg::exitThread(int ms)
{
    m_thd->exit(ms);
}

void CheckUpdateDlg::onCheckDone(bool isNew, bool failed, QString serverVer)
{
    // Queued rather than called directly: it runs in the event loop of the message opened below,
    // so the checking dialog goes away while that message is still on screen.
    QMetaObject::invokeMethod(this, "accept", Qt::QueuedConnection);
    if (isNew) {
        UpdateInfoDlg notice(owner(), m_thd->notes(), m_automatic ? serverVer : QString());
        if (notice.exec() == QDialog::Accepted) {
            // The worker let only web pages through; checked again where it is opened.
            const QString page = m_thd->pageUrl();
            if (WebRequest::isWebUrl(page))
                QDesktopServices::openUrl(QUrl(page, QUrl::StrictMode));
        }
        return;
    }
    if (m_automatic)
        return;
    if (failed)
        QMessageBox::warning(owner(), TextMgr::text(TxtError10), TextMgr::text(TxtErrorOccurredWhileAccessing),
                             QMessageBox::Ok);
    else
        QMessageBox::information(owner(), TextMgr::text(TxtInformation),
                                 TextMgr::text(TxtAreRunningLatestVersion), QMessageBox::Ok);
}

// Stacks the question, the buttons and the release notes. Only Yes ends in Accepted; No and the
// skip button both reject, so the caller opens no page for them.
UpdateInfoDlg::UpdateInfoDlg(QWidget* parent, const QString& notes, const QString& skipVer)
    : QDialog(parent, kDialogFlags), m_skipVer(skipVer)
{
    auto* icon = new QLabel;
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, this).pixmap(iconSize, iconSize));
    icon->setFixedSize(iconSize, iconSize);

    auto* message = new QLabel(TextMgr::text(TxtNewVersionLumivexalineAvailable));
    message->setWordWrap(true);

    auto* yes = new QPushButton(TextMgr::text(TxtYes));
    auto* no = new QPushButton(TextMgr::text(TxtNo));
    yes->setObjectName("yes");
    no->setObjectName("no");
    connect(yes, &QPushButton::clicked, this, &QDialog::accept);
    connect(no, &QPushButton::clicked, this, &QDialog::reject);

    // The font size of the user's settings: 0 small, 1 middle, else large.
    const int fontSize = ConfigMgr::inst()->fontSize;
    const bool small = fontSize == 0;
    const int smallestPx = fontSize == 0 ? 12 : fontSize == 1 ? 18 : 24;

    auto* scroll = new QScrollArea;
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The size must be fixed before maximumViewportSize is read below, since the notes label takes
    // its width and height from it.
    scroll->setFixedSize(small ? QSize(480, 250) : QSize(640, 375));

    QString html = notes;
    // Rich text folds line breaks into spaces, so each one becomes a break element.
    html.replace("\n", "<br/>");
    // The line height is one and a half times the font pixels: 12 gives 18, 18 gives 27, 24 gives
    // 36. The notes are filled in last, so a percent sign with digits in them is not taken for a
    // placeholder.
    auto* notesLabel = new QLabel(QString("<p style='line-height:%1px'>%2</p>").arg(smallestPx * 3 / 2).arg(html));
    notesLabel->setObjectName("notes");
    notesLabel->setTextFormat(Qt::RichText);
    notesLabel->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    notesLabel->setWordWrap(true);
    const QSize viewport = scroll->maximumViewportSize();
    // With the width fixed to the viewport the text wraps instead of running out of sight, as
    // there is no horizontal scroll bar. The minimum height lets the grey background fill the pane
    // when the notes are short.
    notesLabel->setFixedWidth(viewport.width());
    notesLabel->setMinimumHeight(viewport.height());
    notesLabel->setStyleSheet("background-color:#D3D3D3;padding:4px;");
    scroll->setWidget(notesLabel);

    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    top->addSpacing(6);
    top->addWidget(message, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(no);
    buttons->addWidget(yes);
    if (!m_skipVer.isEmpty()) {
        auto* skip = new QPushButton(TextMgr::text(TxtSkipVersion));
        skip->setObjectName("skip");
        connect(skip, &QPushButton::clicked, this, &UpdateInfoDlg::onSkipVersion);
        buttons->addWidget(skip);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    layout->addSpacing(2);
    layout->addWidget(scroll);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setWindowTitle(TextMgr::text(TxtInformation));
}

void UpdateInfoDlg::onSkipVersion()
{
    // Written out at once through syncGeneral. The reject afterwards makes the caller leave the
    // page unopened.
    ConfigMgr::inst()->imaginaryVer = m_skipVer;
    ConfigMgr::syncGeneral();
    reject();
}
