/*
 * Runs one firmware upload from the dialog. A click calls Upload, which hands the file read, the
 * body build and the post to the window's request runner, to run off the GUI thread. The outcome
 * comes back to a second function that runs on the window. Progress comes back as ProgressEvents,
 * which the dialog's own event filter turns into the progress bar. uploadUnanswered is set when a
 * request starts and cleared only in that outcome function.
 */
#include "UpLoad.h"
#include "ui_UpLoad.h"

#include "FileChoosers.h"
#include "FirmwareFiles.h"
#include "FirmwareRequest.h"
#include "FirmwareWindows.h"
#include "HttpFunctions.h"
#include "MessageBoxes.h"
#include "ProgressEvent.h"
#include "WindowHelpers.h"

#include <QFileInfo>

namespace {

// What the upload's work hands back to the window.
struct UploadOutcome
{
    // Checked first: any value but Ok means no post was tried, and sent stays false.
    FirmwareFileCheck check = FirmwareFileCheck::Ok;
    bool sent = false;
};

} // namespace

UpLoad::UpLoad(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::UpLoad)
{
    ui->setupUi(this);
    // The upload button and the encrypted box are the widgets handed to the request runner for the
    // time a request runs.
    requests = new WindowRequests(this, [this] { return QList<QWidget*>{ui->btnUpload, ui->cbEncrypt}; });
    setStyleSheet(uploadWindowStyleSheet());
    // The dialog filters its own events, so ProgressEvents posted to it reach eventFilter on the
    // GUI thread.
    installEventFilter(this);
    ui->widget_title->installEventFilter(this);
    prepareFirmwareHeadBar(this, ui->lab_Ico, ui->lab_Title, ui->btnMin, ui->btnMax, ui->btnClose);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    padButtonTexts(this);
}

UpLoad::~UpLoad() = default;

bool UpLoad::PostFirmware(const QString& url, const QByteArray& body, WindowRequests::Link& link)
{
    return uploadToApi(
        url, body,
        [&link](double total, double current) {
            // Runs on the pool thread during the transfer, so it only posts an event; the widgets
            // are touched when that event is filtered.
            link.post(new ProgressEvent(total, current), Qt::NormalEventPriority);
        },
        link.dropped());
}

bool UpLoad::eventFilter(QObject* watched, QEvent* event)
{
    // Only ProgressEvents are handled here; every other event goes on to QDialog.
    if (event->type() == ProgressEvent::EventType) {
        const auto* progress = static_cast<ProgressEvent*>(event);
        ui->progressBar->setVisible(true);
        // Both numbers are cut to int, and the range is reset from the total on each event.
        ui->progressBar->setRange(0, static_cast<int>(progress->total));
        ui->progressBar->setValue(static_cast<int>(progress->current));
        // Returning true consumes the event, so no later handler sees it.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void UpLoad::on_btnCloseDlg_clicked()
{
    close();
}

void UpLoad::on_btnView_clicked()
{
    const QString path = chooseOpenFile(this, tr("打开"), QString(), tr("固件 (*.aut *.bin)"));
    if (!path.isEmpty())
        ui->edtFirewarePath->setText(path);
}

void UpLoad::on_btnUpload_clicked()
{
    // A click while a request runs is ignored, not queued.
    if (!requests->isBusy())
        Upload();
}

void UpLoad::Upload()
{
    const QString path = ui->edtFirewarePath->text();
    const int encrypt = ui->cbEncrypt->isChecked() ? 1 : 0;
    if (path.isEmpty()) {
        showInfoBox(this, tr("提示"), tr("请先选择要上传的固件"));
        return;
    }
    // Widget values are read here on the GUI thread and captured by value, because the work
    // function runs elsewhere and must not touch ui.
    const QString log = ui->edtUpLoadLog->toPlainText();
    const QString url = firmwareServiceUrl();
    uploadUnanswered = true;
    requests->start<UploadOutcome>(
        [path, log, encrypt, url](WindowRequests::Link& link) {
            UploadOutcome outcome;
            QByteArray data;
            outcome.check = readFirmwareFile(path, &data);
            if (outcome.check != FirmwareFileCheck::Ok)
                return outcome;
            const QByteArray body = firmwareUploadBody(data, QFileInfo(path).fileName(), log, encrypt);
            // The work drops its own reference to the file bytes once the body is built, before
            // the post that may run long.
            data.clear();
            outcome.sent = PostFirmware(url, body, link);
            return outcome;
        },
        [this](const UploadOutcome& outcome) {
            // Cleared before any branch, so every outcome, failed or sent, ends the unanswered
            // state.
            uploadUnanswered = false;
            switch (outcome.check) {
            case FirmwareFileCheck::Missing:
                showInfoBox(this, tr("提示"), tr("文件不存在"));
                return;
            case FirmwareFileCheck::TooLarge:
                showInfoBox(this, tr("提示"), tr("文件过大了，可能不是固件。"));
                return;
            case FirmwareFileCheck::Unreadable:
                showInfoBox(this, tr("提示"), tr("读取固件失败。"));
                return;
            case FirmwareFileCheck::Ok:
                break;
            }
            // Reached only with a readable file; false means the post failed or its reply was not
            // the success code.
            if (outcome.sent) {
                emit UpLoadSuccess();
                close();
            } else {
                showInfoBox(this, tr("提示"), tr("固件上传失败了"));
            }
        });
}
