// Only an image reaches the tool: the boot image of the tool-software service and the applications of the update
// list, with and without a listed size, answered by web pages in their other openings, error bodies, text in
// several encodings and encoded replies, against the simulated tool and the fake maker services; and the images
// that look odd but are images, which are written.

#include "AppGlobals.h"
#include "FakeMaker.h"
#include "HttpFunctions.h"
#include "InstallTestBase.h"
#include "MainWindow.h"
#include "MainWindowProbe.h"
#include "MessageBoxes.h"
#include "Pellix.h"
#include "SimTool.h"
#include "ToolModels.h"
#include "WindowTestSupport.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableWidget>
#include <QtTest>

#include <memory>

namespace {

const QString bootImageUrl = QStringLiteral(CORVANE_FIRMWARE_HOST "/boot/ravenor_boot_V206.bin");
const QString sensorUrl = QStringLiteral(CORVANE_FIRMWARE_HOST "/CN_sensor_V1.3.app");
const QString mainUrl = QStringLiteral(CORVANE_FIRMWARE_HOST "/CN_main_V2.1.app");
const QString resUrl = QStringLiteral(CORVANE_FIRMWARE_HOST "/main_V1.0.res");
const QString failedText = QStringLiteral("固件下载失败");
constexpr uint bootAddress = 0x00420000;

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString bootImagePath(const QString& family)
{
    return QStringLiteral(CORVANE_APP_FIXTURES "/boot-images/boot/%1_boot_V206.bin").arg(family);
}

// The size the service's list gives for an application: that of its file.
int listedSize(const QString& name)
{
    return static_cast<int>(QFileInfo(QDir(QStringLiteral(CORVANE_APP_FIXTURES "/images")).filePath(name)).size());
}

// `text` in UTF-16 after its byte-order mark.
QByteArray utf16(const QString& text, bool bigEndian)
{
    QByteArray bytes;
    for (const QChar c : QChar(QChar::ByteOrderMark) + text) {
        const char high = static_cast<char>(c.unicode() >> 8);
        const char low = static_cast<char>(c.unicode() & 0xFF);
        bytes.append(bigEndian ? high : low).append(bigEndian ? low : high);
    }
    return bytes;
}

// `text` padded with blanks at its end to exactly `size` bytes (the last one a byte) in UTF-8, or in UTF-16 LE after
// its mark.
QByteArray padded(const QString& text, int size, bool inUtf16 = false)
{
    QByteArray bytes = inUtf16 ? utf16(text, false) : text.toUtf8();
    const QByteArray blank = inUtf16 ? QByteArray(" \0", 2) : QByteArray(" ");
    while (bytes.size() + blank.size() <= size)
        bytes.append(blank);
    if (bytes.size() < size)
        bytes.append(' ');
    return bytes;
}

// An answer with these bytes and this Content-Type; a null type sends none.
QJsonObject served(const QByteArray& body, const QJsonValue& type)
{
    return QJsonObject{{"body_b64", QString::fromLatin1(body.toBase64())},
                       {"headers", QJsonObject{{"Content-Type", type}}}};
}

// "404 文件不存在或服务器忙,请稍后再试。" and CR LF in GBK, as iconv writes it: 39 bytes.
QByteArray gbkErrorText()
{
    return QByteArray::fromHex("34303420cec4bcfeb2bbb4e6d4dabbf2b7fecef1c6f7c3a62cc7ebc9d4baf3d4d9cad4a1a30d0a");
}

// Pages in the openings that are not "<html" or "<!doctype html".
const QString commentPage = QStringLiteral("<!-- portal -->\n<html><head><title>Log in</title></head></html>\n");
const QString headPage = QStringLiteral("<head><meta charset=\"utf-8\"><title>Wi-Fi</title></head><body></body>\n");
const QString bodyPage = QStringLiteral("<body><form action=\"/login\"><button>Connect</button></form></body>\n");
const QString xhtmlPage = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                         "<html xmlns=\"http://www.w3.org/1999/xhtml\"><body>502</body></html>\n");

} // namespace

class TestImageRefusal : public InstallTestBase
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void bootImageForms_data();
    void bootImageForms();
    void rowUpgradeForms_data();
    void rowUpgradeForms();
    void oneKeyUpdateWritesOnlyImages();

private:
    bool chainActive() const { return MainWindowProbe::chainActive(*window); }
    QString statusText() const { return window->findChild<QStatusBar*>("statusBar")->currentMessage(); }
    QTableWidget* updateList() const { return window->findChild<QTableWidget*>("tbUpdateList"); }
    void saveShot(const QString& name) const;
    bool serveListWithoutSizes(const QJsonValue& size);
};

void TestImageRefusal::initTestCase()
{
    startServices();
}

void TestImageRefusal::init()
{
    startTool();
}

void TestImageRefusal::cleanup()
{
    stopToolAndWindow();
}

void TestImageRefusal::cleanupTestCase()
{
    stopServices();
}

void TestImageRefusal::saveShot(const QString& name) const
{
    InstallTestBase::saveShot(QStringLiteral("refusal"), name);
}

// The catalogue's application lists once more, with `size` in place of every entry's size, or with none when
// `size` is undefined.
bool TestImageRefusal::serveListWithoutSizes(const QJsonValue& size)
{
    QFile file(QStringLiteral(CORVANE_APP_CATALOGUE));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QJsonArray lists;
    for (const QJsonValue& value : QJsonDocument::fromJson(file.readAll()).array()) {
        QJsonObject rule = value.toObject();
        if (!rule.value("regex").toString().contains(QLatin1String("getlist")))
            continue;
        QJsonObject answer = rule.value("answer").toObject();
        QJsonObject body = QJsonDocument::fromJson(answer.value("body").toString().toUtf8()).object();
        QJsonObject list = body.value("list").toObject();
        QJsonArray files;
        for (const QJsonValue& entry : list.value("files").toArray()) {
            QJsonObject unsized = entry.toObject();
            unsized.remove("size");
            if (!size.isUndefined())
                unsized.insert("size", size);
            files.append(unsized);
        }
        list.insert("files", files);
        body.insert("list", list);
        answer.insert("body", QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact)));
        rule.insert("answer", answer);
        lists.append(rule);
    }
    return lists.size() == 2 && fake.addRules(lists);
}

void TestImageRefusal::bootImageForms_data()
{
    QTest::addColumn<QJsonObject>("answer"); // of the boot image, whose list gives no size
    QTest::addColumn<QByteArray>("image");   // what is written; empty when nothing may be

    const QByteArray image = fileBytes(bootImagePath(QStringLiteral("ravenor")));
    QVERIFY(!image.isEmpty());
    const int size = image.size();
    const QJsonValue none(QJsonValue::Null);
    const auto headers = [](QJsonObject answer, const QJsonObject& more) {
        QJsonObject all = answer.value("headers").toObject();
        for (auto it = more.begin(); it != more.end(); ++it)
            all.insert(it.key(), it.value());
        answer.insert("headers", all);
        return answer;
    };

    QTest::newRow("comment first, as text/plain") << served(padded(commentPage, size), "text/plain") << QByteArray();
    QTest::newRow("head first, as text/xml") << served(padded(headPage, size), "text/xml") << QByteArray();
    QTest::newRow("body first, no type") << served(padded(bodyPage, size), none) << QByteArray();
    QTest::newRow("XHTML after its declaration, no type") << served(padded(xhtmlPage, size), none) << QByteArray();
    QTest::newRow("UTF-16 page, as text/plain")
        << served(padded(commentPage, size, true), "text/plain") << QByteArray();
    QTest::newRow("JSON error, status 200")
        << served(R"({"code":"500","msg":"Internal Server Error, please try again later!"})",
                  "application/octet-stream")
        << QByteArray();
    QJsonObject packed = served(image, "application/octet-stream");
    packed.insert("gzip", true);
    QTest::newRow("the image gzip-encoded") << packed << QByteArray();
    QTest::newRow("plain-text error, status 200") << served("404 Not Found\r\n", "text/plain") << QByteArray();
    QTest::newRow("UTF-16 JSON error after its mark")
        << served(utf16(QStringLiteral("{\"code\":\"404\",\"msg\":\"固件不存在\"}"), true), "application/octet-stream")
        << QByteArray();
    QTest::newRow("the image as JSON") << served(image, "application/json; charset=utf-8") << QByteArray();
    QTest::newRow("the image labelled br-encoded")
        << headers(served(image, "application/octet-stream"), {{"Content-Encoding", "br"}}) << QByteArray();

    // Text in other encodings than UTF-8, as iconv writes it, under any charset a server names.
    const QByteArray gbk = gbkErrorText();
    QTest::newRow("GBK error text, as text/plain") << served(gbk, "text/plain") << QByteArray();
    QTest::newRow("GBK error text, as text/plain; charset=utf-8")
        << served(gbk, "text/plain; charset=utf-8") << QByteArray();
    QTest::newRow("GBK error text, padded with 0xFF to the image's size")
        << served(gbk + QByteArray(size - gbk.size(), '\xFF'), "application/octet-stream") << QByteArray();
    QTest::newRow("Latin-1 error text, no type") // "Fichier introuvable, réessayez plus tard." CR LF
        << served(QByteArray::fromHex("4669636869657220696e74726f757661626c652c2072e96573736179657a20706c75732074"
                                      "6172642e0d0a"),
                  none)
        << QByteArray();
    QTest::newRow("Shift-JIS error text, as text/plain") // "ファイルが見つかりません。"
        << served(QByteArray::fromHex("837483408343838b82aa8ca982c282a982e882dc82b982f18142"), "text/plain")
        << QByteArray();
    QTest::newRow("KOI8-R error text, as octet stream") // "Ошибка 404: файл не найден." CR LF
        << served(QByteArray::fromHex("efdbc9c2cbc1203430343a20c6c1cacc20cec520cec1cac4c5ce2e0d0a"),
                  "application/octet-stream")
        << QByteArray();
    QTest::newRow("JSON error, then NULs")
        << served(QByteArray(R"({"code":"404","msg":"file not found"})") + QByteArray(2000, '\0'),
                  "application/octet-stream")
        << QByteArray();

    QTest::newRow("the image as text/plain") << served(image, "text/plain") << image;
    QTest::newRow("the image, no type") << served(image, none) << image;
    const QByteArray printable = fileBytes(bootImagePath(QStringLiteral("quandel")));
    QVERIFY(printable.startsWith("bP"));
    QTest::newRow("an image beginning with printable bytes") << served(printable, "text/plain") << printable;
    QTest::newRow("an image beginning with 0x3C") << served('<' + image.mid(1), none) << '<' + image.mid(1);
    QTest::newRow("an image beginning with '{'")
        << served('{' + image.mid(1), "application/octet-stream") << '{' + image.mid(1);
    QTest::newRow("identity encoding") << headers(served(image, "application/octet-stream"),
                                                  {{"Content-Encoding", "identity"}})
                                       << image;
}

// The service's boot check of a Ravenor 3: a reply that is no boot image brings no question and sends the tool no
// erase, block or finish command; a binary one, whatever it begins with, is asked for and written.
void TestImageRefusal::bootImageForms()
{
    QFETCH(QJsonObject, answer);
    QFETCH(QByteArray, image);
    const QJsonObject list{{QString::number(ToolModels::Ravenor), QJsonObject{{"ver", 206}, {"url", bootImageUrl}}}};
    QVERIFY(fake.answer(bootListUrl, FakeMaker::reply(200, QJsonDocument(list).toJson(QJsonDocument::Compact))));
    QVERIFY(fake.answer(bootImageUrl, answer));
    tool->EditModel([](SimToolModel& model) { model.modelText = "Ravenor 3"; });
    const QByteArray before = tool->Dump(bootAddress);
    MessageBoxSeam::setNextAnswer(QMessageBox::Yes);
    makeWindow();
    QTRY_COMPARE_WITH_TIMEOUT(requestsTo(bootImageUrl), 1, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!MainWindowProbe::transfersRunning(*window), 15000);
    QCoreApplication::processEvents();
    if (!image.isEmpty()) {
        QTRY_COMPARE_WITH_TIMEOUT(tool->Model().bootFinishCount, 1, 15000);
        QCOMPARE(MessageBoxSeam::takeQuestions().size(), 1);
        QCOMPARE(tool->Dump(bootAddress), image);
        return;
    }
    QVERIFY(MessageBoxSeam::takeQuestions().isEmpty());
    QCOMPARE(commandCount(0x2A), 0);
    QCOMPARE(commandCount(0x2C), 0);
    QCOMPARE(commandCount(0x40), 0);
    QCOMPARE(tool->Dump(bootAddress), before);
    QVERIFY(!MainWindowProbe::bootUpdated(*window));
}

void TestImageRefusal::rowUpgradeForms_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("size");       // what the list gives: "listed", "missing" or "not a number"
    QTest::addColumn<QJsonObject>("answer"); // of the row's image; as long as a listed size says
    QTest::addColumn<bool>("written");

    const int sensor = listedSize(QStringLiteral("CN_sensor_V1.3.app"));
    const int res = listedSize(QStringLiteral("main_V1.0.res"));
    const QJsonValue none(QJsonValue::Null);
    const QString listed = QStringLiteral("listed");
    QTest::newRow("comment first, as text/plain")
        << 0 << listed << served(padded(commentPage, sensor), "text/plain") << false;
    QTest::newRow("head first, no type") << 0 << listed << served(padded(headPage, sensor), none) << false;
    QTest::newRow("XHTML after its declaration, as text/xml")
        << 0 << listed << served(padded(xhtmlPage, sensor), "text/xml") << false;
    QTest::newRow("UTF-16 page, as octet stream")
        << 0 << listed << served(padded(bodyPage, sensor, true), "application/octet-stream") << false;

    // Resources that are XML and no web page.
    const QString resource = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- strings -->\n"
                                            "<resources><string id=\"1\">胎压</string></resources>\n");
    QTest::newRow("XML resource") << 2 << listed << served(padded(resource, res), "application/xml") << true;
    const QString help = QStringLiteral("<!DOCTYPE htmlhelp SYSTEM \"htmlhelp.dtd\">\n<htmlhelp><topic/></htmlhelp>\n");
    QTest::newRow("XML resource whose doctype begins like html")
        << 2 << listed << served(padded(help, res), "text/plain") << true;

    // Without a listed size nothing vouches for the body: text and documents are refused as for the boot image.
    const QString missing = QStringLiteral("missing");
    const QByteArray json(R"({"code":"500","msg":"Internal Server Error, please try again later!"})"); // 69 bytes
    QTest::newRow("no size, JSON error") << 1 << missing << served(json, "application/json") << false;
    QTest::newRow("no size, JSON error as octet stream")
        << 1 << missing << served(json, "application/octet-stream") << false;
    QTest::newRow("size not a number, JSON error, no type")
        << 1 << QStringLiteral("not a number") << served(json, none) << false;
    const QByteArray heading("<h1>404 Not Found</h1>\r\n<hr><center>nginx</center>\r\n");
    QTest::newRow("no size, <h1>404 page as text/plain") << 1 << missing << served(heading, "text/plain") << false;
    QTest::newRow("no size, <h1>404 page, no type") << 1 << missing << served(heading, none) << false;
    QTest::newRow("no size, status text") << 1 << missing << served("404 Not Found\r\n", "text/plain") << false;
    QTest::newRow("no size, GBK error text as text/plain; charset=utf-8")
        << 1 << missing << served(gbkErrorText(), "text/plain; charset=utf-8") << false;
    QTest::newRow("no size, XML resource") << 2 << missing << served(resource.toUtf8(), "application/xml") << false;
    QTest::newRow("no size, XML resource as octet stream")
        << 2 << missing << served(resource.toUtf8(), "application/octet-stream") << false;
    const QByteArray image =
        fileBytes(QDir(QStringLiteral(CORVANE_APP_FIXTURES "/images")).filePath(QStringLiteral("CN_main_V2.1.app")));
    QVERIFY(!image.isEmpty());
    QTest::newRow("no size, the image") << 1 << missing << served(image, "application/octet-stream") << true;
    QTest::newRow("size not a number, the image as text/plain")
        << 1 << QStringLiteral("not a number") << served(image, "text/plain") << true;
}

// A row's upgrade or install: a page as long as the list says in another opening is not written, says
// "固件下载失败" and stays offered; an XML resource of that length is written as it came. Of a row whose list
// gives no size only an image is written.
void TestImageRefusal::rowUpgradeForms()
{
    QFETCH(int, row);
    QFETCH(QString, size);
    QFETCH(QJsonObject, answer);
    QFETCH(bool, written);
    if (size != QLatin1String("listed"))
        QVERIFY(serveListWithoutSizes(size == QLatin1String("missing") ? QJsonValue(QJsonValue::Undefined)
                                                                       : QJsonValue("n/a")));
    makeWindow();
    QCOMPARE(updateList()->rowCount(), 3);
    const QList<uint> addresses = rowAddresses();
    const uint address = addresses.at(row);
    const QString url = QList<QString>{sensorUrl, mainUrl, resUrl}.at(row);
    QVERIFY(fake.answer(url, answer));
    const QByteArray before = tool->Dump(address);
    QSignalSpy texts(MainWindowProbe::device(*window), &Pellix::FeedbackMsg);
    QWidget* cell = updateList()->cellWidget(row, 7);
    QVERIFY(cell && cell->findChild<QPushButton*>());
    QPushButton* button = cell->findChild<QPushButton*>();
    QCOMPARE(button->property("AppPath").toString().section('/', -1), url.section('/', -1));
    QCOMPARE(button->property("Size").toInt() > 0, size == QLatin1String("listed"));
    MessageBoxSeam::setNextAnswer(QMessageBox::Yes);
    button->click();
    QTRY_VERIFY_WITH_TIMEOUT(!chainActive(), 20000);
    QCOMPARE(requestsTo(url), 1);
    bool failed = false;
    for (const QList<QVariant>& text : texts)
        failed = failed || text.at(0).toString() == failedText;
    QCOMPARE(failed, !written);
    QCOMPARE(commandCount(0x2A), written ? 1 : 0);
    if (written) {
        const QByteArray body = QByteArray::fromBase64(answer.value("body_b64").toString().toLatin1());
        QCOMPARE(tool->Dump(address), body);
        QVERIFY(!rowAddresses().contains(address));
        return;
    }
    QCOMPARE(tool->Dump(address), before);
    QCOMPARE(statusText(), failedText);
    QVERIFY(rowAddresses().contains(address));
    saveShot(QStringLiteral("upgrade-") + QString::fromUtf8(QTest::currentDataTag()));
}

// One one-key update over the three rows: the sensor image answered by a page that opens with a comment, the main
// image by a UTF-16 page, both as long as listed; main.res as the XML resource it may be.
void TestImageRefusal::oneKeyUpdateWritesOnlyImages()
{
    const QString resource = QStringLiteral("<?xml version=\"1.0\"?><resources><string id=\"2\"/></resources>");
    const QByteArray res = padded(resource, listedSize(QStringLiteral("main_V1.0.res")));
    QVERIFY(fake.answer(sensorUrl,
                        served(padded(commentPage, listedSize(QStringLiteral("CN_sensor_V1.3.app"))), "text/plain")));
    QVERIFY(fake.answer(mainUrl, served(padded(headPage, listedSize(QStringLiteral("CN_main_V2.1.app")), true),
                                        QJsonValue(QJsonValue::Null))));
    QVERIFY(fake.answer(resUrl, served(res, "text/xml")));
    makeWindow();
    const QList<uint> addresses = rowAddresses();
    QCOMPARE(addresses.size(), 3);
    const QByteArray sensorBefore = tool->Dump(addresses.at(0));
    const QByteArray mainBefore = tool->Dump(addresses.at(1));
    QSignalSpy texts(MainWindowProbe::device(*window), &Pellix::FeedbackMsg);
    MessageBoxSeam::setNextAnswer(QMessageBox::Yes);
    window->findChild<QAbstractButton*>("btnOneKeyUpdate")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!chainActive(), 30000);

    QCOMPARE(requestsTo(sensorUrl), 1);
    QCOMPARE(requestsTo(mainUrl), 1);
    QCOMPARE(commandCount(0x2A), 1);
    QCOMPARE(tool->Dump(addresses.at(0)), sensorBefore);
    QCOMPARE(tool->Dump(addresses.at(1)), mainBefore);
    QCOMPARE(tool->Dump(addresses.at(2)), res);
    int failures = 0;
    for (const QList<QVariant>& text : texts)
        failures += text.at(0).toString() == failedText ? 1 : 0;
    QCOMPARE(failures, 2);
    QCOMPARE(statusText(), QStringLiteral("已更新: 1, 失败: 2"));
    QCOMPARE(rowAddresses(), (QList<uint>{addresses.at(0), addresses.at(1)}));
    saveShot(QStringLiteral("one-key"));
}

QTEST_MAIN(TestImageRefusal)
#include "tst_imagerefusal.moc"
