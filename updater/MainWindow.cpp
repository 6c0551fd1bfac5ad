/*
 * Drives the update from the window. The constructor builds the frameless form and calls
 * on_btnStart_clicked(). That method takes a lock file for the program folder, then starts a
 * WorkThread whose signals arrive in the slots below. The slots update the heading, status line,
 * gauge and speed, and each outcome ends in finish(), which leaves the event loop. The closed flag
 * keeps outcomes that arrive after the window has closed from showing dialogs or restarting
 * anything. The updating flag decides whether closing must first ask.
 */
#include "MainWindow.h"
#include "ui_MainWindow.h"

#include "ExecutableName.h"
#include "FormatBytes.h"
#include "RunLog.h"
#include "UPDATE.h"
#include "UpdateBoxes.h"
#include "UpdaterGlobals.h"
#include "UpdaterLogging.h"
#include "WorkThread.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QLockFile>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProcess>
#include <QThread>

namespace Updater {

namespace {
// Counts the CheckNext signals of the process.
int checkedCount = 0;

// Translated in the "QObject" context, so every dialog title shares one translation.
QString promptTitle()
{
    return QCoreApplication::translate("QObject", "提示");
}
} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
{
    runLog = new RunLog;
    ui->setupUi(this);

    // The frameless flag removes the system title bar; the form supplies its own close and
    // minimise buttons.
    setWindowFlags((Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) &
                   ~Qt::WindowMaximizeButtonHint);
    setFixedSize(size());
    setAttribute(Qt::WA_TranslucentBackground);

    ui->waterProgress->setValue(0);
    // The window filters its own events; eventFilter() moves only widgets whose "CanMove" property
    // is true, so this property makes the window draggable.
    installEventFilter(this);
    setProperty("CanMove", true);

    // When the icon font cannot be loaded, the buttons keep their default font but still get the
    // icon's character codes below.
    const int fontId = QFontDatabase::addApplicationFont(QStringLiteral(":/font/fontawesome-webfont.ttf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(fontId);
    if (!families.isEmpty()) {
        QFont iconFont(families.first());
        iconFont.setPointSize(10);
        ui->btnClose->setFont(iconFont);
        ui->btnMin->setFont(iconFont);
    }
    ui->btnClose->setText(QChar(0xf00d));
    ui->btnMin->setText(QChar(0xf068));

    setWindowTitle(UPDATE::tr("更新助手"));
    setHeading(UPDATE::tr("正在获取文件信息"));
    ui->label_5->setText(UPDATE::tr("正在连接服务器..."));
    ui->label_2->setText(UPDATE::tr("更新过程中请暂时不要使用%1软件并保持网络畅通").arg(productName));

    ui->waterProgress->start();
    // Hidden until onBeginDownload() shows it.
    ui->labelSpeed->hide();

    initialiseCurl();
    on_btnStart_clicked();
}

MainWindow::~MainWindow()
{
    // Stopping is requested before wait(), so that wait() does not block for the whole transfer.
    if (worker) {
        // Closing ends the update: the transfer in progress is aborted rather than waited for.
        worker->requestStop();
        worker->quit();
        worker->wait();
        delete worker;
    }
    delete runLog;
    runLog = nullptr;
    delete ui;
}

void MainWindow::on_btnStart_clicked()
{
    // A second call while a worker or a lock exists does nothing.
    if (worker || lock)
        return;
    // One updater at a time per program folder. The lock of an updater that was killed is taken over, since
    // the process that held it is gone.
    lock = std::make_unique<QLockFile>(lockFileName(programFolder()));
    lock->setStaleLockTime(0);
    // Only a lock held by a live process stops here; with any other lock error the update goes
    // ahead.
    if (!lock->tryLock(0) && lock->error() == QLockFile::LockFailedError) {
        // Queued so that it runs once the event loop is running; finish() calls exit(), which does
        // nothing before the loop has started.
        QMetaObject::invokeMethod(this, &MainWindow::onAlreadyRunning, Qt::QueuedConnection);
        return;
    }

    worker = new WorkThread(this);
    connect(worker, &WorkThread::AlreadyLast, this, &MainWindow::onAlreadyLast);
    connect(worker, &WorkThread::DownFileFinish, this, &MainWindow::onDownFileFinish);
    connect(worker, &WorkThread::DownloadComplete, this, &MainWindow::onDownloadComplete);
    connect(worker, &WorkThread::ConnectSuccess, this, &MainWindow::onConnectSuccess);
    connect(worker, &WorkThread::ConnectFailed, this, &MainWindow::onConnectFailed);
    connect(worker, &WorkThread::CurrDownLoad, this, &MainWindow::CurrDownLoad);
    connect(worker, &WorkThread::BeginDownload, this, &MainWindow::onBeginDownload);
    connect(worker, &WorkThread::speed, this, &MainWindow::speed);
    connect(worker, &WorkThread::SendDataErr, this, &MainWindow::SendDataErr);
    connect(worker, &WorkThread::CheckNext, this, &MainWindow::CheckNext);
    connect(worker, &WorkThread::SetMaxValue, this, &MainWindow::SetMaxValue);
    connect(worker, &WorkThread::SetNeedDownSize, this, &MainWindow::SetNeedDownSize);
    connect(worker, &WorkThread::SetNeedDownCount, this, &MainWindow::SetNeedDownCount);
    connect(worker, &WorkThread::RecvNotice, this, &MainWindow::OnRecvNotice);
    connect(worker, &WorkThread::DownNext, this, &MainWindow::OnDownNext);
    connect(worker, &WorkThread::BeginCheckFile, this, &MainWindow::OnBeginCheckFile);
    connect(worker, &WorkThread::ManifestRefused, this, &MainWindow::onManifestRefused);
    worker->start(QThread::InheritPriority);
}

void MainWindow::on_btnCancel_clicked()
{
    close();
}

// For a sizeHint of 500, the width is 500 and the left edge is 6 + (-79)/2 = -33, raised to 0. For
// a sizeHint of 300, the box keeps 421 at left 6.
void MainWindow::setHeading(const QString& text)
{
    constexpr int formLeft = 6;
    constexpr int formWidth = 421;
    ui->label_6->setText(text);
    const int width = qMax(formWidth, ui->label_6->sizeHint().width());
    const int left = qMax(0, formLeft + (formWidth - width) / 2);
    ui->label_6->setGeometry(left, ui->label_6->y(), width, ui->label_6->height());
}

void MainWindow::finish(int code)
{
    // Clearing the flag first lets the window close without the question in closeEvent().
    updating = false;
    QCoreApplication::exit(code);
}

void MainWindow::onAlreadyLast()
{
    if (closed)
        return;
    updating = false;
    ui->waterProgress->setValue(100);
    showInformation(this, promptTitle(), UPDATE::tr("已是最新版本，没有可更新文件"));
    finish(0);
}

void MainWindow::onDownFileFinish(int, int, QString)
{
    qCDebug(lcUpdater) << "onDownFileFinish() : " << QThread::currentThreadId();
}

void MainWindow::onDownloadComplete()
{
    if (closed)
        return;
    updating = false;
    // Without a worker, the count is taken as 0.
    const int failed = worker ? worker->failCount() : 0;
    if (failed > 0) {
        const QString count = UPDATE::tr("%1个文件更新失败").arg(failed);
        writeRunLog(count);
        ui->label_5->setText(count);
        showInformation(this, promptTitle(), UPDATE::tr("更新完成，但部份文件更新失败，请稍候再次更新！"));
    } else {
        showInformation(this, promptTitle(), UPDATE::tr("更新完成，程序即将重新启动"));
    }
    // Started by its absolute path in the program folder, as a process of its own; a missing program is not
    // reported.
    const QString folder = worker ? worker->programDir() : programFolder();
    // The main program is started whether or not some files failed.
    QProcess::startDetached(executablePath(folder, productName), QStringList(), folder);
    finish(0);
}

void MainWindow::onConnectSuccess()
{
    updating = true;
    qCDebug(lcUpdater) << "连接成功";
}

void MainWindow::onConnectFailed()
{
    if (closed)
        return;
    ui->label_5->setText(UPDATE::tr("服务器连接失败"));
    showInformation(this, promptTitle(), UPDATE::tr("服务器连接失败，请检查网络！"));
    finish(0);
}

void MainWindow::CurrDownLoad(QString) {}

void MainWindow::onBeginDownload(int)
{
    ui->labelSpeed->show();
    setHeading(UPDATE::tr("正在更新"));
    ui->label_5->setText(UPDATE::tr("正在更新，请稍候......"));
}

void MainWindow::speed(double bytes)
{
    // Negative rates show as 0; 1536 bytes shows as "2 KB /" followed by the translated unit.
    ui->labelSpeed->setText(
        QStringLiteral("%1 /%2").arg(formatBytes(static_cast<quint64>(qMax(0.0, bytes))), UPDATE::tr("秒")));
}

void MainWindow::SendDataErr()
{
    if (closed)
        return;
    updating = false;
    showInformation(this, promptTitle(), UPDATE::tr("通信发生错误"));
    finish(0);
}

void MainWindow::CheckNext()
{
    ++checkedCount;
    // Unsigned arithmetic: 3 of 8 files gives 300 / 8 = 37 percent. The count is never reset, so
    // it covers every check of the process.
    if (maxValue > 0)
        ui->waterProgress->setValue(
            static_cast<int>(static_cast<uint>(checkedCount) * 100u / static_cast<uint>(maxValue)));
}

void MainWindow::SetMaxValue(int nValue)
{
    maxValue = nValue;
}

void MainWindow::SetNeedDownSize(qulonglong nSize)
{
    needDownSize = nSize;
}

void MainWindow::SetNeedDownCount(uint) {}

void MainWindow::OnRecvNotice(int nBytes)
{
    // Without a known total there is nothing to divide by; the gauge is then left to CheckNext().
    if (needDownSize == 0)
        return;
    receivedBytes += nBytes;
    // The sizes come from the manifest and may be low (a missing one counts as 0): the gauge stops at full.
    const quint64 percent = static_cast<quint64>(receivedBytes) * 100 / needDownSize;
    ui->waterProgress->setValue(static_cast<int>(qMin<quint64>(percent, 100)));
    ui->label_5->setText(
        QStringLiteral("%1: %2 / %3")
            .arg(UPDATE::tr("正在更新"), formatBytes(static_cast<quint64>(receivedBytes)), formatBytes(needDownSize)));
}

void MainWindow::OnBeginCheckFile()
{
    setHeading(UPDATE::tr("文件检索"));
    ui->label_5->setText(UPDATE::tr("正在获取更新文件信息..."));
}

void MainWindow::OnDownNext() {}

void MainWindow::OnDisconnected()
{
    if (closed)
        return;
    showInformation(this, promptTitle(), UPDATE::tr("网络通信出现故障，下载终止了."));
    finish(0);
}

void MainWindow::onManifestRefused()
{
    if (closed)
        return;
    updating = false;
    showInformation(this, promptTitle(), UPDATE::tr("更新文件清单不安全或无效，已拒绝更新"));
    finish(0);
}

void MainWindow::onAlreadyRunning()
{
    if (closed)
        return;
    showInformation(this, promptTitle(), UPDATE::tr("更新助手已在运行"));
    finish(0);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Outside an update the window simply closes, and later outcomes are ignored.
    if (!updating) {
        closed = true;
        event->accept();
        return;
    }
    if (askQuestion(this, promptTitle(), UPDATE::tr("正在更新中,是否终止并退出?")) == QMessageBox::Yes) {
        if (worker)
            worker->requestStop();
        updating = false;
        closed = true;
        event->accept();
        // The worker is only asked to stop here; the destructor waits for it.
        QCoreApplication::quit();
    } else {
        event->ignore();
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    // Widgets without "CanMove" pass to the default filter.
    if (!widget || !watched->property("CanMove").toBool())
        return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        dragging = true;
        // The cursor's distance from the widget's top-left corner; moves keep that distance, so
        // the window follows the cursor without jumping.
        dragOffset = mouse->globalPos() - widget->pos();
        return true;
    }
    // A release is consumed even when no drag was in progress.
    case QEvent::MouseButtonRelease:
        dragging = false;
        return true;
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (dragging && mouse->buttons() != Qt::NoButton) {
            widget->move(mouse->globalPos() - dragOffset);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace Updater
