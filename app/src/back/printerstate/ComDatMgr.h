// The last printer state of each kind, kept on the GUI thread for the
// windows. Follows the connected printer's machine and asks for the position
// once when homing ends.
#pragma once

#include "base/Singleton.h"

#include "com/ComRet.h"

#include <QObject>

class ComDatMgr : public QObject, public Singleton<ComDatMgr> {
    Q_OBJECT
public:
    // Read directly, on the GUI thread. Every record starts value-initialised
    // (numbers 0, texts empty) and the status as busy, so a print start never
    // sees an undefined state before the first status arrives. The records
    // keep their last values after a disconnect.
    ComExtruderDist extruderDist;
    ComInfo info;
    ComPos pos;
    ComPrintInfo printInfo;
    ComStatus status;
    ComTemp temp;

public slots:
    void onExtruderDistUpdated(ComExtruderDist record);
    void onInfoUpdated(ComInfo record);
    void onPosUpdated(ComPos record);
    void onPrintInfoUpdated(ComPrintInfo record);
    void onStatusUpdated(ComStatus record);
    void onTempUpdated(ComTemp record);

signals:
    void extruderDistUpdated();
    void infoUpdated();
    void posUpdated();
    void printInfoUpdated();
    void statusUpdated();
    void tempUpdated();

private:
    friend class singleton::Singleton<ComDatMgr>;
    template <class U>
    friend struct SingletonTestAccess;
    ComDatMgr();
    ~ComDatMgr() override = default;  // never called: lives until the process ends
};
