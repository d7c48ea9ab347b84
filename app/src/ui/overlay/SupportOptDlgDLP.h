// The support options dialog: chooses the support profile of the current
// machine (a built-in solution, possibly overridden, or a user profile) and
// edits its values; exchanges profiles as small INI files.
#pragma once

#include "base/DataRecords.h"
#include "ui/widgets/ConfigDlg.h"

#include <QMap>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

class SupportOptDlgDLP : public ConfigDlg {
    Q_OBJECT
public:
    explicit SupportOptDlgDLP(QWidget* parent);

    // The scene's previewed support is dropped at every opening; the owner
    // hands in the scene's operation (nothing is called without one).
    void setResetPreviewedSupport(std::function<void()> reset) { m_resetPreviewedSupport = std::move(reset); }

    void loadSln(const SupportPref& pref);
    void getSln(SupportPref& pref) const;
    void resetSlnCmb(SupportSlnId id, const QString& name);
    void rebuildProfilMap();

    // The exchange file. exportConfig reports whether the file was written.
    bool exportConfig(const QString& path);
    bool importConfig(const QString& path);

    // Larger exchange files are refused unread (a real one is under 1 KiB).
    static constexpr qint64 kMaxExchangeBytes = 65536;

public slots:
    int exec() override;
    void onFontSizeChanged(int fontSize);
    void onOk();
    void onRemove();
    void onSaveAsNew();
    void onSetDef();
    void onSlnChanged();
    void onExport();
    void onImport();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

    // Seams for the modal boxes and file dialogs (tests replace them).
    virtual void message(QMessageBox::Icon icon, const QString& title, const QString& text);
    virtual bool question(const QString& title, const QString& text);
    virtual QString askName(bool& ok);
    virtual QString chooseSaveFile(const QString& proposed);
    virtual QStringList chooseOpenFiles(const QString& dir);

    static int machineId();
    QWidget* messageParent();
    // The [id, name] data of the current entry; false when there is none.
    bool currentEntry(SupportSlnId& id, QString& name) const;
    bool nameInList(const QString& name) const;
    void storeChoice(SupportSlnId id, const QString& name);

    QLabel* m_typeLbl;
    QRadioButton* m_columnar;
    QLabel* m_slnLbl;
    QComboBox* m_slnCmb;
    QLabel* m_operLbl;
    QPushButton* m_saveAsNewBtn;
    QPushButton* m_removeBtn;
    QTabWidget* m_tabs;

    // General page.
    QLabel* m_overhangLbl;
    QDoubleSpinBox* m_overhang;
    QLabel* m_spaceLbl;
    QDoubleSpinBox* m_space;
    QLabel* m_raiseLbl;
    QDoubleSpinBox* m_raise;
    QLabel* m_linkLbl;
    QCheckBox* m_link;
    QLabel* m_yConnLbl;
    QCheckBox* m_yConn;

    // Post Size page.
    QLabel* m_topHead;
    QLabel* m_middleHead;
    QLabel* m_bottomHead;
    QLabel* m_baseHead;
    QLabel* m_tipLbl;
    QDoubleSpinBox* m_tip;
    QLabel* m_tipLenLbl;
    QDoubleSpinBox* m_tipLen;
    QLabel* m_postLbl;
    QDoubleSpinBox* m_post;
    QLabel* m_bottomTipLbl;
    QDoubleSpinBox* m_bottomTip;
    QLabel* m_contactLbl;
    QDoubleSpinBox* m_contact;
    QLabel* m_baseLbl;
    QDoubleSpinBox* m_base;
    QLabel* m_baseHeightLbl;
    QDoubleSpinBox* m_baseHeight;

    // Hidden trunk fields: they carry the trunk values through the dialog.
    QLabel* m_trunkLbl;
    QDoubleSpinBox* m_trunk;
    QLabel* m_trunkBaseLbl;
    QDoubleSpinBox* m_trunkBase;
    QLabel* m_trunkBaseHeightLbl;
    QDoubleSpinBox* m_trunkBaseHeight;

    // Others page.
    QLabel* m_tipBallLbl;
    QCheckBox* m_tipBall;
    QLabel* m_tipBallSizeLbl;
    QDoubleSpinBox* m_tipBallSize;
    QLabel* m_bottomOnlyLbl;
    QCheckBox* m_bottomOnly;
    QLabel* m_bottomThickLbl;
    QDoubleSpinBox* m_bottomThick;
    QLabel* m_exteriorLbl;
    QCheckBox* m_exterior;

    // Base name -> the next number for an imported profile of that name.
    QMap<QString, int> m_profileNumbers;
    bool m_relayout = true;
    std::function<void()> m_resetPreviewedSupport;

private:
    void translate();
    void setupLayout();
    void connectEvent();
};
