#include "WorkThread.h"

#include "FileHash.h"
#include "FileReplacement.h"
#include "RunLog.h"
#include "UPDATE.h"
#include "UpdateManifest.h"
#include "UpdaterGlobals.h"

#include <corvane_hosts.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QUrl>
#include <QtConcurrent>

#include <curl/curl.h>

#include <mutex>

namespace Updater {

namespace {

WorkThread::TransferLimits& limits()
{
    static WorkThread::TransferLimits value;
    return value;
}

// Shared between the updater's transfers (all on the worker thread): DNS entries, cookies and connections.
CURLSH* shareHandle()
{
    static CURLSH* share = [] {
        CURLSH* handle = curl_share_init();
        if (handle) {
            curl_share_setopt(handle, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
            curl_share_setopt(handle, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
            // Reusing the connection saves a handshake per file.
            curl_share_setopt(handle, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
        }
        return handle;
    }();
    return share;
}

QByteArray encodedAddress(const QString& address)
{
    return QUrl(address, QUrl::TolerantMode).toEncoded(QUrl::FullyEncoded);
}

// Progress reaches the window at most this often, not once per received block.
constexpr qint64 noticeIntervalMs = 50;

// A download is sent on to the disk in pieces of this size while it arrives, so that the flush before its
// rename has only the last piece to wait for.
constexpr qint64 writeBackBytes = 4 * 1024 * 1024;

} // namespace

struct WorkThread::Transfer
{
    WorkThread* worker = nullptr;
    QFile* file = nullptr;
    Md5Stream* md5 = nullptr;
    QByteArray* buffer = nullptr;
    qint64 pending = 0;
    qint64 hashed = 0;      // bytes of the file that went into md5
    qint64 writtenBack = 0; // bytes of the file already sent on to the disk
    QElapsedTimer sinceNotice;
};

void initialiseCurl()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_ALL); });
}

void WorkThread::setTransferLimits(const TransferLimits& value)
{
    limits() = value;
}

WorkThread::TransferLimits WorkThread::transferLimits()
{
    return limits();
}

WorkThread::WorkThread(QObject* window)
    : QThread(nullptr)
    , appDir(programFolder())
{
    Q_UNUSED(window);
    initialiseCurl();
    settlers.setMaxThreadCount(8);
    connect(&sampleTimer, &QTimer::timeout, this, &WorkThread::clockevent);
    sampleTimer.start(200);
}

WorkThread::~WorkThread()
{
    requestStop();
    quit();
    wait();
}

void WorkThread::requestStop()
{
    stopRequested = true;
}

void WorkThread::run()
{
    QSettings info(appDir + QStringLiteral("/info.ini"), QSettings::IniFormat);
    const QString address =
        info.value(QStringLiteral("config/url"), QStringLiteral(CORVANE_UPDATE_MANIFEST_URL)).toString();

    const QByteArray body = httpGet(address);
    if (stopRequested)
        return;
    if (body.isEmpty()) {
        emit SendDataErr();
        return;
    }
    if (!parseManifest(body))
        return;
    emit ConnectSuccess();
    checkFiles();
    downloadAll();
    exec();
}

bool WorkThread::parseManifest(const QByteArray& body)
{
    entries.clear();
    const UpdateManifest manifest = UpdateManifest::parse(body, appDir);
    switch (manifest.status) {
    case UpdateManifest::Status::NotObject:
        emit SendDataErr();
        return false;
    case UpdateManifest::Status::Refused:
        writeRunLog(UPDATE::tr("更新文件清单不安全或无效，已拒绝更新") + QStringLiteral(": ") + manifest.reason);
        emit ManifestRefused();
        return false;
    case UpdateManifest::Status::Accepted:
        break;
    }
    root = manifest.root;
    entries = manifest.entries;
    return true;
}

void WorkThread::checkFiles()
{
    emit BeginCheckFile();
    emit SetMaxValue(entries.size());
    downloads.clear();
    quint64 total = 0;
    QStringList paths;
    for (const FileEntry& entry : qAsConst(entries))
        paths << appDir + entry.Path;
    // Hashed on several cores; the results still come in manifest order.
    scanFiles(paths, [this, &total](int i, const LocalFileState& state) {
        emit CheckNext();
        const FileEntry& entry = entries.at(i);
        // A file that is present but unreadable is left as it is.
        if (!state.exists || (!state.md5.isEmpty() && !sameMd5(state.md5, entry.Hash))) {
            downloads.append(entry);
            total += entry.Size;
        }
        return !stopRequested;
    });
    emit SetNeedDownSize(total);
    emit SetNeedDownCount(static_cast<uint>(downloads.size()));
}

void WorkThread::downloadAll()
{
    index = 0;
    downloadCount = downloads.size();
    if (downloadCount <= 0) {
        emit AlreadyLast();
        return;
    }
    writeRunLog(UPDATE::tr("可更新文件数量：%1").arg(downloadCount));
    emit BeginDownload(downloadCount);
    for (; index < downloadCount && !stopRequested; ++index) {
        const FileEntry& entry = downloads.at(index);
        emit DownNext();
        const QString address = UpdateManifest::downloadAddress(root, entry.Path);
        emit CurrDownLoad(address);
        QString md5, failure;
        downloadFile(address, appDir + entry.Path, &md5, &failure);
        if (stopRequested)
            break; // the aborted file is not handed over; its old copy stays
        emit CheckFile(index);
        OnCheckFile(index, md5, failure);
        reportSettled(false);
    }
    // Files already handed over are settled even after a stop: none is left behind as a temporary file.
    reportSettled(true);
    QMetaObject::invokeMethod(&sampleTimer, "stop", Qt::QueuedConnection);
    emit DownloadComplete();
}

bool WorkThread::downloadFile(const QString& address, const QString& localPath, QString* md5, QString* failure)
{
    CURL* handle = curl_easy_init();
    if (!handle) {
        *failure = QStringLiteral("no transfer handle");
        return false;
    }
    QDir().mkpath(localPath.left(localPath.lastIndexOf(QLatin1Char('/'))));
    QFile file(replacementFileName(localPath));
    if (!createReplacementFile(file)) {
        curl_easy_cleanup(handle);
        *failure = QStringLiteral("cannot create ") + file.fileName() + QStringLiteral(": ") + file.errorString();
        return false;
    }

    Md5Stream hash;
    Transfer transfer;
    transfer.worker = this;
    transfer.file = &file;
    transfer.md5 = &hash;
    applyCommonCurlOptions(handle, &transfer);
    const QByteArray url = encodedAddress(address);
    curl_easy_setopt(handle, CURLOPT_URL, url.constData());
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &WorkThread::writeToFile);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);

    long status = 0;
    const CURLcode result = static_cast<CURLcode>(perform(handle, &transfer, &status));
    curl_easy_cleanup(handle);

    bool ok = result == CURLE_OK && status >= 200 && status < 300;
    if (result != CURLE_OK)
        *failure = QString::fromUtf8(curl_easy_strerror(result));
    else if (!ok)
        *failure = QStringLiteral("HTTP status %1").arg(status);
    // Written out now, so that a full disk shows as this file's failure; replaceFile() flushes it to the disk. The
    // hash is of the received bytes, so the file must hold exactly those.
    if (ok && (!file.flush() || file.error() != QFileDevice::NoError || file.size() != transfer.hashed)) {
        ok = false;
        *failure = QStringLiteral("cannot write ") + file.fileName();
    }
    file.close();
    if (ok)
        *md5 = hash.hex();
    else
        QFile::remove(file.fileName());
    return ok;
}

QByteArray WorkThread::httpGet(const QString& address)
{
    QByteArray buffer;
    CURL* handle = curl_easy_init();
    if (!handle)
        return buffer;
    Transfer transfer;
    transfer.worker = this;
    transfer.buffer = &buffer;
    applyCommonCurlOptions(handle, &transfer);
    const QByteArray url = encodedAddress(address);
    curl_easy_setopt(handle, CURLOPT_URL, url.constData());
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &WorkThread::appendToBuffer);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);

    long status = 0;
    const CURLcode result = static_cast<CURLcode>(perform(handle, &transfer, &status));
    curl_easy_cleanup(handle);
    // An error page is no manifest.
    if (result != CURLE_OK || status < 200 || status >= 300)
        buffer.clear();
    return buffer;
}

void WorkThread::applyCommonCurlOptions(CURL* handle, Transfer* transfer)
{
    if (CURLSH* share = shareHandle())
        curl_easy_setopt(handle, CURLOPT_SHARE, share);
    curl_easy_setopt(handle, CURLOPT_DNS_CACHE_TIMEOUT, 300L);
    curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, 0L);
    // The manifest decides where files come from: only plain web addresses, never local files or other protocols.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    const TransferLimits& limit = limits();
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, limit.connectTimeoutSeconds);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, limit.lowSpeedBytesPerSecond);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, limit.lowSpeedSeconds);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &WorkThread::onTransferProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, transfer);
}

int WorkThread::perform(CURL* handle, Transfer* transfer, long* status)
{
    transfer->sinceNotice.start();
    CURLcode result = curl_easy_perform(handle);
    // A connection that breaks while receiving is tried again from the start, at most ten more times.
    for (int repeat = 0; result == CURLE_RECV_ERROR && repeat < 10 && !stopRequested; ++repeat) {
        if (transfer->file) {
            transfer->file->resize(0);
            transfer->file->seek(0);
            transfer->hashed = 0;
            transfer->writtenBack = 0;
        }
        if (transfer->md5)
            transfer->md5->reset();
        if (transfer->buffer)
            transfer->buffer->clear();
        result = curl_easy_perform(handle);
    }
    noticeReceived(transfer, true);
    *status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, status);
    return result;
}

void WorkThread::noticeReceived(Transfer* transfer, bool flush)
{
    if (transfer->pending <= 0)
        return;
    if (!flush && transfer->sinceNotice.elapsed() < noticeIntervalMs)
        return;
    while (transfer->pending > 0) {
        const int n = static_cast<int>(qMin<qint64>(transfer->pending, 1 << 30));
        emit RecvNotice(n);
        transfer->pending -= n;
    }
    transfer->sinceNotice.restart();
}

size_t WorkThread::appendToBuffer(char* data, size_t size, size_t count, void* user)
{
    auto* transfer = static_cast<Transfer*>(user);
    const size_t n = size * count;
    transfer->buffer->append(data, static_cast<int>(n));
    return n;
}

size_t WorkThread::writeToFile(char* data, size_t size, size_t count, void* user)
{
    auto* transfer = static_cast<Transfer*>(user);
    const size_t n = size * count;
    const qint64 written = transfer->file->write(data, static_cast<qint64>(n));
    if (written != static_cast<qint64>(n))
        return 0; // a short write (disk full) ends the transfer as failed
    transfer->md5->add(data, n);
    transfer->hashed += static_cast<qint64>(n);
    if (transfer->hashed - transfer->writtenBack >= writeBackBytes) {
        if (!startWriteBack(*transfer->file, transfer->writtenBack))
            return 0;
        transfer->writtenBack = transfer->hashed;
    }
    transfer->worker->receivedBytes.fetchAndAddRelaxed(static_cast<qint64>(n));
    transfer->pending += static_cast<qint64>(n);
    transfer->worker->noticeReceived(transfer, false);
    return n;
}

int WorkThread::onTransferProgress(void* user, long long, long long, long long, long long)
{
    auto* transfer = static_cast<Transfer*>(user);
    // Also called while no data arrives: what was received before a pause reaches the window all the same.
    transfer->worker->noticeReceived(transfer, false);
    return transfer->worker->stopRequested ? 1 : 0;
}

void WorkThread::clockevent()
{
    elapsedMs += sampleTimer.interval();
    if (elapsedMs < 1000)
        return;
    const qint64 received = receivedBytes.loadRelaxed();
    emit speed(static_cast<double>(received) - lastSampleBytes);
    lastSampleBytes = static_cast<double>(received);
    elapsedMs = 0;
}

void WorkThread::OnCheckFile(int lpFileInfo, const QString& md5, const QString& failure)
{
    const FileEntry entry = downloads.at(lpFileInfo);
    const QString target = appDir + entry.Path;
    settling.push_back(QtConcurrent::run(&settlers, [target, entry, md5, failure]() -> Settled {
        const QString temporary = replacementFileName(target);
        Settled settled;
        settled.failure = failure;
        if (failure.isEmpty()) {
            if (!sameMd5(md5, entry.Hash)) {
                settled.mismatch = true;
            } else {
                // Flushed to the disk before the rename, so that the target is always a whole file.
                QString error;
                if (!replaceFile(temporary, target, &error))
                    settled.failure = QStringLiteral("not put in place: ") + error;
            }
        }
        if (settled.mismatch || !settled.failure.isEmpty())
            QFile::remove(temporary);
        return settled;
    }));
}

void WorkThread::reportSettled(bool all)
{
    for (; reported < settling.size(); ++reported) {
        QFuture<Settled>& future = settling[reported];
        if (!all && !future.isFinished())
            return;
        const Settled settled = future.result();
        if (!settled.mismatch && settled.failure.isEmpty())
            continue;
        ++m_failCount;
        QString text = UPDATE::tr("%1文件校验失败").arg(downloads.at(static_cast<int>(reported)).Path);
        if (!settled.mismatch)
            text += QStringLiteral(" (") + settled.failure + QLatin1Char(')');
        writeRunLog(text);
    }
}

} // namespace Updater
