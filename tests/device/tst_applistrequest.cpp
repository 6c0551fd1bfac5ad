// The application-list request against the fake tool-software service: what goes over the wire, and the
// replies that give no list.

#include "AppListRequest.h"
#include "FakeMaker.h"
#include "HttpFunctions.h"
#include "corvane_hosts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

#include <curl/curl.h>

namespace {

const QString host = QStringLiteral("127.0.0.2");

// Wraps a service body with status 200; the list object goes under "list" next to the code.
QJsonObject listReply(const QString& code, const QJsonObject& list)
{
    return FakeMaker::reply(
        200, QJsonDocument(QJsonObject{{"code", code}, {"type", 0}, {"list", list}}).toJson(QJsonDocument::Compact));
}

// One plain entry and one encrypted, so the tool's encrypt flag decides which survives.
QJsonObject oneFileList()
{
    return QJsonObject{{"root", "./Upload/pellix"},
                       {"files", QJsonArray{QJsonObject{{"appname", "/CN_main_V2.1.app"}, {"encrypt", "0"}},
                                            QJsonObject{{"appname", "/CN_main_V2.2.app"}, {"encrypt", "1"}}}}};
}

} // namespace

class TestAppListRequest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void requestAsSent();
    void rulesMatchTheDecodedRequest();
    void repliesWithoutAList_data();
    void repliesWithoutAList();
    void noRequestWithoutASerial();
    void debugLineEscapesTheReply();
    void fakeRefusesABodyThatDoesNotUnpack_data();
    void fakeRefusesABodyThatDoesNotUnpack();

private:
    FakeMaker fake;
};

void TestAppListRequest::initTestCase()
{
    // Must run before any transfer in this process.
    curl_global_init(CURL_GLOBAL_ALL);
    QString error;
    QVERIFY2(fake.start(&error), qPrintable(error));
    fake.useAsProxy();
    // Short limits let the stall case end fast: a 2 s connect timeout, and the transfer is dropped
    // once it stays below 200 bytes a second for 1 s.
    TransferLimits limits;
    limits.connectTimeoutSeconds = 2;
    limits.multiLowSpeedBytes = 200;
    limits.multiLowSpeedSeconds = 1;
    setTransferLimits(limits);
}

void TestAppListRequest::init()
{
    // Resetting before each test clears earlier answers and rules, so requests() counts only this
    // test's requests.
    QVERIFY(fake.reset());
}

void TestAppListRequest::cleanupTestCase()
{
    // Undoes useAsProxy so nothing after the suite goes through the fake.
    FakeMaker::clearProxy();
}

void TestAppListRequest::requestAsSent()
{
    QVERIFY(fake.answer(appListUrl(host), listReply("000000", oneFileList())));
    // By the expected JSON, true gives bootver 200 and the 0 becomes encrypt 0.
    const QJsonObject list = fetchAppList(host, true, 0, QStringLiteral("PX2026000001"));

    const QList<FakeRequest> requests = fake.requests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.at(0).method, QStringLiteral("POST"));
    QCOMPARE(requests.at(0).url, QStringLiteral("http://127.0.0.2:19320/api/tpms/getlist"));
    QCOMPARE(requests.at(0).header("User-Agent"), QByteArray("Kv"));
    // The keys are in alphabetical order, as compact QJsonDocument output gives them.
    const QByteArray expected = QByteArray(R"({"bootver":200,"encrypt":0,"manage":")") + CORVANE_MANAGE_KEY +
                                R"(","sn":"PX2026000001","state":1,"ver":"v2"})";
    QCOMPARE(requests.at(0).decodedJson, expected);
    // The wire body is the qCompress form of the JSON, which the fake unpacks into decodedJson.
    QCOMPARE(qUncompress(requests.at(0).body), expected);

    // The plain tool keeps the plain entry only.
    QCOMPARE(list.value("root").toString(), QStringLiteral("./Upload/pellix"));
    QCOMPARE(list.value("files").toArray().size(), 1);
    QCOMPARE(list.value("files").toArray().at(0).toObject().value("appname").toString(),
             QStringLiteral("/CN_main_V2.1.app"));
}

void TestAppListRequest::rulesMatchTheDecodedRequest()
{
    const QJsonObject newList{{"files", QJsonArray{QJsonObject{{"appname", "main_V2.app"}, {"encrypt", "1"}}}}};
    const QJsonObject oldList{{"files", QJsonArray{QJsonObject{{"appname", "manager_V1.bin"}, {"encrypt", "1"}}}}};
    QJsonObject forNew{
        {"url", appListUrl(host)}, {"match", QJsonObject{{"bootver", 200}}}, {"answer", listReply("000000", newList)}};
    QJsonObject forOld{{"url", appListUrl(host)},
                       {"match", QJsonObject{{"bootver", 0}, {"encrypt", 1}}},
                       {"answer", listReply("000000", oldList)}};
    QVERIFY(fake.addRules(QJsonArray{forNew, forOld}));

    const auto firstName = [](const QJsonObject& list) {
        return list.value("files").toArray().at(0).toObject().value("appname").toString();
    };
    // true gives bootver 200, which the first rule matches; that rule does not look at encrypt.
    QCOMPARE(firstName(fetchAppList(host, true, 1, QStringLiteral("S"))), QStringLiteral("main_V2.app"));
    // false gives bootver 0, and with encrypt 1 the second rule matches.
    QCOMPARE(firstName(fetchAppList(host, false, 1, QStringLiteral("S"))), QStringLiteral("manager_V1.bin"));
    // No rule matches an old plain tool: the fake's default answer is no list.
    QVERIFY(fetchAppList(host, false, 0, QStringLiteral("S")).isEmpty());
    const QList<FakeRequest> requests = fake.requests();
    // Three requests, one per fetch, the unmatched one included.
    QCOMPARE(requests.size(), 3);
    QVERIFY(requests.at(1).decodedJson.startsWith(R"({"bootver":0,"encrypt":1,)"));
}

void TestAppListRequest::repliesWithoutAList_data()
{
    QTest::addColumn<QJsonObject>("answer");
    QTest::newRow("code 000001") << listReply("000001", oneFileList());
    QTest::newRow("status 500") << QJsonObject{{"fault", "error_page"}, {"status", 500}};
    QTest::newRow("not JSON") << FakeMaker::reply(200, "<html>maintenance</html>");
    QTest::newRow("no files") << listReply("000000", QJsonObject{{"root", "x"}});
    // The stall sends 20 bytes and then stops, so the low-speed limit set above ends the transfer.
    QTest::newRow("stall") << QJsonObject{{"fault", "stall"}, {"stall_after", 20}};
    QTest::newRow("connection closed") << QJsonObject{{"fault", "close"}};
}

void TestAppListRequest::repliesWithoutAList()
{
    QFETCH(QJsonObject, answer);
    QVERIFY(fake.answer(appListUrl(host), answer));
    QVERIFY(fetchAppList(host, false, 0, QStringLiteral("PX2026000001")).isEmpty());
    // Exactly one request: a failed reply is not retried.
    QCOMPARE(fake.requests().size(), 1);
}

namespace {
// Kept at file scope because Qt's filter and message handler are plain function pointers that
// carry no context.
QStringList appListLines;
QtMessageHandler previousHandler = nullptr;
QLoggingCategory::CategoryFilter previousFilter = nullptr;
// The test environment turns debug lines off by its rules; this category's are wanted here.
void enableAppListLines(QLoggingCategory* category)
{
    // Earlier rules run first, so this category's debug lines are turned on after them and stay
    // on.
    if (previousFilter)
        previousFilter(category);
    if (qstrcmp(category->categoryName(), "corvane.applist") == 0)
        category->setEnabled(QtDebugMsg, true);
}
void collectAppListLines(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Lines of other categories keep going to the handler that was installed before.
    if (qstrcmp(context.category, "corvane.applist") == 0)
        appListLines << message;
    else
        previousHandler(type, context, message);
}
} // namespace

void TestAppListRequest::debugLineEscapesTheReply()
{
    // The body holds a newline, an ESC sequence, CR, DEL and U+0085 after the JSON, each of which
    // must come out escaped.
    QVERIFY(fake.answer(appListUrl(host), FakeMaker::reply(200, "{\"code\":\"000000\"}\n\x1b[2J\r\x7f\xc2\x85")));
    appListLines.clear();
    previousFilter = QLoggingCategory::installFilter(enableAppListLines);
    previousHandler = qInstallMessageHandler(collectAppListLines);
    fetchAppList(host, true, 0, QStringLiteral("PX2026000001"));
    // Both hooks are restored before any check, since a failing QVERIFY returns at once and would
    // leave them installed.
    qInstallMessageHandler(previousHandler);
    QLoggingCategory::installFilter(previousFilter);
    QVERIFY(!appListLines.isEmpty());
    const QString reply = appListLines.first();
    QVERIFY2(reply.contains(QLatin1String("\\n\\u001B[2J\\r\\u007F\\u0085")), qPrintable(reply));
    for (const QString& line : qAsConst(appListLines))
        for (const QChar c : line)
            QVERIFY2(c.category() != QChar::Other_Control, qPrintable(line));
}

void TestAppListRequest::noRequestWithoutASerial()
{
    QVERIFY(fake.answer(appListUrl(host), listReply("000000", oneFileList())));
    // An empty serial gives an empty list without reaching the fake.
    QVERIFY(fetchAppList(host, true, 0, QString()).isEmpty());
    QCOMPARE(fake.requests().size(), 0);
}

void TestAppListRequest::fakeRefusesABodyThatDoesNotUnpack_data()
{
    QTest::addColumn<QByteArray>("body");
    const QByteArray packed = qCompress(QByteArray(R"({"sn":"S"})"));
    QTest::newRow("plain JSON") << QByteArray(R"({"sn":"S"})");
    // qCompress starts with the unpacked length as four big-endian bytes; changing byte 3, the
    // lowest, makes that length wrong.
    QTest::newRow("wrong length") << QByteArray(packed).replace(3, 1, "\x20");
    QTest::newRow("cut stream") << packed.left(packed.size() - 3);
    // A valid stream whose JSON is an array, not an object.
    QTest::newRow("array inside") << qCompress(QByteArray("[1]"));
}

void TestAppListRequest::fakeRefusesABodyThatDoesNotUnpack()
{
    QFETCH(QByteArray, body);
    QVERIFY(fake.answer(appListUrl(host), listReply("000000", oneFileList())));
    long status = 0;
    // Posts straight through httpPostMulti to see the fake's own answer: no body and status 400.
    QVERIFY(httpPostMulti(appListUrl(host), body, &status).isEmpty());
    QCOMPARE(status, 400L);
}

QTEST_GUILESS_MAIN(TestAppListRequest)
#include "tst_applistrequest.moc"
