// The modal "Connect Machine" dialog: the connection modes of the current
// machine type, the USB printers found or an IPv4 address and port, and the
// wait for the printer thread's answer to a connection request.
#pragma once

#include "com/UsbDevices.h"

#include <QDialog>
#include <QEventLoop>

#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class Ip4Edit;

class ConnectDlg : public QDialog {
    Q_OBJECT
public:
    explicit ConnectDlg(QWidget* parent);

    QComboBox* modeList() const { return m_modeList; }
    QComboBox* deviceList() const { return m_deviceList; }
    Ip4Edit* addressEdit() const { return m_address; }
    QPushButton* connectButton() const { return m_connect; }
    QLabel* deviceLabel() const { return m_deviceLabel; }
    QWidget* frame() const { return m_frame; }

public slots:
    int exec() override;
    void onConnect();
    void onConnectDone(bool ok);
    void onFontSizeChanged(int size);
    void onMachineIdChanged(int id);
    void onModeChanged();
    void onScanUsb();

protected:
    void changeEvent(QEvent* event) override;

private:
    void translate();
    int currentMode() const;
    void alignAndFit();

    QLabel* m_modeLabel;
    QComboBox* m_modeList;
    QPushButton* m_connect;
    QLabel* m_deviceLabel;
    QComboBox* m_deviceList;
    QPushButton* m_rescan;
    std::vector<com::usb_dev> m_devices;
    Ip4Edit* m_address;
    QEventLoop m_waitLoop;
    QWidget* m_frame = nullptr;
    bool m_waiting = false;
};
