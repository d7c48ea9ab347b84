/*
 * Connects the settings form to the frame's buttons and to changes of machine, font and language.
 * Each exec() reloads the form before showing it, and the save button is enabled when that load
 * reports a change or the form later signals one. OK passes through a chain of checks and hands
 * file, profile and follow-up actions to SliceDlgAid only at its end. Most size changes are merely
 * noted in m_needResize and applied by the next showEvent.
 */
#include "ui/slice/SliceDlgDLP.h"

#include "base/ConfigMgr.h"
#include "base/DataMgr.h"
#include "back/facade/GraphMgr.h"
#include "base/TextMgr.h"
#include "back/facade/UiStateMgr.h"
#include "base/Utils.h"
#include "base/WriteCause.h"
#include "com/ComMgr.h"
#include "ui/print/ConnectMgr.h"
#include "ui/frontend/FileAsk.h"
#include "ui/widgets/MainWndPtr.h"
#include "ui/slice/SliceCfgWgtDLP.h"
#include "ui/slice/SliceDlgAid.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVector3D>

#include <cmath>

SliceDlgDLP::SliceDlgDLP(QWidget* parent) : ConfigDlg(parent), m_form(new SliceCfgWgtDLP(this))
{
    setObjectName("SliceDlgDLP");
    setWindowTitle(TextMgr::text(TxtPrint25));
    auto* layout = new QVBoxLayout(m_contentFrame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_form);
    m_importBtn->show();
    m_exportBtn->show();

    // The form gets the connection state, the connect step and the slice height setter as
    // callbacks; they capture nothing and look up the managers at each call.
    SliceCfgWgtDLP::Links links;
    links.isConnected = [] { return ComMgr::inst()->isConnect(); };
    links.doConnect = [] { return ConnectMgr::inst()->doConnect(); };
    links.setSliceHeight = [](float height) { UiStateMgr::inst()->setSliceHeight(height); };
    m_form->setLinks(links);

    connect(m_form, &SliceCfgWgtDLP::configChanged, this, &SliceDlgDLP::onConfigChanged);
    connect(m_okBtn, &QPushButton::clicked, this, &SliceDlgDLP::onOk);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_saveCfgBtn, &QPushButton::clicked, this, &SliceDlgDLP::onApply);
    connect(m_importBtn, &QPushButton::clicked, this, &SliceDlgDLP::onImport);
    connect(m_exportBtn, &QPushButton::clicked, this, &SliceDlgDLP::onExport);
    UiStateMgr* ui = UiStateMgr::inst();
    connect(ui, &UiStateMgr::machineIdChanged, this, &SliceDlgDLP::onMachineIdChanged);
    connect(ui, &UiStateMgr::fontSizeChanged, this, [this] { m_needResize = true; });
    connect(m_form, &SliceCfgWgtDLP::setNeedResize, this, [this] { m_needResize = true; });
    // Fits at once, unlike the two connections above, which wait for the next show.
    connect(m_form, &SliceCfgWgtDLP::moreToggled, this, &SliceDlgDLP::fitSizes);
}

int SliceDlgDLP::exec()
{
    bool changed = false;
    m_form->loadConfig(changed);
    // Set after loading, so it overrides what any configChanged raised during the load did to the
    // button.
    m_saveCfgBtn->setEnabled(changed);
    return QDialog::exec();
}

void SliceDlgDLP::onApply()
{
    m_form->saveConfig();
    m_saveCfgBtn->setEnabled(false);
}

void SliceDlgDLP::onConfigChanged() { m_saveCfgBtn->setEnabled(true); }

void SliceDlgDLP::onMachineIdChanged()
{
    // A hidden dialog needs no reload, because exec() loads the form before the next showing.
    if (isVisible()) {
        bool changed = false;
        m_form->reLoadConfig(changed);
        m_saveCfgBtn->setEnabled(changed);
    }
    m_needResize = true;
}

void SliceDlgDLP::fitSizes()
{
    // The form comes first, because the frame is then fitted around its new size.
    m_form->adjustSize();
    ConfigDlg::adjustSize();
}

void SliceDlgDLP::showEvent(QShowEvent* event)
{
    // The flag starts out true, so the first showing always fits the sizes.
    if (m_needResize) {
        fitSizes();
        m_needResize = false;
    }
    ConfigDlg::showEvent(event);
}

void SliceDlgDLP::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(TextMgr::text(TxtPrint25));
        // Translated texts can differ in width, so the next showing fits again.
        m_needResize = true;
    }
    ConfigDlg::changeEvent(event);
}

void SliceDlgDLP::critical(const QString& title, const QString& text)
{
    // The parent is the main window because onOk() has already closed this dialog by then.
    QMessageBox::critical(MainWndPtr::s_ptr, title, text);
}

bool SliceDlgDLP::confirm(int id)
{
    return FileAsk::question(TextMgr::text(TxtInformation), TextMgr::text(static_cast<TextId>(id)),
                             QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

// A refused question or a missing save name returns with the dialog still open; only a failed
// profile closes it through reject().
void SliceDlgDLP::onOk()
{
    GraphMgr* g = GraphMgr::inst();
    // When the user accepts models off the platform, the height and outline checks below are
    // skipped, so no second question follows.
    const bool inPlatform = g->isModelInPlatform();
    if (!inPlatform && !confirm(TxtModelsAreOffPlatform))
        return;

    SliceDlgAid* aid = SliceDlgAid::inst();
    SlicePrefDLP pref;
    m_form->getPref(pref);
    engine::SliceProfile profile;
    // Built before the size checks, which read the raft, the adjustment and the compensation from
    // it.
    if (!aid->getProfile(pref, m_form->materialName(), profile)) {
        reject();
        critical(TextMgr::text(TxtWarning), TextMgr::text(TxtSomethingWentWrongDuring379));
        return;
    }

    QVector3D min;
    QVector3D max;
    g->getAllModelAabb(min, max, true, false);
    const DatMachine& m = DataMgr::machine(UiStateMgr::inst()->machineId());
    // With a build height of 200 and a raft of 2, a model top at 199 gives 201 and asks, while 198
    // gives exactly 200 and passes.
    if (inPlatform && profile.config.raft.enable && profile.config.raft.thickness + max.z() > m.sizeZ &&
        !confirm(TxtOverHeightedAfterAdding))
        return;

    const qvslicer::config_poly2img_t& img = profile.config.poly2img;
    if (inPlatform) {
        // The box after the X/Y adjustment and the outline compensation must
        // stay within half the build size (with a small margin) from the
        // centre; one question for all ends.
        const float c = profile.config.dimension.outerOfs;
        // The absolute value lets one formula serve both ends of an axis. The adjustment is a
        // percentage: with size 120 and c = 0, an end at 59.5 passes at 100, but at 101 becomes
        // 60.095, which is 0.095 over the half size and asks.
        const auto outside = [c](float v, float adjust, float size) {
            return std::fabs(v * adjust / 100.0f) + c - size / 2.0f > 0.0025f;
        };
        const bool over = outside(min.x(), img.adjustX, m.sizeX) || outside(max.x(), img.adjustX, m.sizeX) ||
                          outside(min.y(), img.adjustY, m.sizeY) || outside(max.y(), img.adjustY, m.sizeY);
        if (over && !confirm(TxtModelOutPrintMaximum))
            return;
    }

    // m_outputFile may already be overwritten when this returns false.
    if (!aid->getSaveName(m_outputFile, this))
        return;
    bool preview = false;
    bool print = false;
    m_form->getAction(preview, print);
    aid->startSlice(m_outputFile, profile, preview, print);
    accept();
}

void SliceDlgDLP::onExport()
{
    ConfigMgr* cfg = ConfigMgr::inst();
    const QString path = FileAsk::saveFileName(MainWndPtr::s_ptr, TextMgr::text(TxtSelectPathSavingFile),
                                               Utils::joinPath(cfg->loadFileDir, "jxd_slice_profile"), "*.cfg");
    if (path.isEmpty())
        return;
    // A failed write is not reported as done: the folder is not remembered,
    // and the user is told why.
    clearWriteCause();
    if (!m_form->exportConfig(path)) {
        FileAsk::warning(TextMgr::text(TxtWarning),
                         saveFailedMessage(QDir::toNativeSeparators(path)));
        return;
    }
    // Import and export share this remembered folder.
    cfg->loadFileDir = QFileInfo(path).absolutePath();
    ConfigMgr::syncHistory();
}

void SliceDlgDLP::onImport()
{
    ConfigMgr* cfg = ConfigMgr::inst();
    const QStringList files =
        FileAsk::openFileNames(MainWndPtr::s_ptr, TextMgr::text(TxtSelectFileLoading), cfg->loadFileDir, "*.cfg");
    if (files.isEmpty())
        return;
    // Only the first chosen file is imported; further ones are ignored.
    if (!m_form->importConfig(files.first())) {
        FileAsk::warning(TextMgr::text(TxtWarning), TextMgr::text(TxtProfileImportFail));
        return;
    }
    // Reached only after a successful import, so a failed one leaves the remembered folder alone.
    cfg->loadFileDir = QFileInfo(files.first()).absolutePath();
    ConfigMgr::syncHistory();
    FileAsk::information(TextMgr::text(TxtInformation), TextMgr::text(TxtProfileImportSuccess));
}
