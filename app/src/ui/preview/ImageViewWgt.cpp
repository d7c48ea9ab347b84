/*
 * Joins the layer view with a side panel of six facts, a print button and a back button. A loaded
 * model reaches this widget and the scene through separate connections to the same signal; here it
 * refreshes the facts and decides whether printing is offered. That decision depends on the file's
 * suffix and the current machine, so it is made again when the machine changes. A language change
 * rewrites the captions and, with a model loaded, the values too.
 */
#include "ui/preview/ImageViewWgt.h"

#include "base/DataMgr.h"
#include "back/facade/GraphMgr.h"
#include "back/facade/TaskMgr.h"
#include "base/TextMgr.h"
#include "back/facade/UiStateMgr.h"
#include "base/Utils.h"
#include "ui/print/ConnectMgr.h"
#include "ui/preview/ImageGView.h"
#include "ui/widgets/MainWndPtr.h"
#include "ui/print/PrintDlgMgr.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <exception>

// Printing starts disabled because no file is loaded yet, and translate at the end fills the
// labels and buttons, which were created without text.
ImageViewWgt::ImageViewWgt()
    : QWidget(nullptr),
      m_view(new ImageGView),
      m_sidePanel(new QWidget),
      m_printBtn(new QPushButton),
      m_backBtn(new QPushButton)
{
    setObjectName("ImageViewWgt");
    for (int i = 0; i < 6; ++i) {
        m_names[i] = new QLabel;
        m_values[i] = new QLabel;
    }

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_sidePanel, 0);

    auto* side = new QVBoxLayout(m_sidePanel);
    side->setContentsMargins(24, 32, 24, 32);
    side->setSpacing(30);
    for (int i = 0; i < 6; ++i) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(8);
        row->addWidget(m_names[i]);
        row->addWidget(m_values[i]);
        side->addLayout(row);
    }
    auto* buttons = new QVBoxLayout;
    buttons->setContentsMargins(6, 12, 6, 12);
    buttons->setSpacing(12);
    buttons->addWidget(m_printBtn);
    buttons->addWidget(m_backBtn);
    side->addLayout(buttons);
    side->addStretch();

    connect(GraphMgr::inst(), &GraphMgr::sliceModelLoaded, this,
            &ImageViewWgt::onSliceModelLoaded);
    connect(UiStateMgr::inst(), &UiStateMgr::machineIdChanged, this,
            &ImageViewWgt::onMachineIdChanged);
    connect(m_printBtn, &QPushButton::clicked, this, &ImageViewWgt::onPrint);
    connect(m_backBtn, &QPushButton::clicked, this,
            [this] { UiStateMgr::inst()->setUiMode(UiModeModel, this); });
    m_printBtn->setEnabled(false);
    translate();
}

// The view's own setEnabled passes the state to the scene's parts. The last call names QWidget
// because this method hides the base version and would otherwise call itself.
void ImageViewWgt::setEnabled(bool enabled)
{
    m_view->setEnabled(enabled);
    m_sidePanel->setEnabled(enabled);
    QWidget::setEnabled(enabled);
}

void ImageViewWgt::onSliceModelLoaded(graph::SliceModelPtr model, QString file)
{
    // Model and file name are stored before the two calls below, which read them.
    m_model = std::move(model);
    m_fileName = file;
    updateLayerInfo();
    onMachineIdChanged(UiStateMgr::inst()->machineId(), nullptr);
}

// Sets the print button from the machine's accepted file types. With no file loaded the name is
// empty, neither suffix matches and the button stays disabled.
void ImageViewWgt::onMachineIdChanged(int machineId, QObject*)
{
    int kinds = 0;
    try {
        kinds = DataMgr::machine(machineId).fileTypes;
    } catch (const std::exception&) {
        kinds = 0;  // an unknown machine takes no print file
    }
    // The suffix, in either case, and the machine's bit must agree: a .kmt file on a machine with
    // only DFileJxs set cannot be printed.
    const bool jxs = m_fileName.endsWith(".jxs", Qt::CaseInsensitive) && (kinds & DFileJxs);
    const bool kmt = m_fileName.endsWith(".kmt", Qt::CaseInsensitive) && (kinds & DFileKmt);
    m_printBtn->setEnabled(jxs || kmt);
}

// The checks run in order: a pending task stops with a message, a failed connection stops without
// one here, and only then is the model's place in the frame tested.
void ImageViewWgt::onPrint()
{
    if (TaskMgr::inst()->isBusy()) {
        QMessageBox::information(MainWndPtr::s_ptr, TextMgr::text(TxtInformation),
                                 TextMgr::text(TxtLastTaskProgressPending), QMessageBox::Ok);
        return;
    }
    if (!ConnectMgr::inst()->doConnect())
        return;
    GraphMgr* graph = GraphMgr::inst();
    if (graph->isGcodeInFrame())
        PrintDlgMgr::inst()->startPrint(graph->getProjectName());
    else
        QMessageBox::warning(MainWndPtr::s_ptr, TextMgr::text(TxtWarning),
                             TextMgr::text(TxtPrintingFileOutPrint), QMessageBox::Ok);
}

// Fills the values by index, and each index has to match the caption that translate puts in the
// same row: 3 is the bottom layer count, 4 the normal exposure and 5 the bottom exposure.
void ImageViewWgt::updateLayerInfo()
{
    graph::SliceModelInfo info;
    GraphMgr::inst()->getSliceModelInfo(m_model, UiStateMgr::inst()->machineId(), info);
    // Whole minutes, split by division and remainder: 135 shows as 2 hours and 15 minutes.
    const uint32_t minutes = info.printTime;
    m_values[0]->setText(QString("%1 %2 ").arg(minutes / 60).arg(TextMgr::text(TxtHours))
                         + QString("%1 %2").arg(minutes % 60).arg(TextMgr::text(TxtMinutes)));
    m_values[1]->setText(QString("%1mm").arg(Utils::toString(info.layerHeight, 3)));
    m_values[2]->setText(QString::number(info.layerCount));
    m_values[3]->setText(QString::number(info.bottomLayerCount));
    m_values[4]->setText(QString("%1 %2").arg(Utils::toString(info.normalExposure, 2),
                                              TextMgr::text(TxtSeconds)));
    m_values[5]->setText(QString("%1 %2").arg(Utils::toString(info.bottomExposure, 2),
                                              TextMgr::text(TxtSeconds)));
}

void ImageViewWgt::translate()
{
    static const TextId names[6] = {TxtEstimatedPrintTime, TxtLayerHeight, TxtLayerCount,
                                    TxtAttachLayer,        TxtBaseTime,    TxtAttachTime};
    for (int i = 0; i < 6; ++i)
        m_names[i]->setText(TextMgr::get_append_colon(names[i]));
    m_printBtn->setText(TextMgr::text(TxtPrint103));
    m_backBtn->setText(TextMgr::text(TxtBack));
    // The values contain translated units such as hours and seconds, so they are rebuilt as well.
    // During construction there is no model and this is skipped.
    if (m_model)
        updateLayerInfo();
}

void ImageViewWgt::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        translate();
    QWidget::changeEvent(event);
}

void ImageViewWgt::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The view gets the width the side panel leaves: 1000 with a panel of 250 gives 750.
    m_view->resize(width() - m_sidePanel->width(), height());
}
