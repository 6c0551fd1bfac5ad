/*
 * Runs a Python script as a child process that serves the fake maker services on loopback, and
 * scripts it over HTTP. start() launches the script and reads the port from the first line the
 * script writes to standard output. Every scripting call then goes through control(), which works
 * only while isRunning() holds, always bypasses any proxy, and counts as success only on a clean
 * transfer with status 200. useAsProxy() and clearProxy() change this process's environment so
 * that later libcurl transfers go through the fake or no longer do. stop() closes the script's
 * standard input, waits for it to exit and kills it after three seconds.
 */
#include "FakeMaker.h"

#include "corvane_hosts.h"

#include <QElapsedTimer>
#include <QJsonDocument>

#include <curl/curl.h>

namespace {

// libcurl write callback: appends each chunk to the QByteArray given as CURLOPT_WRITEDATA.
// Returning the full byte count tells libcurl the chunk was taken; a smaller number would abort
// the transfer.
size_t collect(char* ptr, size_t size, size_t nmemb, void* userdata)
{
    static_cast<QByteArray*>(userdata)->append(ptr, static_cast<int>(size * nmemb));
    return size * nmemb;
}

} // namespace

// Linear scan in received order, so the first of several headers with the same name wins; the name
// is compared without regard to case, and a missing header gives a null array.
QByteArray FakeRequest::header(const QByteArray& name) const
{
    for (const auto& pair : headers) {
        if (pair.first.compare(name, Qt::CaseInsensitive) == 0)
            return pair.second;
    }
    return {};
}

FakeMaker::FakeMaker() = default;

FakeMaker::~FakeMaker()
{
    stop();
}

// Stops any earlier process first, so calling start twice replaces the fake, and listenPort is 0
// again until a new port line arrives.
bool FakeMaker::start(QString* error)
{
    stop();
    process = std::make_unique<QProcess>();
    // Standard error stays a separate channel so it cannot mix into the port line, and it is kept
    // for the error message below.
    process->setProcessChannelMode(QProcess::SeparateChannels);
    process->setReadChannel(QProcess::StandardOutput);
    process->start(QStringLiteral(CORVANE_FAKE_MAKER_PYTHON),
                   {QStringLiteral(CORVANE_FAKE_MAKER_SCRIPT), QStringLiteral("--exit-with-stdin"),
                    QStringLiteral("--manage-key"), QStringLiteral(CORVANE_MANAGE_KEY)});
    // The wait ends with the port line; on a loaded machine Python alone may take many seconds to get there.
    constexpr int startLimitMs = 90000;
    QElapsedTimer clock;
    clock.start();
    if (process->waitForStarted(startLimitMs)) {
        // Polls in 100 ms steps until a whole line is buffered, the process ends, or 90 s have
        // passed; readLine then returns whatever arrived, possibly nothing.
        while (!process->canReadLine() && process->state() == QProcess::Running && clock.elapsed() < startLimitMs)
            process->waitForReadyRead(100);
        const QByteArray line = process->readLine().trimmed();
        if (line.startsWith("PORT "))
            listenPort = static_cast<quint16>(line.mid(5).toUInt());
    }
    // Covers every failure path: a process that never started, exited early, timed out, or wrote a
    // different first line.
    if (listenPort == 0) {
        if (error)
            *error = QStringLiteral("fake maker services did not start: ") +
                     QString::fromLocal8Bit(process->readAllStandardError());
        stop();
        return false;
    }
    return true;
}

void FakeMaker::stop()
{
    if (!process)
        return;
    // Closing the write channel ends the script's standard input, which it was told to exit on
    // (--exit-with-stdin); the kill is only the fallback.
    if (process->state() != QProcess::NotRunning) {
        process->closeWriteChannel();
        if (!process->waitForFinished(3000)) {
            process->kill();
            process->waitForFinished(3000);
        }
    }
    process.reset();
    // Resetting the port makes isRunning false, so control calls after stop fail at once.
    listenPort = 0;
}

bool FakeMaker::isRunning() const
{
    // All three must hold: a process object, a running process, and a port read at start.
    return process && process->state() == QProcess::Running && listenPort != 0;
}

QString FakeMaker::baseUrl() const
{
    // Uses the stored port even when not running, which gives a ":0" address.
    return QStringLiteral("http://127.0.0.1:%1").arg(listenPort);
}

QString FakeMaker::url(const QString& path) const
{
    return baseUrl() + path;
}

// Sets the proxy variables libcurl reads and removes no_proxy and all_proxy, so no host bypasses
// the fake and no catch-all proxy competes with it; this changes the whole process's environment.
void FakeMaker::useAsProxy() const
{
    const QByteArray proxy = baseUrl().toUtf8();
    qputenv("http_proxy", proxy);
    qputenv("HTTPS_PROXY", proxy);
    qputenv("https_proxy", proxy);
    for (const char* name : {"no_proxy", "NO_PROXY", "all_proxy", "ALL_PROXY"})
        qunsetenv(name);
}

void FakeMaker::clearProxy()
{
    // Removes what useAsProxy set plus all_proxy; no_proxy stays unset.
    for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        qunsetenv(name);
}

bool FakeMaker::control(const QByteArray& method, const QString& path, const QByteArray& body, QByteArray* reply) const
{
    if (!isRunning())
        return false;
    // One easy handle per call, cleaned up before returning, so no connection is reused between
    // control calls.
    CURL* easy = curl_easy_init();
    if (!easy)
        return false;
    const QByteArray address = url(path).toUtf8();
    QByteArray received;
    curl_easy_setopt(easy, CURLOPT_URL, address.constData());
    // The control interface is always reached directly, also while the tests route transfers through the fake.
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
    // NOSIGNAL keeps libcurl from using signals for the 10 s timeout.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, 10L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &received);
    // Only "POST" sends a body; any other method string goes out as libcurl's default GET.
    if (method == "POST") {
        // libcurl does not copy POSTFIELDS, so body must outlive curl_easy_perform, which it does
        // as a parameter of this call.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.constData());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    }
    const CURLcode result = curl_easy_perform(easy);
    long status = 0;
    // status stays 0 when no response arrived.
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(easy);
    // The reply is filled even on failure, with whatever bytes arrived.
    if (reply)
        *reply = received;
    return result == CURLE_OK && status == 200;
}

bool FakeMaker::addRule(const QJsonObject& rule)
{
    // Posts a single object; addRules posts an array to the same endpoint.
    return control("POST", QStringLiteral("/_fake/rules"), QJsonDocument(rule).toJson(QJsonDocument::Compact), nullptr);
}

bool FakeMaker::addRules(const QJsonArray& rules)
{
    return control("POST", QStringLiteral("/_fake/rules"), QJsonDocument(rules).toJson(QJsonDocument::Compact),
                   nullptr);
}

bool FakeMaker::answer(const QString& url, const QJsonObject& answer)
{
    // A fixed answer under "answer", while answerInTurn uses "responses".
    return addRule(QJsonObject{{QStringLiteral("url"), url}, {QStringLiteral("answer"), answer}});
}

bool FakeMaker::answerInTurn(const QString& url, const QJsonArray& answers)
{
    return addRule(QJsonObject{{QStringLiteral("url"), url}, {QStringLiteral("responses"), answers}});
}

bool FakeMaker::release(const QString& name)
{
    return control("POST", QStringLiteral("/_fake/release"),
                   QJsonDocument(QJsonObject{{QStringLiteral("hold"), name}}).toJson(QJsonDocument::Compact), nullptr);
}

bool FakeMaker::reset()
{
    return control("POST", QStringLiteral("/_fake/reset"), {}, nullptr);
}

bool FakeMaker::clearLog()
{
    return control("POST", QStringLiteral("/_fake/clearlog"), {}, nullptr);
}

QList<FakeRequest> FakeMaker::requests() const
{
    QByteArray data;
    QList<FakeRequest> result;
    // A failed request and an empty log both give an empty list.
    if (!control("GET", QStringLiteral("/_fake/log"), {}, &data))
        return result;
    const QJsonArray entries = QJsonDocument::fromJson(data).array();
    for (const QJsonValue& value : entries) {
        const QJsonObject entry = value.toObject();
        FakeRequest request;
        request.method = entry.value(QStringLiteral("method")).toString();
        request.url = entry.value(QStringLiteral("url")).toString();
        // The log carries bodies base64-encoded; header pairs are [name, value] arrays, the name
        // read as Latin-1 and the value as UTF-8.
        request.body = QByteArray::fromBase64(entry.value(QStringLiteral("body")).toString().toLatin1());
        request.decodedJson = entry.value(QStringLiteral("json_text")).toString().toUtf8();
        request.hold = entry.value(QStringLiteral("hold")).toString();
        for (const QJsonValue& header : entry.value(QStringLiteral("headers")).toArray()) {
            const QJsonArray pair = header.toArray();
            request.headers.append({pair.at(0).toString().toLatin1(), pair.at(1).toString().toUtf8()});
        }
        result.append(request);
    }
    return result;
}

int FakeMaker::connections() const
{
    QByteArray data;
    if (!control("GET", QStringLiteral("/_fake/connections"), {}, &data))
        return -1;
    // -1 both when the call fails and when the reply lacks a numeric "connections".
    return QJsonDocument::fromJson(data).object().value(QStringLiteral("connections")).toInt(-1);
}

QJsonArray FakeMaker::accountCodes() const
{
    QByteArray data;
    if (!control("GET", QStringLiteral("/_fake/account/codes"), {}, &data))
        return {};
    return QJsonDocument::fromJson(data).array();
}

QString FakeMaker::lastAccountCode() const
{
    const QJsonArray codes = accountCodes();
    // The codes arrive oldest first, so the newest is the last entry.
    return codes.isEmpty() ? QString() : codes.last().toObject().value(QStringLiteral("code")).toString();
}

QJsonArray FakeMaker::firmwareStore() const
{
    QByteArray data;
    if (!control("GET", QStringLiteral("/_fake/firmware"), {}, &data))
        return {};
    return QJsonDocument::fromJson(data).array();
}

bool FakeMaker::setFirmwareStore(const QJsonArray& entries)
{
    return control("POST", QStringLiteral("/_fake/firmware"), QJsonDocument(entries).toJson(QJsonDocument::Compact),
                   nullptr);
}

// Example: reply(404) gives {"status": 404, "body_b64": ""}; "headers" is added only when headers
// is non-empty.
QJsonObject FakeMaker::reply(int status, const QByteArray& body, const QJsonObject& headers)
{
    QJsonObject answer{{QStringLiteral("status"), status},
                       {QStringLiteral("body_b64"), QString::fromLatin1(body.toBase64())}};
    if (!headers.isEmpty())
        answer.insert(QStringLiteral("headers"), headers);
    return answer;
}
