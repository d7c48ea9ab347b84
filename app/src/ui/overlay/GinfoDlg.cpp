/*
 * Overlay panel with print figures for either a loaded tool path or a sliced model, both using the
 * same rows of labels. GraphMgr's load signals fill in the values, and updateStatue() shows the
 * rows that belong to the kind of data at hand. The panel holds on to the last slice model so that
 * translate() can rebuild its texts, and lets go of it when the UI enters any mode other than
 * print preview.
 */
#include "ui/overlay/GinfoDlg.h"

#include "back/facade/GraphMgr.h"
#include "base/TextMgr.h"
#include "back/facade/UiStateMgr.h"
#include "ui/overlay/NoEscFilter.h"
#include "ui/widgets/WgtUtils.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Splits whole minutes by division and remainder: 125 gives 2 hours and 5 minutes.
QString hoursMinutes(long minutes)
{
    return QString("%1 %2 ").arg(minutes / 60).arg(TextMgr::text(TxtHours)) +
           QString("%1 %2").arg(minutes % 60).arg(TextMgr::text(TxtMinutes));
}

} // namespace

GinfoDlg::GinfoDlg() : OverlayDlg(QColor(15, 100, 180, 96))
{
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < RowCount; ++i) {
        m_names[i] = new QLabel(this);
        m_values[i] = new QLabel(this);
        layout->addLayout(WgtUtils::newWgtsLayout(m_names[i], m_values[i], QBoxLayout::LeftToRight));
    }
    translate();
    GraphMgr* graph = GraphMgr::inst();
    UiStateMgr* ui = UiStateMgr::inst();
    connect(graph, &GraphMgr::gcodeLoaded, this, &GinfoDlg::updateGcodeInfo);
    connect(graph, &GraphMgr::sliceModelLoaded, this, &GinfoDlg::updateLayerInfo);
    connect(ui, &UiStateMgr::machineIdChanged, this, [this](int, QObject*) { onMachineIdChanged(); });
    connect(ui, &UiStateMgr::uiModeChanged, this, &GinfoDlg::onUiModeChanged);
    installEventFilter(new NoEscFilter(this));
}

void GinfoDlg::translate()
{
    const TextId names[RowCount] = {TxtEstimatedPrintTime, TxtEstimatedMaterial, TxtLayerCount,
                                    TxtBottomLayerCount,   TxtExposureTime154,   TxtBottomExposureTime};
    for (int i = 0; i < RowCount; ++i)
        m_names[i]->setText(TextMgr::get_append_colon(names[i]));
    // The values contain translated unit words too, so the figures of the active preview are
    // written again along with the names.
    const int mode = UiStateMgr::inst()->uiMode();
    if (mode == UiModeSlicePreview)
        updateGcodeInfo();
    else if (mode == UiModePrintPreview)
        updateLayerInfo(m_model, QString());
}

// Row 0, the print time, serves both kinds of data. Row 1, the material, belongs to the tool path,
// and the rows from 2 on to the slice model.
void GinfoDlg::updateStatue(bool toolPath)
{
    m_names[0]->show();
    m_values[0]->show();
    m_names[1]->setVisible(toolPath);
    m_values[1]->setVisible(toolPath);
    for (int i = 2; i < RowCount; ++i) {
        m_names[i]->setVisible(!toolPath);
        m_values[i]->setVisible(!toolPath);
    }
}

void GinfoDlg::updateGcodeInfo()
{
    updateStatue(true);
    float time = 0, material = 0, unused = 0;
    GraphMgr::inst()->getGcodeEstimated(time, material, unused,
                                        GraphMgr::printerTypeOfMachine(UiStateMgr::inst()->machineId()));
    // Infinite, NaN or negative estimates are shown as 0; without this the conversion to long
    // below could be undefined.
    if (!std::isfinite(time) || time < 0)
        time = 0;
    // Up to 60 the time is shown in minutes alone. Above that it is rounded to whole minutes
    // first: 125.6 becomes 126, shown as 2 hours and 6 minutes.
    if (time <= 60)
        m_values[0]->setText(QString("%1 %2").arg(time, 0, 'f', 0).arg(TextMgr::text(TxtMinutes)));
    else
        m_values[0]->setText(hoursMinutes(static_cast<long>(std::trunc(time + 0.5f))));
    m_values[1]->setText(QString("%1 %2").arg(material, 0, 'f', 2).arg(TextMgr::text(TxtMillilitre)));
}

void GinfoDlg::updateLayerInfo(graph::SliceModelPtr model, QString)
{
    updateStatue(false);
    // The model arrives by value, so translate() can pass m_model itself: the copy keeps the model
    // alive while the member is replaced.
    m_model = std::move(model);
    graph::SliceModelInfo info;
    // Without a model the query is skipped and the rows show the initial contents of info.
    if (m_model)
        GraphMgr::inst()->getSliceModelInfo(m_model, UiStateMgr::inst()->machineId(), info);
    m_values[0]->setText(hoursMinutes(static_cast<long>(info.printTime)));
    m_values[2]->setText(QString::number(info.layerCount));
    m_values[3]->setText(QString::number(info.bottomLayerCount));
    m_values[4]->setText(QString("%1").arg(info.normalExposure, 0, 'f', 2));
    m_values[5]->setText(QString("%1").arg(info.bottomExposure, 0, 'f', 2));
}

void GinfoDlg::onMachineIdChanged()
{
    // The estimate depends on the machine's printer type, so it is fetched again while the tool
    // path is on view.
    if (UiStateMgr::inst()->uiMode() == UiModeSlicePreview)
        updateGcodeInfo();
}

void GinfoDlg::onUiModeChanged(int mode, int, QObject*)
{
    if (mode == UiModeSlicePreview) {
        updateStatue(true);
        // Drops the panel's reference, as the tool path view does not use the slice model.
        m_model.reset();
    } else if (mode == UiModePrintPreview) {
        updateStatue(false);
    } else {
        m_model.reset();
    }
}

void GinfoDlg::resizeEvent(QResizeEvent* event)
{
    emit sizeChanged(width(), height());
    OverlayDlg::resizeEvent(event);
}

void GinfoDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        translate();
    OverlayDlg::changeEvent(event);
}
