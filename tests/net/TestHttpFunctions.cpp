// The HTTP and JSON functions against the fake maker services, called with direct loopback URLs.
#include "FakeMaker.h"
#include "HttpFunctions.h"
#include "ProgressEvent.h"
#include "corvane_hosts.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTimer>
#include <QtConcurrent>
#include <QtTest>

namespace {

// Collects the progress events that reach it.
class ProgressReceiver : public QObject
{
public:
    // One recorded progress event: the total and current values it carried and the tag pointer the
    // transfer was given, kept by value so the event object can be deleted after delivery.
    struct Seen
    {
        double total;
        double current;
        void* tag;
    };
    // Kept in arrival order; the tests read last() for the final values, so appending is what
    // makes the last entry the newest event.
    QList<Seen> seen;

    // Handles only ProgressEvent::EventType, copies its fields and returns true so the event
    // counts as handled; every other event goes to QObject::event. Progress events arrive posted,
    // so a test must call QCoreApplication::sendPostedEvents on the receiver before it reads seen.
    bool event(QEvent* event) override
    {
        if (event->type() == ProgressEvent::EventType) {
            auto* progress = static_cast<ProgressEvent*>(event);
            seen.append({progress->total, progress->current, progress->tag});
            return true;
        }
        return QObject::event(event);
    }
};

// Builds a FakeMaker answer that names a fault. The extra keys are copied first and "fault" is
// inserted last, so a "fault" key inside extra is overwritten by name.
QJsonObject fault(const QString& name, const QJsonObject& extra = {})
{
    QJsonObject answer = extra;
    answer.insert(QStringLiteral("fault"), name);
    return answer;
}

// A plain reply with the given status and body and no extra headers.
QJsonObject textReply(int status, const QByteArray& body)
{
    return FakeMaker::reply(status, body);
}

// The same answer `times` times, for use with answerInTurn, which serves one entry per request.
// With times of zero or less the array is empty.
QJsonArray repeated(const QJsonObject& answer, int times)
{
    QJsonArray answers;
    for (int i = 0; i < times; ++i)
        answers.append(answer);
    return answers;
}

// A reset that still carries part of a body. The rows below expect httpGet and downloadFile to try
// again after it, and httpPostJson and httpPostMulti not to.
const QJsonObject resetMidBody =
    fault(QStringLiteral("reset"), {{QStringLiteral("body"), QStringLiteral("partial body")}});

// Serves `answer` at `path` and gives the address to ask: `path` itself, or, with a `redirect` answer, the address
// that answers so and sends the client on to `path`.
QString servedBehind(FakeMaker& fake, const QString& path, const QJsonObject& answer, QJsonObject redirect)
{
    // A failed registration of either address yields an empty string, which every caller checks
    // with QVERIFY(!url.isEmpty()).
    const QString target = fake.url(path);
    if (!fake.answer(target, answer))
        return QString();
    if (redirect.isEmpty())
        return target;
    // The redirecting address is the path plus "-moved", e.g. "/image" is asked at "/image-moved",
    // which points to "/image".
    const QString url = fake.url(path + QStringLiteral("-moved"));
    // Any headers the caller put in the redirect answer are kept and Location is added or
    // replaced; redirect is taken by value, so the caller's object is not changed.
    QJsonObject headers = redirect.value(QStringLiteral("headers")).toObject();
    headers.insert(QStringLiteral("Location"), target);
    redirect.insert(QStringLiteral("headers"), headers);
    return fake.answer(url, redirect) ? url : QString();
}

} // namespace

// Qt Test fixture: one FakeMaker and one temporary folder live across all test functions, and
// init() puts the shared state back before each of them.
class TestHttpFunctions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void httpGetAnswers_data();
    void httpGetAnswers();
    void httpGetFollowsRedirects_data();
    void httpGetFollowsRedirects();
    void httpGetTellsWhetherTheEndWasMarked_data();
    void httpGetTellsWhetherTheEndWasMarked();
    void httpGetTellsTheContentEncoding_data();
    void httpGetTellsTheContentEncoding();
    void httpGetEndsOnSlowServers_data();
    void httpGetEndsOnSlowServers();
    void httpGetPostsCoalescedProgress();
    void quitEndsRunningTransfer();
    void httpGetOnSeveralThreads();

    void httpPostJsonSendsHeadersAndBody();
    void httpPostJsonDecodesGzip();
    void httpPostJsonIsSentOnce();
    void httpPostJsonKeepsCookies();
    void httpPostJsonWithoutResponse();
    void httpPostJsonHasAnOverallLimit();

    void httpPostMultiAnswers_data();
    void httpPostMultiAnswers();
    void httpPostMultiProcessesEvents();

    void downloadFileAnswers_data();
    void downloadFileAnswers();
    void downloadFileEncodesSpacesAndMakesFolders();
    void downloadFileReportsBlocks();

    void uploadToApiJudgesCode_data();
    void uploadToApiJudgesCode();

    void parseJsonObject_data();
    void parseJsonObject();

private:
    // Started once in initTestCase, reset before each test function and stopped in
    // cleanupTestCase; its request log is what the tests count.
    FakeMaker fake;
    // Downloads are written beneath it; QTemporaryDir removes the folder when the fixture is
    // destroyed.
    QTemporaryDir folder;
};

void TestHttpFunctions::initTestCase()
{
    // libcurl's global setup has to happen before the first transfer.
    curl_global_init(CURL_GLOBAL_ALL);
    // With no proxy the loopback URLs of the fake are reached directly, so the fake sees each
    // request as sent.
    FakeMaker::clearProxy();
    QString error;
    QVERIFY2(fake.start(&error), qPrintable(error));
    QVERIFY(folder.isValid());
    // The transfer limits are process-wide. With a low-speed floor of 200 bytes/s over 1 s a
    // stalled or dripping server is dropped within seconds; tests that need other limits read them
    // with transferLimits() and set them back with setTransferLimits().
    TransferLimits limits;
    limits.connectTimeoutSeconds = 2;
    limits.lowSpeedBytes = limits.multiLowSpeedBytes = limits.downloadLowSpeedBytes = 200;
    limits.lowSpeedSeconds = limits.multiLowSpeedSeconds = limits.downloadLowSpeedSeconds = 1;
    setTransferLimits(limits);
}

// Clears the fake's rules and log and lowers the abort flag; quitEndsRunningTransfer raises it,
// and while it is up no transfer starts, which would make every later test fail.
void TestHttpFunctions::init()
{
    QVERIFY(fake.reset());
    abortAllTransfers(false);
}

// Stops the fake service started in initTestCase.
void TestHttpFunctions::cleanupTestCase()
{
    fake.stop();
}

// Each row gives the answers served in turn, the body httpGet must return and how many requests
// the fake must see. "ten resets, then success" serves 10 resets and then the page, so 11 requests
// and the body; "eleven resets" offers 12 answers, but httpGet stops after 11 requests and returns
// nothing, so one try plus ten retries is the most it makes.
void TestHttpFunctions::httpGetAnswers_data()
{
    QTest::addColumn<QJsonArray>("answers");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<int>("requests");

    const QJsonObject ok = textReply(200, "the body");
    QTest::newRow("plain") << QJsonArray{ok} << QByteArray("the body") << 1;
    QTest::newRow("empty body") << QJsonArray{textReply(200, {})} << QByteArray() << 1;
    QTest::newRow("reset, then success") << QJsonArray{resetMidBody, ok} << QByteArray("the body") << 2;
    QJsonArray tenResets = repeated(resetMidBody, 10);
    tenResets.append(ok);
    QTest::newRow("ten resets, then success") << tenResets << QByteArray("the body") << 11;
    QTest::newRow("eleven resets") << repeated(resetMidBody, 12) << QByteArray() << 11;
    // Error statuses give an empty result after a single request: an HTTP error page is not
    // retried.
    QTest::newRow("404 page") << QJsonArray{fault(QStringLiteral("error_page"), {{QStringLiteral("status"), 404}})}
                              << QByteArray() << 1;
    QTest::newRow("500 page") << QJsonArray{fault(QStringLiteral("error_page"))} << QByteArray() << 1;
    // On a kept-alive connection that the server closes unanswered, libcurl sends the request once more on a new
    // connection (-1: one or two requests).
    QTest::newRow("close without reply") << QJsonArray{fault(QStringLiteral("close"))} << QByteArray() << -1;
    // An answer that is not HTTP at all ends the call after one request; the good page queued
    // behind it is never asked for.
    QTest::newRow("not HTTP") << QJsonArray{fault(QStringLiteral("garbage")), ok} << QByteArray() << 1;
    // A redirect loop costs 11 requests, the first plus ten followed redirects, before httpGet
    // gives up with an empty body.
    QTest::newRow("redirect loop") << QJsonArray{fault(QStringLiteral("redirect_loop"))} << QByteArray() << 11;
}

// answerInTurn serves the row's answers in order, one per request, and the fake's log then gives
// the number of attempts.
void TestHttpFunctions::httpGetAnswers()
{
    QFETCH(QJsonArray, answers);
    QFETCH(QByteArray, expected);
    QFETCH(int, requests);
    const QString url = fake.url(QStringLiteral("/get"));
    QVERIFY(fake.answerInTurn(url, answers));

    QCOMPARE(httpGet(url), expected);
    // A negative count in the row stands for "one or two requests".
    if (requests < 0)
        QVERIFY(fake.requests().size() == 1 || fake.requests().size() == 2);
    else
        QCOMPARE(fake.requests().size(), requests);
}

// Rows give how many 302 pages come before the target and where the last one points. Ten hops
// still arrive and eleven do not, which matches the limit seen in the redirect-loop row; redirects
// to file: or ftp: URLs are not followed.
void TestHttpFunctions::httpGetFollowsRedirects_data()
{
    QTest::addColumn<int>("hops");
    QTest::addColumn<QString>("finalLocation");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("one hop") << 1 << QStringLiteral("/target") << QByteArray("arrived");
    QTest::newRow("ten hops") << 10 << QStringLiteral("/target") << QByteArray("arrived");
    QTest::newRow("eleven hops") << 11 << QStringLiteral("/target") << QByteArray();
    QTest::newRow("to a local file") << 1 << QStringLiteral("file:///etc/hostname") << QByteArray();
    QTest::newRow("to ftp") << 1 << QStringLiteral("ftp://127.0.0.1:1/x") << QByteArray();
}

void TestHttpFunctions::httpGetFollowsRedirects()
{
    QFETCH(int, hops);
    QFETCH(QString, finalLocation);
    QFETCH(QByteArray, expected);
    // The hops are pages; the type reported is the last reply's.
    const QJsonObject target = FakeMaker::reply(200, "arrived", {{QStringLiteral("Content-Type"), "text/plain"}});
    QJsonArray rules{
        QJsonObject{{QStringLiteral("url"), fake.url(QStringLiteral("/target"))}, {QStringLiteral("answer"), target}}};
    // Hop i points to hop i+1 and the last hop to finalLocation, a relative path being turned into
    // a fake URL. With hops = 2 the chain is /hop0 -> /hop1 -> /target.
    for (int hop = 0; hop < hops; ++hop) {
        const QString location =
            hop + 1 < hops ? fake.url(QStringLiteral("/hop%1").arg(hop + 1))
                           : (finalLocation.startsWith(QLatin1Char('/')) ? fake.url(finalLocation) : finalLocation);
        rules.append(QJsonObject{
            {QStringLiteral("url"), fake.url(QStringLiteral("/hop%1").arg(hop))},
            {QStringLiteral("answer"),
             FakeMaker::reply(
                 302, {}, {{QStringLiteral("Location"), location}, {QStringLiteral("Content-Type"), "text/html"}})}});
    }
    QVERIFY(fake.addRules(rules));
    // The preset values must be replaced: on success with the final reply's type, on failure with
    // an empty one.
    HttpGetReply reply{QStringLiteral("left over"), true, QString()};
    QCOMPARE(httpGet(fake.url(QStringLiteral("/hop0")), nullptr, &reply), expected);
    // The hops answer text/html and the target text/plain, so text/plain shows that the type comes
    // from the last reply.
    QCOMPARE(reply.contentType, expected.isEmpty() ? QString() : QStringLiteral("text/plain"));
}

// Rows check whether the end of the body was marked, by a Content-Length or by chunked coding,
// rather than by the server closing the connection. The redirect column adds a 302 in front, and
// its own framing must not change the result.
void TestHttpFunctions::httpGetTellsWhetherTheEndWasMarked_data()
{
    QTest::addColumn<QJsonObject>("answer");
    QTest::addColumn<QJsonObject>("redirect"); // the answer of a redirect to it; none when empty
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("delimited");

    // A 3000-byte body, sent base64-coded so the fake can carry any bytes.
    const QByteArray body(3000, 'x');
    const QJsonObject whole{{QStringLiteral("body_b64"), QString::fromLatin1(body.toBase64())}};
    // Returns a copy of answer with every key of extra added or replaced.
    const auto with = [](QJsonObject answer, const QJsonObject& extra) {
        for (auto it = extra.begin(); it != extra.end(); ++it)
            answer.insert(it.key(), it.value());
        return answer;
    };
    const QJsonObject noLength = with(whole, {{QStringLiteral("fault"), QStringLiteral("no_length")}});
    // Without a length the client cannot tell a cut body from a whole one, so a close after 1200
    // bytes still returns those 1200 bytes, with delimited false.
    const QJsonObject cut =
        with(whole, {{QStringLiteral("fault"), QStringLiteral("no_length")}, {QStringLiteral("close_after"), 1200}});
    const QJsonObject chunked = with(whole, {{QStringLiteral("chunked"), true}, {QStringLiteral("chunk"), 700}});
    // The redirect's own end: a Content-Length, or chunked coding.
    const QJsonObject moved = FakeMaker::reply(302, "moved");
    const QJsonObject movedChunked = with(moved, {{QStringLiteral("chunked"), true}});
    QTest::newRow("Content-Length") << whole << QJsonObject() << body << true;
    QTest::newRow("chunked") << chunked << QJsonObject() << body << true;
    QTest::newRow("HTTP/1.0 without a length") << noLength << QJsonObject() << body << false;
    QTest::newRow("HTTP/1.0 without a length, cut") << cut << QJsonObject() << body.left(1200) << false;
    QTest::newRow("after a redirect: Content-Length") << whole << moved << body << true;
    QTest::newRow("after a redirect: chunked") << chunked << moved << body << true;
    QTest::newRow("after a redirect: without a length") << noLength << moved << body << false;
    // Only the final reply decides delimited: a chunked redirect followed by an unmarked body
    // still gives false.
    QTest::newRow("after a chunked redirect: without a length") << noLength << movedChunked << body << false;
    QTest::newRow("after a chunked redirect: cut") << cut << movedChunked << body.left(1200) << false;
}

void TestHttpFunctions::httpGetTellsWhetherTheEndWasMarked()
{
    QFETCH(QJsonObject, answer);
    QFETCH(QJsonObject, redirect);
    QFETCH(QByteArray, expected);
    QFETCH(bool, delimited);
    const QString url = servedBehind(fake, QStringLiteral("/image"), answer, redirect);
    QVERIFY(!url.isEmpty());
    // The opposite of what is expected: every field is set again.
    HttpGetReply reply{QStringLiteral("left over"), !delimited, QStringLiteral("left over")};
    QCOMPARE(httpGet(url, nullptr, &reply), expected);
    QCOMPARE(reply.delimited, delimited);
    // No row sets a type or an encoding on the final answer, so these values show that the preset
    // ones were replaced.
    QCOMPARE(reply.contentType, QStringLiteral("application/octet-stream"));
    QCOMPARE(reply.contentEncoding, QString());
}

// httpGet asks for no encoding and unpacks none; it says what the reply that ended the redirects was marked with.
void TestHttpFunctions::httpGetTellsTheContentEncoding_data()
{
    QTest::addColumn<QJsonObject>("answer");
    QTest::addColumn<bool>("redirected");
    QTest::addColumn<QString>("redirectEncoding");
    QTest::addColumn<QString>("encoding");

    // The plain body, the same body gzip-packed, and the same body marked " Identity " with spaces
    // and a capital letter, which must be reported as "identity", trimmed and lower-cased.
    const QJsonObject plain{{QStringLiteral("body"), QStringLiteral("image bytes")}};
    QJsonObject packed = plain;
    packed.insert(QStringLiteral("gzip"), true);
    QJsonObject identity = plain;
    identity.insert(QStringLiteral("headers"), QJsonObject{{QStringLiteral("Content-Encoding"), " Identity "}});
    QTest::newRow("none") << plain << false << QString() << QString();
    QTest::newRow("gzip, left packed") << packed << false << QString() << QStringLiteral("gzip");
    QTest::newRow("identity in any case") << identity << false << QString() << QStringLiteral("identity");
    // Only the redirect carries gzip; the encoding reported is empty because only the reply that
    // ended the redirects counts.
    QTest::newRow("only the redirect packed") << plain << true << QStringLiteral("gzip") << QString();
    QTest::newRow("packed after a redirect") << packed << true << QString() << QStringLiteral("gzip");
}

void TestHttpFunctions::httpGetTellsTheContentEncoding()
{
    QFETCH(QJsonObject, answer);
    QFETCH(bool, redirected);
    QFETCH(QString, redirectEncoding);
    QFETCH(QString, encoding);
    QJsonObject headers;
    // The redirect gets a Content-Encoding header only when the row names one.
    if (!redirectEncoding.isEmpty())
        headers.insert(QStringLiteral("Content-Encoding"), redirectEncoding);
    const QString url = servedBehind(fake, QStringLiteral("/packed"), answer,
                                     redirected ? FakeMaker::reply(302, "moved", headers) : QJsonObject());
    QVERIFY(!url.isEmpty());
    HttpGetReply reply{QString(), false, QStringLiteral("left over")};
    const QByteArray received = httpGet(url, nullptr, &reply);
    QCOMPARE(reply.contentEncoding, encoding);
    // A packed body comes back as it was sent.
    QVERIFY(!received.isEmpty());
    // A gzip stream begins with the bytes 1F 8B, so the body starts with them exactly when it was
    // sent gzip-packed and httpGet left it as it was.
    QCOMPARE(received.startsWith("\x1F\x8B"), encoding == QLatin1String("gzip"));
}

// The limit is 200 bytes/s, measured over 1 s. Both stalls and a drip of 40 bytes/s fall below it
// and give an empty body; a drip of 4000 bytes/s sends the 3000 bytes in about 0.75 s and must
// come back whole.
void TestHttpFunctions::httpGetEndsOnSlowServers_data()
{
    QTest::addColumn<QJsonObject>("answer");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray body(3000, 'x');
    const QString b64 = QString::fromLatin1(body.toBase64());
    QTest::newRow("stall before reply") << fault(QStringLiteral("stall")) << QByteArray();
    QTest::newRow("stall mid-body") << fault(QStringLiteral("stall"),
                                             {{QStringLiteral("body_b64"), b64}, {QStringLiteral("stall_after"), 200}})
                                    << QByteArray();
    QTest::newRow("drip below the limit")
        << fault(QStringLiteral("drip"), {{QStringLiteral("body_b64"), b64}, {QStringLiteral("rate"), 40}})
        << QByteArray();
    QTest::newRow("drip above the limit")
        << fault(QStringLiteral("drip"), {{QStringLiteral("body_b64"), b64}, {QStringLiteral("rate"), 4000}}) << body;
}

void TestHttpFunctions::httpGetEndsOnSlowServers()
{
    QFETCH(QJsonObject, answer);
    QFETCH(QByteArray, expected);
    // One fixed answer per row; init() clears it before the next row.
    const QString url = fake.url(QStringLiteral("/slow"));
    QVERIFY(fake.answer(url, answer));

    QElapsedTimer clock;
    clock.start();
    QCOMPARE(httpGet(url), expected);
    // The low-speed limit here is 200 bytes/s over 1 s; the bound only tells "ended" from "hung".
    QVERIFY2(clock.elapsed() < 15000, qPrintable(QString::number(clock.elapsed())));
}

// 20000 bytes dripped at 40000 bytes/s take about 0.5 s, long enough for many progress updates to
// be merged.
void TestHttpFunctions::httpGetPostsCoalescedProgress()
{
    const QByteArray body(20000, 'p');
    const QString url = fake.url(QStringLiteral("/progress"));
    QVERIFY(fake.answer(
        url, fault(QStringLiteral("drip"), {{QStringLiteral("body_b64"), QString::fromLatin1(body.toBase64())},
                                            {QStringLiteral("rate"), 40000}})));
    ProgressReceiver receiver;
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(httpGet(url, &receiver), body);
    const qint64 elapsed = clock.elapsed();
    // The events were posted to the receiver and this thread has no running event loop, so they
    // are delivered here, before the checks.
    QCoreApplication::sendPostedEvents(&receiver, ProgressEvent::EventType);

    QVERIFY(!receiver.seen.isEmpty());
    // The last event carries the full size as both total and current; its tag is null because
    // httpGet was given none.
    QCOMPARE(receiver.seen.last().total, double(body.size()));
    QCOMPARE(receiver.seen.last().current, double(body.size()));
    QCOMPARE(receiver.seen.last().tag, nullptr);
    // At most one event per 40 ms, plus the changes of the total and the final value.
    QVERIFY2(receiver.seen.size() <= elapsed / 40 + 4, qPrintable(QString::number(receiver.seen.size())));
}

// A stalled transfer on a pool thread must end when the application quits, and afterwards the
// raised abort flag keeps new transfers from starting until it is lowered.
void TestHttpFunctions::quitEndsRunningTransfer()
{
    // Generous limits, so that only the quit request can end the stalled transfer soon.
    const TransferLimits shortLimits = transferLimits();
    // 120 s of low speed are allowed, so only the quit can end the transfer within the 10 s bound
    // checked below.
    TransferLimits longLimits = shortLimits;
    longLimits.lowSpeedSeconds = 120;
    setTransferLimits(longLimits);
    const QString url = fake.url(QStringLiteral("/stall"));
    QVERIFY(fake.answer(url, fault(QStringLiteral("stall"))));

    // The transfer runs on a pool thread so that this thread is free to run the event loop that
    // emits aboutToQuit.
    QFuture<QByteArray> transfer = QtConcurrent::run([url] { return httpGet(url); });
    // QTRY_COMPARE spins until the fake has logged the request, so the transfer is under way
    // before the quit.
    QTRY_COMPARE(fake.requests().size(), 1);
    QElapsedTimer clock;
    clock.start();
    // The quit is queued, so exec() starts the loop and returns at once.
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec(); // emits aboutToQuit, which the transfers watch
    transfer.waitForFinished();
    // The limits are process-wide, so the short ones are set again for the tests that follow.
    setTransferLimits(shortLimits);
    QVERIFY(transfersAborted());
    QCOMPARE(transfer.result(), QByteArray());
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));

    // While the flag is set no transfer starts.
    QVERIFY(fake.answer(fake.url(QStringLiteral("/ok")), textReply(200, "ok")));
    QCOMPARE(httpGet(fake.url(QStringLiteral("/ok"))), QByteArray());
    // Lowers the flag, as init() does, after which the same request succeeds.
    abortAllTransfers(false);
    QCOMPARE(httpGet(fake.url(QStringLiteral("/ok"))), QByteArray("ok"));
}

// Four pool threads make ten fetches each, 40 in all. Thread t in round r asks for part (t + r) %
// 8, e.g. thread 3 in round 6 asks for part 1. Part i is 1000 + i copies of the letter 'a' + i, so
// the length and the letter of a body show which part it was.
void TestHttpFunctions::httpGetOnSeveralThreads()
{
    // Pool threads fetch at the same time, each on its own handle and connection.
    QJsonArray rules;
    for (int i = 0; i < 8; ++i) {
        rules.append(QJsonObject{{QStringLiteral("url"), fake.url(QStringLiteral("/part%1").arg(i))},
                                 {QStringLiteral("answer"), textReply(200, QByteArray(1000 + i, char('a' + i)))}});
    }
    QVERIFY(fake.addRules(rules));
    QList<QFuture<bool>> runs;
    for (int thread = 0; thread < 4; ++thread) {
        runs << QtConcurrent::run([this, thread] {
            bool all = true;
            for (int round = 0; round < 10; ++round) {
                const int i = (thread + round) % 8;
                // Because && stops at the first mismatch, a thread that got a wrong body makes no
                // more requests, and the count of 40 below would fail as well.
                all = all && httpGet(fake.url(QStringLiteral("/part%1").arg(i))) == QByteArray(1000 + i, char('a' + i));
            }
            return all;
        });
    }
    for (QFuture<bool>& run : runs)
        QVERIFY(run.result());
    QCOMPARE(fake.requests().size(), 40);
}

// The body holds non-ASCII characters and must arrive byte for byte; the headers are checked on
// the fake's log.
void TestHttpFunctions::httpPostJsonSendsHeadersAndBody()
{
    const QString url = fake.url(QStringLiteral("/api/user/login"));
    QVERIFY(fake.answer(url, textReply(201, R"({"code":"0000"})")));
    const QByteArray body = R"({"name":"ab","password":"ÄÖ€"})";
    // Preset to -1 so that the check shows the call wrote the status.
    long status = -1;

    QCOMPARE(httpPostJson(url, body, &status), QByteArray(R"({"code":"0000"})"));
    QCOMPARE(status, 201L);
    const QList<FakeRequest> log = fake.requests();
    QCOMPARE(log.size(), 1);
    QCOMPARE(log[0].method, QStringLiteral("POST"));
    QCOMPARE(log[0].body, body);
    QCOMPARE(log[0].header("Accept"), QByteArray("*/*"));
    QCOMPARE(log[0].header("Client-Sign"), QByteArray(CORVANE_CLIENT_TOKEN));
    QCOMPARE(log[0].header("Content-Type"), QByteArray("application/json;charset=UTF-8"));
    // The request offers gzip; httpPostJsonDecodesGzip checks that such a reply is unpacked.
    QVERIFY(log[0].header("Accept-Encoding").contains("gzip"));
    // The token macro must be 64 bytes long.
    QCOMPARE(QByteArray(CORVANE_CLIENT_TOKEN).size(), 64);
}

// Unlike httpGet, httpPostJson unpacks a gzip reply and returns the JSON text.
void TestHttpFunctions::httpPostJsonDecodesGzip()
{
    const QString url = fake.url(QStringLiteral("/api/gz"));
    QJsonObject answer = textReply(200, R"({"code":"0606"})");
    answer.insert(QStringLiteral("gzip"), true);
    QVERIFY(fake.answer(url, answer));
    long status = 0;
    QCOMPARE(httpPostJson(url, "{}", &status), QByteArray(R"({"code":"0606"})"));
    QCOMPARE(status, 200L);
}

// A reset is followed by a good answer, yet only one request arrives and the result is empty: a
// JSON POST is not sent again.
void TestHttpFunctions::httpPostJsonIsSentOnce()
{
    const QString url = fake.url(QStringLiteral("/api/code"));
    QVERIFY(fake.answerInTurn(url, {resetMidBody, textReply(200, "second")}));
    long status = -1;
    QCOMPARE(httpPostJson(url, R"({"phone":"1"})", &status), QByteArray());
    QCOMPARE(fake.requests().size(), 1);
    // The status line of a reply that broke off does not count as an answer.
    QCOMPARE(status, 0L);
}

// A cookie set by one JSON POST is sent with the next, as its name and value only; the Path
// attribute is left out.
void TestHttpFunctions::httpPostJsonKeepsCookies()
{
    const QString first = fake.url(QStringLiteral("/api/login"));
    const QString second = fake.url(QStringLiteral("/api/info"));
    QVERIFY(fake.answer(
        first,
        FakeMaker::reply(200, "{}", {{QStringLiteral("Set-Cookie"), QStringLiteral("session=abc123; Path=/")}})));
    QVERIFY(fake.answer(second, textReply(200, "{}")));
    long status = 0;
    httpPostJson(first, "{}", &status);
    httpPostJson(second, "{}", &status);
    const QList<FakeRequest> log = fake.requests();
    QCOMPARE(log.size(), 2);
    QCOMPARE(log[1].header("Cookie"), QByteArray("session=abc123"));
    // Only the JSON requests share the cookie engine.
    QVERIFY(fake.clearLog());
    httpGet(second);
    // value(0) gives an empty FakeRequest if nothing was logged, so this check does not index out
    // of range.
    QCOMPARE(fake.requests().value(0).header("Cookie"), QByteArray());
}

// A connection closed without a reply gives an empty body and status 0.
void TestHttpFunctions::httpPostJsonWithoutResponse()
{
    const QString url = fake.url(QStringLiteral("/api/close"));
    QVERIFY(fake.answer(url, fault(QStringLiteral("close"))));
    long status = -1;
    QCOMPARE(httpPostJson(url, "{}", &status), QByteArray());
    QCOMPARE(status, 0L);
}

// A reply that keeps coming, fast enough for the low-speed limit, ends a JSON POST at its overall limit; a GET of
// the same reply has no overall limit and gets it whole.
void TestHttpFunctions::httpPostJsonHasAnOverallLimit()
{
    // Saved so that the shared limits can be set back after the two transfers.
    const TransferLimits saved = transferLimits();
    TransferLimits limits = saved;
    limits.postJsonTimeoutSeconds = 1;
    setTransferLimits(limits);
    const QByteArray body(1200, 'j');
    const QString url = fake.url(QStringLiteral("/dripping"));
    // 1200 bytes at 400 bytes/s take about 3 s, above the 200 bytes/s floor, so only the 1 s
    // overall limit can end the POST early.
    QVERIFY(fake.answer(
        url, fault(QStringLiteral("drip"), {{QStringLiteral("body_b64"), QString::fromLatin1(body.toBase64())},
                                            {QStringLiteral("rate"), 400},
                                            {QStringLiteral("head_at_once"), true}})));
    QElapsedTimer clock;
    clock.start();
    long status = -1;
    const QByteArray posted = httpPostJson(url, "{}", &status);
    const qint64 postMs = clock.elapsed();
    clock.restart();
    const QByteArray fetched = httpGet(url);
    const qint64 getMs = clock.elapsed();
    // The limits are process-wide, so they are set back for the tests that follow.
    setTransferLimits(saved);

    QCOMPARE(posted, QByteArray());
    QCOMPARE(status, 0L);
    // Ended near the 1 s limit, not before it; the GET, without such a limit, takes the whole drip
    // of more than 2 s.
    QVERIFY2(postMs >= 900 && postMs < 10000, qPrintable(QString::number(postMs)));
    QCOMPARE(fetched, body);
    QVERIFY2(getMs > 2000, qPrintable(QString::number(getMs)));
}

// Rows pair an answer with the body and status httpPostMulti must give. A 500 with a body still
// returns nothing; a reset after a 200 status line keeps the 200 but drops the body; a stall gives
// status 0.
void TestHttpFunctions::httpPostMultiAnswers_data()
{
    QTest::addColumn<QJsonObject>("answer");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<long>("status");

    QTest::newRow("200") << textReply(200, "list") << QByteArray("list") << 200L;
    QTest::newRow("500 with a body") << textReply(500, "server error") << QByteArray() << 500L;
    QTest::newRow("204") << textReply(204, {}) << QByteArray() << 204L;
    QTest::newRow("200 cut by a reset") << fault(QStringLiteral("reset"),
                                                 {{QStringLiteral("body"), QStringLiteral("0123456789")}})
                                        << QByteArray() << 200L;
    QTest::newRow("stall") << fault(QStringLiteral("stall")) << QByteArray() << 0L;
}

void TestHttpFunctions::httpPostMultiAnswers()
{
    QFETCH(QJsonObject, answer);
    QFETCH(QByteArray, expected);
    QFETCH(long, status);
    const QString url = fake.url(QStringLiteral("/api/tpms/getlist"));
    QVERIFY(fake.answer(url, answer));
    long received = -1;
    // The explicit length of 14 is needed because the body starts with zero bytes, where a plain
    // char pointer constructor would stop.
    const QByteArray body("\x00\x00\x00\x05compressed", 14);

    QCOMPARE(httpPostMulti(url, body, &received), expected);
    QCOMPARE(received, status);
    const QList<FakeRequest> log = fake.requests();
    QCOMPARE(log.size(), 1);
    QCOMPARE(log[0].body, body);
    // Every multi POST carries the User-Agent "Kv".
    QCOMPARE(log[0].header("User-Agent"), QByteArray("Kv"));
}

// The answer is held back 0.6 s while a 50 ms timer runs on this thread. About 12 ticks fit in
// that time; requiring 3 proves that httpPostMulti keeps handling events while it waits.
void TestHttpFunctions::httpPostMultiProcessesEvents()
{
    const QString url = fake.url(QStringLiteral("/api/tpms/getlist"));
    QJsonObject answer = textReply(200, "late list");
    answer.insert(QStringLiteral("delay"), 0.6);
    QVERIFY(fake.answer(url, answer));
    int ticks = 0;
    QTimer timer;
    connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(50);
    long status = 0;
    QCOMPARE(httpPostMulti(url, "x", &status), QByteArray("late list"));
    QVERIFY2(ticks >= 3, qPrintable(QString::number(ticks)));
}

// Rows give the answers served in turn, whether downloadFile reports success and what the file
// must hold afterwards.
void TestHttpFunctions::downloadFileAnswers_data()
{
    QTest::addColumn<QJsonArray>("answers");
    QTest::addColumn<bool>("received");
    QTest::addColumn<QByteArray>("content");

    const QJsonObject ok = textReply(200, "file content");
    QTest::newRow("200") << QJsonArray{ok} << true << QByteArray("file content");
    // The first try breaks off after 3000 of 4000 bytes and the retry sends a shorter body; the
    // file must hold only "file content", so nothing of the broken attempt is kept.
    QTest::newRow("reset, then a shorter body")
        << QJsonArray{fault(QStringLiteral("reset"), {{QStringLiteral("body"), QString(4000, QLatin1Char('z'))},
                                                      {QStringLiteral("reset_after"), 3000}}),
                      ok}
        << true << QByteArray("file content");
    QTest::newRow("404") << QJsonArray{fault(QStringLiteral("error_page"), {{QStringLiteral("status"), 404}})} << false
                         << QByteArray();
    QTest::newRow("500") << QJsonArray{textReply(500, "server error")} << false << QByteArray();
    // Eleven resets give failure and no file, matching the eleven-attempt limit seen for httpGet.
    QTest::newRow("eleven resets") << repeated(resetMidBody, 11) << false << QByteArray();
    QTest::newRow("stall mid-body") << QJsonArray{fault(QStringLiteral("stall"),
                                                        {{QStringLiteral("body"), QStringLiteral("abcdef")},
                                                         {QStringLiteral("stall_after"), 60}})}
                                    << false << QByteArray();
}

void TestHttpFunctions::downloadFileAnswers()
{
    QFETCH(QJsonArray, answers);
    QFETCH(bool, received);
    QFETCH(QByteArray, content);
    const QString url = fake.url(QStringLiteral("/files/app.bin"));
    QVERIFY(fake.answerInTurn(url, answers));
    const QString path = folder.filePath(QStringLiteral("answers/app.bin"));
    // A file left by an earlier row is removed, so the exists check below reflects this call only;
    // the "answers" folder is made by downloadFile.
    QFile::remove(path);

    QCOMPARE(downloadFile(url, path, nullptr, nullptr), received);
    // The file is there exactly when the call reports success.
    QCOMPARE(QFile::exists(path), received);
    if (received) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
    }
}

// Spaces in the URL are sent as %20, which is why the rule is registered under the encoded path,
// and the missing folders a/b/c are created.
void TestHttpFunctions::downloadFileEncodesSpacesAndMakesFolders()
{
    QVERIFY(fake.answer(fake.url(QStringLiteral("/files/my%20app%20v2.bin")), textReply(200, "spaced")));
    const QString path = folder.filePath(QStringLiteral("a/b/c/app.bin"));
    QVERIFY(downloadFile(fake.url(QStringLiteral("/files/my app v2.bin")), path, nullptr, nullptr));
    QCOMPARE(fake.requests().value(0).url, fake.url(QStringLiteral("/files/my%20app%20v2.bin")));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("spaced"));
}

// Each event carries a total of 1.0 and the size of one block as current, with the tag pointer as
// given; the block sizes of the 300000-byte download must add up to 300000.
void TestHttpFunctions::downloadFileReportsBlocks()
{
    const QByteArray body(300000, 'b');
    const QString url = fake.url(QStringLiteral("/files/big.bin"));
    QVERIFY(fake.answer(url, textReply(200, body)));
    ProgressReceiver receiver;
    int tag = 0;
    QVERIFY(downloadFile(url, folder.filePath(QStringLiteral("big.bin")), &receiver, &tag));
    QCoreApplication::sendPostedEvents(&receiver, ProgressEvent::EventType);

    QVERIFY(!receiver.seen.isEmpty());
    double sum = 0;
    for (const auto& seen : receiver.seen) {
        QCOMPARE(seen.total, 1.0);
        QCOMPARE(seen.tag, static_cast<void*>(&tag));
        sum += seen.current;
    }
    QCOMPARE(sum, double(body.size()));
}

// Only the string "000000" in "code" counts as success; the number 0, another string, a missing
// code, text that is not JSON and no reply at all fail.
void TestHttpFunctions::uploadToApiJudgesCode_data()
{
    QTest::addColumn<QJsonObject>("answer");
    QTest::addColumn<bool>("success");

    QTest::newRow("000000") << textReply(200, R"({"code":"000000","msg":"ok"})") << true;
    QTest::newRow("number 0") << textReply(200, R"({"code":0})") << false;
    QTest::newRow("other code") << textReply(200, R"({"code":"000001"})") << false;
    QTest::newRow("no code") << textReply(200, R"({"msg":"000000"})") << false;
    QTest::newRow("not JSON") << textReply(200, "000000") << false;
    QTest::newRow("no reply") << fault(QStringLiteral("close")) << false;
}

void TestHttpFunctions::uploadToApiJudgesCode()
{
    QFETCH(QJsonObject, answer);
    QFETCH(bool, success);
    // The rule uses the encoded path because the call asks for the URL with its space sent as %20.
    QVERIFY(fake.answer(fake.url(QStringLiteral("/universalex%20.kva")), answer));
    const QByteArray body(5000, 'u');
    ProgressReceiver receiver;
    QCOMPARE(uploadToApi(fake.url(QStringLiteral("/universalex .kva")), body, &receiver), success);
    const QList<FakeRequest> log = fake.requests();
    QCOMPARE(log.size(), 1);
    QCOMPARE(log[0].body, body);
    // Progress is checked only on success; its last event must show all 5000 bytes as sent.
    if (success) {
        QCoreApplication::sendPostedEvents(&receiver, ProgressEvent::EventType);
        QVERIFY(!receiver.seen.isEmpty());
        QCOMPARE(receiver.seen.last().current, double(body.size()));
    }
}

// Rows give bytes, whether parsing succeeds and the keys of the object returned. A JSON array
// still parses but yields an object with no keys; truncated JSON, empty input and HTML fail.
void TestHttpFunctions::parseJsonObject_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("keys");

    QTest::newRow("object") << QByteArray(R"({"code":"0000","data":{"a":1}})") << true
                            << QStringList{QStringLiteral("code"), QStringLiteral("data")};
    QTest::newRow("array") << QByteArray(R"([{"code":"0000"}])") << true << QStringList();
    QTest::newRow("truncated") << QByteArray(R"({"code":"00)") << false << QStringList();
    QTest::newRow("empty") << QByteArray() << false << QStringList();
    QTest::newRow("HTML page") << QByteArray("<html></html>") << false << QStringList();
}

void TestHttpFunctions::parseJsonObject()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ok);
    QFETCH(QStringList, keys);
    // Preset to the opposite of the expected value so the call must write it.
    bool parsed = !ok;
    // The :: prefix reaches the free function, which the test slot of the same name would
    // otherwise hide.
    QCOMPARE(::parseJsonObject(bytes, &parsed).keys(), keys);
    QCOMPARE(parsed, ok);
}

// A QCoreApplication without a GUI; quitEndsRunningTransfer needs its exec() and quit(), and the
// progress tests its posted events.
QTEST_GUILESS_MAIN(TestHttpFunctions)
#include "TestHttpFunctions.moc"
