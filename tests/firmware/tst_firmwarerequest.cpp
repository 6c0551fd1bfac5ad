// The firmware commands against the fake service: the bodies as sent, the replies that count as success, and
// how list entries read.

#include "FirmwareRequest.h"
#include "FirmwareTestSupport.h"
#include "corvane_hosts.h"

#include <QJsonArray>
#include <QRandomGenerator>

using namespace firmwaretest;

// All tests share one fake service, started once and reset before each test, so each test sets up
// the store it needs itself.
class TestFirmwareRequest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void bodiesAsDecoded_data();
    void bodiesAsDecoded();
    void serviceStoresListsAndDeletes();
    void serviceRefuses_data();
    void serviceRefuses();
    void replies_data();
    void replies();
    void uploadProgressEndsWithTheLastValue();
    void entryFields_data();
    void entryFields();
    void names_data();
    void names();

private:
    FakeMaker fake;
};

void TestFirmwareRequest::initTestCase()
{
    QVERIFY(startFake(fake));
}

void TestFirmwareRequest::init()
{
    QVERIFY(fake.reset());
}

void TestFirmwareRequest::cleanupTestCase()
{
    FakeMaker::clearProxy();
}

// Each row pairs a built body with the exact JSON it must decompress to: members in ascending key
// order, data as lower-case hex (bytes 00 ab 10 give "00ab10"), encrypt as a number, and dir
// present only when passed.
void TestFirmwareRequest::bodiesAsDecoded_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("text");
    const QByteArray key = CORVANE_MANAGE_KEY;
    QTest::newRow("99") << firmwareListBody() << QByteArray(R"({"command":99,"data":{"manage":")" + key + R"("}})");
    QTest::newRow("100") << firmwareDeleteBody("17")
                         << QByteArray(R"({"command":100,"data":{"id":"17","manage":")" + key + R"("}})");
    QTest::newRow("98 three bytes") << firmwareUploadBody(QByteArray("\x00\xab\x10", 3), "a.bin", "", 0)
                                    << QByteArray(R"({"command":98,"data":{"data":"00ab10","encrypt":0,"log":"",)"
                                                  R"("manage":")" +
                                                  key + R"(","name":"a.bin"}})");
    // Quotes and the newline in the notes are escaped in the JSON, while the Chinese text stays
    // raw UTF-8.
    QTest::newRow("98 Chinese and quoted notes")
        << firmwareUploadBody("\x01", "b.aut", QStringLiteral("修复 \"唤醒\"\n"), 1, true, "fw/new")
        << (QByteArray(R"({"command":98,"data":{"data":"01","dir":"fw/new","encrypt":1,"log":")") +
            QStringLiteral("修复 \\\"唤醒\\\"\\n").toUtf8() + R"(","manage":")" + key + R"(","name":"b.aut"}})");
}

void TestFirmwareRequest::bodiesAsDecoded()
{
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, text);
    // Checked both ways: decompressing gives the text, and compressing the text gives the body
    // byte for byte, so the compression settings must match too.
    QCOMPARE(qUncompress(body), text);
    QCOMPARE(body, qCompress(text));
    // The service takes every one of them.
    QVERIFY(fake.setFirmwareStore({QJsonObject{{"ID", "17"}, {"appname", "en_Sensor_V1.bin"}}}));
    QByteArray reply;
    QVERIFY2(postFirmwareCommand(body, firmwareServiceUrl(), &reply), reply.constData());
}

// The two uploads with dir fw share the stored name fw/a.bin and the store keeps only the later
// one (log two, one byte), while the upload without dir is stored as plain a.bin and listed after
// it.
void TestFirmwareRequest::serviceStoresListsAndDeletes()
{
    QVERIFY(fake.setFirmwareStore({}));
    QVERIFY(uploadToApi(firmwareUrl, firmwareUploadBody("\x00\xab\x10", "a.bin", "one", 0, true, "fw"), nullptr));
    QVERIFY(uploadToApi(firmwareUrl, firmwareUploadBody("\x01", "a.bin", "two", 1, true, "fw"), nullptr));
    QVERIFY(uploadToApi(firmwareUrl, firmwareUploadBody("\x02", "a.bin", "", 0), nullptr));
    QCOMPARE(storedNames(fake), QStringList({"fw/a.bin", "a.bin"}));
    const QJsonObject first = fake.firmwareStore().at(0).toObject();
    QCOMPARE(first.value("uplog").toString(), QStringLiteral("two"));
    QCOMPARE(first.value("size").toInt(), 1);

    QByteArray reply;
    QVERIFY(postFirmwareCommand(firmwareListBody(), firmwareServiceUrl(), &reply));
    bool ok = false;
    const QJsonArray items = parseJsonObject(reply, &ok).value("items").toArray();
    QCOMPARE(items.size(), 2);
    // The list reports encrypt as the text "1", not as a number.
    QCOMPARE(items.at(0).toObject().value("encrypt").toString(), QStringLiteral("1"));

    QVERIFY(
        postFirmwareCommand(firmwareDeleteBody(items.at(0).toObject().value("ID").toString()), firmwareServiceUrl()));
    QCOMPARE(storedNames(fake), QStringList({"a.bin"}));
    // Deleting an id the store lacks counts as failure.
    QVERIFY(!postFirmwareCommand(firmwareDeleteBody("no such id"), firmwareServiceUrl()));
}

// Each body breaks one rule the service checks: the manage key, member order, extra or misplaced
// members, the framing, the hex form, a name or dir that reaches outside, the type of encrypt, or
// the command number.
void TestFirmwareRequest::serviceRefuses_data()
{
    QTest::addColumn<QByteArray>("body");
    const QByteArray key = CORVANE_MANAGE_KEY;
    const auto framed = [](const QByteArray& text) { return qCompress(text); };
    QTest::newRow("wrong manage") << framed(R"({"command":99,"data":{"manage":"KV0000"}})");
    QTest::newRow("keys descending") << framed(R"({"data":{"manage":")" + key + R"("},"command":99})");
    QTest::newRow("extra outer member") << framed(R"({"command":99,"data":{"manage":")" + key + R"("},"x":1})");
    QTest::newRow("dir in a list") << framed(R"({"command":99,"data":{"dir":"a","manage":")" + key + R"("}})");
    // qCompress output starts with a four-byte big-endian length; this prefix claims 7 bytes while
    // the text "{}" has 2.
    QTest::newRow("length prefix") << QByteArray("\x00\x00\x00\x07") + framed("{}").mid(4);
    QTest::newRow("not framed") << QByteArray(R"({"command":99,"data":{"manage":")" + key + R"("}})");
    QTest::newRow("upper-case hex") << framed(R"({"command":98,"data":{"data":"AB","encrypt":0,"log":"","manage":")" +
                                              key + R"(","name":"a.bin"}})");
    QTest::newRow("odd hex") << framed(R"({"command":98,"data":{"data":"abc","encrypt":0,"log":"","manage":")" + key +
                                       R"(","name":"a.bin"}})");
    QTest::newRow("name with folder") << firmwareUploadBody("\x01", "x/a.bin", "", 0);
    QTest::newRow("absolute dir") << firmwareUploadBody("\x01", "a.bin", "", 0, true, "/etc");
    QTest::newRow("dir with ..") << firmwareUploadBody("\x01", "a.bin", "", 0, true, "fw/../..");
    QTest::newRow("encrypt as text") << framed(R"({"command":98,"data":{"data":"01","encrypt":"0","log":"",)"
                                               R"("manage":")" +
                                               key + R"(","name":"a.bin"}})");
    QTest::newRow("unknown command") << firmwareCommandBody(97, {});
}

// A refused body still gets a reply carrying a code member, and nothing reaches the store.
void TestFirmwareRequest::serviceRefuses()
{
    QFETCH(QByteArray, body);
    QVERIFY(fake.setFirmwareStore({}));
    QByteArray reply;
    QVERIFY(!postFirmwareCommand(body, firmwareServiceUrl(), &reply));
    QVERIFY2(reply.contains("\"code\""), reply.constData());
    QVERIFY(fake.firmwareStore().isEmpty());
}

// Only a plain JSON object whose code is the string "000000" counts as success; a numeric 0, a
// compressed reply, an array, an error page, a dropped connection or a stalled reply all fail.
void TestFirmwareRequest::replies_data()
{
    QTest::addColumn<QJsonObject>("answer");
    QTest::addColumn<bool>("success");
    QTest::newRow("000000") << FakeMaker::reply(200, R"({"code":"000000"})") << true;
    QTest::newRow("code as number") << FakeMaker::reply(200, R"({"code":0})") << false;
    QTest::newRow("000001") << FakeMaker::reply(200, R"({"code":"000001"})") << false;
    QTest::newRow("no code") << FakeMaker::reply(200, R"({"items":[]})") << false;
    QTest::newRow("empty") << FakeMaker::reply(200, "") << false;
    QTest::newRow("qCompress-framed") << FakeMaker::reply(200, qCompress(R"({"code":"000000"})")) << false;
    QTest::newRow("array") << FakeMaker::reply(200, R"([{"code":"000000"}])") << false;
    QTest::newRow("HTML page") << QJsonObject{{"fault", "error_page"}, {"status", 502}} << false;
    QTest::newRow("reset") << QJsonObject{{"fault", "reset"}, {"body", R"({"code":"000000"})"}, {"reset_after", 4}}
                           << false;
    QTest::newRow("stall") << QJsonObject{{"fault", "stall"}} << false;
}

void TestFirmwareRequest::replies()
{
    QFETCH(QJsonObject, answer);
    QFETCH(bool, success);
    QVERIFY(fake.answer(firmwareUrl, answer));
    // The list command and both upload forms, with and without a progress callback, must agree on
    // every row.
    QCOMPARE(postFirmwareCommand(firmwareListBody(), firmwareServiceUrl()), success);
    QCOMPARE(uploadToApi(firmwareUrl, firmwareUploadBody("\x01", "a.bin", "", 0), nullptr), success);
    QCOMPARE(uploadToApi(firmwareUrl, firmwareUploadBody("\x01", "a.bin", "", 0), [](double, double) {}), success);
}

void TestFirmwareRequest::uploadProgressEndsWithTheLastValue()
{
    QVERIFY(fake.setFirmwareStore({}));
    // Three MiB of random bytes from the fixed seed 17; fillRange fills size / 4 words, which
    // covers the buffer exactly because 3 * 1024 * 1024 is a multiple of 4.
    QByteArray bytes(3 * 1024 * 1024, Qt::Uninitialized);
    QRandomGenerator(17).fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    const QByteArray body = firmwareUploadBody(bytes, "big.bin", "", 0);
    QList<QPair<double, double>> seen;
    QVERIFY(uploadToApi(firmwareUrl, body, [&seen](double total, double current) { seen.append({total, current}); }));
    QVERIFY(!seen.isEmpty());
    // The last report has total and current both equal to the body size, so the callback sees
    // completion, and there must be fewer than 200 reports for the whole body.
    QCOMPARE(seen.last().first, double(body.size()));
    QCOMPARE(seen.last().second, double(body.size()));
    QVERIFY2(seen.size() < 200, qPrintable(QString::number(seen.size())));
}

// Each field is read only from a JSON string: a number in its place gives 0 or an empty id, e.g.
// encrypt 1 as a number reads as 0, and state "x" also reads as 0.
void TestFirmwareRequest::entryFields_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("encrypt");
    QTest::newRow("texts") << QByteArray(R"({"ID":"7","state":"1","encrypt":"1"})") << "7" << 1 << 1;
    QTest::newRow("encrypt as number") << QByteArray(R"({"ID":"7","state":"1","encrypt":1})") << "7" << 1 << 0;
    QTest::newRow("state as number") << QByteArray(R"({"ID":"7","state":1,"encrypt":"0"})") << "7" << 0 << 0;
    QTest::newRow("ID as number") << QByteArray(R"({"ID":7,"state":"x","encrypt":"1"})") << "" << 0 << 1;
}

void TestFirmwareRequest::entryFields()
{
    QFETCH(QByteArray, json);
    const FirmwareEntry entry = readFirmwareEntry(QJsonDocument::fromJson(json).object());
    QTEST(entry.id, "id");
    QTEST(entry.state, "state");
    QTEST(entry.encrypt, "encrypt");
}

// Expected split of a stored name: the folder before the last slash, or / without one; first part,
// name and version from the underscore-separated parts; the extension after the last dot. A single
// part is not listed, a missing first part shows as -, a version without a number reads V0, and a
// name without a dot is its own extension.
void TestFirmwareRequest::names_data()
{
    QTest::addColumn<QString>("appname");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("extension");
    QTest::newRow("full") << "fw/new/en_Sensor_V1.02.bin" << true << "fw/new"
                          << "en"
                          << "Sensor"
                          << "V1.02"
                          << "bin";
    QTest::newRow("two parts") << "Sensor_V2.bin" << true << "/"
                               << "-"
                               << "Sensor"
                               << "V2"
                               << "bin";
    QTest::newRow("one part") << "readme.bin" << false << ""
                              << ""
                              << ""
                              << ""
                              << "";
    QTest::newRow("no number") << "a_b_c_d.bin" << true << "/"
                               << "a"
                               << "b"
                               << "V0"
                               << "bin";
    QTest::newRow("no extension") << "x/de_Tool_V3" << true << "x"
                                  << "de"
                                  << "Tool"
                                  << "V3"
                                  << "x/de_Tool_V3";
    QTest::newRow("empty parts") << "__V1.aut" << true << "/"
                                 << ""
                                 << ""
                                 << "V1"
                                 << "aut";
}

void TestFirmwareRequest::names()
{
    QFETCH(QString, appname);
    FirmwareName name;
    const bool listed = splitFirmwareName(appname, &name);
    QTEST(listed, "listed");
    // An unlisted name leaves its parts unchecked.
    if (!listed)
        return;
    QTEST(name.folder, "folder");
    QTEST(name.firstPart, "first");
    QTEST(name.name, "name");
    // The version is compared through firmwareVersionText, e.g. V1.02 for the full row.
    QTEST(firmwareVersionText(name.version), "version");
    QTEST(name.extension, "extension");
}

QTEST_GUILESS_MAIN(TestFirmwareRequest)
#include "tst_firmwarerequest.moc"
