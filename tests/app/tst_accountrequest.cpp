// The account request scheme: how a reply is judged, the text it shows, and what goes over the wire.
#include "AccountRequest.h"
#include "AppGlobals.h"
#include "FakeMaker.h"
#include "HttpFunctions.h"
#include "ServerCodeMessages.h"
#include "UserInfo.h"
#include "UserManage.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QtTest>

// Lets AccountOutcome values be stored in QTest data columns and fetched with QFETCH.
Q_DECLARE_METATYPE(AccountOutcome)

class TestAccountRequest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void judging_data();
    void judging();
    void refusedConnection();
    void stalledServer();
    void loginBodyOnTheWire();
    void digest_data();
    void digest();
    void maskedPhone_data();
    void maskedPhone();
    void mergeReturnMessage_data();
    void mergeReturnMessage();

private:
    FakeMaker fake;
};

void TestAccountRequest::initTestCase()
{
    // libcurl's global setup must run once before any transfer in the process.
    curl_global_init(CURL_GLOBAL_ALL);
    QString error;
    // The fake server runs as its own process; on failure the error text is the test message.
    QVERIFY2(fake.start(&error), qPrintable(error));
}

// One row per kind of reply: the HTTP status, the body, the outcome expected and the text the
// failure shows.
void TestAccountRequest::judging_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<AccountOutcome>("outcome");
    QTest::addColumn<QString>("text");

    // Placeholder texts handed to accountFailureText, so each row can tell the network text from
    // the unknown-reply text.
    const QString network = QStringLiteral("NETWORK");
    const QString unknown = QStringLiteral("UNKNOWN");
    // A status other than 200 counts as a network failure, even with a body that would otherwise
    // mean success.
    QTest::newRow("status 500") << 500 << QByteArray(R"({"return_code":"0"})") << AccountOutcome::NetworkFailed
                                << network;
    QTest::newRow("no answer") << 0 << QByteArray() << AccountOutcome::NetworkFailed << network;
    QTest::newRow("array") << 200 << QByteArray("[]") << AccountOutcome::BadReply << unknown;
    QTest::newRow("not json") << 200 << QByteArray("not json") << AccountOutcome::BadReply << unknown;
    QTest::newRow("empty") << 200 << QByteArray() << AccountOutcome::BadReply << unknown;
    // The code string is looked up as the value 0x0201, so the text comes from serverCodeMessage's
    // table.
    QTest::newRow("0201") << 200 << QByteArray(R"({"return_code":"0201"})") << AccountOutcome::ServerCode
                          << serverCodeMessage(0x0201);
    // A well-formed code that is missing from the table is still a server code, but it shows the
    // unknown text.
    QTest::newRow("0619 not in table") << 200 << QByteArray(R"({"return_code":"0619"})") << AccountOutcome::ServerCode
                                       << unknown;
    QTest::newRow("missing") << 200 << QByteArray(R"({"other":"0"})") << AccountOutcome::BadReply << unknown;
    // The code must be a JSON string: the number 0 is a bad reply.
    QTest::newRow("number 0") << 200 << QByteArray(R"({"return_code":0})") << AccountOutcome::BadReply << unknown;
    QTest::newRow("zz") << 200 << QByteArray(R"({"return_code":"zz"})") << AccountOutcome::BadReply << unknown;
    QTest::newRow("8000") << 200 << QByteArray(R"({"return_code":"8000"})") << AccountOutcome::ServerCode << unknown;
    // Five hex digits do not fit the code range, so the reply is refused as bad.
    QTest::newRow("10000 above FFFF") << 200 << QByteArray(R"({"return_code":"10000"})") << AccountOutcome::BadReply
                                      << unknown;
    QTest::newRow("signed") << 200 << QByteArray(R"({"return_code":"-0"})") << AccountOutcome::BadReply << unknown;
    // Only the string "0" is success, and success shows no text.
    QTest::newRow("0") << 200 << QByteArray(R"({"return_code":"0"})") << AccountOutcome::Success << QString();
}

void TestAccountRequest::judging()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(AccountOutcome, outcome);
    QFETCH(QString, text);

    const AccountJudgement judgement = judgeAccountReply(status, body);
    QCOMPARE(judgement.outcome, outcome);
    QCOMPARE(accountFailureText(judgement, {QStringLiteral("NETWORK"), QStringLiteral("UNKNOWN")}), text);
    // The reply body is kept only for Success and ServerCode; every other outcome leaves it empty.
    QCOMPARE(judgement.reply.isEmpty(), outcome != AccountOutcome::Success && outcome != AccountOutcome::ServerCode);
}

void TestAccountRequest::refusedConnection()
{
    // No proxy here, so the request goes straight to port 1 of the local host, which is expected
    // to refuse it.
    FakeMaker::clearProxy();
    serverHost = QStringLiteral("127.0.0.1:1");
    QCOMPARE(postAccountRequest(QStringLiteral("/kvsystem/account/login.kv"), {}, serverHost).outcome,
             AccountOutcome::NetworkFailed);
}

void TestAccountRequest::stalledServer()
{
    // From here on the fake takes the traffic as a proxy, so the made-up host name reaches its
    // rules.
    fake.useAsProxy();
    serverHost = QStringLiteral("stall.test");
    QVERIFY(fake.addRule(QJsonObject{{"prefix", "http://stall.test/"}, {"answer", QJsonObject{{"fault", "stall"}}}}));
    const TransferLimits saved = transferLimits();
    TransferLimits quick = saved;
    // A one-second low-speed limit ends the stalled transfer quickly.
    quick.lowSpeedSeconds = 1;
    setTransferLimits(quick);
    const AccountJudgement judgement = postAccountRequest(QStringLiteral("/kvsystem/account/login.kv"), {}, serverHost);
    // The limits are restored before the compare, so a failing compare does not leave the short
    // limit in place for later tests.
    setTransferLimits(saved);
    QCOMPARE(judgement.outcome, AccountOutcome::NetworkFailed);
}

void TestAccountRequest::loginBodyOnTheWire()
{
    fake.useAsProxy();
    QVERIFY(fake.reset());
    serverHost = QStringLiteral("account.test");
    // The digest of the demo password, which the fake's demo account accepts.
    const QString digest = passwordDigest(QStringLiteral("pellix2024"));
    QVERIFY(UserManage::AutoLogin(QStringLiteral("demo"), digest));

    const QList<FakeRequest> requests = fake.requests();
    // The fake was reset just before, so exactly one request means AutoLogin sent nothing besides
    // the log-in.
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0].method, QStringLiteral("POST"));
    QCOMPARE(requests[0].url, QStringLiteral("http://account.test/kvsystem/account/login.kv"));
    QCOMPARE(requests[0].header("Content-Type"), QByteArray("application/json;charset=UTF-8"));
    // Qt's indented JSON layout, with keys in alphabetical order, four-blank indents and a closing
    // newline.
    const QByteArray expected = "{\n    \"account\": \"demo\",\n    \"password\": \"" + digest.toLatin1() + "\"\n}\n";
    QCOMPARE(requests[0].body, expected);
    // A successful log-in stores the sent digest and the server's reply in the globals.
    QCOMPARE(loginPassword, digest);
    QVERIFY(accountReply.contains("\"user_secret\""));
}

void TestAccountRequest::digest_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ascii") << QStringLiteral("pellix2024") << QByteArray("pellix2024");
    // Surrounding blanks and tabs are dropped before hashing.
    QTest::newRow("blanks around") << QStringLiteral("  pellix2024\t") << QByteArray("pellix2024");
    QTest::newRow("empty") << QString() << QByteArray();
    // Non-Latin text is hashed as its UTF-8 bytes.
    QTest::newRow("utf-8") << QStringLiteral("密码Ünïcode") << QStringLiteral("密码Ünïcode").toUtf8();
}

void TestAccountRequest::digest()
{
    QFETCH(QString, password);
    QFETCH(QByteArray, bytes);
    // The digest is MD5 of those bytes, written in upper-case hex.
    QCOMPARE(passwordDigest(password),
             QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toUpper()));
}

void TestAccountRequest::maskedPhone_data()
{
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QString>("shown");
    // The middle of the number is replaced by three stars, while the first four and last four
    // digits are kept.
    QTest::newRow("11 digits") << "13812345678"
                               << "1381***5678";
    QTest::newRow("7 digits") << "1234567"
                              << "1234***";
    QTest::newRow("4 digits") << "1234"
                              << "1234***";
    // A number shorter than four characters is shown unchanged, and an empty one stays empty.
    QTest::newRow("3 digits") << "123"
                              << "123";
    QTest::newRow("empty") << QString() << QString();
}

void TestAccountRequest::maskedPhone()
{
    QFETCH(QString, phone);
    QFETCH(QString, shown);
    QCOMPARE(maskPhoneNumber(phone), shown);
}

void TestAccountRequest::mergeReturnMessage_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QByteArray>("merged"); // compact form; empty: target unchanged

    // A stored log-in reply with account data and two device lists.
    const QByteArray login = R"({"return_code":"0","return_message":{"account_info":{"username":"a"},)"
                             R"("device_info":[1],"device_info_TPMS":[2]}})";
    // The source's return_message keys replace the target's, while the target's return_code and
    // its other keys stay.
    QTest::newRow("lists replaced, account kept")
        << login << QByteArray(R"({"return_code":"0201","return_message":{"device_info_TPMS":[]}})")
        << QByteArray(R"({"return_code":"0","return_message":{"account_info":{"username":"a"},"device_info":[1],)"
                      R"("device_info_TPMS":[]}})");
    QTest::newRow("no message in the source") << login << QByteArray(R"({"return_code":"0"})") << login;
    // A source or target that is not a JSON object leaves the target byte for byte as it was.
    QTest::newRow("source not an object") << login << QByteArray("[]") << QByteArray();
    QTest::newRow("target not an object") << QByteArray("x") << login << QByteArray();
}

void TestAccountRequest::mergeReturnMessage()
{
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, source);
    QFETCH(QByteArray, merged);

    QByteArray result = target;
    UserInfo::MergeReturnMessage(result, source);
    if (merged.isEmpty()) {
        QCOMPARE(result, target);
        return;
    }
    // The merged text is compared in its indented form.
    QCOMPARE(result, QJsonDocument::fromJson(merged).toJson(QJsonDocument::Indented));
}

// Runs the suite with a plain core application, since no widget is made.
QTEST_GUILESS_MAIN(TestAccountRequest)
#include "tst_accountrequest.moc"
