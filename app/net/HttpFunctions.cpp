#include "HttpFunctions.h"

#include "FileReplacement.h"
#include "LargeBuffer.h"
#include "ProgressEvent.h"
#include "corvane_hosts.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLoggingCategory>
#include <QUrl>

#include <openssl/crypto.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <mutex>

Q_LOGGING_CATEGORY(lcHttp, "corvane.http")

CURLSH* curlShare = nullptr;
std::atomic<bool> downloadAborted{false};

namespace {

std::atomic<bool> quitting{false};

std::mutex limitsMutex;
TransferLimits currentLimits;

constexpr long MaxRedirects = 10;
constexpr int MaxRepeats = 10;
// Larger receive blocks than libcurl's default 16 KiB: fewer callbacks on big downloads.
constexpr long ReceiveBufferSize = 100 * 1024;
constexpr const char* AllowedProtocols = "http,https";

// Once per process: a quitting application ends its transfers instead of waiting for them.
void watchApplicationQuit()
{
    static std::once_flag once;
    if (!QCoreApplication::instance())
        return;
    std::call_once(once, [] {
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] { quitting = true; });
    });
}

// Hands progress on, no more often than every progressIntervalMs; a change of the total, the end of the
// transfer and the last value at the end always get through.
class ProgressThrottle
{
public:
    using Deliver = std::function<void(double total, double current)>;

    ProgressThrottle(Deliver deliver, int intervalMs)
        : deliver(std::move(deliver))
        , intervalMs(intervalMs)
    {}

    // Posts ProgressEvents to the receiver (nothing when it is null).
    static Deliver posting(QObject* receiver, Qt::EventPriority priority)
    {
        if (!receiver)
            return {};
        return [receiver, priority](double total, double current) {
            QCoreApplication::postEvent(receiver, new ProgressEvent(total, current), priority);
        };
    }

    void update(double total, double current)
    {
        if (!deliver || (total == postedTotal && current == postedCurrent))
            return;
        const bool finished = total > 0 && current >= total;
        if (!finished && total == postedTotal && clock.isValid() && clock.elapsed() < intervalMs) {
            pendingTotal = total;
            pendingCurrent = current;
            pending = true;
            return;
        }
        post(total, current);
    }

    void flush()
    {
        if (pending)
            post(pendingTotal, pendingCurrent);
    }

private:
    void post(double total, double current)
    {
        postedTotal = total;
        postedCurrent = current;
        pending = false;
        clock.start();
        deliver(total, current);
    }

    Deliver deliver;
    int intervalMs;
    QElapsedTimer clock;
    double postedTotal = -1;
    double postedCurrent = -1;
    double pendingTotal = 0;
    double pendingCurrent = 0;
    bool pending = false;
};

// Per-block events of downloadFile: the bytes received since the last event, at most every progressIntervalMs.
class BlockThrottle
{
public:
    BlockThrottle(QObject* receiver, void* tag, int intervalMs)
        : receiver(receiver)
        , tag(tag)
        , intervalMs(intervalMs)
    {}

    void add(size_t bytes)
    {
        if (!receiver)
            return;
        unposted += static_cast<double>(bytes);
        if (!clock.isValid() || clock.elapsed() >= intervalMs)
            flush();
    }

    void flush()
    {
        if (!receiver || unposted <= 0)
            return;
        QCoreApplication::postEvent(receiver, new ProgressEvent(1.0, unposted, tag), Qt::HighEventPriority);
        unposted = 0;
        clock.start();
    }

private:
    QObject* receiver;
    void* tag;
    int intervalMs;
    QElapsedTimer clock;
    double unposted = 0;
};

enum class ProgressKind { None, Download, Upload };

struct TransferContext
{
    ProgressThrottle* throttle = nullptr;
    ProgressKind kind = ProgressKind::None;
    bool honourDownloadAbort = false;
    // This transfer's own end (see httpPostJson with a cancel flag).
    const std::atomic<bool>* cancel = nullptr;
};

struct DownloadContext
{
    QObject* receiver = nullptr;
    void* tag = nullptr;
    QFile* file = nullptr;
    BlockThrottle* blocks = nullptr;
};

// The largest reply kept in memory, about 1 GiB: a byte array cannot hold much more.
constexpr size_t MaxReplyBytes = std::numeric_limits<int>::max() / 2;

// A reply too big for a byte array ends the transfer as a failure instead of overflowing it.
bool fitsInByteArray(const QByteArray& buffer, size_t bytes)
{
    return static_cast<size_t>(buffer.size()) + bytes <= MaxReplyBytes;
}

size_t appendToByteArray(char* ptr, size_t size, size_t nmemb, void* userdata)
{
    auto* buffer = static_cast<QByteArray*>(userdata);
    const size_t bytes = size * nmemb;
    if (!fitsInByteArray(*buffer, bytes))
        return 0;
    buffer->append(ptr, static_cast<int>(bytes));
    return bytes;
}

// httpGet's reply: reserved once from the announced length, so a large reply is not copied again and again, and
// backed by huge pages where it is large, so that filling it does not fault on every 4 KiB page.
struct ReplyBuffer
{
    CURL* easy = nullptr;
    QByteArray data;
    bool reserved = false;
};

size_t appendToReply(char* ptr, size_t size, size_t nmemb, void* userdata)
{
    auto* reply = static_cast<ReplyBuffer*>(userdata);
    const size_t bytes = size * nmemb;
    if (!fitsInByteArray(reply->data, bytes))
        return 0;
    if (!reply->reserved) {
        reply->reserved = true;
        curl_off_t length = -1;
        if (curl_easy_getinfo(reply->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK && length > 0 &&
            static_cast<size_t>(length) <= MaxReplyBytes) {
            reply->data.reserve(static_cast<int>(length));
            adviseLargeBuffer(reply->data.data(), static_cast<size_t>(length));
        }
    }
    reply->data.append(ptr, static_cast<int>(bytes));
    return bytes;
}

// What the header lines of the reply that ended the redirects say of its body.
struct ReplyHeaders
{
    bool chunked = false;
    QByteArray contentEncoding;
};

// Reads the header lines of each reply; a new status line starts a new reply (a redirect's), so that only the
// last one's lines count.
size_t noteReplyHeader(char* buffer, size_t size, size_t nitems, void* userdata)
{
    auto* headers = static_cast<ReplyHeaders*>(userdata);
    const size_t bytes = size * nitems;
    const QByteArray line = QByteArray::fromRawData(buffer, static_cast<int>(bytes)).trimmed().toLower();
    if (line.startsWith("http/")) {
        *headers = ReplyHeaders();
    } else if (line.startsWith("transfer-encoding:") && line.contains("chunked")) {
        headers->chunked = true;
    } else if (line.startsWith("content-encoding:")) {
        const QByteArray value = line.mid(static_cast<int>(qstrlen("content-encoding:"))).trimmed();
        if (!headers->contentEncoding.isEmpty() && !value.isEmpty())
            headers->contentEncoding += ", ";
        headers->contentEncoding += value;
    }
    return bytes;
}

// Whether HTTP itself marked the end of the reply that a finished transfer read.
bool replyDelimited(CURL* easy, bool chunked)
{
    long version = 0;
    if (curl_easy_getinfo(easy, CURLINFO_HTTP_VERSION, &version) == CURLE_OK && version >= CURL_HTTP_VERSION_2_0)
        return true;
    curl_off_t length = -1;
    if (curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK && length >= 0)
        return true;
    return chunked;
}

// GETs and downloads reuse one easy handle per thread: curl_easy_reset keeps the handle's open connections, so
// a series of requests to one host does not open a connection each. Handles are never shared between threads.
class ReusableHandle
{
public:
    ReusableHandle()
    {
        Slot& slot = threadSlot();
        if (slot.easy && !slot.inUse) {
            curl_easy_reset(slot.easy);
            easy = slot.easy;
        } else if (!slot.easy) {
            easy = slot.easy = curl_easy_init();
        } else {
            easy = curl_easy_init(); // nested use on the same thread: a handle of its own
            own = true;
        }
        if (easy && !own)
            slot.inUse = true;
    }
    ~ReusableHandle()
    {
        if (own)
            curl_easy_cleanup(easy);
        else if (easy)
            threadSlot().inUse = false;
    }
    ReusableHandle(const ReusableHandle&) = delete;
    ReusableHandle& operator=(const ReusableHandle&) = delete;

    CURL* get() const { return easy; }

    // Frees the calling thread's handle, unless a transfer of this thread still uses it.
    static void releaseThreadHandle()
    {
        Slot& slot = threadSlot();
        if (slot.easy && !slot.inUse) {
            curl_easy_cleanup(slot.easy);
            slot.easy = nullptr;
        }
    }

private:
    struct Slot
    {
        CURL* easy = nullptr;
        bool inUse = false;
        ~Slot()
        {
            if (easy)
                curl_easy_cleanup(easy);
        }
    };
    static Slot& threadSlot()
    {
        thread_local Slot slot;
        return slot;
    }

    CURL* easy = nullptr;
    bool own = false;
};

} // namespace

ThreadStateRelease::~ThreadStateRelease()
{
    // The handle first: closing a TLS connection uses OpenSSL's state of this thread once more.
    ReusableHandle::releaseThreadHandle();
    OPENSSL_thread_stop();
}

namespace {

size_t writeDownloadChunk(char* ptr, size_t size, size_t nmemb, void* userdata)
{
    auto* context = static_cast<DownloadContext*>(userdata);
    const size_t bytes = size * nmemb;
    // A short write (disk full) ends the transfer as a failure instead of reporting a damaged file as received.
    if (context->file->write(ptr, static_cast<qint64>(bytes)) != static_cast<qint64>(bytes))
        return 0;
    context->blocks->add(bytes);
    return bytes;
}

int postDownloadProgress(ProgressThrottle* throttle, double dltotal, double dlnow, double, double)
{
    if (throttle)
        throttle->update(dltotal, dlnow);
    return 0;
}

int postUploadProgress(ProgressThrottle* throttle, double, double, double ultotal, double ulnow)
{
    if (throttle)
        throttle->update(ultotal, ulnow);
    return 0;
}

int abortRequested()
{
    return downloadAborted ? 1 : 0;
}

// libcurl calls this at least once a second, also while nothing arrives, so a quit request ends a stalled
// transfer promptly.
int transferProgress(void* clientp, curl_off_t dltotal, curl_off_t dlnow, curl_off_t ultotal, curl_off_t ulnow)
{
    auto* context = static_cast<TransferContext*>(clientp);
    if (quitting)
        return 1;
    if (context->honourDownloadAbort && abortRequested())
        return 1;
    if (context->cancel && *context->cancel)
        return 1;
    const auto d = [](curl_off_t value) { return static_cast<double>(value); };
    if (context->kind == ProgressKind::Download)
        return postDownloadProgress(context->throttle, d(dltotal), d(dlnow), d(ultotal), d(ulnow));
    if (context->kind == ProgressKind::Upload)
        return postUploadProgress(context->throttle, d(dltotal), d(dlnow), d(ultotal), d(ulnow));
    return 0;
}

QByteArray encodedUrl(const QString& url)
{
    return QUrl(url).toEncoded(QUrl::FullyEncoded);
}

QByteArray spaceEncodedUrl(const QString& url)
{
    return QString(url).replace(QLatin1Char(' '), QLatin1String("%20")).toUtf8();
}

// Options every transfer gets: no signals, no overall limit, but a connect time-out and a low-speed abort, only
// http and https, and the progress function that carries the quit check.
void setCommonOptions(CURL* easy, const QByteArray& url, TransferContext* context, long lowSpeedBytes,
                      long lowSpeedSeconds)
{
    const TransferLimits limits = transferLimits();
    curl_easy_setopt(easy, CURLOPT_URL, url.constData());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, AllowedProtocols);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, 0L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, limits.connectTimeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, lowSpeedBytes);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, lowSpeedSeconds);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, transferProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, context);
}

CURLcode performWithRepeats(CURL* easy, const std::function<void()>& restart)
{
    CURLcode result = curl_easy_perform(easy);
    for (int repeats = 0; result == CURLE_RECV_ERROR && repeats < MaxRepeats && !quitting; ++repeats) {
        restart();
        result = curl_easy_perform(easy);
    }
    return result;
}

long responseCode(CURL* easy)
{
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    return status;
}

std::mutex shareLocks[CURL_LOCK_DATA_LAST];

void lockShare(CURL*, curl_lock_data data, curl_lock_access, void*)
{
    shareLocks[data].lock();
}

void unlockShare(CURL*, curl_lock_data data, void*)
{
    shareLocks[data].unlock();
}

} // namespace

TransferLimits transferLimits()
{
    std::lock_guard<std::mutex> guard(limitsMutex);
    return currentLimits;
}

void setTransferLimits(const TransferLimits& limits)
{
    std::lock_guard<std::mutex> guard(limitsMutex);
    currentLimits = limits;
}

void abortAllTransfers(bool abort)
{
    quitting = abort;
}

bool transfersAborted()
{
    return quitting;
}

void useShareHandle(CURL* easy)
{
    // Transfers run on several threads, so the share handle is made once and gets lock callbacks.
    static std::once_flag once;
    std::call_once(once, [] {
        CURLSH* share = curl_share_init();
        if (!share)
            return;
        curl_share_setopt(share, CURLSHOPT_LOCKFUNC, lockShare);
        curl_share_setopt(share, CURLSHOPT_UNLOCKFUNC, unlockShare);
        curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
        curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
        curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
        curlShare = share;
    });
    if (curlShare)
        curl_easy_setopt(easy, CURLOPT_SHARE, curlShare);
}

QByteArray httpGet(const QString& url, QObject* progressReceiver, HttpGetReply* replyInfo, long timeoutSeconds)
{
    if (replyInfo)
        *replyInfo = HttpGetReply();
    watchApplicationQuit();
    const ReusableHandle handle;
    CURL* easy = handle.get();
    if (!easy)
        return {};
    const TransferLimits limits = transferLimits();
    ProgressThrottle throttle(ProgressThrottle::posting(progressReceiver, Qt::HighEventPriority),
                              limits.progressIntervalMs);
    TransferContext context{&throttle, ProgressKind::Download, false};
    ReplyBuffer reply;
    reply.easy = easy;
    ReplyHeaders headers;
    const QByteArray encoded = encodedUrl(url);

    setCommonOptions(easy, encoded, &context, limits.lowSpeedBytes, limits.lowSpeedSeconds);
    curl_easy_setopt(easy, CURLOPT_POST, 0L);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, AllowedProtocols);
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, ReceiveBufferSize);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendToReply);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &reply);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, noteReplyHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &headers);
    const long timeoutMs = timeoutSeconds > 0 ? timeoutSeconds * 1000 : 0;
    QElapsedTimer clock;
    clock.start();
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);

    const CURLcode result = performWithRepeats(easy, [&] {
        reply.data.clear();
        reply.reserved = false;
        headers = ReplyHeaders();
        // A repeat gets what is left of the overall limit.
        if (timeoutMs > 0)
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, timeoutMs - static_cast<long>(clock.elapsed())));
    });
    const long status = responseCode(easy);
    throttle.flush();
    if (result != CURLE_OK || status >= 400)
        return {};
    if (replyInfo) {
        const char* type = nullptr;
        if (curl_easy_getinfo(easy, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type)
            replyInfo->contentType = QString::fromLatin1(type);
        replyInfo->delimited = replyDelimited(easy, headers.chunked);
        replyInfo->contentEncoding = QString::fromLatin1(headers.contentEncoding);
    }
    return reply.data;
}

QByteArray httpPostJson(const QString& url, const QByteArray& body, long* httpStatus, const std::atomic<bool>* cancel)
{
    watchApplicationQuit();
    CURL* easy = curl_easy_init();
    if (!easy)
        return {};
    useShareHandle(easy);
    const TransferLimits limits = transferLimits();
    TransferContext context;
    context.cancel = cancel;
    QByteArray reply;
    const QByteArray encoded = encodedUrl(url);
    const QByteArray clientSign = QByteArrayLiteral("Client-Sign: ") + CORVANE_CLIENT_TOKEN;

    curl_slist* headers = nullptr;
    headers = curl_slist_append(headers, "Accept: */*");
    headers = curl_slist_append(headers, clientSign.constData());
    headers = curl_slist_append(headers, "Content-Type:application/json;charset=UTF-8");

    setCommonOptions(easy, encoded, &context, limits.lowSpeedBytes, limits.lowSpeedSeconds);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, limits.postJsonTimeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.constData());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_COOKIEFILE, "");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendToByteArray);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &reply);

    const CURLcode result = curl_easy_perform(easy);
    // A reply cut after its status line is no answer, whatever that line said.
    const long status = result == CURLE_OK ? responseCode(easy) : 0;
    if (httpStatus)
        *httpStatus = status;
    curl_slist_free_all(headers);
    curl_easy_cleanup(easy);
    if (result != CURLE_OK)
        reply.clear();
    return reply;
}

QByteArray httpPostMulti(const QString& url, const QByteArray& body, long* httpStatus)
{
    watchApplicationQuit();
    CURL* easy = curl_easy_init();
    if (!easy)
        return {};
    CURLM* multi = curl_multi_init();
    if (!multi) {
        curl_easy_cleanup(easy);
        return {};
    }
    const TransferLimits limits = transferLimits();
    TransferContext context;
    QByteArray reply;
    const QByteArray encoded = encodedUrl(url);
    curl_slist* headers = curl_slist_append(nullptr, "User-Agent: Kv");

    setCommonOptions(easy, encoded, &context, limits.multiLowSpeedBytes, limits.multiLowSpeedSeconds);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.constData());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendToByteArray);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &reply);
    curl_multi_add_handle(multi, easy);

    // The caller's window stays live: events are processed between short waits on the transfer's sockets.
    CURLcode result = CURLE_FAILED_INIT;
    for (;;) {
        int running = 0;
        const CURLMcode code = curl_multi_perform(multi, &running);
        if (code != CURLM_OK) {
            qCDebug(lcHttp) << "curl_multi_perform failed: " << code;
            break;
        }
        QCoreApplication::processEvents();
        if (running == 0)
            break;
        curl_multi_poll(multi, nullptr, 0, 20, nullptr);
    }
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
        if (message->msg == CURLMSG_DONE && message->easy_handle == easy)
            result = message->data.result;
    }

    const long status = responseCode(easy);
    if (httpStatus)
        *httpStatus = status;
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);
    curl_slist_free_all(headers);
    if (result != CURLE_OK || status != 200)
        reply.clear();
    return reply;
}

bool downloadFile(const QString& url, const QString& localPath, QObject* progressReceiver, void* tag)
{
    watchApplicationQuit();
    const int slash = localPath.lastIndexOf(QLatin1Char('/'));
    if (slash > 0)
        QDir().mkpath(localPath.left(slash));
    QFile file(localPath);
    // A fresh file of its own: a link left at the path is replaced, never written through.
    if (!createReplacementFile(file))
        return false;
    const ReusableHandle handle;
    CURL* easy = handle.get();
    if (!easy) {
        file.close();
        file.remove();
        return false;
    }
    const TransferLimits limits = transferLimits();
    BlockThrottle blocks(progressReceiver, tag, limits.progressIntervalMs);
    DownloadContext download{progressReceiver, tag, &file, &blocks};
    TransferContext context{nullptr, ProgressKind::None, true};
    const QByteArray encoded = spaceEncodedUrl(url);

    setCommonOptions(easy, encoded, &context, limits.downloadLowSpeedBytes, limits.downloadLowSpeedSeconds);
    curl_easy_setopt(easy, CURLOPT_POST, 0L);
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, ReceiveBufferSize);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, writeDownloadChunk);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &download);

    const CURLcode result = performWithRepeats(easy, [&file] {
        file.resize(0);
        file.seek(0);
    });
    const long status = responseCode(easy);
    blocks.flush();
    const bool flushed = file.flush();
    file.close();
    if (result == CURLE_OK && status < 400 && flushed && file.error() == QFileDevice::NoError)
        return true;
    file.remove();
    return false;
}

namespace {

bool uploadWithProgress(const QString& url, const QByteArray& body, ProgressThrottle::Deliver deliver,
                        const std::atomic<bool>* cancel)
{
    watchApplicationQuit();
    CURL* easy = curl_easy_init();
    if (!easy)
        return false;
    const TransferLimits limits = transferLimits();
    ProgressThrottle throttle(std::move(deliver), limits.progressIntervalMs);
    TransferContext context{&throttle, ProgressKind::Upload, false, cancel};
    QByteArray reply;
    const QByteArray encoded = spaceEncodedUrl(url);

    setCommonOptions(easy, encoded, &context, limits.lowSpeedBytes, limits.lowSpeedSeconds);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.constData());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendToByteArray);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &reply);

    const CURLcode result = curl_easy_perform(easy);
    curl_easy_cleanup(easy);
    throttle.flush();
    if (result != CURLE_OK)
        return false;
    bool ok = false;
    const QJsonObject object = parseJsonObject(reply, &ok);
    return ok && object.value(QStringLiteral("code")).toString() == QLatin1String("000000");
}

} // namespace

bool uploadToApi(const QString& url, const QByteArray& body, QObject* progressReceiver)
{
    return uploadWithProgress(url, body, ProgressThrottle::posting(progressReceiver, Qt::NormalEventPriority), nullptr);
}

bool uploadToApi(const QString& url, const QByteArray& body, const UploadProgress& onProgress,
                 const std::atomic<bool>* cancel)
{
    return uploadWithProgress(url, body, onProgress, cancel);
}

QJsonObject parseJsonObject(const QByteArray& bytes, bool* ok)
{
    if (ok)
        *ok = false;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return {};
    if (ok)
        *ok = true;
    return document.isObject() ? document.object() : QJsonObject();
}
