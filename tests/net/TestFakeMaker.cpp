// The fake maker services themselves: the modes the other suites rely on without looking at them closely.
#include "FakeMaker.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

#include <curl/curl.h>

namespace {

// Outcome of one fetch: the libcurl result code, the HTTP status, and the raw body and header
// bytes in the order they arrived.
struct Exchange
{
    CURLcode result = CURLE_OK;
    // Stays 0 when no response line is received, as in the "close" fault, because libcurl then
    // reports no response code.
    long status = 0;
    QByteArray body;
    QByteArray headers;
};

// Shared libcurl write and header callback: appends size * nmemb bytes to the QByteArray passed as
// userdata and returns that full count, since returning less makes libcurl abort the transfer with
// a write error.
size_t collect(char* ptr, size_t size, size_t nmemb, void* userdata)
{
    static_cast<QByteArray*>(userdata)->append(ptr, static_cast<int>(size * nmemb));
    return size * nmemb;
}

// A plain libcurl GET through the fake as a proxy, without any of the program's own rules.
Exchange fetch(const FakeMaker& fake, const QString& url)
{
    // A fresh easy handle per call, so each fetch opens its own connection; countsConnections
    // expects each fetch to add exactly one.
    Exchange exchange;
    CURL* easy = curl_easy_init();
    // The byte arrays live until the function returns, so the pointers handed to libcurl stay
    // valid through the transfer.
    const QByteArray address = url.toUtf8();
    const QByteArray proxy = fake.baseUrl().toUtf8();
    curl_easy_setopt(easy, CURLOPT_URL, address.constData());
    curl_easy_setopt(easy, CURLOPT_PROXY, proxy.constData());
    // Keeps libcurl from using signals for its timeout, which matters when other threads run in
    // the process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, 10L);
    // Neither redirect following nor content decoding is enabled, so the tests see 302 replies and
    // gzip bytes exactly as the fake sends them.
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &exchange.body);
    // Header bytes include the status line, which is what lets replyEnds check
    // headers.startsWith(statusLine).
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, collect);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &exchange.headers);
    exchange.result = curl_easy_perform(easy);
    // Read even after a failed perform, so faults that cut the reply still report whatever status
    // arrived.
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &exchange.status);
    curl_easy_cleanup(easy);
    return exchange;
}

} // namespace

class TestFakeMaker : public QObject
{
    Q_OBJECT

private slots:
    // curl_global_init must run before any easy handle is made; the fake is started once and
    // shared by every test.
    void initTestCase();
    void init();

    void answersByAbsoluteUrl();
    void faults_data();
    void faults();
    void replyEnds_data();
    void replyEnds();
    void leavesOutNullHeaders();
    void servesFolder();
    void logsRequests();
    void countsConnections();
    void defaults();

private:
    FakeMaker fake;
};

void TestFakeMaker::initTestCase()
{
    curl_global_init(CURL_GLOBAL_ALL);
    QString error;
    QVERIFY2(fake.start(&error), qPrintable(error));
}

void TestFakeMaker::init()
{
    // Runs before every test and every data row, so answers, log and connection count never leak
    // from one case into the next.
    QVERIFY(fake.reset());
}

void TestFakeMaker::answersByAbsoluteUrl()
{
    // The same path on two hosts and two ports are four different services.
    QVERIFY(fake.answer(QStringLiteral("http://127.0.0.5/x"), FakeMaker::reply(200, "web")));
    QVERIFY(fake.answer(QStringLiteral("http://127.0.0.5:19320/x"), FakeMaker::reply(200, "tool service")));
    QVERIFY(fake.answer(QStringLiteral("http://127.0.0.6/x"), FakeMaker::reply(201, "other host")));
    QCOMPARE(fetch(fake, QStringLiteral("http://127.0.0.5/x")).body, QByteArray("web"));
    QCOMPARE(fetch(fake, QStringLiteral("http://127.0.0.5:19320/x")).body, QByteArray("tool service"));
    const Exchange other = fetch(fake, QStringLiteral("http://127.0.0.6/x"));
    QCOMPARE(other.status, 201L);
    QCOMPARE(other.body, QByteArray("other host"));
    QCOMPARE(fetch(fake, QStringLiteral("http://127.0.0.7/x")).status, 404L);
}

// Each row pairs an answer with the expected libcurl code and body; the gzip, portal-page and
// redirect rows leave body empty because faults checks them another way.
void TestFakeMaker::faults_data()
{
    QTest::addColumn<QJsonObject>("answer");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("body");

    // Ten body bytes are promised but the connection is reset after five, so libcurl keeps "01234"
    // and reports a receive error.
    QTest::newRow("reset mid-body") << QJsonObject{{"fault", "reset"}, {"body", "0123456789"}} << int(CURLE_RECV_ERROR)
                                    << QByteArray("01234");
    // No bytes at all come back, which libcurl reports as CURLE_GOT_NOTHING.
    QTest::newRow("close") << QJsonObject{{"fault", "close"}} << int(CURLE_GOT_NOTHING) << QByteArray();
    // Two bytes arrive where "AB" was set: the same length, different content, and the transfer
    // still counts as OK.
    QTest::newRow("wrong bytes") << QJsonObject{{"fault", "wrong_bytes"}, {"body", "AB"}} << int(CURLE_OK)
                                 << QByteArray("\xBE\xBD");
    QTest::newRow("redirect loop") << QJsonObject{{"fault", "redirect_loop"}} << int(CURLE_OK) << QByteArray();
    QTest::newRow("gzip") << QJsonObject{{"body", "zip me"}, {"gzip", true}} << int(CURLE_OK) << QByteArray();
    // "bytes" 5 adds five bytes after the two-byte body, so seven bytes arrive and libcurl still
    // reports OK.
    QTest::newRow("longer") << QJsonObject{{"fault", "longer"}, {"bytes", 5}, {"body", "AB"}} << int(CURLE_OK)
                            << QByteArray("AB<!-- ");
    // Only two of the four body bytes arrive, yet libcurl reports OK.
    QTest::newRow("shorter") << QJsonObject{{"fault", "shorter"}, {"bytes", 2}, {"body", "ABCD"}} << int(CURLE_OK)
                             << QByteArray("AB");
    QTest::newRow("portal page") << QJsonObject{{"fault", "portal_page"}, {"body", QString(300, 'x')}} << int(CURLE_OK)
                                 << QByteArray();
}

void TestFakeMaker::faults()
{
    QFETCH(QJsonObject, answer);
    QFETCH(int, result);
    QFETCH(QByteArray, body);
    const QString url = QStringLiteral("http://127.0.0.5/fault");
    QVERIFY(fake.answer(url, answer));
    const Exchange exchange = fetch(fake, url);
    QCOMPARE(int(exchange.result), result);
    // Since fetch never asks libcurl to decode, the body still starts with the gzip magic bytes.
    if (answer.value("gzip").toBool()) {
        QVERIFY(exchange.headers.contains("Content-Encoding: gzip"));
        QVERIFY(exchange.body.startsWith("\x1f\x8b"));
    } else if (answer.value("fault") == "portal_page") {
        // A page where the body was, as long as the body.
        QCOMPARE(exchange.status, 200L);
        QVERIFY(exchange.headers.contains("Content-Type: text/html"));
        QCOMPARE(exchange.body.size(), 300);
        QVERIFY(exchange.body.startsWith("<!DOCTYPE html>"));
        QVERIFY(exchange.body.endsWith("</html>\n"));
    } else if (answer.value("fault") == "redirect_loop") {
        // fetch does not follow redirects, so only the first 302 arrives, with a Location pointing
        // back at the same URL.
        QCOMPARE(exchange.status, 302L);
        QVERIFY(exchange.headers.contains("Location: " + url.toUtf8()));
    } else {
        QCOMPARE(exchange.body, body);
    }
}

void TestFakeMaker::replyEnds_data()
{
    QTest::addColumn<QJsonObject>("answer");
    QTest::addColumn<QByteArray>("statusLine");
    QTest::addColumn<QByteArray>("framing"); // the header that marks the body's end; empty: none
    QTest::addColumn<QByteArray>("body");
    const QString body = QStringLiteral("0123456789abcdef");
    // The sixteen-character body yields "Content-Length: 16".
    QTest::newRow("Content-Length") << QJsonObject{{"body", body}} << QByteArray("HTTP/1.1 200")
                                    << QByteArray("Content-Length: 16") << body.toLatin1();
    // With no length header under HTTP/1.0 the body ends when the connection closes, so closing
    // after nine bytes gives "012345678" and still CURLE_OK.
    QTest::newRow("HTTP/1.0, closed after 9 bytes")
        << QJsonObject{{"body", body}, {"fault", "no_length"}, {"close_after", 9}} << QByteArray("HTTP/1.0 200")
        << QByteArray() << QByteArray("012345678");
    QTest::newRow("HTTP/1.0, whole") << QJsonObject{{"body", body}, {"fault", "no_length"}}
                                     << QByteArray("HTTP/1.0 200") << QByteArray() << body.toLatin1();
    // libcurl joins the chunks, so the full sixteen bytes arrive whatever "chunk" is set to.
    QTest::newRow("chunked") << QJsonObject{{"body", body}, {"chunked", true}, {"chunk", 5}}
                             << QByteArray("HTTP/1.1 200") << QByteArray("Transfer-Encoding: chunked")
                             << body.toLatin1();
}

void TestFakeMaker::replyEnds()
{
    QFETCH(QJsonObject, answer);
    QFETCH(QByteArray, statusLine);
    QFETCH(QByteArray, framing);
    QFETCH(QByteArray, body);
    const QString url = QStringLiteral("http://127.0.0.5/framed");
    QVERIFY(fake.answer(url, answer));
    const Exchange exchange = fetch(fake, url);
    QCOMPARE(int(exchange.result), int(CURLE_OK));
    QVERIFY2(exchange.headers.startsWith(statusLine), exchange.headers.constData());
    // Each framing header must appear exactly when the row names it; an empty framing means
    // neither may appear.
    QCOMPARE(exchange.headers.contains("Content-Length:"), framing.startsWith("Content-Length"));
    QCOMPARE(exchange.headers.contains("Transfer-Encoding:"), framing.startsWith("Transfer-Encoding"));
    if (!framing.isEmpty())
        QVERIFY2(exchange.headers.contains(framing), exchange.headers.constData());
    QCOMPARE(exchange.body, body);
}

void TestFakeMaker::leavesOutNullHeaders()
{
    const QString url = QStringLiteral("http://127.0.0.5/untyped");
    QVERIFY(
        fake.answer(url, QJsonObject{{"body", "no type"},
                                     {"headers", QJsonObject{{"Content-Type", QJsonValue::Null}, {"X-Kept", "1"}}}}));
    const Exchange exchange = fetch(fake, url);
    QCOMPARE(exchange.body, QByteArray("no type"));
    // Lowercased so that any spelling of Content-Type fails the check; the null value drops the
    // header instead of sending it empty.
    QVERIFY2(!exchange.headers.toLower().contains("content-type"), exchange.headers.constData());
    QVERIFY2(exchange.headers.contains("X-Kept: 1"), exchange.headers.constData());
}

void TestFakeMaker::servesFolder()
{
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("update/sub")));
    QFile file(folder.filePath(QStringLiteral("update/sub/a b.bin")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("image");
    file.close();
    // A "dir" answer under a prefix maps the rest of the URL path onto files in the folder.
    QVERIFY(fake.addRule({{"prefix", "http://127.0.0.8/"}, {"answer", QJsonObject{{"dir", folder.path()}}}}));
    // %20 must be decoded to the space in "a b.bin" for the file to be found.
    QCOMPARE(fetch(fake, QStringLiteral("http://127.0.0.8/update/sub/a%20b.bin")).body, QByteArray("image"));
    QCOMPARE(fetch(fake, QStringLiteral("http://127.0.0.8/update/missing.bin")).status, 404L);
    // Encoded ".." segments that would climb out of the folder get 404 rather than a file.
    QCOMPARE(fetch(fake, QStringLiteral("http://127.0.0.8/update/%2e%2e/%2e%2e/etc/passwd")).status, 404L);
}

void TestFakeMaker::logsRequests()
{
    // answerInTurn hands out its replies in order, one per matching request.
    QVERIFY(fake.answerInTurn(QStringLiteral("http://127.0.0.5/turns"),
                              {FakeMaker::reply(200, "one"), FakeMaker::reply(200, "two")}));
    QCOMPARE(fetch(fake, QStringLiteral("http://127.0.0.5/turns")).body, QByteArray("one"));
    QCOMPARE(fetch(fake, QStringLiteral("http://127.0.0.5/turns")).body, QByteArray("two"));
    // The query string makes this a different URL, so it gets 404; it is still logged, which is
    // why the log holds three entries.
    QCOMPARE(fetch(fake, QStringLiteral("http://127.0.0.5/turns?q=1")).status, 404L);
    const QList<FakeRequest> log = fake.requests();
    QCOMPARE(log.size(), 3);
    QCOMPARE(log[0].method, QStringLiteral("GET"));
    QCOMPARE(log[2].url, QStringLiteral("http://127.0.0.5/turns?q=1"));
    // The header is looked up by its lowercase name.
    QCOMPARE(log[0].header("host"), QByteArray("127.0.0.5"));
    QVERIFY(fake.clearLog());
    QVERIFY(fake.requests().isEmpty());
}

void TestFakeMaker::countsConnections()
{
    QVERIFY(fake.answer(QStringLiteral("http://127.0.0.5/kept"), FakeMaker::reply(200, "kept")));
    QCOMPARE(fake.connections(), 0);
    // One handle reusing its connection for three requests, then two requests on connections of their own.
    CURL* easy = curl_easy_init();
    const QByteArray proxy = fake.baseUrl().toUtf8();
    QByteArray received;
    curl_easy_setopt(easy, CURLOPT_URL, "http://127.0.0.5/kept");
    curl_easy_setopt(easy, CURLOPT_PROXY, proxy.constData());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, 10L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &received);
    // The handle keeps its connection alive, so all three requests share one connection.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(curl_easy_perform(easy), CURLE_OK);
    curl_easy_cleanup(easy);
    QCOMPARE(received, QByteArray("keptkeptkept"));
    QCOMPARE(fake.connections(), 1);
    QCOMPARE(fetch(fake, QStringLiteral("http://127.0.0.5/kept")).status, 200L);
    QCOMPARE(fetch(fake, QStringLiteral("http://127.0.0.5/other")).status, 404L);
    // The control requests in between count for nothing.
    QCOMPARE(fake.connections(), 3);
    QVERIFY(fake.clearLog());
    // clearLog also sets the connection count back to zero.
    QCOMPARE(fake.connections(), 0);
}

void TestFakeMaker::defaults()
{
    // Even after reset, the fake answers 200 at this host and port with no answer set, while other
    // paths on the same host get 404.
    const Exchange probe = fetch(fake, QStringLiteral("http://127.0.0.9:19320/"));
    QCOMPARE(probe.result, CURLE_OK);
    QCOMPARE(probe.status, 200L);
    QCOMPARE(fetch(fake, QStringLiteral("http://127.0.0.9/anything")).status, 404L);
}

// The tests need an event loop but no GUI, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestFakeMaker)
#include "TestFakeMaker.moc"
