#include "ui/mainwnd/AdDlg.h"

#include "base/ConfigMgr.h"
#include "base/PathMgr.h"
#include "base/TextMgr.h"
#include "back/online/WebRequest.h"
#include "base/Pictures.h"
#include "ui/widgets/AppResources.h"
#include "ui/widgets/ImgPushBtn.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSignalBlocker>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>

AdDlg::AdDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      m_close((initAppResources(), new ImgPushBtn(40, 40, picturePath(Pic::AdClose), picturePath(Pic::AdClose, PicPress),
                                              picturePath(Pic::AdClose, PicPress), QString()))),
      m_disable(new QCheckBox)
{
    setMouseTracking(true);
    m_close->setParent(this);
    m_close->setObjectName("close");
    m_disable->setStyleSheet("background-color: whitesmoke; color: dimgray;");
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(m_disable, 0, Qt::AlignRight);
    connect(m_close, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(m_disable, &QCheckBox::stateChanged, this, &AdDlg::onDisableChanged);
    translate();
}

bool AdDlg::exec(const AdInfo& info)
{
    if (info.id.isEmpty() || ConfigMgr::inst()->disabledAds.contains(info.id))
        return false;
    if (!info.isCurrent(QDateTime::currentDateTime()))
        return false;
    m_info = info;
    {
        // The box shows this advertisement's state; setting it is no refusal.
        const QSignalBlocker block(m_disable);
        m_disable->setChecked(false);
    }
    translate();
    if (m_link.isEmpty() || m_picture.isNull())
        return false;
    QDialog::exec();
    return true;
}

void AdDlg::translate()
{
    const QString language = ConfigMgr::inst()->language;
    m_link = m_info.link(language);
    // Only this advertisement's own picture is ever shown.
    m_picture = QPixmap();
    if (m_link.compare("none", Qt::CaseInsensitive) != 0) {
        const QString name = m_info.image(language);
        // Installed names are plain file names; anything else is not loaded.
        if (!name.isEmpty() && QFileInfo(name).fileName() == name && name != "." && name != "..")
            m_picture.load(QDir(PathMgr::inst()->adDir()).filePath(name));
    }
    onFontSizeChanged(ConfigMgr::inst()->fontSize);
    m_disable->setText(TextMgr::text(TxtDonTShowMessage));
}

QSize AdDlg::fitSize(const QSize& picture, int fontSize, const QSize& available)
{
    const QSize base = picture.isEmpty() ? QSize(400, 300) : picture;
    const double scale = fontSize == 0 ? 1.0 : fontSize == 1 ? 1.5 : 2.0;
    qint64 w = std::lround(base.width() * scale);
    qint64 h = std::lround(base.height() * scale);
    if (available.width() > 0 && w > available.width()) {
        h = h * available.width() / w;
        w = available.width();
    }
    if (available.height() > 0 && h > available.height()) {
        w = w * available.height() / h;
        h = available.height();
    }
    return QSize(static_cast<int>(w), static_cast<int>(h));
}

void AdDlg::onFontSizeChanged(int fontSize)
{
    const int button = fontSize == 0 ? 40 : fontSize == 1 ? 60 : 80;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize available = screen ? screen->availableGeometry().size() : QSize();
    const QSize size = fitSize(m_picture.size(), fontSize, available);
    setFixedSize(size);
    m_close->setFixedSize(button, button);
    m_close->move(size.width() - button, 0);
}

void AdDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!m_picture.isNull())
        painter.drawPixmap(rect(), m_picture);
}

void AdDlg::mousePressEvent(QMouseEvent* event)
{
    // Only web pages are opened, whatever the server's link says.
    if (event->button() == Qt::LeftButton && WebRequest::isWebUrl(m_link))
        QDesktopServices::openUrl(QUrl(m_link, QUrl::StrictMode));
    QDialog::mousePressEvent(event);
}

void AdDlg::mouseMoveEvent(QMouseEvent* event)
{
    setCursor(m_disable->geometry().contains(event->pos()) ? Qt::ArrowCursor : Qt::PointingHandCursor);
    QDialog::mouseMoveEvent(event);
}

void AdDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_disable->setText(TextMgr::text(TxtDonTShowMessage));
    QDialog::changeEvent(event);
}

void AdDlg::onDisableChanged(int state)
{
    QStringList& ids = ConfigMgr::inst()->disabledAds;
    if (state == Qt::Checked) {
        ids.append(m_info.id);
        while (ids.size() > 5)
            ids.removeFirst();
    } else {
        ids.removeOne(m_info.id);
    }
    ConfigMgr::syncGeneral();
}
