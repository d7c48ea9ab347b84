// The user-interface state several windows share: the UI mode, the modes of
// the editing tools, the current machine, the font size class, the cut-keep
// flag and the slice height. Every setter is a no-op for an unchanged value;
// otherwise it makes the scene follow, stores the value and emits its signal
// last, passing on the object that asked so that a window can ignore its own
// changes. GUI thread only; no lock.
#pragma once

#include "base/DataRecords.h"
#include "base/Singleton.h"
#include "back/facade/TaskPrepareSupport.h"

#include <QObject>

enum FontSize : int { FontSizeSmall = 0, FontSizeMedium = 1, FontSizeLarge = 2 };

enum UiMode : int {
    UiModeModel = 0,         // model editing
    UiModeSlicePreview = 1,  // slice-result preview
    UiModePrintPreview = 2,  // printer-file preview
    UiModeSupport = 3,       // support editing
    UiModeHole = 4,          // hole editing
    UiModeBracket = 5,       // multi-stack brackets
};

enum ModelEditMode : int {
    ModelEditMove = 0,
    ModelEditRotate = 1,
    ModelEditScale = 2,
    ModelEditCut = 3,
    ModelEditNone = 4,
    ModelEditView = 5,
};

// 1 lays a picked face on the platform.
enum ModelRotateMode : int { ModelRotateFree = 0, ModelRotateLayFace = 1 };
// 1 while each model is rotated by itself.
enum ModelRotateSelMode : int { ModelRotateAll = 0, ModelRotateEach = 1 };
using ModelCutDir = int;
enum SupportEditMode : int { SupportEditAdd = 0, SupportEditDelete = 1, SupportEditEdit = 2, SupportEditSelect = 3 };
enum MakeHoleMode : int { MakeHoleAdd = 0, MakeHoleRemove = 1 };
enum BracketEditMode : int { BracketEditAdd = 1, BracketEditRemove = 2 };

class UiStateMgr : public QObject, public Singleton<UiStateMgr> {
    Q_OBJECT
public:
    bool cutKeepPartsPos() const { return m_cutKeepPartsPos; }
    const int* fontPixels() const { return m_fontPixels; }
    FontSize fontSize() const { return m_fontSize; }
    DMachineId machineId() const { return m_machineId; }
    ModelEditMode modelEditMode() const { return m_modelEditMode; }
    ModelRotateMode modelRotateMode() const { return m_modelRotateMode; }
    ModelRotateSelMode modelRotateSelMode() const { return m_modelRotateSelMode; }
    ModelCutDir modelCutDir() const { return m_modelCutDir; }
    SupportEditMode supportEditMode() const { return m_supportEditMode; }
    MakeHoleMode makeHoleMode() const { return m_makeHoleMode; }
    BracketEditMode bracketEditMode() const { return m_bracketEditMode; }
    UiMode uiMode() const { return m_uiMode; }
    const DatMachine* machine() const { return m_machine; }
    float sliceHeight() const { return m_sliceHeight; }

    void setCutKeepPartsPos(bool keep, QObject* source);
    void setFontSize(FontSize size, QObject* source);
    // Throws std::runtime_error "invalid machine id" (from the machine table)
    // before anything changes.
    void setMachineId(DMachineId id, QObject* source);
    void setModelEditMode(ModelEditMode mode, QObject* source);
    void setModelRotateMode(ModelRotateMode mode, QObject* source);
    void setModelRotateSelMode(ModelRotateSelMode mode, QObject* source);
    void setModelCutDir(ModelCutDir dir, QObject* source);
    void setSupportEditMode(SupportEditMode mode, QObject* source);
    void setMakeHoleMode(MakeHoleMode mode, QObject* source);
    void setBracketEditMode(BracketEditMode mode, QObject* source);
    void setUiMode(UiMode mode, QObject* source);
    void setSliceHeight(float height);

    // The scene's highlight type for that combination of modes.
    void resetHighlightType(UiMode uiMode, SupportEditMode supportMode);
    // Writes the five pixel sizes of the size class into pixels.
    static void initFontSize(FontSize size, int* pixels);

signals:
    void cutKeepPartsPosChanged(bool keepPos, QObject* source);
    void fontSizeChanged(int size, const int* pixels, QObject* source);
    void machineIdChanged(int id, QObject* source);
    void modelEditModeChanged(int mode, QObject* source);
    void modelRotateModeChanged(int mode, QObject* source);
    void modelRotateSelModeChanged(int mode, QObject* source);
    void modelCutModeChanged(int mode, QObject* source);
    void supportEditModeChanged(int mode, QObject* source);
    void makeHoleModeChanged(int mode, QObject* source);
    void bracketEditModeChanged(int mode, QObject* source);
    void uiModeChanged(int mode, int lastMode, QObject* source);
    void sliceHeightChanged(float height);

private:
    friend class singleton::Singleton<UiStateMgr>;
    template <class U>
    friend struct SingletonTestAccess;
    UiStateMgr();
    ~UiStateMgr() override = default;  // never called: lives until the process ends

    // Hands the support preparation the solution in force; refused silently
    // while another job runs.
    void startPrepareSupport();

    bool m_cutKeepPartsPos = false;
    int m_fontPixels[5] = {};
    FontSize m_fontSize = FontSizeSmall;
    DMachineId m_machineId = DMachineTarsel;
    ModelEditMode m_modelEditMode = ModelEditView;
    ModelRotateMode m_modelRotateMode = ModelRotateFree;
    ModelRotateSelMode m_modelRotateSelMode = ModelRotateAll;
    ModelCutDir m_modelCutDir = 0;
    SupportEditMode m_supportEditMode = SupportEditAdd;
    MakeHoleMode m_makeHoleMode = MakeHoleAdd;
    BracketEditMode m_bracketEditMode = BracketEditAdd;
    UiMode m_uiMode = UiModeModel;
    const DatMachine* m_machine = nullptr;  // not owned: the machine table's record
    TaskPrepareSupport m_prepareTask;        // lives on the task thread
    float m_sliceHeight = 0.0f;
};
