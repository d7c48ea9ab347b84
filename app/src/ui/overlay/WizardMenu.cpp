/*
 * Stacks four pages and shows one at a time: page 0 is bare and stands for a closed guide, and
 * page i + 1 holds m_steps[i]. A step's buttons emit indexChanged, which arrives in
 * setCurrentIndex; that switches the page and shows or hides the whole menu. Font size changes
 * pass through onFontSizeChanged, which resizes spacers and margins in place, so steps, spacers
 * and layouts have to exist before it runs. Painting uses the page index and the stored font size
 * to frame the overlay's buttons.
 */
#include "ui/overlay/WizardMenu.h"

#include "back/facade/UiStateMgr.h"
#include "ui/overlay/OverlayMenu.h"
#include "ui/overlay/WizardWgt.h"

#include <QBoxLayout>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSpacerItem>
#include <QWheelEvent>

// The order matters: setupLayout places the steps and spacers made here, and the onFontSizeChanged
// call then adjusts them. That call is needed because the signal connected in connectEvent reports
// later changes only.
WizardMenu::WizardMenu(QMenuBar* menuBar, OverlayMenu* overlay)
    : QStackedWidget(nullptr), m_menuBar(menuBar), m_overlay(overlay)
{
    setObjectName("WizardMenu");
    for (QWidget*& page : m_pages)
        page = new QWidget;
    m_steps[0] = new WizardWgt(1, 0);
    m_steps[1] = new WizardWgt(2, 0);
    m_steps[2] = new WizardWgt(3, 17);
    m_spacers[0] = new QSpacerItem(75, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_spacers[1] = new QSpacerItem(0, 96, QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_spacers[2] = new QSpacerItem(0, kStep3BaseHeight, QSizePolicy::Minimum, QSizePolicy::Minimum);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowOpacity(0.99);
    for (QWidget* page : m_pages)
        addWidget(page);
    setupLayout();
    connectEvent();
    UiStateMgr* state = UiStateMgr::inst();
    onFontSizeChanged(state->fontSize(), state->fontPixels());
    // Hidden once start-up has finished.
    QMetaObject::invokeMethod(this, "setVisible", Qt::QueuedConnection, Q_ARG(bool, false));
    // The base version is named because this class's own setCurrentIndex would queue another
    // setVisible call.
    QStackedWidget::setCurrentIndex(0);
}

void WizardMenu::setupLayout()
{
    // Step 1 centred vertically at a fixed distance from the left edge.
    auto* page1 = new QVBoxLayout(m_pages[1]);
    page1->setContentsMargins(0, 0, 0, 0);
    page1->addStretch();
    auto* row1 = new QHBoxLayout;
    // The layout takes ownership of the spacer; m_spacers keeps the pointer so that
    // onFontSizeChanged can resize it.
    row1->addSpacerItem(m_spacers[0]);
    row1->addWidget(m_steps[0]);
    row1->addStretch();
    page1->addLayout(row1);
    page1->addStretch();
    // Steps 2 and 3 centred horizontally at a fixed distance from the top.
    for (int i = 1; i < 3; ++i) {
        // The index shifts by one because page 0 gets no layout: m_steps[1] goes on page 2,
        // m_steps[2] on page 3.
        auto* page = new QVBoxLayout(m_pages[i + 1]);
        page->setContentsMargins(0, 0, 0, 0);
        page->addSpacerItem(m_spacers[i]);
        auto* row = new QHBoxLayout;
        row->addStretch();
        row->addWidget(m_steps[i]);
        row->addStretch();
        page->addLayout(row);
        page->addStretch();
    }
}

void WizardMenu::connectEvent()
{
    for (WizardWgt* step : m_steps)
        connect(step, &WizardWgt::indexChanged, this, &WizardMenu::setCurrentIndex);
    UiStateMgr* state = UiStateMgr::inst();
    connect(state, &UiStateMgr::fontSizeChanged, this,
            [this](int size, const int* pixels, QObject*) { onFontSizeChanged(size, pixels); });
    connect(state, &UiStateMgr::machineIdChanged, this, &WizardMenu::onTexPosChanged, Qt::QueuedConnection);
}

// The page changes at once, while showing or hiding waits for the event loop, so a step's button
// finishes its click before the menu disappears.
void WizardMenu::setCurrentIndex(int index)
{
    QMetaObject::invokeMethod(this, "setVisible", Qt::QueuedConnection, Q_ARG(bool, index != 0));
    QStackedWidget::setCurrentIndex(index);
}

void WizardMenu::onFontSizeChanged(int fontSize, const int* pixels)
{
    m_fontSize = fontSize;
    // Without pixel sizes the old style sheet stays, but the spacing below still follows the new
    // size.
    if (pixels)
        setStyleSheet(QStringLiteral("QWidget{font-size:%1px;}").arg(pixels[0]));
    // Sizes other than 0 and 1 share the last column of the tables, which also keeps the index in
    // range: size 5 gives level 2 and a step 3 spacer of int(64 * 1.4) = 89.
    const int level = fontSize == 0 || fontSize == 1 ? fontSize : 2;
    static const int kLeft[] = {75, 105, 145};
    static const int kTop2[] = {96, 130, 170};
    static const double kTop3Scale[] = {1.0, 1.2, 1.4};
    static const int kMargin[] = {9, 14, 18};
    static const int kStep2Top[] = {34, 51, 68};
    static const double kStep3TopScale[] = {1.0, 1.5, 2.0};
    m_spacers[0]->changeSize(kLeft[level], 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_spacers[1]->changeSize(0, kTop2[level], QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_spacers[2]->changeSize(0, int(kStep3BaseHeight * kTop3Scale[level]), QSizePolicy::Minimum,
                             QSizePolicy::Minimum);
    const int m = kMargin[level];
    m_steps[0]->layout()->setContentsMargins(m, m, m, m);
    m_steps[1]->layout()->setContentsMargins(m, kStep2Top[level], m, m);
    m_steps[2]->layout()->setContentsMargins(m, int(kStep3BaseMargin * kStep3TopScale[level]), m, m);
    // Qt applies a spacer's changeSize only after its layout is invalidated. The check skips page
    // 0.
    for (QWidget* page : m_pages)
        if (page->layout())
            page->layout()->invalidate();
    QMetaObject::invokeMethod(this, "onTexPosChanged", Qt::QueuedConnection);
}

void WizardMenu::onTexPosChanged()
{
    // Nothing moves here: the pages lay the steps out themselves.
}

void WizardMenu::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        QMetaObject::invokeMethod(this, "onTexPosChanged", Qt::QueuedConnection);
    QStackedWidget::changeEvent(event);
}

// Presses, releases and wheel turns stop here, so nothing reaches the 3D
// view under the guide.
void WizardMenu::mousePressEvent(QMouseEvent* event)
{
    // The base handler ignores the event, so accept has to come after it.
    QStackedWidget::mousePressEvent(event);
    event->accept();
}

void WizardMenu::mouseReleaseEvent(QMouseEvent* event)
{
    QStackedWidget::mouseReleaseEvent(event);
    event->accept();
}

void WizardMenu::wheelEvent(QWheelEvent* event)
{
    QStackedWidget::wheelEvent(event);
    event->accept();
}

QRect WizardMenu::frameRect(int page, int fontSize, const QRect& leftBtns, const QRect& topBtns)
{
    const int c = fontSize == 0 ? 8 : 12;
    QRect frame;
    if (page == 1 && !leftBtns.isNull()) {
        frame = leftBtns;
        // Moving one edge at a time makes the frame c taller at both ends and leaves its left and
        // right edges alone.
        frame.setTop(frame.top() - c);
        frame.setBottom(frame.bottom() + c);
    } else if (page == 2 && !topBtns.isNull()) {
        frame = topBtns;
        const int h = frame.height();
        // setTop keeps the bottom edge and so changes the height, which is why h was saved before.
        // Buttons at y 10 and 40 high, with c = 8, give top 2 and height int(40 + 14) = 54: 8 rows
        // above the buttons and 6 below.
        frame.setTop(frame.top() - c);
        frame.setHeight(int(h + 1.75 * c));
    }
    return frame;
}

void WizardMenu::paintEvent(QPaintEvent* event)
{
    QStackedWidget::paintEvent(event);
    if (!m_overlay)
        return;
    const QRect frame = frameRect(currentIndex(), m_fontSize, m_overlay->getLeftBtnsRect(), m_overlay->getTopBtnsRect());
    // Pages 0 and 3 end here, as do pages 1 and 2 while their buttons have no rectangle.
    if (frame.isNull())
        return;
    QPainter painter(this);
    painter.setPen(QColor(48, 128, 200));
    painter.setBrush(QColor(192, 232, 255, 96));
    painter.drawRect(frame);
}
