// The cut driver behind the Cut panel's Start Cut and the 3D view's double
// click: checks that a plane exists and no task runs, hands the cut job to
// the task thread and removes the plane from the view at once.
#pragma once

#include "base/Singleton.h"
#include "back/facade/TaskCut.h"

#include <QObject>

class CutDlgMgr : public QObject, public Singleton<CutDlgMgr> {
    Q_OBJECT
public:
    // The one cut job; the cut uses the plane as it was when it was handed over.
    static TaskCut s_taskCut;

    void setReadyDrawPlane(bool ready) { m_readyDrawPlane = ready; }
    bool isReadyDrawPlane() const { return m_readyDrawPlane; }
    void resetCutPlane();

public slots:
    void processStartCut();

private:
    friend class singleton::Singleton<CutDlgMgr>;
    template <class U>
    friend struct SingletonTestAccess;
    CutDlgMgr() = default;
    ~CutDlgMgr() override = default;

    bool m_readyDrawPlane = false;
};
