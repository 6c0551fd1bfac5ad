#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <curl/curl.h>

#include <atomic>
#include <functional>

class QObject;

// Synchronous HTTP exchanges with the maker's servers over libcurl. curl_global_init has been called before the
// first of them runs. Every transfer has a connect time-out and a low-speed abort (TransferLimits), and all of
// them end within about a second once the application is about to quit.

// What httpGet tells of the reply that ended the redirects.
struct HttpGetReply
{
    // Its Content-Type; empty when it had none.
    QString contentType;
    // HTTP itself marked where the body ends (a Content-Length, chunked coding, or HTTP/2 or later framing), so
    // a body that httpGet returns is whole. False where only the closing of an HTTP/1.x connection ended it: a
    // connection that broke early looks the same.
    bool delimited = false;
    // Its Content-Encoding in lower case, several header lines joined by ", "; empty when it had none. httpGet asks for
    // no encoding and unpacks none: a body so marked comes back as it was sent.
    QString contentEncoding;
};

// GET into memory, following up to 10 redirects (http and https only). Repeats on a receive error, at most 10
// more times. Empty on any failure, an HTTP error status (400 and above) included. When `reply` is given, it
// gets what httpGet knows of the last reply (reset when the transfer fails). A timeoutSeconds above 0 ends the
// whole exchange, repeats included, as a failure after that many seconds.
QByteArray httpGet(const QString& url, QObject* progressReceiver = nullptr, HttpGetReply* reply = nullptr,
                   long timeoutSeconds = 0);

// JSON POST to the account server over the process-wide share handle (cookies, DNS cache, TLS sessions). Sent
// once: a repeat could send a verification code or a binding twice. Ends as a failure after
// TransferLimits::postJsonTimeoutSeconds in all, however slowly the server answers. *httpStatus gets the status;
// it is 0, and the body empty, when the transfer failed, also when the connection broke after the status line.
// A set `cancel` flag ends it as a failure (see below).
QByteArray httpPostJson(const QString& url, const QByteArray& body, long* httpStatus,
                        const std::atomic<bool>* cancel = nullptr);

// POST to the tool-software service through the multi interface; processes the calling thread's events while it
// waits. The body comes back only when the transfer succeeded with status 200.
QByteArray httpPostMulti(const QString& url, const QByteArray& body, long* httpStatus);

// Download into localPath (its folders are made). False, and no file left, on any failure or an HTTP error
// status. Blocks are reported to progressReceiver as ProgressEvent{1.0, bytes, tag}.
bool downloadFile(const QString& url, const QString& localPath, QObject* progressReceiver, void* tag);

// POST whose reply is judged by its "code": true only for the text "000000".
bool uploadToApi(const QString& url, const QByteArray& body, QObject* progressReceiver);

// The same request, with its progress (total and sent bytes) handed to onProgress on the calling thread, as
// often as the events of the other form are posted; the last value always arrives. A set `cancel` flag ends it
// as a failure.
using UploadProgress = std::function<void(double total, double current)>;
bool uploadToApi(const QString& url, const QByteArray& body, const UploadProgress& onProgress,
                 const std::atomic<bool>* cancel = nullptr);

// Ending one transfer: a transfer handed a cancel flag ends as a failure at its next progress check (within
// about a second) once the flag is set, from any thread, while the other transfers go on. The flag must outlive
// the call. The window requests hand theirs over, so that a closed window's transfer does not hold a thread.

// Bytes to a JSON object; *ok tells whether the bytes were well-formed JSON (an array gives ok and {}).
QJsonObject parseJsonObject(const QByteArray& bytes, bool* ok);

// Frees, when it goes out of scope, what the calling thread holds of libcurl and OpenSSL: its reusable transfer
// handle (with the connections it keeps) and OpenSSL's per-thread state (the error queue, the random generators),
// which libcurl and the account key's cipher make on their first use in a thread. Every task that a thread pool
// runs, or a thread of its own, and that transfers or ciphers holds one for its whole run. OpenSSL frees a thread's
// state when the thread exits, but only until its own clean-up at the process's exit has run; a pool thread exits
// after the pool has seen it finish, so the last ones can still be exiting then, and their state would be lost.
class ThreadStateRelease
{
public:
    ThreadStateRelease() = default;
    ~ThreadStateRelease();
    ThreadStateRelease(const ThreadStateRelease&) = delete;
    ThreadStateRelease& operator=(const ThreadStateRelease&) = delete;
};

// Attaches curlShare to the handle, making it on first use.
void useShareHandle(CURL* easy);

// The share handle of the JSON requests; made by useShareHandle, never freed.
extern CURLSH* curlShare;
// When set, a running downloadFile is aborted.
extern std::atomic<bool> downloadAborted;

// Time limits every transfer gets on top of what each function sets. Tests shorten them.
struct TransferLimits
{
    long connectTimeoutSeconds = 10;
    // A transfer slower than lowSpeedBytes per second for lowSpeedSeconds is abandoned.
    long lowSpeedBytes = 1;
    long lowSpeedSeconds = 30;
    // httpPostMulti's own limit.
    long multiLowSpeedBytes = 10;
    long multiLowSpeedSeconds = 5;
    // downloadFile's own limit.
    long downloadLowSpeedBytes = 1;
    long downloadLowSpeedSeconds = 10;
    // httpPostJson's overall limit: a server that sends a byte now and then cannot hold a request for longer.
    long postJsonTimeoutSeconds = 60;
    // The release notes' overall limit: notes that trickle in cannot keep the dialog away for longer.
    long releaseNotesTimeoutSeconds = 30;
    // Shortest gap between two progress events of one transfer.
    int progressIntervalMs = 40;
};
TransferLimits transferLimits();
void setTransferLimits(const TransferLimits& limits);

// While set, every running transfer ends at its next progress check and a new one at its first. The HTTP
// functions set it themselves when the application is about to quit (from the first transfer of the process on,
// they watch for that); the main window's destructor sets it while it waits for its downloads to end, and then
// puts back what it found.
void abortAllTransfers(bool abort = true);
bool transfersAborted();
