#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class UpLoad;
}

// Uploads one firmware file with the notes typed in and the encrypted flag (command 98). The transfer runs
// on the GUI thread; the progress line follows it. A success emits UpLoadSuccess() and closes the window;
// every failure shows one box and keeps the inputs.
class UpLoad : public QDialog
{
    Q_OBJECT

public:
    explicit UpLoad(QWidget* parent = nullptr);
    ~UpLoad() override;

    // Posts a body to the service with its progress sent to this window as ProgressEvents; true when the
    // reply says "000000".
    bool PostFirmware(const QString& url, const QByteArray& body);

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
};
