// The tool's device object, its signals, and the arrival and removal of its USB interface.
#include "MainWindow.h"
#include "ui_MainWindow.h"

#include "MainWindowLog.h"
#include "Pellix.h"

#include <QStatusBar>

void MainWindow::StartDeviceNotifications()
{
    // Device-change broadcasts go through deviceChanges. The source's signal only posts them, and
    // this handler then calls OnDeviceChange with each posted event. If startDeviceNotifications
    // gives no source, the handler is set but nothing is ever posted.
    deviceChanges.SetHandler(
        [this](uint event, const DeviceBroadcast& broadcast) { OnDeviceChange(event, &broadcast); });
    deviceChangeSource = startDeviceNotifications().release();
    if (!deviceChangeSource)
        return;
    // release() gave up the owning pointer, so parenting to the window is what deletes the source
    // with it.
    deviceChangeSource->setParent(this);
    connect(deviceChangeSource, &DeviceChangeSource::DeviceChange, this,
            [this](uint event, const DeviceBroadcast& broadcast) { deviceChanges.Post(event, broadcast); });
}

void MainWindow::ConnectDevice()
{
    device = new Pellix;
    connect(device, &Pellix::WriteFinish, this, &MainWindow::OnWriteFinish);
    // A device error drops the queued writes and clears busy so idle work can run again.
    // OnDeviceError and CancelInstallChain, connected to the same signal below, run after this
    // lambda.
    connect(device, &Pellix::Error, this, [this] {
        pendingWrites.clear();
        busy = false;
        QueueIdleWork();
    });
    connect(device, &Pellix::Idle, this, &MainWindow::QueueIdleWork);
    connect(device, &Pellix::Connected, this, &MainWindow::OnDeviceConnected);
    connect(this, &MainWindow::ShowMessage, this, [this](const QString& sMsg) { ui->statusBar->showMessage(sMsg, 0); });
    connect(device, &Pellix::ShowType, this, &MainWindow::OnShowType);
    connect(device, &Pellix::Progress, this, &MainWindow::OnDeviceProgress);
    connect(device, &Pellix::FeedbackMsg, this,
            [this](const QString& sMsg, int) { ui->statusBar->showMessage(sMsg, 0); });
    // Whatever reaches the status bar is kept as its source where it is a known text, and as it came otherwise.
    connect(ui->statusBar, &QStatusBar::messageChanged, this, [this](const QString& text) {
        // Only a text that differs from the held statusMessage replaces it, so a message set
        // through ShowStatus keeps the form it was set with.
        if (text != statusMessage.Text())
            statusMessage = StatusMessage::Recognised(text, FeedbackSources());
        // Any non-empty text ends a connection-state report that ReportConnectionState left
        // pending.
        if (!text.isEmpty())
            connectionStatePending = false;
    });
    // SendPackSuccess would step a transfer bar; the window has none.
    connect(device, &Pellix::Error, this, &MainWindow::OnDeviceError);
    connect(device, &Pellix::Error, this, &MainWindow::CancelInstallChain);
    connect(device, &Pellix::ShowPrint, this, [this](const QString& sText) { ui->edtPrint->appendPlainText(sText); });
    connect(this, &MainWindow::InstallApp, this, &MainWindow::OnInstallApp);
    connect(this, &MainWindow::ShowLogin, this, &MainWindow::OnShowLogin);
}

bool MainWindow::OnDeviceChange(uint wParam, const DeviceBroadcast* broadcast)
{
    // Other events return false. Arrival and complete removal return true even when the broadcast
    // is null, not an interface, or names another device; those are then ignored.
    if (wParam != DeviceArrival && wParam != DeviceRemoveComplete)
        return false;
    if (!broadcast || broadcast->deviceType != DeviceTypeInterface)
        return true;
    static const QString toolPrefix = QStringLiteral("\\\\?\\USB#Vid_03EB&Pid_6124");
    // The prefix is compared ignoring case. left() on a shorter name gives the whole name, which
    // then differs.
    if (broadcast->name.left(toolPrefix.size()).compare(toolPrefix, Qt::CaseInsensitive) != 0)
        return true;

    if (wParam == DeviceArrival) {
        qCDebug(lcMainWindow) << "Insert Usb";
        qCDebug(lcMainWindow) << "DBT_DEVTYP_DEVICEINTERFACE:%1";
        printPageActive = ui->stackedWidget->currentWidget() == ui->pagePrint;
        // With the print page shown, arrival runs on_btnPrintScan_clicked by name instead of
        // opening the device here.
        if (printPageActive) {
            QMetaObject::invokeMethod(this, "on_btnPrintScan_clicked");
            qCDebug(lcMainWindow) << "Insert Dev";
        } else {
            device->OpenDevice();
        }
    } else {
        qCDebug(lcMainWindow) << "Remove Usb";
        qCDebug(lcMainWindow) << "DBT_DEVICEREMOVECOMPLETE:%1";
        printPageActive = false;
        device->CloseDevice();
        typeText.clear();
        // A write that the tool's going ended keeps its failure text in view.
        if (!keepStatusAtRemoval)
            ui->statusBar->clearMessage();
        // The flag covers a single removal and is reset whether or not it kept the message.
        keepStatusAtRemoval = false;
        ui->wgOptions->hide();
    }
    return true;
}
