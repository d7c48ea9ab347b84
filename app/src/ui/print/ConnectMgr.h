// The program's entry to the printer connection: makes sure a printer is
// connected before printing, ends the connection (asking first when a print
// is being sent) and shows the printer layer's error reports.
#pragma once

#include "base/Singleton.h"

#include <QEventLoop>
#include <QObject>

class ConnectDlg;

class ConnectMgr : public QObject, public Singleton<ConnectMgr> {
    Q_OBJECT
    friend class singleton::Singleton<ConnectMgr>;

public:
    void setConnectDlg(ConnectDlg* dlg) { m_dlg = dlg; }

public slots:
    // True when a printer is connected on return.
    bool doConnect();
    // False when the user kept a running print upload.
    bool doDisconnect();
    void onErrored(const QString& text);

private:
    ConnectMgr();

    ConnectDlg* m_dlg = nullptr;
    QEventLoop m_waitLoop;
};
