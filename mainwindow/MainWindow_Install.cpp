// Install, upgrade, one-key update and uninstall tasks, and the boot-image update of a sibling tool.
#include "MainWindow.h"
#include "ui_MainWindow.h"

#include "AppGlobals.h"
#include "FirmwareImage.h"
#include "HttpFunctions.h"
#include "MainWindowLog.h"
#include "MessageBoxes.h"
#include "Pellix.h"
#include "ToolModelCheck.h"
#include "corvane_hosts.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QtConcurrent>

namespace {

constexpr int progressColumn = 5;
constexpr uint bootAddress = 0x00420000;
// A refused write is tried again this often while the device finishes what it does (idleWaitAttempts times).
constexpr int idlePollMs = 100;
// How long a tool may stay away after its boot write before the window stops waiting for its return. It
// restarts with the new boot image in a few seconds; scaled with the tool's time-outs.
constexpr int toolReturnLimitMs = 60000;
// The pause between two local files of one chain.
constexpr int localPauseMs = 1000;

// The pool-thread part of a download. It gets everything by value and touches no window state.
QByteArray FirmwareDownloadTask(const QString& address, QObject* progressReceiver, int listedSize)
{
    const ThreadStateRelease release;
    qCDebug(lcMainWindow) << address;
    return downloadImage(address, progressReceiver, listedSize, ImageUse::Application);
}

} // namespace

bool MainWindow::RefuseWhileBusy()
{
    // The question that would follow runs an event loop of its own; opened over a waiting tool command it would
    // hold the command until it is answered.
    if (!ToolWorked())
        return false;
    showInfoBox(this, tr("提示"), tr("有任务正在进行,请稍候再操作."));
    return true;
}

void MainWindow::OnInstallButtonClicked(int mode, QPushButton* button, QTableWidget* table, int row)
{
    if (RefuseWhileBusy() || !button || row < 0)
        return;
    // The row's data are taken now; the question's event loop may refill the table meanwhile.
    const InstallTask task{button->property("FlashAddress").toUInt(), button->property("AppPath").toString(),
                           QPersistentModelIndex(table->model()->index(row, progressColumn)),
                           button->property("Size").toInt()};
    const QPointer<QPushButton> alive(button);
    const QString question = mode == 2 ? tr("将要升级软件,是否继续？") : tr("将要安装软件,是否继续？");
    if (askQuestion(this, tr("提示"), question) != QMessageBox::Yes)
        return;
    if (RefuseWhileBusy() || !alive || !task.progressCell.isValid() || !toolReady)
        return;
    StartInstallChain(task, {}, false);
}

void MainWindow::on_btnOneKeyUpdate_clicked()
{
    if (RefuseWhileBusy())
        return;
    installQueue.clear();
    QList<InstallTask> tasks;
    const QTableWidget* table = ui->tbUpdateList;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem* head = table->item(row, 0);
        if (!head)
            continue;
        tasks.append({head->data(Qt::UserRole + 2).toUInt(), head->data(Qt::UserRole + 3).toString(),
                      QPersistentModelIndex(table->model()->index(row, progressColumn)),
                      head->data(Qt::UserRole + 6).toInt()});
    }
    if (tasks.isEmpty())
        return;
    if (askQuestion(this, tr("提示"), tr("将要升级软件,是否继续？")) != QMessageBox::Yes)
        return;
    if (RefuseWhileBusy() || !toolReady)
        return;
    const InstallTask first = tasks.takeFirst();
    StartInstallChain(first, tasks, true);
}

void MainWindow::StartInstallChain(const InstallTask& first, const QList<InstallTask>& rest, bool oneKey)
{
    ++installChain;
    chainActive = true;
    chainConnection = toolConnection;
    oneKeyChain = oneKey;
    chainItems = 1 + rest.size();
    chainWritten = 0;
    chainFailed = 0;
    keepStatusAtRemoval = false;
    installQueue = rest;
    currentTask = first;
    emit InstallApp(currentTask.appPath, currentTask.flashAddress);
}

void MainWindow::OnInstallApp(QString path, uint flashAddress)
{
    qCDebug(lcMainWindow, "安装线程ID：%p", static_cast<void*>(QThread::currentThread()));
    qCDebug(lcMainWindow) << "安装路径：" << path;
    const quint64 chain = installChain;
    busy = true;
    device->QueryTool();
    if (chain != installChain)
        return;
    // The signal carries the path and the address; the list's size comes with the task.
    const int listedSize = currentTask.size;
    if (configMode == 1)
        WriteTaskImage(chain, flashAddress, readLocalImage(path), listedSize, true);
    else
        StartDownload(chain, path, flashAddress, listedSize);
}

void MainWindow::StartDownload(quint64 chain, const QString& appPath, uint flashAddress, int listedSize)
{
    const QString address = firmwareAddress(appPath, QStringLiteral(CORVANE_FIRMWARE_HOST));
    if (address.isEmpty()) {
        qCDebug(lcMainWindow) << "not a web address:" << appPath;
        WriteTaskImage(chain, flashAddress, {}, listedSize, false);
        return;
    }
    // Said here, not by the download's thread: a thread that starts late would say it after its chain had gone.
    emit device->FeedbackMsg(tr("正在下载固件,请稍候..."), 0);
    auto* watcher = new QFutureWatcher<QByteArray>(this);
    transferWatchers.append(watcher);
    connect(watcher, &QFutureWatcher<QByteArray>::finished, this, [this, watcher, chain, flashAddress, listedSize] {
        OnFirmwareDownloaded(watcher, chain, flashAddress, listedSize);
    });
    watcher->setFuture(QtConcurrent::run(FirmwareDownloadTask, address, static_cast<QObject*>(this), listedSize));
}

void MainWindow::OnFirmwareDownloaded(QFutureWatcher<QByteArray>* watcher, quint64 chain, uint flashAddress,
                                      int listedSize)
{
    transferWatchers.removeOne(watcher);
    watcher->deleteLater();
    // The result of a chain that a device error cancelled is dropped.
    if (chain != installChain)
        return;
    WriteTaskImage(chain, flashAddress, watcher->result(), listedSize, false);
}

void MainWindow::WriteTaskImage(quint64 chain, uint flashAddress, const QByteArray& bytes, int listedSize, bool local)
{
    // The size is that of the file as the list names it: a framed image is checked before it is unpacked.
    const bool sized = hasListedSize(bytes, listedSize);
    if (!sized)
        qCDebug(lcMainWindow) << "not the listed size:" << bytes.size() << "for" << listedSize;
    const QByteArray image = sized ? imageToWrite(bytes) : QByteArray();
    if (image.isEmpty()) {
        ++chainFailed;
        emit device->FeedbackMsg(tr("固件下载失败"), 0);
        ContinueInstallChain(chain, local);
        return;
    }
    WriteWhenIdle(chain, flashAddress, image, local, 0);
}

void MainWindow::WriteWhenIdle(quint64 chain, uint flashAddress, const QByteArray& image, bool local, int attempt)
{
    if (chain != installChain)
        return;
    // The first attempt is always made, so that a refusal is reported; later ones wait for an idle device.
    const Pellix::FlashWrite result =
        (attempt > 0 && device->IsBusy()) ? Pellix::FlashWrite::Refused : device->BurnApp(flashAddress, image);
    if (result == Pellix::FlashWrite::Refused) {
        if (attempt >= idleWaitAttempts) {
            // This image and those still queued are not written: each counts as failed.
            chainFailed += 1 + installQueue.size();
            installQueue.clear();
            EndInstallChain();
            return;
        }
        // Not nested: the command that holds the device can only end once this handler has returned.
        QTimer::singleShot(idlePollMs, this, [this, chain, flashAddress, image, local, attempt] {
            WriteWhenIdle(chain, flashAddress, image, local, attempt + 1);
        });
        return;
    }
    if (result == Pellix::FlashWrite::Written) {
        ++chainWritten;
    } else {
        ++chainFailed;
        keepStatusAtRemoval = !device->IsOpen();
    }
    ContinueInstallChain(chain, local);
}

void MainWindow::ContinueInstallChain(quint64 chain, bool local)
{
    if (chain != installChain)
        return;
    if (installQueue.isEmpty()) {
        EndInstallChain();
        return;
    }
    const auto next = [this, chain] {
        if (chain != installChain)
            return;
        currentTask = installQueue.takeFirst();
        emit InstallApp(currentTask.appPath, currentTask.flashAddress);
    };
    if (local)
        QTimer::singleShot(localPauseMs, this, next);
    else
        next();
}

void MainWindow::EndInstallChain()
{
    chainActive = false;
    busy = false;
    currentTask.progressCell = QPersistentModelIndex();
    ui->progressBar->hide();
    if (oneKeyChain && chainFailed > 0)
        ShowStatusText(QT_TR_NOOP("已更新: %1, 失败: %2"),
                       {QString::number(chainWritten), QString::number(chainFailed)});
    if (toolConnection == chainConnection && CanRefreshToolPages())
        RefreshUpdateList();
    QueueIdleWork();
}

void MainWindow::CancelInstallChain()
{
    // The boot image was checked for the tool that went away; it is never written to another.
    bootOffer = BootOffer();
    if (!chainActive)
        return;
    chainActive = false;
    ++installChain;
    const bool othersCancelled = !installQueue.isEmpty();
    // Of a one-key chain, every item not written is not updated: the one at work, if any (the chain may stand
    // in the pause between two local files), and those still queued.
    const int written = chainWritten;
    const int failed = chainItems - chainWritten;
    installQueue.clear();
    currentTask.progressCell = QPersistentModelIndex();
    busy = false;
    QueueIdleWork();
    // A single install leaves the status bar to its write's own failure text.
    if (!othersCancelled && !oneKeyChain)
        return;
    StatusMessage text;
    if (othersCancelled)
        text = StatusMessage::Translated("MainWindow", QT_TR_NOOP("设备已断开,其余安装已取消"));
    if (oneKeyChain) {
        text = text.Then(StatusMessage::Translated("MainWindow", QT_TR_NOOP("已更新: %1, 失败: %2"),
                                                   {QString::number(written), QString::number(failed)}));
    }
    // After the removal's own clearing of the status bar.
    QTimer::singleShot(0, this, [this, text] { ShowStatus(text); });
}

void MainWindow::OnUninstallButtonClicked(QPushButton* button)
{
    if (RefuseWhileBusy() || !button)
        return;
    const int appId = button->property("AppID").toInt();
    const QPointer<QPushButton> alive(button);
    if (askQuestion(this, tr("提示"), tr("将要卸载软件,是否继续？")) != QMessageBox::Yes)
        return;
    if (RefuseWhileBusy() || !alive || !toolReady)
        return;
    busy = true;
    device->UnistallApp(static_cast<char>(appId));
    busy = false;
    QueueIdleWork();
    RefreshInstalledList();
}

bool MainWindow::UninstallAfterBootUpdate(const QString& serial, int version)
{
    if (serial != serialAtBootUpdate)
        return false;
    if (!mainAppDueForRemoval(bootUpdated, versionAtBootUpdate, version)) {
        // The tool is back and its version has not risen: nothing to remove, and its boot check follows.
        EndAwaitingToolReturn();
        return false;
    }
    busy = true;
    const bool removed = device->UnistallApp(1);
    busy = false;
    // Once: the record is forgotten when the tool has removed the application, and the tool's next connection
    // gets its normal boot check. A removal refused or not answered is tried again at the next connection.
    if (removed) {
        bootUpdated = false;
        serialAtBootUpdate.clear();
        EndAwaitingToolReturn();
    }
    QueueIdleWork();
    if (CanRefreshToolPages())
        RefreshUpdateList();
    return true;
}

void MainWindow::StartLocalBootCheck(const QString& serial, int version, int modelNumber)
{
    StartBootCheck(serial, version, [modelNumber, version] { return localBootImage(modelNumber, version); });
}

void MainWindow::StartServerBootCheck(const QString& serial, int version, int modelNumber)
{
    const QString host = serverHost;
    QObject* receiver = this;
    StartBootCheck(serial, version, [host, modelNumber, version, receiver] {
        return serverBootImage(host, modelNumber, version, receiver);
    });
}

void MainWindow::StartBootCheck(const QString& serial, int version, const std::function<QByteArray()>& task)
{
    BootOffer check;
    check.serial = serial;
    check.version = version;
    check.connection = toolConnection;
    auto* watcher = new QFutureWatcher<QByteArray>(this);
    transferWatchers.append(watcher);
    connect(watcher, &QFutureWatcher<QByteArray>::finished, this,
            [this, watcher, check] { OnBootImageReady(watcher, check); });
    watcher->setFuture(QtConcurrent::run([task] {
        const ThreadStateRelease release;
        return task();
    }));
}

void MainWindow::OnBootImageReady(QFutureWatcher<QByteArray>* watcher, const BootOffer& check)
{
    transferWatchers.removeOne(watcher);
    watcher->deleteLater();
    const QByteArray image = watcher->result();
    if (image.isEmpty() || check.connection != toolConnection)
        return;
    bootOffer = check;
    bootOffer.image = image;
    QueueIdleWork();
}

bool MainWindow::OfferBootImage()
{
    if (bootOffer.image.isEmpty())
        return false;
    if (bootOffer.connection != toolConnection || !toolReady) {
        bootOffer = BootOffer();
        return false;
    }
    BootOffer offer = bootOffer;
    bootOffer = BootOffer();
    if (!offer.accepted) {
        // The question goes with its tool: a pull answers it No.
        const bool accepted = askQuestion(nullptr, QObject::tr("等待"), tr("有可更新的BOOT版本,是否更新?"), device,
                                          SIGNAL(Error())) == QMessageBox::Yes;
        if (!accepted)
            return true;
        offer.accepted = true;
    }
    WriteBootImage(offer);
    return true;
}

void MainWindow::WriteBootImage(BootOffer offer)
{
    if (offer.connection != toolConnection || !toolReady)
        return;
    // A task that started while the question was open goes first; the accepted image follows it.
    if (ToolWorked()) {
        bootOffer = offer;
        QueueIdleWork();
        return;
    }
    bootUpdated = true;
    versionAtBootUpdate = offer.version;
    serialAtBootUpdate = offer.serial;
    StartAwaitingToolReturn();
    busy = true;
    const Pellix::FlashWrite result = device->UpdateBoot(bootAddress, offer.image);
    busy = false;
    if (result == Pellix::FlashWrite::Written) {
        // The tool restarts now; it is waited for until it is back, or this long.
        toolReturnLimit->start(Pellix::ScaledMs(toolReturnLimitMs));
    } else {
        EndAwaitingToolReturn();
    }
    if (result == Pellix::FlashWrite::Refused) {
        bootUpdated = false;
        serialAtBootUpdate.clear();
        bootOffer = offer;
    }
    QueueIdleWork();
}

void MainWindow::StopTransfers()
{
    if (transferWatchers.isEmpty())
        return;
    const bool wasAborted = transfersAborted();
    abortAllTransfers(true);
    for (QFutureWatcher<QByteArray>* watcher : qAsConst(transferWatchers)) {
        watcher->disconnect(this);
        watcher->waitForFinished();
    }
    transferWatchers.clear();
    abortAllTransfers(wasAborted);
}
