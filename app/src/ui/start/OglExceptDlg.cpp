#include "ui/start/OglExceptDlg.h"

#include "base/ConfigMgr.h"
#include "base/TextMgr.h"

#include <QCheckBox>
#include <QGLFormat>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

OglExceptDlg::OglExceptDlg(QWidget* parent)
    : QDialog(parent, Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_icon(new QLabel),
      m_text(new QLabel),
      m_dontShow(new QCheckBox),
      m_okBtn(new QPushButton)
{
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    m_icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(iconSize, iconSize));
    m_icon->setFixedSize(iconSize, iconSize);
    m_text->setWordWrap(true);
    translate();

    auto* top = new QHBoxLayout;
    top->addWidget(m_icon);
    top->addWidget(m_text);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_dontShow);
    bottom->addStretch();
    bottom->addWidget(m_okBtn);
    bottom->addStretch();
    // As wide as the check box, so the button stays centred.
    bottom->addSpacing(m_dontShow->sizeHint().width());
    auto* main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addLayout(bottom);
    setFixedWidth(640);

    connect(m_okBtn, &QPushButton::clicked, this, &QDialog::accept);
}

void OglExceptDlg::translate()
{
    setWindowTitle(TextMgr::text(TxtWarning));
    m_text->setText(TextMgr::text(TxtVGACardOnlySupport));
    m_dontShow->setText(TextMgr::text(TxtDonTShowMessage));
    m_okBtn->setText(TextMgr::text(TxtOK));
}

int OglExceptDlg::probeVersionFlags()
{
    // QGLFormat's own probe makes a temporary context without checking that
    // it could be made and then reads the version through it, which fails on
    // a display without GLX; a context that is known to be current is safe.
    if (!QGuiApplication::instance())
        return 0;
    if (QOpenGLContext::currentContext())
        return static_cast<int>(QGLFormat::openGLVersionFlags());
    QOpenGLContext context;
    if (!context.create())
        return 0;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return 0;
    const int flags = static_cast<int>(QGLFormat::openGLVersionFlags());
    context.doneCurrent();
    return flags;
}

int OglExceptDlg::openGLVersionFlags() { return probeVersionFlags(); }

void OglExceptDlg::runModal() { QDialog::exec(); }

int OglExceptDlg::exec()
{
    ConfigMgr* config = ConfigMgr::inst();
    if (!config->showOpenGLExcept)
        return 1;
    // No version information counts as 2.1 missing.
    if (openGLVersionFlags() & QGLFormat::OpenGL_Version_2_1)
        return 1;
    runModal();
    // OK and the window's close button alike.
    if (m_dontShow->isChecked()) {
        config->showOpenGLExcept = false;
        ConfigMgr::syncGeneral();
    }
    return 1;
}
