/*
 * Runs a checkable button whose check state shows or hides the panel it is given. The printer
 * connection drives both its enabled and its checked state, and a change of check state or of UI
 * mode ends in onMStatusVisibleChanged(), which decides the panel's visibility. The machine id
 * picks the pictures, and paintEvent() chooses among them.
 */
#include "ui/status/MStatusBtn.h"

#include "base/DataMgr.h"
#include "back/facade/UiStateMgr.h"
#include "ui/widgets/AppResources.h"

#include "com/ComMgr.h"

#include <QPainter>

// The comma expression runs initAppResources() ahead even of the base constructor, and so before a
// picture path is loaded.
MStatusBtn::MStatusBtn(QWidget* panel)
    : ImgPushBtn((initAppResources(), 32), 32, QString(), QString(), QString(), QString()), m_panel(panel)
{
    setEnabled(false);
    // setChecked() has no effect on a button that is not checkable.
    setCheckable(true);

    // Connected: enabled and checked; disconnected: unchecked and disabled.
    connect(ComMgr::inst(), &ComMgr::connectChanged, this, [this](bool connected) {
        setEnabled(connected);
        setChecked(connected);
    });
    UiStateMgr* state = UiStateMgr::inst();
    connect(state, &UiStateMgr::fontSizeChanged, this, [this](int size, const int*, QObject*) { onFontSizeChanged(size); });
    connect(state, &UiStateMgr::machineIdChanged, this, [this](int id, QObject*) { onMachineIdChanged(id); });
    connect(state, &UiStateMgr::uiModeChanged, this, &MStatusBtn::onMStatusVisibleChanged);
    connect(this, &MStatusBtn::toggled, this, &MStatusBtn::onMStatusVisibleChanged);

    // The signals report only later changes, so the current values are applied once by hand.
    onFontSizeChanged(state->fontSize());
    onMachineIdChanged(state->machineId());
}

void MStatusBtn::onFontSizeChanged(int fontSize)
{
    const int side = fontSize == 0 ? 32 : fontSize == 1 ? 48 : 64;
    setFixedSize(side, side);
}

void MStatusBtn::onMachineIdChanged(int machineId)
{
    // value() gives an empty string past the end of the list: with three icons, value(3) leaves
    // m_disconnected null and paintEvent() draws nothing while disconnected.
    const QVector<QString>& icons = DataMgr::machine(machineId).statusIcons;
    const QString connected = icons.value(0), pressed = icons.value(1), hover = icons.value(2);
    resetImage(connected, pressed, hover, QString());
    m_pressedPic = pressed.isEmpty() ? QPixmap() : QPixmap(pressed);
    const QString disconnected = icons.value(3);
    m_disconnected = disconnected.isEmpty() ? QPixmap() : QPixmap(disconnected);
    update();
}

void MStatusBtn::onMStatusVisibleChanged()
{
    if (!m_panel)
        return;
    const int mode = UiStateMgr::inst()->uiMode();
    // Support, hole and layer-height editing keep the view clear.
    m_panel->setVisible(isChecked() && mode != 3 && mode != 4 && mode != 6);
}

void MStatusBtn::paintEvent(QPaintEvent*)
{
    const bool connected = ComMgr::inst()->isConnect();
    // The connection is tested first: without it the checked state does not matter.
    const QPixmap& pic = !connected ? m_disconnected : isChecked() ? m_pressedPic : currentPixmap();
    if (pic.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), pic, pic.rect());
}
