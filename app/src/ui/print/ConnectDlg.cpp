/*
 * Lets the user pick a connection mode and a printer or address, then holds the dialog open until
 * ComMgr answers the request. The mode list is rebuilt from the machine type, and the selected
 * mode decides which half of the device row is visible. exec() rescans USB and restores the
 * remembered choices before showing the dialog. onConnect() sends the request and blocks in
 * m_waitLoop, which onConnectDone() ends. The device list and m_devices run in parallel, so both
 * must change together.
 */
#include "ui/print/ConnectDlg.h"

#include "base/ConfigMgr.h"
#include "base/DataMgr.h"
#include "base/TextMgr.h"
#include "back/facade/UiStateMgr.h"
#include "com/ComMgr.h"
#include "ui/widgets/Ip4Edit.h"
#include "ui/widgets/WgtUtils.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <cstring>

namespace {
// These values are the item data of the mode list and are also stored in ConfigMgr::connectMode,
// so renumbering them would change the meaning of a remembered choice. Wi-Fi and Ethernet share
// kModeNetwork.
constexpr int kModeUsb = 0;
constexpr int kModeNetwork = 1;
} // namespace

ConnectDlg::ConnectDlg(QWidget* parent)
    : QDialog(parent, Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_modeLabel(new QLabel),
      m_modeList(new QComboBox),
      m_connect(new QPushButton),
      m_deviceLabel(new QLabel),
      m_deviceList(new QComboBox),
      m_rescan(new QPushButton),
      m_address(new Ip4Edit("0.0.0.0", "0"))
{
    m_deviceList->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_address->hide();
    translate();

    QBoxLayout* inner = WgtUtils::makeFrame(this, QBoxLayout::TopToBottom);
    // The frame must be known before onFontSizeChanged() and onMachineIdChanged() run at the end
    // of the constructor, since both reach it.
    m_frame = inner->parentWidget();
    auto* modeRow = new QHBoxLayout;
    modeRow->addWidget(m_modeLabel);
    modeRow->addWidget(m_modeList);
    modeRow->addWidget(m_connect);
    auto* deviceRow = new QHBoxLayout;
    deviceRow->addWidget(m_deviceLabel);
    deviceRow->addWidget(m_deviceList);
    deviceRow->addWidget(m_rescan);
    deviceRow->addWidget(m_address);
    inner->addLayout(modeRow);
    inner->addLayout(deviceRow);

    connect(m_rescan, &QPushButton::clicked, this, &ConnectDlg::onScanUsb);
    connect(m_modeList, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ConnectDlg::onModeChanged);
    connect(m_connect, &QPushButton::clicked, this, &ConnectDlg::onConnect);
    // Queued, so an answer that arrives while onConnect() is still running is delivered inside its
    // wait loop, after m_waiting is set.
    connect(ComMgr::inst(), &ComMgr::connectDone, this, &ConnectDlg::onConnectDone,
            Qt::QueuedConnection);
    UiStateMgr* ui = UiStateMgr::inst();
    connect(ui, &UiStateMgr::fontSizeChanged, this,
            [this](int size, const int*, QObject*) { onFontSizeChanged(size); });
    connect(ui, &UiStateMgr::machineIdChanged, this,
            [this](int id, QObject*) { onMachineIdChanged(id); });
    onFontSizeChanged(ui->fontSize());
    // The list is still empty here, so currentMode() is -1 and the first mode added counts as a
    // change, which sets up the device row.
    onMachineIdChanged(ui->machineId());
}

void ConnectDlg::translate()
{
    setWindowTitle(TextMgr::text(TxtConnectMachine));
    m_modeLabel->setText(TextMgr::get_append_colon(TxtConnectMode));
    m_connect->setText(TextMgr::text(TxtConnect));
    m_rescan->setText(TextMgr::text(TxtRescan));
    m_deviceLabel->setText(TextMgr::get_append_colon(currentMode() == kModeNetwork
                                                          ? TxtIPAddressPort
                                                          : TxtSelectMachine));
    // "USB" and "Wi-Fi" read the same in each language; the item left over is the Ethernet one.
    for (int i = 0; i < m_modeList->count(); ++i)
        if (m_modeList->itemText(i) != "USB" && m_modeList->itemText(i) != "Wi-Fi")
            m_modeList->setItemText(i, TextMgr::text(TxtEthernet));
}

void ConnectDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        translate();
    QDialog::changeEvent(event);
}

int ConnectDlg::currentMode() const
{
    const QVariant data = m_modeList->currentData();
    return data.isValid() ? data.toInt() : -1;
}

void ConnectDlg::onFontSizeChanged(int size)
{
    // One width per font size 0 to 2; a size outside that range takes 320.
    static const int widths[] = {320, 480, 640};
    m_frame->setMinimumWidth(widths[size >= 0 && size <= 2 ? size : 0]);
}

void ConnectDlg::onMachineIdChanged(int id)
{
    const DatMachine& machine = DataMgr::machine(id);
    const int remembered = currentMode();
    {
        // Without the blocker, clear() and the first addItem() would each run onModeChanged() on a
        // half-built list.
        const QSignalBlocker block(m_modeList);
        m_modeList->clear();
        if (machine.usb)
            m_modeList->addItem("USB", kModeUsb);
        if (machine.wifi)
            m_modeList->addItem("Wi-Fi", kModeNetwork);
        if (machine.ethernet)
            m_modeList->addItem(TextMgr::text(TxtEthernet), kModeNetwork);
        const int found = m_modeList->findData(remembered);
        if (found >= 0)
            m_modeList->setCurrentIndex(found);
    }
    // The signals were blocked, so a real change of mode is passed on by hand. Going from network
    // to a machine with USB alone, findData() gives -1, the USB item stays current and the device
    // row switches over.
    if (currentMode() != remembered)
        onModeChanged();
}

void ConnectDlg::alignAndFit()
{
    WgtUtils::alignWgts(m_modeLabel, m_deviceLabel, nullptr);
    const int buttons = std::max(m_connect->sizeHint().width(), m_rescan->sizeHint().width());
    m_connect->setFixedWidth(buttons);
    m_rescan->setFixedWidth(buttons);
    m_frame->adjustSize();
    adjustSize();
}

void ConnectDlg::onModeChanged()
{
    const bool network = currentMode() == kModeNetwork;
    m_deviceLabel->setText(
        TextMgr::get_append_colon(network ? TxtIPAddressPort : TxtSelectMachine));
    m_deviceList->setVisible(!network);
    m_rescan->setVisible(!network);
    m_address->setVisible(network);
    alignAndFit();
}

void ConnectDlg::onScanUsb()
{
    // Item i must stand for m_devices[i], because onConnect() uses the list index to pick the
    // record. strnlen() bounds the name, which may fill its array without a terminating zero.
    m_deviceList->clear();
    ComMgr::inst()->listDev(m_devices); // a failed scan leaves the records as they were
    for (const com::usb_dev& d : m_devices)
        m_deviceList->addItem(QString::fromUtf8(d.product, int(strnlen(d.product, sizeof d.product))));
    alignAndFit();
}

int ConnectDlg::exec()
{
    onScanUsb();
    ConfigMgr* cfg = ConfigMgr::inst();
    // A remembered mode or printer that is not in its list gives -1 and leaves the current item as
    // it is. The scan has to come first, or there would be no names to search.
    const int mode = m_modeList->findData(cfg->connectMode);
    if (mode >= 0)
        m_modeList->setCurrentIndex(mode);
    const int device = m_deviceList->findText(cfg->connectUsb);
    if (device >= 0)
        m_deviceList->setCurrentIndex(device);
    m_address->setText(cfg->connectIpPort);
    alignAndFit();
    return QDialog::exec();
}

void ConnectDlg::onConnect()
{
    ConfigMgr* cfg = ConfigMgr::inst();
    ComMgr* com = ComMgr::inst();
    bool taken = false;
    if (currentMode() == kModeNetwork) {
        // toUShort() gives 0 for text that is not a port number, such as an empty field or 70000.
        taken = com->connect(m_address->ip(), m_address->port().toUShort(nullptr, 10));
        // The choice is remembered whether or not ComMgr took the request, so a failed attempt is
        // offered again next time.
        cfg->connectMode = kModeNetwork;
        cfg->connectIpPort = m_address->text();
        ConfigMgr::syncHistory();
    } else {
        const int index = m_deviceList->currentIndex();
        if (index < 0 || size_t(index) >= m_devices.size()) {
            QMessageBox::warning(this, TextMgr::text(TxtWarning),
                                 TextMgr::text(TxtNoMachineAvailable));
            return;
        }
        taken = com->connect(m_devices[size_t(index)]);
        cfg->connectMode = kModeUsb;
        cfg->connectUsb = m_deviceList->currentText();
        ConfigMgr::syncHistory();
    }
    if (!taken)
        return;
    m_waiting = true;
    // User input is held back during the wait, so the dialog can't be closed or a second request
    // started, while queued signals still arrive.
    m_waitLoop.exec(QEventLoop::ExcludeUserInputEvents);
    m_waiting = false;
}

void ConnectDlg::onConnectDone(bool ok)
{
    // Only the attempt this dialog waits for is answered here: an attempt
    // started elsewhere must not close or warn from a hidden dialog.
    if (!m_waiting)
        return;
    // accept() closes the dialog after success; after a failure it stays open for another try. In
    // both cases the loop must be ended, or onConnect() would never return.
    if (ok)
        accept();
    else
        QMessageBox::warning(this, TextMgr::text(TxtError10), TextMgr::text(TxtConnectFailed));
    m_waitLoop.exit(0);
}
