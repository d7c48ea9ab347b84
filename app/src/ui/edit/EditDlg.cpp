/*
 * Builds the panel frame and switches it between a message page and a content page that the
 * subclass fills through setConcentLayout(). The close button ends the dialog through accept(),
 * and the default button's click goes out as defBtnClicked. Font and language changes both end in
 * translate(), because the message text carries the line height inside it.
 */
#include "ui/edit/EditDlg.h"

#include "base/TextMgr.h"
#include "back/facade/UiStateMgr.h"
#include "base/Pictures.h"
#include "ui/widgets/AppResources.h"
#include "ui/widgets/ImgPushBtn.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedLayout>
#include <QVBoxLayout>

// The comma expression runs initAppResources() before the close button is given its picture paths.
EditDlg::EditDlg(TextId defBtnText)
    : OverlayDlg(QColor(15, 100, 180, 96)),
      m_title(new QLabel()),
      m_closeBtn((initAppResources(), new ImgPushBtn(24, 24, picturePath(Pic::MenuClose), picturePath(Pic::MenuClose, PicPress),
                                picturePath(Pic::MenuClose, PicHover), QString()))),
      m_msgPage(new QWidget()),
      m_msgLbl(new QLabel()),
      m_contentPage(new QWidget()),
      m_stack(new QStackedLayout()),
      m_defBtn(new QPushButton()),
      m_defBtnText(defBtnText)
{
    m_msgLbl->setAlignment(Qt::AlignCenter);
    m_msgLbl->setWordWrap(true);
    auto* msgLayout = new QVBoxLayout(m_msgPage);
    msgLayout->addStretch(2);
    msgLayout->addWidget(m_msgLbl);
    msgLayout->addStretch(4);
    m_stack->addWidget(m_msgPage);
    m_stack->addWidget(m_contentPage);

    auto* titleRow = new QHBoxLayout();
    titleRow->addWidget(m_title);
    titleRow->addStretch();
    titleRow->addWidget(m_closeBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(titleRow);
    layout->addSpacerItem(new QSpacerItem(0, 20, QSizePolicy::Minimum, QSizePolicy::Minimum));
    layout->addLayout(m_stack);
    layout->addWidget(m_defBtn, 0, Qt::AlignRight);

    // A stacked layout shows its first page, here the message, so the button starts hidden to
    // match.
    m_defBtn->hide();
    connect(m_closeBtn, &QAbstractButton::clicked, this, &QDialog::accept);
    connect(m_defBtn, &QPushButton::clicked, this, &EditDlg::defBtnClicked);
    UiStateMgr* ui = UiStateMgr::inst();
    connect(ui, &UiStateMgr::fontSizeChanged, this,
            [this](int size, const int* pixels, QObject*) { onFontSizeChanged(size, pixels); });
    onFontSizeChanged(ui->fontSize(), ui->fontPixels());
}

// To be called once: QWidget::setLayout() does not replace a layout the page already has.
void EditDlg::setConcentLayout(QLayout* layout)
{
    layout->setContentsMargins(0, 0, 0, 0);
    m_contentPage->setLayout(layout);
}

// Page and button switch together, so no action is offered beside the message.
void EditDlg::setContentVisible(bool visible)
{
    m_stack->setCurrentWidget(visible ? m_contentPage : m_msgPage);
    m_defBtn->setVisible(visible);
}

bool EditDlg::isContentVisible() const { return m_stack->currentWidget() == m_contentPage; }

void EditDlg::setTitle(const QString& title) { m_title->setText(title); }

QHBoxLayout* EditDlg::createSpacerLblChkLayout(QCheckBox* check, QLabel* label)
{
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 2, 0, 0);
    // Alpha 0 hides the text while the label still takes part in the layout.
    QPalette pal = label->palette();
    pal.setColor(QPalette::All, QPalette::WindowText, QColor(0, 0, 0, 0));
    label->setPalette(pal);
    row->addWidget(label);
    row->addWidget(check);
    row->addStretch();
    return row;
}

void EditDlg::translate()
{
    m_msgLbl->setText(QStringLiteral("<style>p{line-height:%1px}</style><p>%2</p>")
                          .arg(m_lineHeight)
                          .arg(TextMgr::text(TxtNoModelsSelectedSelect)));
    m_defBtn->setText(TextMgr::text(m_defBtnText));
}

// Sizes outside 0 to 2 are clamped, so 5 acts as 2. A pixel array needs at least three entries. A
// first entry of 13 gives a line height of 19, as the division is whole; a null array gives 0 and
// leaves the title's style as it was.
void EditDlg::onFontSizeChanged(int size, const int* pixels)
{
    static const int close[3] = {24, 36, 48};
    static const int panelW[3] = {254, 381, 508};
    static const int panelH[3] = {320, 480, 640};
    const int level = size < 0 ? 0 : (size > 2 ? 2 : size);
    m_lineHeight = pixels ? pixels[0] * 3 / 2 : 0;
    if (pixels)
        m_title->setStyleSheet(QStringLiteral("font-size:%1px").arg(pixels[2]));
    m_closeBtn->setFixedSize(close[level], close[level]);
    setFixedSize(panelW[level], panelH[level]);
    translate();
}

void EditDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        translate();
    OverlayDlg::changeEvent(event);
}

void EditDlg::mousePressEvent(QMouseEvent* event)
{
    // The accept comes after the base handler so that it overrides an ignore set there.
    OverlayDlg::mousePressEvent(event);
    // A press on a panel must not pick or deselect the models behind it.
    event->accept();
}
