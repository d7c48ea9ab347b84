/*
 * Draws the layer height bar and keeps the colouring of the models in line with it. The entries
 * live in the shared list VarLHeightMgr::s_zHeights, which getPercent() and getStops() read in
 * ascending order of height. Mouse moves record the pointer position and mark that height on the
 * models; the context menu turns the position into a height and opens the dialog with it. A
 * confirmed change is written to the shared list and sent on to the models as new colour stops.
 */
#include "ui/widgets/LHeightEditWgt.h"

#include "back/facade/GraphMgr.h"
#include "base/TextMgr.h"
#include "base/VarLHeightMgr.h"
#include "ui/widgets/LHeightEditDlg.h"
#include "ui/widgets/MainWndPtr.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QVector3D>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The range check works in single precision, so both heights are narrowed first.
bool aboveTop(double z, double H)
{
    return VarLHeightMgr::isZOverRange(static_cast<float>(z), static_cast<float>(H));
}

// A corrupt entry list can give any percentage: stay inside the palette.
QColor paletteColor(int index)
{
    return VarLHeightMgr::getLayerHeightColor(std::clamp(index, 0, 10));
}

} // namespace

LHeightEditWgt::LHeightEditWgt(QWidget* parent)
    : QWidget(parent), m_editAction(new QAction(this)), m_menu(new QMenu(this))
{
    // The parent is chosen here, once: the main window becomes it if s_ptr is set before this
    // widget is created.
    m_dlg = new LHeightEditDlg(MainWndPtr::s_ptr ? MainWndPtr::s_ptr : this);
    setAttribute(Qt::WA_MouseTracking);
    m_editAction->setText(TextMgr::text(TxtAddDeleteLayerHeight));
    // The height is read when the action fires, so contextMenuEvent() must store it before showing
    // the menu.
    connect(m_editAction, &QAction::triggered, this, [this] { editLayerHegiht(m_pendingHeight); });
}

LHeightEditWgt::~LHeightEditWgt() = default;

double LHeightEditWgt::modelHeight()
{
    QVector3D min, max;
    GraphMgr::inst()->getAllModelAabb(min, max, true, false);
    return max.z();
}

// Interpolates between the entries around z, taking the percentage as 100 at the bottom and at the
// top H. With entries {10, 50} and {20, 80} and H = 40, z = 5 gives 75, z = 15 gives 65 and z = 30
// gives 90. An entry above the top is treated as if the list ended before it.
double LHeightEditWgt::getPercent(double z, double H)
{
    const auto& e = VarLHeightMgr::s_zHeights;
    const int n = e.size();
    if (n == 0)
        return 100.0;
    int next = 0;
    // Finds the first entry strictly above z, so at the height of an entry that entry is the lower
    // end and its own percentage results.
    while (next < n && !(e[next][0] > z))
        ++next;
    double l, g, t, h;
    if (next == n) {
        l = e[n - 1][0];
        g = e[n - 1][1];
        t = H;
        h = 100.0;
    } else if (aboveTop(e[next][0], H)) {
        if (next == 0)
            return 100.0;
        l = e[next - 1][0];
        g = e[next - 1][1];
        t = H;
        h = 100.0;
    } else if (next == 0) {
        l = 0.0;
        g = 100.0;
        t = e[0][0];
        h = e[0][1];
    } else {
        l = e[next - 1][0];
        g = e[next - 1][1];
        t = e[next][0];
        h = e[next][1];
    }
    // The ends coincide, for instance with an entry right at the top: avoids dividing by about
    // zero and prefers the percentage that is not 100.
    if (t - l < 0.001)
        return std::min(100.0, g == 100.0 ? h : g);
    return std::min(100.0, ((z - l) * h + (t - z) * g) / (t - l));
}

QColor LHeightEditWgt::getZColor(double z, double H)
{
    if (VarLHeightMgr::s_zHeights.isEmpty())
        return paletteColor(10);
    const double v = getPercent(z, H) / 10.0;
    const double lo = std::floor(v);
    const double hi = std::ceil(v);
    // For a whole number both weights below would be 0 and the mix black.
    if (lo == hi)
        return paletteColor(static_cast<int>(lo));
    // 65% gives v = 6.5, an equal mix of colours 6 and 7.
    const QColor a = paletteColor(static_cast<int>(lo));
    const QColor b = paletteColor(static_cast<int>(hi));
    const auto mix = [&](int ca, int cb) { return static_cast<int>(std::lround(cb * (v - lo) + ca * (hi - v))); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()), 255);
}

// A stop is a ratio and a height, both as fractions. The entry {10, 50} with H = 40 gives (1, 0),
// (0.5, 0.25) and (1, 1), the same course as getPercent().
graph::GradualLayers LHeightEditWgt::getStops(double H)
{
    graph::GradualLayers stops;
    const auto& e = VarLHeightMgr::s_zHeights;
    // Without a model height there is nothing to colour.
    if (e.isEmpty() || !(H > 0))
        return stops;
    if (e[0][0] > 0)
        stops.push_back({1.0f, 0.0f});
    for (const auto& entry : e) {
        if (aboveTop(entry[0], H))
            break;
        // An entry the range check lets pass slightly above the top is capped at 1.
        stops.push_back({static_cast<float>(entry[1] / 100.0), static_cast<float>(std::min(1.0, entry[0] / H))});
    }
    if (stops.empty() || stops.back().height < 1.0f)
        stops.push_back({1.0f, 1.0f});
    return stops;
}

void LHeightEditWgt::resetModelPreview(bool on)
{
    GraphMgr* graph = GraphMgr::inst();
    graph->setModelGradualColorFlag(on);
    if (on)
        graph->setModelGraudalLayerColors(getStops(modelHeight()));
}

void LHeightEditWgt::editLayerHegiht(float z)
{
    // The dialog may be gone with the main window. A cancelled or unchanged edit leaves the model
    // colouring as it is.
    if (m_dlg && m_dlg->doEdit(VarLHeightMgr::s_zHeights, z))
        resetModelPreview(true);
}

void LHeightEditWgt::editLayerHegiht()
{
    editLayerHegiht(-1.0f);
}

void LHeightEditWgt::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    const double H = modelHeight();
    const bool hasHeight = H > 0;
    if (!hasHeight) {
        painter.fillRect(rect(), paletteColor(10));
    } else {
        for (int i = 0; i < h; ++i) {
            // Row 0 is the top of the models, so heights fall as i grows.
            painter.setPen(getZColor((h - i) * H / h, H));
            painter.drawLine(0, i, w - 1, i);
        }
    }
    // The open menu takes the pointer off the bar, but the mark stays while the menu shows.
    if (m_hover || m_menu->isVisible())
        painter.fillRect(QRect(0, m_mousePos.y() - 1, w, 3), paletteColor(0));
    if (!hasHeight)
        return;
    const int m = static_cast<int>(std::lround(w * 0.1));
    for (const auto& entry : VarLHeightMgr::s_zHeights) {
        if (aboveTop(entry[0], H))
            break;
        // With H = 40 on a bar of 400 pixels the entry at 10 lies at y = 300 and covers rows 299
        // to 301.
        const int y = static_cast<int>(std::lround(h - entry[0] / H * h));
        painter.fillRect(QRect(m, y - 1, w - 2 * m, 3), Qt::white);
    }
}

void LHeightEditWgt::mouseMoveEvent(QMouseEvent* event)
{
    m_mousePos = event->pos();
    m_hover = true;
    const int h = std::max(1, height());
    // The reverse of the painting: y = 50 on a bar of 200 pixels with H = 40 is a height of 30.
    const double z = (h - m_mousePos.y()) * modelHeight() / h;
    const QColor c = paletteColor(0);
    GraphMgr::inst()->setModelCurrentHeightColor(static_cast<float>(z), c.redF(), c.greenF(), c.blueF());
    update();
    QWidget::mouseMoveEvent(event);
}

void LHeightEditWgt::leaveEvent(QEvent* event)
{
    m_hover = false;
    // The lowest float is a height no model reaches.
    GraphMgr::inst()->setModelCurrentHeightColor(std::numeric_limits<float>::lowest(), 0.0f, 0.0f, 0.0f);
    update();
    QWidget::leaveEvent(event);
}

void LHeightEditWgt::contextMenuEvent(QContextMenuEvent* event)
{
    const double H = modelHeight();
    // Models flatter than 0.1 get no menu; this also covers an empty scene of height 0.
    if (H >= 0.1) {
        const int h = std::max(1, height());
        m_pendingHeight = static_cast<float>(H * (h - m_mousePos.y()) / h);
        // clear() deletes actions the menu owns. m_editAction belongs to this widget and so can be
        // added again.
        m_menu->clear();
        m_menu->addAction(m_editAction);
        m_menu->exec(mapToGlobal(m_mousePos));
    }
    event->accept();
    // The pointer may be elsewhere by now; the next move over the bar shows the mark again.
    m_hover = false;
    update();
}

void LHeightEditWgt::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_editAction->setText(TextMgr::text(TxtAddDeleteLayerHeight));
    QWidget::changeEvent(event);
}
