#pragma once

#include "WindowRequests.h"

#include <QDialog>

#include <memory>

namespace Ui {
class UpLoad;
}

// Uploads one firmware file with the notes typed in and the encrypted flag (command 98). The file is read, the
// body built and the transfer run off the GUI thread, so the window paints and can be closed meanwhile; the
// progress line follows the transfer, and the upload and encrypted buttons are disabled while it runs. A success
// emits UpLoadSuccess() and closes the window; every failure shows one box and keeps the inputs. Closing the
// window ends its transfer. Uploads have no overall limit (a slow line with a large file is fine): a store that
// stops answering ends the transfer at the low-speed limit, as a failure.
class UpLoad : public QDialog
{
    Q_OBJECT

public:
    explicit UpLoad(QWidget* parent = nullptr);
    ~UpLoad() override;

    // Posts a body to the service from the request's pool thread, with its progress posted to the window as
    // ProgressEvents while the request is the window's; true when the reply says "000000". The transfer ends
    // when the window drops the request.
    static bool PostFirmware(const QString& url, const QByteArray& body, WindowRequests::Link& link);

    // True when the window was closed while an upload ran: the store may hold the file all the same.
    bool closedDuringUpload() const { return uploadUnanswered; }

signals:
    void UpLoadSuccess();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void on_btnCloseDlg_clicked();
    void on_btnUpload_clicked();
    void on_btnView_clicked();

private:
    void Upload();

    std::unique_ptr<Ui::UpLoad> ui;
    WindowRequests* requests;
    bool uploadUnanswered = false;
};
