// Connecting to and disconnecting from a printer for the windows. For now
// only what the main window uses: the dialog it hands over and the
// disconnection.
#pragma once

#include "back/Singleton.h"

#include <QObject>

class ConnectDlg;

class ConnectMgr : public QObject, public Singleton<ConnectMgr> {
    Q_OBJECT
public:
    void setConnectDlg(ConnectDlg* dlg) { m_connectDlg = dlg; }
    ConnectDlg* connectDlg() const { return m_connectDlg; }
    // Asks the printer thread to disconnect and waits until it is done;
    // true when the request was taken.
    bool doDisconnect();

private:
    friend class Singleton<ConnectMgr>;
    ConnectMgr();
    ~ConnectMgr() override = default;  // never called: lives until the process ends

    ConnectDlg* m_connectDlg = nullptr;  // not owned: the main window's
};
