#include "ui/mainwnd/AboutDlg.h"

#include "base/ConfigMgr.h"
#include "base/PathMgr.h"
#include "base/Pictures.h"
#include "base/TextMgr.h"
#include "ui/widgets/AppResources.h"
#include "ui/widgets/WgtUtils.h"

#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr const char* kVersion = "2.3.0";
constexpr int kLogoSize[] = {64, 96, 128};

int level(int fontSize) { return fontSize == 0 || fontSize == 1 ? fontSize : 2; }

} // namespace

AboutDlg::AboutDlg(QWidget* parent)
    : QDialog(parent, Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_logo(new QWidget),
      m_name(new QLabel),
      m_version(new QLabel),
      m_changeLogs(new QLabel)
{
    initAppResources();
    m_logo->setStyleSheet(QStringLiteral("border-image:url(%1)").arg(picturePath(Pic::Logo)));
    m_version->setAlignment(Qt::AlignBottom);
    m_changeLogs->setTextFormat(Qt::RichText);

    auto* frame = WgtUtils::makeFrame(this, QBoxLayout::LeftToRight);
    auto* column = new QVBoxLayout;
    column->setContentsMargins(6, 0, 0, 0);
    auto* title = new QHBoxLayout;
    title->addWidget(m_name);
    title->addSpacing(4);
    title->addWidget(m_version);
    title->addStretch();
    column->addLayout(title);
    column->addSpacing(4);
    column->addWidget(m_changeLogs);
    frame->addWidget(m_logo);
    frame->addLayout(column);

    translate();
    connect(m_changeLogs, &QLabel::linkActivated, this, &AboutDlg::onShowChangeLogs);
    onFontSizeChanged(ConfigMgr::inst()->fontSize);
}

void AboutDlg::translate()
{
    setWindowTitle(TextMgr::text(TxtAboutLumivexaline));
    m_name->setText(QStringLiteral("<font size=6><b>%1</b></font>").arg(TextMgr::text(TxtLumivexaline)));
    m_version->setText(QStringLiteral("%1, %2").arg(QLatin1String(kVersion),
                                                    QStringLiteral("%1 %2").arg(64).arg(TextMgr::text(TxtBits))));
    m_changeLogs->setText(QStringLiteral("<a href = \"#\">") + TextMgr::text(TxtChangeLogs));
}

void AboutDlg::onFontSizeChanged(int fontSize)
{
    const int size = kLogoSize[level(fontSize)];
    m_logo->setFixedSize(size, size);
    m_adjustPending = true;
}

void AboutDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        translate();
        m_adjustPending = true;
    }
    QDialog::changeEvent(event);
}

void AboutDlg::showEvent(QShowEvent* event)
{
    if (m_adjustPending) {
        adjustSize();
        m_adjustPending = false;
    }
    QDialog::showEvent(event);
}

QString AboutDlg::docDir() const { return PathMgr::inst()->docDir(); }

bool AboutDlg::openUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

void AboutDlg::warning(const QString& title, const QString& text)
{
    QMessageBox::warning(this, title, text, QMessageBox::Ok);
}

void AboutDlg::onShowChangeLogs()
{
    const QString file = Utils::matchLanFile(docDir(), QStringLiteral("Lumivexaline-ChangeLogs-"),
                                             ConfigMgr::inst()->language, QStringLiteral(".txt"));
    // A local-file URL escapes the path itself; a path pasted into a
    // "file://" text would break on blanks, '#' and '%'.
    if (!file.isEmpty() && openUrl(QUrl::fromLocalFile(file)))
        return;
    warning(TextMgr::text(TxtWarning), TextMgr::text(TxtFileMissingTFind).arg(QStringLiteral("TXT")));
}
