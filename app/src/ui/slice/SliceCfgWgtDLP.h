// The slice settings form of the slicing dialog: what happens after slicing,
// the material profile and layer height, and the exposure, raft, size,
// infill and support-gap values of the chosen preset. It keeps the material
// list of the current machine (built-in materials and the user's profiles),
// stores the dialog state per machine and fills the application's slice
// settings record, from which the slicing driver builds the engine's request.
#pragma once

#include "base/DataRecords.h"

#include <QMap>
#include <QString>
#include <QVector>
#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QTabWidget;

class SliceCfgWgtDLP : public QWidget {
    Q_OBJECT
public:
    // What the form needs of the printer connection and the UI state; the
    // owner sets them. Unset: no printer is connected and none can be, the
    // slice height is not published.
    struct Links {
        std::function<bool()> isConnected;         // a printer is connected now
        std::function<bool()> doConnect;           // connect (with the dialog); true when connected
        std::function<void(float)> setSliceHeight; // the layer height of the current settings
    };

    explicit SliceCfgWgtDLP(QWidget* parent = nullptr);
    ~SliceCfgWgtDLP() override;

    void setLinks(const Links& links);

    void loadConfig(bool& changed);
    void reLoadConfig(bool& changed);
    void saveConfig();
    void getAction(bool& preview, bool& print);
    double layerHeight() const;
    void getPref(SlicePrefDLP& pref) const;
    // The selected material's name as stored (the list marks user profiles).
    QString materialName() const;
    void loadPref(const SlicePrefDLP& pref);
    void resetMaterialCmb(int materialId, const QString& name);
    void rebuildMaterialMap();
    void getNewSln(DatDLPSln& sln);
    // Aligns the labels and fits the widget (hides QWidget::adjustSize).
    void adjustSize();
    // The exported slicing profile, an INI file of the form's values.
    // Export: false when the file could not be written. Import: false when
    // the file names no machine or another one (the form is then unchanged),
    // or when the new profile could not be stored.
    bool exportConfig(const QString& file);
    bool importConfig(const QString& file);
    static constexpr qint64 kMaxExchangeBytes = 65536;

    // The name counters of rebuildMaterialMap: base name -> next free number.
    const QMap<QString, int>& nameCounters() const { return m_nameCounters; }

signals:
    void configChanged();
    void moreToggled();
    void setNeedResize();

public slots:
    void onFontSizeChanged(int fontSize);
    void onLoadDefault();
    void onPrintChanged();
    void onMachineIdChanged();
    void onMaterialChanged();
    void onHeightChanged();
    void onSaveAsNewMat();
    void onShowMore(bool show);
    void onRemoveMat();
    void onRaftModeChanged();
    void onRaftShapeChanged();

protected:
    void changeEvent(QEvent* event) override;

    // Seams for the message boxes and the name dialog (tests replace them).
    virtual void warn(const QString& text);
    virtual bool ask(const QString& text);
    // The Save As New name dialog; false when cancelled.
    virtual bool askName(QString& name);

    int machineId() const;
    // The selected material entry's id (-1 a user profile).
    int materialId() const;
    bool isUserProfile() const { return materialId() == -1; }
    // The presets of the selected material as the form shows them.
    QVector<SlicePrefDLP> currentPresets() const;

    // Row 1 to 7.
    QLabel* m_iWantLbl;
    QCheckBox* m_previewChk;
    QCheckBox* m_printChk;
    QLabel* m_materialLbl;
    QComboBox* m_materialCmb;
    QLabel* m_operationLbl;
    QPushButton* m_saveAsNewBtn;
    QPushButton* m_removeBtn;
    QLabel* m_heightLbl;
    QComboBox* m_heightCmb;
    QDoubleSpinBox* m_customHeightSpin;
    QPushButton* m_moreBtn;
    QTabWidget* m_tabs;
    QPushButton* m_defaultBtn;

    // Exposure Time page.
    QWidget* m_exposurePage;
    QLabel* m_baseTimeLbl;
    QDoubleSpinBox* m_baseTimeSpin;
    QLabel* m_attachTimeLbl;
    QDoubleSpinBox* m_attachTimeSpin;
    QLabel* m_gradualLbl;
    QDoubleSpinBox* m_gradualSpin;
    QLabel* m_lightLbl;
    QDoubleSpinBox* m_lightSpin;
    // Raft page.
    QWidget* m_raftPage;
    QLabel* m_raftModeLbl;
    QComboBox* m_raftModeCmb;
    QLabel* m_raftShapeLbl;
    QComboBox* m_raftShapeCmb;
    QLabel* m_raftThickLbl;
    QDoubleSpinBox* m_raftThickSpin;
    QLabel* m_raftMarginLbl;
    QDoubleSpinBox* m_raftMarginSpin;
    // Size Adjust page.
    QWidget* m_sizePage;
    QLabel* m_xAdjustLbl;
    QDoubleSpinBox* m_xAdjustSpin;
    QLabel* m_yAdjustLbl;
    QDoubleSpinBox* m_yAdjustSpin;
    QLabel* m_compensationLbl;
    QDoubleSpinBox* m_compensationSpin;
    // Infill page.
    QWidget* m_infillPage;
    QLabel* m_densityLbl;
    QDoubleSpinBox* m_densitySpin;
    QLabel* m_shellLbl;
    QDoubleSpinBox* m_shellSpin;
    QLabel* m_fillThickLbl;
    QDoubleSpinBox* m_fillThickSpin;
    QLabel* m_hollowLbl;
    QComboBox* m_hollowCmb;
    // Others page.
    QWidget* m_othersPage;
    QLabel* m_engraveLbl;
    QComboBox* m_engraveCmb;
    QLabel* m_supportSpaceLbl;
    QDoubleSpinBox* m_supportSpaceSpin;

private:
    void buildFields();
    void translate();
    void setupLayout();
    void connectEvent();
    void updateLightRow();
    // Rebuilds the layer-height list from the presets (signals blocked) and
    // selects the entry of `height`, else the first.
    void fillHeights(const QVector<SlicePrefDLP>& presets, float height, bool keep);
    // The preset at a layer-height index of the selected material.
    SlicePrefDLP presetAt(int index) const;
    void selectHeightIndex(int index);
    QVector<QLabel*> pageLabels() const;
    // The import's name for a new profile: numbered after the first entry of
    // the same name, and never the name of an entry already listed.
    QString importName(const QString& name);

    Links m_links;
    bool m_firstLoad = false;
    QMap<QString, int> m_nameCounters;
};
