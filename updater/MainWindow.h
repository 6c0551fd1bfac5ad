#pragma once

#include <QMainWindow>
#include <QPoint>

#include <memory>

class QLockFile;

namespace Updater {

namespace Ui {
class MainWindow;
}
class WorkThread;

// The updater's only window: frameless and translucent, dragged with the mouse. Its constructor starts the
// update; its slots turn the worker's signals into the phase texts, the gauge, the byte progress and the speed,
// and at the end it tells the outcome and, after a download phase, starts the main program again.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    WorkThread* workThread() const { return worker; }

    // Starts the update (the constructor calls it); closes the window. Plain functions, not slots: the form has
    // no buttons of these names.
    void on_btnStart_clicked();
    void on_btnCancel_clicked();
    bool isUpdating() const { return updating; }

public slots:
    void onAlreadyLast();
    void onDownFileFinish(int iDataSize, int iCurIndex, QString strFile);
    void onDownloadComplete();
    void onConnectSuccess();
    void onConnectFailed();
    void CurrDownLoad(QString strFile);
    void onBeginDownload(int iTotal);
    void speed(double bytes);
    void SendDataErr();
    void CheckNext();
    void SetMaxValue(int nValue);
    void SetNeedDownSize(qulonglong nSize);
    void SetNeedDownCount(uint nCount);
    void OnRecvNotice(int nBytes);
    void OnBeginCheckFile();
    void OnDownNext();
    void OnDisconnected();
    void onManifestRefused();
    void onAlreadyRunning();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void finish(int code);
    // Shows the heading above the progress: the form's 421-pixel box, wider about the same centre where a
    // translation needs more.
    void setHeading(const QString& text);

    Ui::MainWindow* ui = nullptr;
    WorkThread* worker = nullptr;
    std::unique_ptr<QLockFile> lock;
    qint64 receivedBytes = 0;
    quint64 needDownSize = 0;
    int maxValue = 0;
    bool updating = false;
    // The window was closed: an outcome that arrives later is neither shown nor acted on, so that events
    // processed after the close start nothing.
    bool closed = false;
    bool dragging = false;
    QPoint dragOffset;
};

} // namespace Updater
