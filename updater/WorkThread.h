#pragma once

#include "FileEntry.h"

#include <QAtomicInteger>
#include <QElapsedTimer>
#include <QFuture>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <vector>

class QFile;
typedef void CURL;

namespace Updater {

// The update itself, on a thread of its own: fetches the manifest, finds every listed file whose MD5 differs from
// the copy in the program folder and downloads those one by one into "<file>.~tmp" beside them, hashing the bytes
// as they are written. Each downloaded file is then verified, flushed to the disk and renamed over its target off
// the GUI thread, while the next one downloads; DownloadComplete follows once every file is settled. The window
// only shows what the signals report. The object itself lives in the GUI thread; only run() and what it calls run
// on the worker thread.
class WorkThread : public QThread
{
    Q_OBJECT

public:
    // Limits of every transfer: a server that does not answer, or a transfer that stalls, ends it.
    struct TransferLimits
    {
        long connectTimeoutSeconds = 15;
        long lowSpeedBytesPerSecond = 10;
        long lowSpeedSeconds = 30;
    };
    static void setTransferLimits(const TransferLimits& limits);
    static TransferLimits transferLimits();

    explicit WorkThread(QObject* window);
    ~WorkThread() override;

    // Ends the update as soon as possible: a transfer in progress is aborted and no further file is fetched.
    void requestStop();

    QString programDir() const { return appDir; }
    // Files that could not be downloaded, verified or put in place in this run; final once DownloadComplete is
    // seen.
    int failCount() const { return m_failCount; }

signals:
    void AlreadyLast();
    void DownFileFinish(int iDataSize, int iCurIndex, QString strFile);
    void CurrDownLoad(QString strFile);
    void DownloadComplete();
    void ConnectSuccess();
    void ConnectFailed();
    void BeginDownload(int iTotal);
    void speed(double bytes);
    void SendDataErr();
    void CheckNext();
    void SetMaxValue(int nValue);
    void SetNeedDownSize(qulonglong nSize);
    void SetNeedDownCount(uint nCount);
    void RecvNotice(int nBytes);
    void DownNext();
    void BeginCheckFile();
    void CheckFile(int lpFileInfo);
    // The manifest was received but names something the updater must not do; nothing was written.
    void ManifestRefused();

public slots:
    void clockevent();

protected:
    void run() override;

private:
    struct Transfer;
    // How a downloaded file ended: put in place when both are empty.
    struct Settled
    {
        bool mismatch = false;
        QString failure;
    };

    bool parseManifest(const QByteArray& body);
    void checkFiles();
    void downloadAll();
    bool downloadFile(const QString& address, const QString& localPath, QString* md5, QString* failure);
    // Starts verifying and replacing downloads[lpFileInfo] beside the next download.
    void OnCheckFile(int lpFileInfo, const QString& md5, const QString& failure);
    // Logs and counts the settled files in download order; `all` waits for the rest.
    void reportSettled(bool all);
    QByteArray httpGet(const QString& address);
    void applyCommonCurlOptions(CURL* handle, Transfer* transfer);
    int perform(CURL* handle, Transfer* transfer, long* status);
    void noticeReceived(Transfer* transfer, bool flush);

    static size_t appendToBuffer(char* data, size_t size, size_t count, void* user);
    static size_t writeToFile(char* data, size_t size, size_t count, void* user);
    static int onTransferProgress(void* user, long long, long long, long long, long long);

    QString appDir;
    QString root;
    FileEntries entries;
    FileEntries downloads;
    std::vector<QFuture<Settled>> settling; // per handed-over entry of downloads, in order
    size_t reported = 0;                    // entries of settling already logged and counted
    QThreadPool settlers;                   // flushes wait for the disk, so several run at once
    int index = 0;
    int downloadCount = 0;
    QAtomicInteger<qint64> receivedBytes{0};
    double lastSampleBytes = 0;
    qint64 elapsedMs = 0;
    QTimer sampleTimer;
    std::atomic<bool> stopRequested{false};
    std::atomic<int> m_failCount{0};
};

// libcurl's process-wide set-up, done once.
void initialiseCurl();

} // namespace Updater
