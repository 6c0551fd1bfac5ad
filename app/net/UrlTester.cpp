/*
 * Probes one candidate host on a pool thread with a libcurl HEAD request to port 19320, and calls
 * back only when the exchange completes. A process-wide hook, set through setBeforeProbe and
 * guarded by a mutex, runs first on each probe.
 */
#include "UrlTester.h"

#include "HttpFunctions.h"

#include <curl/curl.h>

#include <mutex>

namespace {
std::mutex hookMutex;
std::function<void(const QString&)> beforeProbe;
} // namespace

UrlTester::UrlTester(QString host, std::function<void(QString)> onReachable)
    : host(std::move(host))
    , onReachable(std::move(onReachable))
{
    url = QStringLiteral("http://%1:19320").arg(this->host);
}

void UrlTester::setBeforeProbe(std::function<void(const QString&)> hook)
{
    std::lock_guard<std::mutex> guard(hookMutex);
    beforeProbe = std::move(hook);
}

void UrlTester::run()
{
    const ThreadStateRelease release;
    std::function<void(const QString&)> hook;
    {
        std::lock_guard<std::mutex> guard(hookMutex);
        // Copied under the lock and called outside it, so a slow hook never holds up
        // setBeforeProbe, and a hook may itself replace the hook.
        hook = beforeProbe;
    }
    if (hook)
        hook(host);

    CURL* easy = curl_easy_init();
    // Without a curl handle the probe ends quietly, as if the host had not answered.
    if (!easy)
        return;
    const QByteArray address = url.toUtf8();
    curl_easy_setopt(easy, CURLOPT_URL, address.constData());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http");
    curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, 3L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, 3L);
    const CURLcode result = curl_easy_perform(easy);
    curl_easy_cleanup(easy);
    if (result == CURLE_OK && onReachable)
        onReachable(host);
}
