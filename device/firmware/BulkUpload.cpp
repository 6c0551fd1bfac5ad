/*
 * A dialog that runs a list of firmware uploads on a worker thread started by the Upload button.
 * The GUI thread copies each row's path into a job. The worker reads each file, builds the
 * command-98 body and posts it, and reports through queued calls to SetProgressText and
 * SetProgressValue, which look the row up by index and path. stopRequested, workerBusy and
 * currentRow are atomics shared by both threads. reject sets stopRequested and keeps processing
 * events until workerBusy drops, and only then closes.
 */
#include "BulkUpload.h"
#include "ui_BulkUpload.h"

#include "AccountStyle.h"
#include "FirmwareFiles.h"
#include "FirmwareRequest.h"
#include "FirmwareWindows.h"
#include "HttpFunctions.h"
#include "KvProgressBarDelegate.h"
#include "PathItemDelegate.h"
#include "WindowHelpers.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QMetaObject>
#include <QThread>

namespace {

// Texts the worker reports; translated on the GUI thread.
const char* const MissingText = QT_TRANSLATE_NOOP("BulkUpload", "文件不存在");
const char* const TooLargeText = QT_TRANSLATE_NOOP("BulkUpload", "文件过大");
const char* const UnreadableText = QT_TRANSLATE_NOOP("BulkUpload", "文件不可读");
const char* const SucceededText = QT_TRANSLATE_NOOP("BulkUpload", "上传成功");
const char* const FailedText = QT_TRANSLATE_NOOP("BulkUpload", "上传失败");

} // namespace

BulkUpload::BulkUpload(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::BulkUpload)
{
    ui->setupUi(this);
    setStyleSheet(accountWindowStyleSheet());
    prepareFirmwareHeadBar(this, ui->lab_Ico, ui->lab_Title, ui->btnMin, ui->btnMax, ui->btnClose);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);

    QTableWidget* table = ui->tableWidget;
    table->setColumnCount(2);
    table->setHorizontalHeaderLabels({tr("文件名"), tr("上传进度")});
    // The items of this column get the percent under Qt::UserRole + 1 and the outcome text under
    // Qt::UserRole + 2, from SetProgressValue and SetProgressText.
    table->setItemDelegateForColumn(1, new KvProgressBarDelegate(table));
    table->setColumnWidth(0, 400);
    // A long path keeps its file name: files of one folder differ there.
    table->setItemDelegateForColumn(0, new PathItemDelegate(table));
    table->setTextElideMode(Qt::ElideMiddle);
    table->setFocusPolicy(Qt::NoFocus);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->verticalHeader()->setVisible(false);
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    padButtonTexts(this);
}

BulkUpload::~BulkUpload()
{
    // The window never ends before its worker (reject waits); this covers a window destroyed unshown.
    stopRequested = true;
    // Waits without processing events: the worker only posts queued calls and never waits on this
    // thread, so it still ends once its transfer sees stopRequested.
    while (workerBusy)
        QThread::msleep(10);
}

void BulkUpload::SetRootDir(const QString& dir)
{
    rootDir = firmwareRootDir(dir);
}

void BulkUpload::SetFiles(const QStringList& files)
{
    ui->tableWidget->setRowCount(0);
    for (const QString& path : files) {
        // Each path goes in at row 0, so files a, b, c end up as rows c, b, a.
        ui->tableWidget->insertRow(0);
        ui->tableWidget->setItem(0, 0, new QTableWidgetItem(path));
        ui->tableWidget->setItem(0, 1, new QTableWidgetItem(QString()));
    }
}

void BulkUpload::on_btnUpload_clicked()
{
    if (workerBusy)
        return;
    ui->btnUpload->setEnabled(false);
    ui->cbEncrypt->setEnabled(false);
    const int encrypt = ui->cbEncrypt->isChecked() ? 1 : 0;
    QVector<Job> jobs;
    for (int row = 0; row < ui->tableWidget->rowCount(); ++row) {
        const QTableWidgetItem* item = ui->tableWidget->item(row, 0);
        // Jobs copy row and path now, so the worker never reads the table; a row without an item
        // gives an empty path, which the worker skips.
        jobs.append({row, item ? item->text() : QString()});
    }
    // Reset before the thread starts, so a run after an earlier stop is not cancelled at once.
    stopRequested = false;
    dropReports = false;
    workerBusy = true;
    // The list window reloads when the run ends.
    QObject* listWindow = parent();
    // The parent is read here on the GUI thread; the thread gets its own copies of jobs, encrypt
    // and the window pointer.
    QThread* thread = QThread::create([this, jobs, encrypt, listWindow] {
        const ThreadStateRelease release;
        RunUploads(jobs, encrypt, listWindow);
    });
    // The thread object deletes itself when it finishes. The re-enabling lambda has this as its
    // context, so it runs queued on the GUI thread.
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(thread, &QThread::finished, this, [this] {
        ui->btnUpload->setEnabled(true);
        ui->cbEncrypt->setEnabled(true);
    });
    thread->start();
}

void BulkUpload::RunUploads(const QVector<Job>& jobs, int encrypt, QObject* listWindow)
{
    // The text goes as an untranslated UTF-8 source string, and the path goes along so that a row
    // whose text has changed drops the report.
    const auto report = [this](int row, const QString& path, const char* text) {
        QMetaObject::invokeMethod(this, "SetProgressText", Qt::QueuedConnection, Q_ARG(int, row), Q_ARG(QString, path),
                                  Q_ARG(QString, QString::fromUtf8(text)));
    };
    const QString url = firmwareServiceUrl();
    for (const Job& job : jobs) {
        if (stopRequested)
            break;
        if (job.path.isEmpty())
            continue;
        // Lets reject mark the row of the file being sent.
        currentRow = job.row;
        QByteArray data;
        // A refused file gets its outcome text, and the run goes on with the next file.
        switch (readFirmwareFile(job.path, &data)) {
        case FirmwareFileCheck::Missing:
            report(job.row, job.path, MissingText);
            continue;
        case FirmwareFileCheck::TooLarge:
            report(job.row, job.path, TooLargeText);
            continue;
        case FirmwareFileCheck::Unreadable:
            report(job.row, job.path, UnreadableText);
            continue;
        case FirmwareFileCheck::Ok:
            break;
        }
        const QByteArray body = firmwareUploadBody(data, QFileInfo(job.path).fileName(), readFirmwareNotes(job.path),
                                                   encrypt, true, firmwareRelativeDir(rootDir, job.path));
        // The bytes are already hex-encoded into body, so they are freed before the long transfer.
        data.clear();
        const int row = job.row;
        const QString path = job.path;
        const bool sent = uploadToApi(
            url, body,
            [this, row, path](double total, double current) {
                // The counts arrive as doubles; a total of 0 is skipped to avoid dividing by zero.
                // For example, 250000 of 1000000 bytes gives 25.
                const auto whole = static_cast<quint64>(total);
                if (whole == 0)
                    return;
                const int percent = static_cast<int>(static_cast<quint64>(current) * 100 / whole);
                QMetaObject::invokeMethod(this, "SetProgressValue", Qt::QueuedConnection, Q_ARG(int, row),
                                          Q_ARG(QString, path), Q_ARG(int, percent));
            },
            &stopRequested);
        // A cancelled transfer reports FailedText, but once reject has set dropReports the text
        // never reaches the row.
        report(job.row, job.path, sent ? SucceededText : FailedText);
    }
    currentRow = -1;
    // Asked after every run, stopped or not; queued, so GetUpdateList runs on the list window's
    // own thread.
    if (listWindow)
        QMetaObject::invokeMethod(listWindow, "GetUpdateList", Qt::QueuedConnection);
    // Cleared last, because reject and the destructor wait on it and this object must not be
    // touched by the worker after that.
    workerBusy = false;
}

QTableWidgetItem* BulkUpload::progressItem(int row, const QString& path) const
{
    // Checking the path as well as the index means that a row whose first-column text differs from
    // the job's path yields null, and the report is dropped.
    const QTableWidgetItem* name = ui->tableWidget->item(row, 0);
    if (!name || name->text() != path)
        return nullptr;
    return ui->tableWidget->item(row, 1);
}

void BulkUpload::SetProgressText(int row, const QString& path, const QString& sText)
{
    if (dropReports)
        return;
    if (QTableWidgetItem* item = progressItem(row, path))
        item->setData(Qt::UserRole + 2, tr(sText.toUtf8().constData()));
}

void BulkUpload::SetProgressValue(int row, const QString& path, int percent)
{
    if (dropReports)
        return;
    if (QTableWidgetItem* item = progressItem(row, path))
        item->setData(Qt::UserRole + 1, percent);
}

void BulkUpload::on_btnCloseDlg_clicked()
{
    close();
}

void BulkUpload::reject()
{
    // Every way of ending the window (close button, Escape, the head bar) comes here.
    if (waitingForWorker)
        return;
    // Set first: the worker then starts no further file, and the running transfer sees it as its
    // cancel flag.
    stopRequested = true;
    const int row = currentRow;
    if (workerBusy && row >= 0) {
        if (QTableWidgetItem* item = ui->tableWidget->item(row, 1))
            item->setData(Qt::UserRole + 2, tr("正在退出,请稍候..."));
    }
    // The running file's later progress and outcome no longer reach its row.
    dropReports = true;
    waitingForWorker = true;
    // Events keep flowing so that the window repaints and queued reports are delivered and
    // dropped. A close arriving through them finds waitingForWorker set and returns at once.
    while (workerBusy) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    waitingForWorker = false;
    QDialog::reject();
}
