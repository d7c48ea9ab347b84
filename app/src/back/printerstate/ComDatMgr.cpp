/*
 * Mirrors the printer's reports for the windows: each slot stores the record that ComMgr delivered
 * and then emits its own signal without arguments, so listeners read the new values from the
 * public fields. The info and status slots also act on what they receive.
 */
#include "back/printerstate/ComDatMgr.h"

#include "back/facade/UiStateMgr.h"

#include "com/ComCmd.h"
#include "com/ComMgr.h"

namespace {
const int kStateBusy = 1;
const int kStateHoming = 3;
const int kPriorityUser = 3;
} // namespace

ComDatMgr::ComDatMgr() : QObject(nullptr)
{
    info.machineId = 0;
    status.state = kStateBusy;
    ComMgr* mgr = ComMgr::inst();
    // ComMgr emits on the printer thread: these run queued on this thread.
    connect(mgr, &ComMgr::extruderDistUpdated, this, &ComDatMgr::onExtruderDistUpdated);
    connect(mgr, &ComMgr::infoUpdated, this, &ComDatMgr::onInfoUpdated);
    connect(mgr, &ComMgr::posUpdated, this, &ComDatMgr::onPosUpdated);
    connect(mgr, &ComMgr::printInfoUpdated, this, &ComDatMgr::onPrintInfoUpdated);
    connect(mgr, &ComMgr::statusUpdated, this, &ComDatMgr::onStatusUpdated);
    connect(mgr, &ComMgr::tempUpdated, this, &ComDatMgr::onTempUpdated);
}

void ComDatMgr::onExtruderDistUpdated(ComExtruderDist record)
{
    extruderDist = record;
    emit extruderDistUpdated();
}

void ComDatMgr::onInfoUpdated(ComInfo record)
{
    info = record;
    // The machine is switched after the record is stored and before the signal, so listeners to
    // infoUpdated find both already current.
    UiStateMgr::inst()->setMachineId(static_cast<DMachineId>(record.machineId), this);
    emit infoUpdated();
}

void ComDatMgr::onPosUpdated(ComPos record)
{
    pos = record;
    emit posUpdated();
}

void ComDatMgr::onPrintInfoUpdated(ComPrintInfo record)
{
    printInfo = record;
    emit printInfoUpdated();
}

void ComDatMgr::onStatusUpdated(ComStatus record)
{
    // Homing has just ended: the position display needs the new position.
    if (record.state != kStateHoming && status.state == kStateHoming)
        ComMgr::inst()->putCmd(new ComGetPos(), kPriorityUser, false);
    // Replaced only after the comparison above, which needs the previous state: 3 followed by 1
    // asks for the position, 3 followed by 3 does not.
    status = record;
    emit statusUpdated();
}

void ComDatMgr::onTempUpdated(ComTemp record)
{
    temp = record;
    emit tempUpdated();
}
