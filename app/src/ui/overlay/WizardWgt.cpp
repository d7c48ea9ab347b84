/*
 * Draws one picture of the guide, scaled to the widget, with the two buttons laid over it.
 * translate picks the picture by step and language and stores its size; onFontSizeChanged turns
 * that size and the font size into the widget's fixed size. Clicks leave as indexChanged with the
 * page to show next, where 0 closes the guide.
 */
#include "ui/overlay/WizardWgt.h"

#include "base/ConfigMgr.h"
#include "base/PathMgr.h"
#include "base/Pictures.h"
#include "base/TextMgr.h"
#include "back/facade/UiStateMgr.h"
#include "base/Utils.h"
#include "ui/widgets/AppResources.h"
#include "ui/widgets/ImgPushBtn.h"

#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

// The comma expression runs initAppResources before the button that takes the picture paths is
// built. Both buttons exist before translate, which uses them.
WizardWgt::WizardWgt(int step, int cropRows)
    : m_step(step),
      m_cropRows(cropRows),
      m_continueBtn(new QPushButton),
      m_closeBtn((initAppResources(), new ImgPushBtn(24, 24, ::picturePath(Pic::MenuClose), ::picturePath(Pic::MenuClose, PicPress),
                                ::picturePath(Pic::MenuClose, PicHover), QString())))
{
    translate();
    setupLayout();
    connectEvent();
    onFontSizeChanged(UiStateMgr::inst()->fontSize());
}

// With no matching or readable file the former picture and its size stay, and only the button text
// changes; before a first picture the size is 100 x 100.
void WizardWgt::translate()
{
    const QString dir = QDir(PathMgr::inst()->dataDir()).filePath(QStringLiteral("wizard"));
    const QString file = Utils::matchLanFile(dir, QStringLiteral("%1_").arg(m_step), ConfigMgr::inst()->language,
                                             QStringLiteral(".png"));
    if (!file.isEmpty() && file != m_picPath) {
        QPixmap picture(file);
        // A crop as high as the picture or higher is skipped. Cutting 17 rows from a height of 300
        // leaves the lower 283.
        if (m_cropRows > 0 && m_cropRows < picture.height())
            picture = picture.copy(0, m_cropRows, picture.width(), picture.height() - m_cropRows);
        if (!picture.isNull()) {
            m_picture = picture;
            m_picSize = picture.size();
            m_picPath = file;
            onFontSizeChanged(UiStateMgr::inst()->fontSize());
        }
    }
    m_continueBtn->setText(TextMgr::text(TxtContinue125));
}

void WizardWgt::setupLayout()
{
    auto* box = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addStretch();
    top->addWidget(m_closeBtn);
    box->addLayout(top);
    box->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(m_continueBtn);
    box->addLayout(bottom);
    m_continueBtn->setVisible(m_step != 3);
}

void WizardWgt::connectEvent()
{
    connect(m_continueBtn, &QPushButton::clicked, this, &WizardWgt::onBtnClicked);
    connect(m_closeBtn, &ImgPushBtn::clicked, this, &WizardWgt::onBtnClicked);
    connect(UiStateMgr::inst(), &UiStateMgr::fontSizeChanged, this,
            [this](int size, const int*, QObject*) { onFontSizeChanged(size); });
}

void WizardWgt::onBtnClicked()
{
    // sender() is valid only while a signal is being delivered; on a direct call it is null and
    // the guide closes. Continue on step 1 emits 2, and the modulo would turn step 3 into 0.
    if (sender() == m_continueBtn)
        emit indexChanged((m_step + 1) % 4);
    else
        emit indexChanged(0);
}

void WizardWgt::onFontSizeChanged(int fontSize)
{
    const int close = fontSize == 0 ? 24 : fontSize == 1 ? 36 : 48;
    const double scale = fontSize == 0 ? 1.0 : fontSize == 1 ? 1.5 : 2.0;
    m_closeBtn->setFixedSize(close, close);
    // Sizes are rounded, not cut: a width of 101 at scale 1.5 is 151.5 and becomes 152.
    setFixedSize(int(std::lround(m_picSize.width() * scale)), int(std::lround(m_picSize.height() * scale)));
}

void WizardWgt::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        translate();
    QWidget::changeEvent(event);
}

void WizardWgt::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), m_picture);
}
