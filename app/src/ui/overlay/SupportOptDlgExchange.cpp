// The support profile exchange file of SupportOptDlgDLP: an INI file whose
// general section holds the profile's name and the values of the dialog's
// fields (the trunk values are not part of it).
#include "ui/overlay/SupportOptDlgDLP.h"
#include "binio/FileCommit.h"

#include "base/ConfigMgr.h"
#include "base/CustomSupSlnMgr.h"
#include "base/DataMgr.h"
#include "base/TextMgr.h"
#include "base/Utils.h"
#include "base/WriteCause.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QSettings>

namespace {

const char kProfile[] = "Profile";
const char kPostDiameter[] = "PostDiameter";
const char kContactNumber[] = "BaseContectNumber";

} // namespace

QString SupportOptDlgDLP::chooseSaveFile(const QString& proposed)
{
    // The extension is added when the chosen name has none; the question
    // before overwriting is then asked here, since the file dialog asked
    // about the name without it.
    QString path = QFileDialog::getSaveFileName(messageParent(), TextMgr::text(TxtSelectPathSavingFile), proposed,
                                                "*.cfg");
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    path += ".cfg";
    if (QFileInfo::exists(path) &&
        QMessageBox::question(messageParent(), TextMgr::text(TxtInformation),
                              QFileDialog::tr("%1 already exists.\nDo you want to replace it?")
                                  .arg(QFileInfo(path).fileName()),
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return QString();
    return path;
}

QStringList SupportOptDlgDLP::chooseOpenFiles(const QString& dir)
{
    return QFileDialog::getOpenFileNames(messageParent(), TextMgr::text(TxtSelectFileLoading), dir, "*.cfg");
}

bool SupportOptDlgDLP::exportConfig(const QString& path)
{
    // The settings library writes through a temporary file beside the target
    // and renames it over the target only when complete.
    QSettings file(path, QSettings::IniFormat);
    file.clear();
    file.setValue(kProfile, QFileInfo(path).fileName().section('.', 0, 0));
    file.setValue("OverhangThreshold", m_overhang->value());
    file.setValue("PostSpace", m_space->value());
    file.setValue("RaiseHeight", m_raise->value());
    file.setValue("CrossConnection", m_link->isChecked());
    file.setValue("YShapedConnection", m_yConn->isChecked());
    file.setValue("TipDiameter", m_tip->value());
    file.setValue("TipLength", m_tipLen->value());
    file.setValue(kPostDiameter, m_post->value());
    file.setValue("BottomDiameter", m_bottomTip->value());
    file.setValue(kContactNumber, static_cast<double>(static_cast<int>(m_contact->value())));
    file.setValue("BaseDiameter", m_base->value());
    file.setValue("BaseHeight", m_baseHeight->value());
    file.setValue("TipBallEnabled", m_tipBall->isChecked());
    file.setValue("TipBallDiameter", m_tipBallSize->value());
    file.setValue("BottomSupportOnly", m_bottomOnly->isChecked());
    file.setValue("BottomThickness", m_bottomThick->value());
    file.setValue("ExteriorOnly", m_exterior->isChecked());
    syncNotingCause(file);
    if (file.status() != QSettings::NoError)
        return false;
    binio::syncFileAndFolder(QFile::encodeName(path).toStdString()); // the rename, durably
    return true;
}

void SupportOptDlgDLP::onExport()
{
    ConfigMgr* cfg = ConfigMgr::inst();
    const QString path = chooseSaveFile(Utils::joinPath(cfg->loadFileDir, "jxd_support_profile"));
    if (path.isEmpty())
        return;
    clearWriteCause();
    if (!exportConfig(path)) {
        message(QMessageBox::Warning, TextMgr::text(TxtWarning),
                saveFailedMessage(QDir::toNativeSeparators(path)));
        return;
    }
    cfg->loadFileDir = QFileInfo(path).absolutePath();
    ConfigMgr::syncHistory();
}

bool SupportOptDlgDLP::importConfig(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxExchangeBytes)
        return false;
    QSettings file(path, QSettings::IniFormat);
    if (file.status() != QSettings::NoError || !file.contains(kProfile))
        return false;
    // An unquoted name with commas reads as a list; it stays the name written.
    const QVariant value = file.value(kProfile);
    const QString base =
        value.type() == QVariant::StringList ? value.toStringList().join(", ") : value.toString();
    QString name = base;

    // A name in use gets a number. The number map proposes it; a proposed
    // name that is itself taken would replace that profile, so the count
    // goes on until the name is free.
    const auto machine = static_cast<DMachineId>(machineId());
    bool numbered = false;
    if (nameInList(name)) {
        numbered = true;
        do {
            const int n = m_profileNumbers.value(base, 0);
            m_profileNumbers[base] = n + 1;
            name = QString("%1-%2").arg(base).arg(n);
        } while (nameInList(name) || CustomSupSlnMgr::slnMap(machine).contains(name) ||
                 DataMgr::findSolutionSupport(machine, name));
    }

    // The fields, PostDiameter first so the limits are the imported ones.
    SupportPref before;
    getSln(before);
    const auto number = [&file](const char* key, QDoubleSpinBox* field) {
        if (file.contains(key))
            field->setValue(file.value(key).toDouble());
    };
    const auto flag = [&file](const char* key, QCheckBox* box) {
        if (file.contains(key))
            box->setChecked(file.value(key).toBool());
    };
    number(kPostDiameter, m_post);
    number("OverhangThreshold", m_overhang);
    number("PostSpace", m_space);
    number("RaiseHeight", m_raise);
    flag("CrossConnection", m_link);
    flag("YShapedConnection", m_yConn);
    number("TipDiameter", m_tip);
    number("TipLength", m_tipLen);
    number("BottomDiameter", m_bottomTip);
    if (file.contains(kContactNumber))
        m_contact->setValue(file.value(kContactNumber).toInt());
    number("BaseDiameter", m_base);
    number("BaseHeight", m_baseHeight);
    flag("TipBallEnabled", m_tipBall);
    number("TipBallDiameter", m_tipBallSize);
    flag("BottomSupportOnly", m_bottomOnly);
    number("BottomThickness", m_bottomThick);
    flag("ExteriorOnly", m_exterior);

    SupportPref pref;
    getSln(pref);
    if (!CustomSupSlnMgr::saveNewSln(machine, name, pref)) {
        // Nothing was created: the dialog shows what it showed before.
        loadSln(before);
        return false;
    }

    m_slnCmb->blockSignals(true);
    m_slnCmb->addItem(name + " *", QVariantList{-1, name});
    m_slnCmb->setCurrentIndex(m_slnCmb->count() - 1);
    m_removeBtn->setEnabled(true);
    m_slnCmb->blockSignals(false);
    m_saveCfgBtn->setEnabled(false);
    if (!numbered)
        m_profileNumbers[name] = 1;
    return true;
}

bool SupportOptDlgDLP::nameInList(const QString& name) const
{
    for (int i = 0; i < m_slnCmb->count(); ++i) {
        const QVariantList data = m_slnCmb->itemData(i).toList();
        if (data.size() == 2 && data[1].toString() == name)
            return true;
    }
    return false;
}

void SupportOptDlgDLP::onImport()
{
    ConfigMgr* cfg = ConfigMgr::inst();
    const QStringList files = chooseOpenFiles(cfg->loadFileDir);
    if (files.isEmpty())
        return;
    if (!importConfig(files.first())) {
        message(QMessageBox::Warning, TextMgr::text(TxtWarning), TextMgr::text(TxtProfileImportFail));
        return;
    }
    cfg->loadFileDir = QFileInfo(files.first()).absolutePath();
    ConfigMgr::syncHistory();
    message(QMessageBox::Information, TextMgr::text(TxtInformation), TextMgr::text(TxtProfileImportSuccess));
}
