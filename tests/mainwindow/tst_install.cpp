// Install, upgrade, one-key update and uninstall through the main window, with the simulated tool and the fake
// maker services serving the generated catalogue; the downloads that must not be written; a tool pulled out
// mid-chain; the boot-image offer of a sibling tool and the restart that follows it; local files that are
// refused.

#include "../app/RefusedFiles.h"
#include "AppGlobals.h"
#include "FakeMaker.h"
#include "FirmwareImage.h"
#include "HttpFunctions.h"
#include "InstallTestBase.h"
#include "InstallTestHelpers.h"
#include "MainWindow.h"
#include "MessageBoxes.h"
#include "Pellix.h"
#include "ReleaseNotesFetch.h"
#include "Report.h"
#include "SettingDlg.h"
#include "SimTool.h"
#include "ToolModels.h"
#include "UpdateInfo.h"
#include "UserInfo.h"
#include "UserReg.h"
#include "WindowTestSupport.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

const QString sensorUrl = QStringLiteral(CORVANE_FIRMWARE_HOST "/CN_sensor_V1.3.app");
const QString mainUrl = QStringLiteral(CORVANE_FIRMWARE_HOST "/CN_main_V2.1.app");
const QString resUrl = QStringLiteral(CORVANE_FIRMWARE_HOST "/main_V1.0.res");
const QString failedText = QStringLiteral("固件下载失败");
const QString busyText = QStringLiteral("有任务正在进行,请稍候再操作.");

// `answer` with the members of `extra` added or replaced.
QJsonObject withMembers(QJsonObject answer, const QJsonObject& extra)
{
    for (auto it = extra.begin(); it != extra.end(); ++it)
        answer.insert(it.key(), it.value());
    return answer;
}

} // namespace

class TestInstall : public InstallTestBase
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void oneKeyUpdateEndToEnd();
    void oneKeyAnsweredNo();
    void oneKeyOnAnEmptyTableAsksNothing();
    void uninstallDuringAChainIsRefused();
    void localFilesFromTheProgramFolder();
    void localFileChangedSinceTheListing();
    void downloadsThatAreNotWritten_data();
    void downloadsThatAreNotWritten();
    void downloadsWithoutAListedSize_data();
    void downloadsWithoutAListedSize();
    void oneKeyUpdateWritesOnlyTheListedImages();
    void oneKeyUpdateSaysHowItEnded_data();
    void oneKeyUpdateSaysHowItEnded();
    void oneKeyUpdateEndedByABusyTool();
    void failedWriteHidesTheProgressLine();
    void bootImageThatIsAWebPage();
    void bootImagesThatAreNotWritten_data();
    void bootImagesThatAreNotWritten();
    void bootFinishRefused();
    void addressesThatAreNeverRequested_data();
    void addressesThatAreNeverRequested();
    void installAskedWhileTheToolIsReadIsRefused();
    void toolPulledMidChain_data();
    void toolPulledMidChain();
    void pullDuringAWriteTellsWhatWasCancelled_data();
    void pullDuringAWriteTellsWhatWasCancelled();
    void bootOffer_data();
    void bootOffer();
    void bootQuestionGoesWithItsTool();
    void bootUpdateAndRestart();
    void bootImageWaitsForTheChain();
    void updateNowWaitsForAFlashWrite();
    void notesDuringAWriteWaitForItsEnd();
    void notesDuringTheBootQuestionWaitForTheBootWrite();
    void windowsOpenedInsideAWaitingCommand_data();
    void windowsOpenedInsideAWaitingCommand();
    void languageChangeKeepsTheWriteText();
    void windowsLeftOpenDuringAWrite();
    void refusedUninstallSaysSo_data();
    void refusedUninstallSaysSo();
    void refusedLocalFiles_data();
    void refusedLocalFiles();

private:
    void plugIn();
    void pull();
    QTableWidget* table(const char* name) const { return window->findChild<QTableWidget*>(name); }
    QPushButton* rowButton(const char* tableName, int row, int column) const;
    QString statusText() const { return window->findChild<QStatusBar*>("statusBar")->currentMessage(); }
    bool progressLineShown() const { return !window->findChild<QProgressBar*>("progressBar")->isHidden(); }
    // The commands the tool received after the last `command`, in order.
    QList<quint8> commandsAfterTheLast(quint8 command) const;
    void waitForTransfers() const;
    // The window as it is now, into the build's tests folder.
    void saveShot(const QString& name) const;
};

void TestInstall::initTestCase()
{
    startServices();
}

void TestInstall::init()
{
    startTool();
}

void TestInstall::cleanup()
{
    stopToolAndWindow();
}

void TestInstall::cleanupTestCase()
{
    stopServices();
}

void TestInstall::plugIn()
{
    QVERIFY(tool.plugIn());
}

void TestInstall::pull()
{
    tool.pull();
}

QPushButton* TestInstall::rowButton(const char* tableName, int row, int column) const
{
    QWidget* cell = table(tableName)->cellWidget(row, column);
    return cell ? cell->findChild<QPushButton*>() : nullptr;
}

QList<quint8> TestInstall::commandsAfterTheLast(quint8 command) const
{
    QList<quint8> after;
    for (const QByteArray& payload : tool->Requests()) {
        const quint8 received = static_cast<quint8>(payload.at(0));
        if (received == command)
            after.clear();
        else
            after << received;
    }
    return after;
}

void TestInstall::waitForTransfers() const
{
    QTRY_VERIFY_WITH_TIMEOUT(window->transferWatchers.isEmpty(), 15000);
    QCoreApplication::processEvents();
}

void TestInstall::saveShot(const QString& name) const
{
    InstallTestBase::saveShot(QStringLiteral("install"), name);
}

void TestInstall::oneKeyUpdateEndToEnd()
{
    makeWindow();
    QTableWidget* rows = table("tbUpdateList");
    QCOMPARE(rows->rowCount(), 3);
    const QStringList files{"CN_sensor_V1.3.app", "CN_main_V2.1.app", "main_V1.0.res"};
    QList<uint> addresses;
    for (int row = 0; row < 3; ++row)
        addresses << rows->item(row, 0)->data(Qt::UserRole + 2).toUInt();
    QCOMPARE(rowButton("tbUpdateList", 0, 7)->text(), QStringLiteral("升级"));
    QCOMPARE(rowButton("tbUpdateList", 1, 7)->text(), QStringLiteral("升级"));
    QCOMPARE(rowButton("tbUpdateList", 2, 7)->text(), QStringLiteral("安装"));

    // The order in which the rows' progress cells fill.
    QList<int> filled;
    connect(rows->model(), &QAbstractItemModel::dataChanged, this, [&](const QModelIndex& from, const QModelIndex&) {
        if (from.column() == 5 && from.data(Qt::UserRole + 1).toUInt() == 100)
            filled << from.row();
    });
    const int listsBefore = requestsTo(QStringLiteral("http://127.0.0.2:19320/api/tpms/getlist"));
    MessageBoxSeam::setNextAnswer(QMessageBox::Yes);
    window->findChild<QAbstractButton*>("btnOneKeyUpdate")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!window->busy && !window->chainActive, 30000);

    QCOMPARE(MessageBoxSeam::takeQuestions().size(), 1);
    QCOMPARE(filled, (QList<int>{0, 1, 2}));
    QCOMPARE(commandCount(0x2A), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(tool->Dump(addresses.at(i)), unpackedByPython(imagePath(files.at(i))));
    QCOMPARE(requestsTo(QStringLiteral("http://127.0.0.2:19320/api/tpms/getlist")), listsBefore + 1);
    QCOMPARE(rows->rowCount(), 0);
    QVERIFY(!window->currentTask.progressCell.isValid());

    // The installed page lists the new versions; an uninstall takes one off the tool.
    window->findChild<QAbstractButton*>("btnPrint")->click();
    QTableWidget* installed = table("tbUnistallList");
    QCOMPARE(installed->rowCount(), 3);
    QStringList versions;
    for (int row = 0; row < installed->rowCount(); ++row)
        versions << installed->item(row, 0)->text() + " " + installed->item(row, 1)->text();
    QCOMPARE(versions, (QStringList{"main.app V2.1", "main.res V1.0", "sensor.app V1.3"}));
    MessageBoxSeam::setNextAnswer(QMessageBox::Yes);
    rowButton("tbUnistallList", 2, 2)->click();
    QVERIFY(!tool->Model().Installed().contains(3));
    QCOMPARE(installed->rowCount(), 2);
    QVERIFY(!window->busy);
}

void TestInstall::oneKeyAnsweredNo()
{
    makeWindow();
    MessageBoxSeam::setNextAnswer(QMessageBox::No);
    window->findChild<QAbstractButton*>("btnOneKeyUpdate")->click();
    QCOMPARE(MessageBoxSeam::takeQuestions().size(), 1);
    QVERIFY(window->installQueue.isEmpty());
    QVERIFY(!window->busy);

    // A single install afterwards is followed by nothing else.
    MessageBoxSeam::setNextAnswer(QMessageBox::Yes);
    rowButton("tbUpdateList", 0, 7)->click();
    QTRY_VERIFY_WITH_TIMEOUT(!window->chainActive, 15000);
    QCOMPARE(commandCount(0x2A), 1);
    QCOMPARE(tool->Model().Installed().value(3), QStringLiteral("V1.3"));
}

void TestInstall::oneKeyOnAnEmptyTableAsksNothing()
{
    makeWindow();
    table("tbUpdateList")->setRowCount(0);
    window->on_btnOneKeyUpdate_clicked();
    QVERIFY(MessageBoxSeam::takeQuestions().isEmpty());
    QVERIFY(!window->busy);
}

void TestInstall::uninstallDuringAChainIsRefused()
{
    QVERIFY(fake.answer(sensorUrl, QJsonObject{{"file", imagePath("CN_sensor_V1.3.app")}, {"delay", 0.8}}));
    makeWindow();
    window->findChild<QAbstractButton*>("btnPrint")->click();
    QPushButton* uninstall = rowButton("tbUnistallList", 0, 2);
    QVERIFY(uninstall);
    MessageBoxSeam::setNextAnswer(QMessageBox::Yes);
    rowButton("tbUpdateList", 0, 7)->click();
    QVERIFY(window->busy);
    tool->ClearRequests();
    uninstall->click();
    const QList<MessageBoxSeam::Shown> shown = MessageBoxSeam::takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).text, busyText);
    QTRY_VERIFY_WITH_TIMEOUT(!window->chainActive, 15000);
    QCOMPARE(commandCount(0x25), 0);
    QCOMPARE(tool->Dump(0x00460000u), unpackedByPython(imagePath("CN_sensor_V1.3.app")));
}

void TestInstall::localFilesFromTheProgramFolder()
{
    // The local sources as the build made them, in a program folder of the test's own: update/ holds raw and
    // framed files.
    const QString programFolder = folder.programFolder(QStringLiteral("local-sources"), {QStringLiteral("update")});
    QVERIFY2(!programFolder.isEmpty(), qPrintable(folder.errorString()));
    QVERIFY(QDir::setCurrent(programFolder));
    configMode = 1;
    makeWindow();
    QTableWidget* rows = table("tbUpdateList");
    QVERIFY(rows->rowCount() >= 2);
    QStringList paths;
    QList<uint> addresses;
    for (int row = 0; row < rows->rowCount(); ++row) {
        paths << rows->item(row, 0)->data(Qt::UserRole + 3).toString();
        addresses << rows->item(row, 0)->data(Qt::UserRole + 2).toUInt();
    }
    QVERIFY(paths.contains(QStringLiteral("./update/CN_sensor_V1.3.app"))); // framed
    QVERIFY(paths.contains(QStringLiteral("./update/CN_main_V2.1.app")));   // raw
    MessageBoxSeam::setNextAnswer(QMessageBox::Yes);
    window->findChild<QAbstractButton*>("btnOneKeyUpdate")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!window->chainActive, 30000);
    for (int i = 0; i < paths.size(); ++i)
        QCOMPARE(tool->Dump(addresses.at(i)), unpackedByPython(paths.at(i)));
    QCOMPARE(commandCount(0x2A), paths.size());
}

// Mode 1 lists the files with their sizes; a file that has another size when it is read is not written.
void TestInstall::localFileChangedSinceTheListing()
{
    QTemporaryDir programFolder;
    QVERIFY(QDir(programFolder.path()).mkpath(QStringLiteral("update")));
    QVERIFY(QDir::setCurrent(programFolder.path()));
    const QString path = QStringLiteral("update/CN_sensor_V1.3.app");
    QVERIFY(QFile::copy(QStringLiteral(CORVANE_DIST_DIR "/") + path, path));
    const qint64 listed = QFileInfo(path).size();
    configMode = 1;
    makeWindow();
    QCOMPARE(rowAddresses(), QList<uint>{0x00460000u});
    QCOMPARE(table("tbUpdateList")->item(0, 0)->data(Qt::UserRole + 6).toLongLong(), listed);
    QFile file(path);
    QVERIFY(file.open(QIODevice::Append));
    QCOMPARE(file.write(QByteArray(57, '\n')), qint64(57));
    file.close();
    QSignalSpy texts(window->device, &Pellix::FeedbackMsg);
    MessageBoxSeam::setNextAnswer(QMessageBox::Yes);
    rowButton("tbUpdateList", 0, 7)->click();
    QTRY_VERIFY_WITH_TIMEOUT(!window->chainActive, 10000);
    QCOMPARE(commandCount(0x2A), 0);
    QCOMPARE(texts.last().at(0).toString(), failedText);
    QCOMPARE(rowAddresses(), QList<uint>{0x00460000u});
}

void TestInstall::downloadsThatAreNotWritten_data()
{
    QTest::addColumn<QJsonArray>("answers");
    QTest::addColumn<bool>("written");
    const QJsonObject image{{"file", imagePath("CN_sensor_V1.3.app")}};
    const QByteArray raw = unpackedByPython(imagePath("CN_sensor_V1.3.app"));
    QTest::newRow("404") << QJsonArray{QJsonObject{{"fault", "error_page"}, {"status", 404}}} << false;
    QTest::newRow("error page 500") << QJsonArray{QJsonObject{{"fault", "error_page"}, {"status", 500}}} << false;
    QTest::newRow("200, empty") << QJsonArray{FakeMaker::reply(200)} << false;
    QJsonObject truncated = FakeMaker::reply(200, raw);
    truncated.insert("qcompress", true);
    truncated.insert("qcompress_cut", 100);
    QTest::newRow("framed stream truncated") << QJsonArray{truncated} << false;
    QTest::newRow("stall") << QJsonArray{QJsonObject{{"fault", "stall"}}} << false;
    QJsonObject framed = FakeMaker::reply(200, raw);
    framed.insert("qcompress", true);
    QTest::newRow("framed by Python") << QJsonArray{framed} << true;
    QJsonObject reset = image;
    reset.insert("fault", "reset");
    QTest::newRow("reset, then success") << QJsonArray{reset, image} << true;
    // The list gives the image's size; a page or a body of another length is no application.
    const auto faulty = [&image](const QJsonObject& fault) {
        QJsonObject answer = image;
        for (auto it = fault.begin(); it != fault.end(); ++it)
            answer.insert(it.key(), it.value());
        return answer;
    };
    QTest::newRow("portal page of the listed size") << QJsonArray{faulty({{"fault", "portal_page"}})} << false;
    QTest::newRow("57 bytes longer") << QJsonArray{faulty({{"fault", "longer"}, {"bytes", 57}})} << false;
    QTest::newRow("one byte shorter") << QJsonArray{faulty({{"fault", "shorter"}, {"bytes", 1}})} << false;
    QTest::newRow("xhtml") << QJsonArray{faulty({{"headers", QJsonObject{{"Content-Type", "application/xhtml+xml"}}}})}
                           << false;
    QTest::newRow("served as text/plain")
        << QJsonArray{faulty({{"headers", QJsonObject{{"Content-Type", "text/plain"}}}})} << true;
    // A proxy's page as long as the image, under a type that an image may have.
    QTest::newRow("page of the listed size as text/plain")
        << QJsonArray{faulty({{"fault", "portal_page"}, {"headers", QJsonObject{{"Content-Type", "text/plain"}}}})}
        << false;
}

void TestInstall::downloadsThatAreNotWritten()
{
    QFETCH(QJsonArray, answers);
    QFETCH(bool, written);
    QVERIFY(fake.answerInTurn(sensorUrl, answers));
    makeWindow();
    QSignalSpy texts(window->device, &Pellix::FeedbackMsg);
    MessageBoxSeam::setNextAnswer(QMessageBox::Yes);
    rowButton("tbUpdateList", 0, 7)->click();
    QTRY_VERIFY_WITH_TIMEOUT(!window->chainActive, 20000);
    QVERIFY(!window->busy);
    QCOMPARE(commandCount(0x2A), written ? 1 : 0);
    bool failed = false;
    for (const QList<QVariant>& text : texts)
        failed = failed || text.at(0).toString() == failedText;
    QCOMPARE(failed, !written);
    if (written)
        QCOMPARE(tool->Dump(0x00460000u), unpackedByPython(imagePath("CN_sensor_V1.3.app")));
    // A refused download leaves its row offered.
    QCOMPARE(rowAddresses().contains(0x00460000u), !written);
    QVERIFY(!progressLineShown());
    if (!written)
        saveShot(QStringLiteral("upgrade-") + QString::fromUtf8(QTest::currentDataTag()));
}

void TestInstall::downloadsWithoutAListedSize_data()
{
    QTest::addColumn<QJsonObject>("answer"); // of the main image, a raw one, whose row lists no size
    QTest::addColumn<bool>("written");
    const QJsonObject image{{"file", imagePath("CN_main_V2.1.app")}};
    QTest::newRow("with its length") << image << true;
    QTest::newRow("chunked") << withMembers(image, {{"chunked", true}}) << true;
    QTest::newRow("cut short without a length")
        << withMembers(image, {{"fault", "no_length"}, {"close_after", 20000}}) << false;
    // Whole, but nothing tells it from a cut one.
    QTest::newRow("whole without a length") << withMembers(image, {{"fault", "no_length"}}) << false;
}

// A row whose list gives no size: only a reply whose end HTTP marked is written.
void TestInstall::downloadsWithoutAListedSize()
{
    QFETCH(QJsonObject, answer);
    QFETCH(bool, written);
    QVERIFY(fake.answer(mainUrl, answer));
    makeWindow();
    QPushButton* button = rowButton("tbUpdateList", 1, 7);
    QVERIFY(button);
    QCOMPARE(button->property("AppPath").toString().section('/', -1), QStringLiteral("CN_main_V2.1.app"));
    button->setProperty("Size", 0);
    const uint address = button->property("FlashAddress").toUInt();
    const QByteArray before = tool->Dump(address);
    QSignalSpy texts(window->device, &Pellix::FeedbackMsg);
    MessageBoxSeam::setNextAnswer(QMessageBox::Yes);
    button->click();
    QTRY_VERIFY_WITH_TIMEOUT(!window->chainActive, 20000);
    QCOMPARE(requestsTo(mainUrl), 1);
    QCOMPARE(commandCount(0x2A), written ? 1 : 0);
    QCOMPARE(tool->Dump(address), written ? unpackedByPython(imagePath("CN_main_V2.1.app")) : before);
    bool failed = false;
    for (const QList<QVariant>& text : texts)
        failed = failed || text.at(0).toString() == failedText;
    QCOMPARE(failed, !written);
    if (!written) {
        QCOMPARE(statusText(), failedText);
        saveShot(QStringLiteral("upgrade-unlisted-") + QString::fromUtf8(QTest::currentDataTag()));
    }
}

// One one-key update over the three rows: the sensor image answered by a captive portal's page as long as the
// listed size, the main image with 57 bytes more than listed, main.res as it should be.
void TestInstall::oneKeyUpdateWritesOnlyTheListedImages()
{
    QVERIFY(fake.answer(sensorUrl, QJsonObject{{"file", imagePath("CN_sensor_V1.3.app")}, {"fault", "portal_page"}}));
    QVERIFY(
        fake.answer(mainUrl, QJsonObject{{"file", imagePath("CN_main_V2.1.app")}, {"fault", "longer"}, {"bytes", 57}}));
    makeWindow();
    const QList<uint> addresses = rowAddresses();
    QCOMPARE(addresses.size(), 3);
    QList<QByteArray> before;
    for (uint address : addresses)
        before << tool->Dump(address);
    MessageBoxSeam::setNextAnswer(QMessageBox::Yes);
    window->findChild<QAbstractButton*>("btnOneKeyUpdate")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!window->chainActive, 30000);

    QCOMPARE(requestsTo(sensorUrl), 1);
    QCOMPARE(requestsTo(mainUrl), 1);
    QCOMPARE(commandCount(0x2A), 1);
    QCOMPARE(tool->Dump(addresses.at(0)), before.at(0));
    QCOMPARE(tool->Dump(addresses.at(1)), before.at(1));
    QCOMPARE(tool->Dump(addresses.at(2)), unpackedByPython(imagePath("main_V1.0.res")));
    QCOMPARE(statusText(), QStringLiteral("已更新: 1, 失败: 2"));
    // The two that were not written are still offered.
    QCOMPARE(rowAddresses(), (QList<uint>{addresses.at(0), addresses.at(1)}));
    QVERIFY(!progressLineShown());
}

void TestInstall::oneKeyUpdateSaysHowItEnded_data()
{
    QTest::addColumn<QString>("fault"); // of the simulated tool, or "page" for the first image's download
    QTest::addColumn<QString>("ending");
    QTest::addColumn<int>("erases");
    const QString oneFailed = QStringLiteral("已更新: 2, 失败: 1");
    QTest::newRow("no failure") << QString() << QStringLiteral("安装软件成功") << 3;
    QTest::newRow("download refused") << QStringLiteral("page") << oneFailed << 2;
    QTest::newRow("page of the listed size as text/plain") << QStringLiteral("plain page") << oneFailed << 2;
    QTest::newRow("erase refused") << QStringLiteral("refuse:cmd=0x2a") << oneFailed << 3;
    QTest::newRow("block refused") << QStringLiteral("refuse:block=2") << oneFailed << 3;
    QTest::newRow("activation refused") << QStringLiteral("refuse:cmd=0x2d") << oneFailed << 3;
}

void TestInstall::oneKeyUpdateSaysHowItEnded()
{
    QFETCH(QString, fault);
    QFETCH(QString, ending);
    QFETCH(int, erases);
    if (fault == QLatin1String("page")) {
        QVERIFY(fake.answer(sensorUrl, QJsonObject{{"body", "<html><body>Log in</body></html>"},
                                                   {"headers", QJsonObject{{"Content-Type", "text/html"}}}}));
    } else if (fault == QLatin1String("plain page")) {
        QVERIFY(fake.answer(sensorUrl, QJsonObject{{"file", imagePath("CN_sensor_V1.3.app")},
                                                   {"fault", "portal_page"},
                                                   {"headers", QJsonObject{{"Content-Type", "text/plain"}}}}));
    } else if (!fault.isEmpty()) {
        SimFault once;
        QVERIFY(SimFault::Parse(fault, once));
        tool->AddFault(once);
    }
    makeWindow();
    MessageBoxSeam::setNextAnswer(QMessageBox::Yes);
    window->findChild<QAbstractButton*>("btnOneKeyUpdate")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!window->chainActive, 30000);
    QCOMPARE(commandCount(0x2A), erases);
    QCOMPARE(statusText(), ending);
    QVERIFY(!progressLineShown());
    if (fault == QLatin1String("plain page"))
        saveShot(QStringLiteral("one-key-plain-page"));
}

// The tool stays busy with another command for longer than a write waits for it: the chain ends there, and the
// items still queued count as not updated.
void TestInstall::oneKeyUpdateEndedByABusyTool()
{
    makeWindow();
    QCOMPARE(table("tbUpdateList")->rowCount(), 3);
    window->idleWaitAttempts = 3;
    // The installed page's software list gets no answer: its read holds the device for its time-out (3 s).
    SimFault silent;
    QVERIFY(SimFault::Parse(QStringLiteral("silence:cmd=0x13"), silent));
    tool->AddFault(silent);
    tool->ClearRequests();
    MessageBoxSeam::setNextAnswer(QMessageBox::Yes);
    window->findChild<QAbstractButton*>("btnOneKeyUpdate")->click();
    QVERIFY(window->chainActive);
    QStringList shown;
    connect(window->findChild<QStatusBar*>("statusBar"), &QStatusBar::messageChanged, this,
            [&](const QString& text) { shown << text; });
    // While the first download is on its way, a read of the software list holds the device; the download's
    // write comes during it.
    window->RefreshInstalledList();
    QTRY_VERIFY_WITH_TIMEOUT(!window->chainActive, 20000);
    QCOMPARE(MessageBoxSeam::takeQuestions().size(), 1);
    QCOMPARE(commandCount(0x2A), 0);
    QVERIFY(window->installQueue.isEmpty());
    QVERIFY(!window->busy);
    QCOMPARE(window->chainWritten + window->chainFailed, 3);
    QVERIFY2(shown.contains(QStringLiteral("已更新: 0, 失败: 3")), qPrintable(shown.join(QLatin1Char('|'))));
    // The software list that held the tool was not answered: the pages list nothing, and say why.
    QCOMPARE(statusText(), QStringLiteral("设备没有应答,请稍后重试"));
    QCOMPARE(table("tbUpdateList")->rowCount(), 0);
    saveShot(QStringLiteral("one-key-busy-tool"));
}

void TestInstall::failedWriteHidesTheProgressLine()
{
    SimFault refuse;
    QVERIFY(SimFault::Parse(QStringLiteral("refuse:block=3"), refuse));
    tool->AddFault(refuse);
    makeWindow();
    bool shownDuringTheWrite = false;
    connect(window->device, &Pellix::Progress, this, [&] { shownDuringTheWrite = progressLineShown(); });
    MessageBoxSeam::setNextAnswer(QMessageBox::Yes);
    rowButton("tbUpdateList", 0, 7)->click();
    QTRY_VERIFY_WITH_TIMEOUT(!window->chainActive, 20000);
    QVERIFY(shownDuringTheWrite);
    QCOMPARE(statusText(), QStringLiteral("烧写失败"));
    QVERIFY(!progressLineShown());
}

void TestInstall::bootImageThatIsAWebPage()
{
    const QString imageUrl = QStringLiteral(CORVANE_FIRMWARE_HOST "/boot/ravenor_boot_V206.bin");
    QVERIFY(fake.answer(bootListUrl, bootListReply()));
    QVERIFY(fake.answer(imageUrl, QJsonObject{{"body", QString(9000, QLatin1Char('x'))}, {"fault", "portal_page"}}));
    tool->EditModel([](SimToolModel& model) { model.modelText = "Ravenor 3"; });
    MessageBoxSeam::setNextAnswer(QMessageBox::Yes);
    makeWindow();
    QTRY_COMPARE_WITH_TIMEOUT(requestsTo(imageUrl), 1, 15000);
    waitForTransfers();
    QVERIFY(MessageBoxSeam::takeQuestions().isEmpty());
    QCOMPARE(commandCount(0x2A), 0);
    QCOMPARE(tool->Model().bootFinishCount, 0);
    QVERIFY(!window->bootUpdated);
}

void TestInstall::bootImagesThatAreNotWritten_data()
{
    QTest::addColumn<QJsonObject>("answer"); // of the boot image, whose list gives no size
    QTest::addColumn<bool>("written");
    const QJsonObject image{{"file", QStringLiteral(CORVANE_APP_FIXTURES "/boot-images/boot/ravenor_boot_V206.bin")}};
    QTest::newRow("whole, with its length") << image << true;
    QTest::newRow("whole, chunked") << withMembers(image, {{"chunked", true}}) << true;
    QTest::newRow("cut short without a length")
        << withMembers(image, {{"fault", "no_length"}, {"close_after", 9000}}) << false;
    QTest::newRow("whole without a length") << withMembers(image, {{"fault", "no_length"}}) << false;
    const QJsonObject plain{{"Content-Type", "text/plain"}};
    QTest::newRow("HTML page as text/plain")
        << withMembers(image, {{"fault", "portal_page"}, {"headers", plain}}) << false;
    QTest::newRow("error page as text/plain, after a byte-order mark")
        << QJsonObject{{"body", QStringLiteral("\uFEFF\r\n <HTML><body>502 Bad Gateway</body></HTML>")},
                       {"headers", plain}}
        << false;
}

// The service's boot image is written only when it is whole and no web page; a refused one asks nothing and
// sends the tool nothing of it.
void TestInstall::bootImagesThatAreNotWritten()
{
    QFETCH(QJsonObject, answer);
    QFETCH(bool, written);
    const QString imageUrl = QStringLiteral(CORVANE_FIRMWARE_HOST "/boot/ravenor_boot_V206.bin");
    QVERIFY(fake.answer(bootListUrl, bootListReply()));
    QVERIFY(fake.answer(imageUrl, answer));
    tool->EditModel([](SimToolModel& model) { model.modelText = "Ravenor 3"; });
    const QByteArray before = tool->Dump(0x00420000u);
    MessageBoxSeam::setNextAnswer(QMessageBox::Yes);
    makeWindow();
    QTRY_COMPARE_WITH_TIMEOUT(requestsTo(imageUrl), 1, 15000);
    waitForTransfers();
    if (written) {
        QTRY_VERIFY_WITH_TIMEOUT(tool->Model().bootFinishCount == 1, 15000);
        QCOMPARE(MessageBoxSeam::takeQuestions().size(), 1);
        QCOMPARE(tool->Dump(0x00420000u),
                 unpackedByPython(QStringLiteral(CORVANE_APP_FIXTURES "/boot-images/boot/ravenor_boot_V206.bin")));
        return;
    }
    QVERIFY(MessageBoxSeam::takeQuestions().isEmpty());
    QCOMPARE(commandCount(0x2A), 0);
    QCOMPARE(commandCount(0x2C), 0);
    QCOMPARE(commandCount(0x40), 0);
    QCOMPARE(tool->Dump(0x00420000u), before);
    QVERIFY(!window->bootUpdated);
    saveShot(QStringLiteral("boot-") + QString::fromUtf8(QTest::currentDataTag()));
}

void TestInstall::bootFinishRefused()
{
    QVERIFY(fake.answer(bootListUrl, bootListReply()));
    tool->EditModel([](SimToolModel& model) { model.modelText = "Ravenor 3"; });
    SimFault refuse;
    QVERIFY(SimFault::Parse(QStringLiteral("refuse:cmd=0x40"), refuse));
    tool->AddFault(refuse);
    MessageBoxSeam::setNextAnswer(QMessageBox::Yes);
    // The window's construction may already run the check, the question and the write.
    makeWindow();
    QTRY_COMPARE_WITH_TIMEOUT(commandCount(0x40), 1, 20000);
    QTRY_VERIFY(!window->device->IsWriting());
    QCOMPARE(MessageBoxSeam::takeQuestions().size(), 1);
    const qint64 size =
        QFileInfo(QStringLiteral(CORVANE_APP_FIXTURES "/boot-images/boot/ravenor_boot_V206.bin")).size();
    QCOMPARE(commandCount(0x2C), static_cast<int>((size + 2047) / 2048));
    QCOMPARE(tool->Model().bootFinishCount, 0);
    QCOMPARE(statusText(), QStringLiteral("烧写失败"));
    QVERIFY(!window->busy);
    saveShot(QStringLiteral("boot-finish-refused"));
}

void TestInstall::addressesThatAreNeverRequested_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("file") << QStringLiteral("file:///etc/hostname");
    QTest::newRow("ftp") << QStringLiteral("ftp://127.0.0.1/CN_sensor_V1.3.app");
    QTest::newRow("relative") << QStringLiteral("CN_sensor_V1.3.app");
}

void TestInstall::addressesThatAreNeverRequested()
{
    QFETCH(QString, path);
    makeWindow();
    QVERIFY(fake.clearLog());
    QPushButton* button = rowButton("tbUpdateList", 0, 7);
    button->setProperty("AppPath", path);
    MessageBoxSeam::setNextAnswer(QMessageBox::Yes);
    button->click();
    QTRY_VERIFY_WITH_TIMEOUT(!window->chainActive, 15000);
    for (const FakeRequest& request : fake.requests())
        QVERIFY2(!request.url.contains(QStringLiteral("CN_sensor")), qPrintable(request.url));
    QCOMPARE(commandCount(0x2A), 0);
}

// An install asked for while the installed page waits for the tool's software list is refused at once: its
// question would hold the read. Once the read has ended, the same click installs.
void TestInstall::installAskedWhileTheToolIsReadIsRefused()
{
    const QString programFolder = folder.programFolder(QStringLiteral("local-install"), {QStringLiteral("update")});
    QVERIFY2(!programFolder.isEmpty(), qPrintable(folder.errorString()));
    QVERIFY(QDir::setCurrent(programFolder));
    configMode = 1;
    makeWindow();
    QPushButton* install = rowButton("tbUpdateList", 0, 7);
    const uint address = install->property("FlashAddress").toUInt();
    const QString path = install->property("AppPath").toString();
    SimFault late;
    QVERIFY(SimFault::Parse(QStringLiteral("late:cmd=0x13:ms=800"), late));
    tool->AddFault(late);
    MessageBoxSeam::takeShown();
    bool clicked = false;
    QTimer clickWhenHeld;
    connect(&clickWhenHeld, &QTimer::timeout, this, [&] {
        if (commandCount(0x13) == 0 || !window->device->IsBusy())
            return;
        clickWhenHeld.stop();
        clicked = true;
        install->click();
    });
    clickWhenHeld.start(10);
    window->findChild<QAbstractButton*>("btnPrint")->click();
    QVERIFY(clicked);
    const QList<MessageBoxSeam::Shown> shown = MessageBoxSeam::takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).text, busyText);
    QVERIFY(MessageBoxSeam::takeQuestions().isEmpty());
    QCOMPARE(commandCount(0x2A), 0);

    MessageBoxSeam::setNextAnswer(QMessageBox::Yes);
    rowButton("tbUpdateList", 0, 7)->click();
    QTRY_VERIFY_WITH_TIMEOUT(!window->chainActive, 20000);
    QCOMPARE(commandCount(0x2A), 1);
    QCOMPARE(tool->Dump(address), unpackedByPython(path));
}

void TestInstall::toolPulledMidChain_data()
{
    QTest::addColumn<bool>("atBlock"); // pulled at block 3 of the first write, else during its download
    QTest::newRow("during a delayed download") << false;
    QTest::newRow("at block 3") << true;
}

void TestInstall::toolPulledMidChain()
{
    QFETCH(bool, atBlock);
    if (atBlock) {
        SimFault hangUp;
        QVERIFY(SimFault::Parse(QStringLiteral("hangup:block=3"), hangUp));
        tool->AddFault(hangUp);
    } else {
        QVERIFY(fake.answer(sensorUrl, QJsonObject{{"file", imagePath("CN_sensor_V1.3.app")}, {"delay", 1.0}}));
    }
    makeWindow();
    MessageBoxSeam::setNextAnswer(QMessageBox::Yes);
    if (atBlock) {
        window->findChild<QAbstractButton*>("btnOneKeyUpdate")->click();
        QTRY_VERIFY_WITH_TIMEOUT(tool->HungUp(), 15000);
    } else {
        window->findChild<QAbstractButton*>("btnOneKeyUpdate")->click();
        QVERIFY(window->busy);
    }
    pull();
    QTRY_VERIFY(!window->device->IsOpen());
    QTRY_VERIFY(!window->chainActive);
    QVERIFY(!window->busy);
    QVERIFY(window->installQueue.isEmpty());

    // The same tool comes back, or after a hang-up a new one at the same place.
    if (atBlock) {
        // The hang-up closed the port already; the removal of the link must be seen on its own before a new
        // tool, which may get the old terminal's name, appears at the same place.
        QTest::qWait(500);
        QVERIFY(tool.start());
    }
    tool->ClearRequests();
    plugIn();
    QTRY_COMPARE(table("tbUpdateList")->rowCount(), 3);
    waitForTransfers();
    // Nothing of the old chain reached the tool that came back.
    QCOMPARE(commandCount(0x2A), 0);
    QCOMPARE(statusText(), QStringLiteral("已连接设备"));

    MessageBoxSeam::setNextAnswer(QMessageBox::Yes);
    window->findChild<QAbstractButton*>("btnOneKeyUpdate")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!window->chainActive, 30000);
    QCOMPARE(commandCount(0x2A), 3);
    QCOMPARE(tool->Model().Installed().value(3), QStringLiteral("V1.3"));
}

void TestInstall::pullDuringAWriteTellsWhatWasCancelled_data()
{
    QTest::addColumn<bool>("oneKey");
    QTest::addColumn<bool>("hangUp"); // the line closes at block 3 before the removal is seen, as a real pull does
    QTest::addColumn<int>("item");    // the write, from 1, during which the tool goes
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("notShown");
    const QString cancelled = QStringLiteral("设备已断开,其余安装已取消");
    QTest::newRow("single install") << false << false << 1 << QStringLiteral("烧写失败") << cancelled;
    QTest::newRow("single install, line hung up") << false << true << 1 << QStringLiteral("烧写失败") << cancelled;
    QTest::newRow("one-key update, two more queued")
        << true << false << 1 << cancelled + QStringLiteral(" 已更新: 0, 失败: 3") << QString();
    QTest::newRow("one-key update, one more queued")
        << true << false << 2 << cancelled + QStringLiteral(" 已更新: 1, 失败: 2") << QString();
    QTest::newRow("one-key update, at its last item")
        << true << false << 3 << QStringLiteral("已更新: 2, 失败: 1") << cancelled;
}

void TestInstall::pullDuringAWriteTellsWhatWasCancelled()
{
    QFETCH(bool, oneKey);
    QFETCH(bool, hangUp);
    QFETCH(int, item);
    QFETCH(QString, shown);
    QFETCH(QString, notShown);
    // Slow blocks, so that the removal is seen while the image is written.
    tool->SetBlockDelayMs(50);
    if (hangUp) {
        SimFault hangUpAtBlock3;
        QVERIFY(SimFault::Parse(QStringLiteral("hangup:block=3"), hangUpAtBlock3));
        tool->AddFault(hangUpAtBlock3);
    }
    makeWindow();
    QStringList texts;
    connect(window->findChild<QStatusBar*>("statusBar"), &QStatusBar::messageChanged, this,
            [&](const QString& text) { texts << text; });
    bool pulled = false;
    connect(window->device, &Pellix::Progress, this, [&](uint, uint current, bool) {
        if (current >= 1 && !pulled && !hangUp && commandCount(0x2A) == item) {
            pulled = true;
            pull();
        }
    });
    // The removal that follows the line's end is waited for: it is what cleared the text.
    bool removalSeen = false;
    connect(window->deviceChangeSource, &DeviceChangeSource::DeviceChange, this,
            [&](uint event, DeviceBroadcast) { removalSeen = removalSeen || event == DeviceRemoveComplete; });
    // A hung-up line is seen first; the removal of its link follows.
    if (hangUp) {
        connect(window->device, &Pellix::Error, this, [&] {
            if (!pulled) {
                pulled = true;
                pull();
            }
        });
    }
    MessageBoxSeam::setNextAnswer(QMessageBox::Yes);
    if (oneKey)
        window->findChild<QAbstractButton*>("btnOneKeyUpdate")->click();
    else
        rowButton("tbUpdateList", 0, 7)->click();
    QTRY_VERIFY_WITH_TIMEOUT(pulled, 15000);
    QTRY_VERIFY(!window->device->IsOpen());
    QTRY_VERIFY(!window->chainActive);
    QTRY_VERIFY_WITH_TIMEOUT(removalSeen, 10000);
    QTRY_VERIFY2(texts.contains(shown), qPrintable(texts.join(QStringLiteral(" | "))));
    // The cancellation's text would follow the removal's own turn of the event loop.
    QCoreApplication::processEvents();
    if (!notShown.isEmpty())
        QVERIFY2(!texts.contains(notShown), qPrintable(texts.join(QStringLiteral(" | "))));
    QCOMPARE(commandCount(0x2A), item);
    // The text that says how the write ended stays, and the progress line goes with the tool.
    QCOMPARE(statusText(), shown);
    QVERIFY(!progressLineShown());
}

void TestInstall::bootOffer_data()
{
    QTest::addColumn<QJsonObject>("answer");   // of the service's boot list
    QTest::addColumn<QByteArray>("localList"); // when set: "mode=1" with this ./boot/update.json
    QTest::addColumn<bool>("asked");
    const auto list = [](const QJsonObject& body) {
        return FakeMaker::reply(200, QJsonDocument(body).toJson(QJsonDocument::Compact));
    };
    const QByteArray none;
    QTest::newRow("same version") << list(bootList(205)) << none << false;
    QTest::newRow("one more") << list(bootList(206)) << none << true;
    QTest::newRow("ver as text") << list(bootList(QStringLiteral("206"))) << none << false;
    QTest::newRow("another model") << list(bootList(206, ToolModels::Quandel)) << none << false;
    QTest::newRow("relative url") << list(bootList(206, ToolModels::Ravenor, "boot/ravenor_boot_V206.bin")) << none
                                  << false;
    QTest::newRow("unreachable") << QJsonObject{{"fault", "close"}} << none << false;
    const auto local = [](const QString& url) {
        return QJsonDocument(bootList(206, ToolModels::Ravenor, url)).toJson(QJsonDocument::Compact);
    };
    QTest::newRow("local, one more") << QJsonObject() << local("./boot/boot.bin") << true;
    QTest::newRow("local, missing file") << QJsonObject() << local("./boot/missing.bin") << false;
    QTest::newRow("local, not JSON") << QJsonObject() << QByteArray("{\"87\": ") << false;
}

void TestInstall::bootOffer()
{
    QFETCH(QJsonObject, answer);
    QFETCH(QByteArray, localList);
    QFETCH(bool, asked);
    QTemporaryDir programFolder;
    if (localList.isEmpty()) {
        QVERIFY(fake.answer(bootListUrl, answer));
    } else {
        configMode = 1;
        QVERIFY(QDir(programFolder.path()).mkpath(QStringLiteral("boot")));
        QVERIFY(QDir::setCurrent(programFolder.path()));
        QFile list(QStringLiteral("boot/update.json"));
        QVERIFY(list.open(QIODevice::WriteOnly) && list.write(localList) == localList.size());
        list.close();
        // Machine code: a vector table's start, over and over.
        const QByteArray code = QByteArray("\x00\x80\x00\x20\xC1\x01\x00\x08", 8).repeated(625);
        QFile image(QStringLiteral("boot/boot.bin"));
        QVERIFY(image.open(QIODevice::WriteOnly) && image.write(code) == code.size());
    }
    tool->EditModel([](SimToolModel& model) { model.modelText = "Ravenor 3"; });
    MessageBoxSeam::setNextAnswer(QMessageBox::No);
    makeWindow();
    waitForTransfers();
    const QList<MessageBoxSeam::Shown> questions = MessageBoxSeam::takeQuestions();
    QCOMPARE(questions.size(), asked ? 1 : 0);
    if (asked)
        QCOMPARE(questions.at(0).text, QStringLiteral("有可更新的BOOT版本,是否更新?"));
    // No: nothing written, and the next connection asks again.
    QCOMPARE(commandCount(0x2A), 0);
    QVERIFY(!window->bootUpdated);
    if (!asked)
        return;
    MessageBoxSeam::setNextAnswer(QMessageBox::No);
    pull();
    QTRY_VERIFY(!window->toolReady);
    plugIn();
    QTRY_VERIFY(window->toolReady);
    waitForTransfers();
    QCOMPARE(MessageBoxSeam::takeQuestions().size(), 1);
}

void TestInstall::bootQuestionGoesWithItsTool()
{
    QVERIFY(fake.answer(bootListUrl, bootListReply()));
    tool->EditModel([](SimToolModel& model) { model.modelText = "Ravenor 3"; });
    // A real question: the tool is pulled while it is open. The question waits in a loop of its own, so the
    // test looks from a timer.
    const QString question = QStringLiteral("有可更新的BOOT版本,是否更新?");
    const auto openQuestion = [&]() -> QMessageBox* {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (box && box->isVisible() && box->text() == question)
                return box;
        }
        return nullptr;
    };
    bool pulled = false;
    QElapsedTimer sincePull;
    bool closedByTest = false;
    QTimer watch;
    watch.setInterval(20);
    connect(&watch, &QTimer::timeout, this, [&] {
        QMessageBox* box = openQuestion();
        if (!pulled && box) {
            pulled = true;
            sincePull.start();
            pull();
        } else if (pulled && box && sincePull.elapsed() > 5000) {
            // Still open long after its tool went: closed here, so that the failure is reported, not a hang.
            closedByTest = true;
            box->reject();
        }
    });
    watch.start();
    makeWindow();
    QTRY_VERIFY_WITH_TIMEOUT(pulled, 15000);
    QTRY_VERIFY(!window->toolReady);
    QTRY_VERIFY_WITH_TIMEOUT(!openQuestion(), 10000);
    watch.stop();
    QVERIFY2(!closedByTest, "the question stayed open after its tool went");
    waitForTransfers();
    QCOMPARE(commandCount(0x2A), 0);
    QVERIFY(!window->bootUpdated);
}

void TestInstall::bootUpdateAndRestart()
{
    QVERIFY(fake.answer(bootListUrl, bootListReply()));
    tool->EditModel([](SimToolModel& model) {
        model.modelText = "Ravenor 3";
        model.SetInstalled(1, QStringLiteral("V2.1"));
    });
    tool->SetReboot(300, "V2.06", tool.link());
    MessageBoxSeam::setNextAnswer(QMessageBox::Yes);
    makeWindow();
    QTRY_VERIFY_WITH_TIMEOUT(tool->Model().bootFinishCount == 1, 15000);
    QCOMPARE(tool->Dump(0x00420000u),
             unpackedByPython(QStringLiteral(CORVANE_APP_FIXTURES "/boot-images/boot/ravenor_boot_V206.bin")));
    QVERIFY(window->bootUpdated);

    // The tool restarts with its new version: application 1 goes, once. The boot image's own erase already
    // takes it off the tool, so what is waited for is the window's uninstall on the new connection and the
    // software list it reads again afterwards.
    QTRY_COMPARE_WITH_TIMEOUT(commandCount(0x25), 1, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(commandsAfterTheLast(0x25).contains(0x13), 15000);
    QTRY_VERIFY(window->toolReady);
    waitForTransfers();
    QCOMPARE(commandCount(0x25), 1);
    QVERIFY(!window->bootUpdated);
    QVERIFY(MessageBoxSeam::takeQuestions().size() == 1);

    // Not at the next replug: the new boot version is the list's, so nothing is asked either.
    tool->EditModel([](SimToolModel& model) { model.SetInstalled(1, QStringLiteral("V2.1")); });
    pull();
    QTRY_VERIFY(!window->toolReady);
    plugIn();
    QTRY_VERIFY(window->toolReady);
    waitForTransfers();
    QCOMPARE(commandCount(0x25), 1);
    QVERIFY(tool->Model().Installed().contains(1));
    QVERIFY(MessageBoxSeam::takeQuestions().isEmpty());
}

void TestInstall::bootImageWaitsForTheChain()
{
    // The boot list answers at once; the download is slow, so the image is ready while the chain runs.
    QVERIFY(fake.answer(bootListUrl, bootListReply()));
    QVERIFY(fake.answer(sensorUrl, QJsonObject{{"file", imagePath("CN_sensor_V1.3.app")}, {"delay", 0.8}}));
    tool->EditModel([](SimToolModel& model) { model.modelText = "Ravenor 3"; });
    window = std::make_unique<MainWindow>();
    MessageBoxSeam::setNextAnswer(QMessageBox::Yes);
    MessageBoxSeam::setNextAnswer(QMessageBox::Yes);
    rowButton("tbUpdateList", 0, 7)->click();
    QVERIFY(window->chainActive);
    QTRY_VERIFY_WITH_TIMEOUT(!window->bootOffer.image.isEmpty() || !window->chainActive, 15000);
    QVERIFY2(window->chainActive, "the boot image came after the chain");
    QCOMPARE(MessageBoxSeam::takeQuestions().size(), 1); // the install's own
    QTRY_VERIFY_WITH_TIMEOUT(tool->Model().bootFinishCount == 1, 20000);
    // The application was written first, then the boot image.
    QList<quint8> erases;
    for (const QByteArray& payload : tool->Requests()) {
        if (static_cast<quint8>(payload.at(0)) == 0x2A)
            erases << static_cast<quint8>(payload.at(3));
    }
    QCOMPARE(erases, (QList<quint8>{0x46, 0x42}));
    QCOMPARE(MessageBoxSeam::takeQuestions().size(), 1);
}

void TestInstall::updateNowWaitsForAFlashWrite()
{
    // A stand-in updater in a program folder of the test's own records that it ran.
    const QString programFolder = folder.filePath(QStringLiteral("updater-folder"));
    QVERIFY(QDir().mkpath(programFolder));
    QFile updater(programFolder + QStringLiteral("/corvane-update"));
    QVERIFY(updater.open(QIODevice::WriteOnly));
    updater.write("#!/bin/sh\necho ran > \"$(dirname \"$0\")/updater-ran\"\n");
    updater.close();
    QVERIFY(updater.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    makeWindow();
    bool clicked = false;
    bool writingAtTheClick = false;
    // "立即更新" is clicked while a block is written beneath the open dialog.
    connect(window->device, &Pellix::Progress, this, [&] {
        auto* dialog = qobject_cast<UpdateInfo*>(QApplication::activeModalWidget());
        if (clicked || !dialog)
            return;
        clicked = true;
        dialog->SetProgramFolder(programFolder);
        writingAtTheClick = window->device->IsWriting();
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnUpdate")), Qt::LeftButton);
        dialog->close();
    });
    // The dialog is open when a write starts beneath it, as a boot write does when its question, opened over the
    // dialog by the tool's arrival, is answered.
    QTimer::singleShot(0, this, [this] {
        MessageBoxSeam::setNextAnswer(QMessageBox::Yes);
        rowButton("tbUpdateList", 0, 7)->click();
    });
    // Opened at once, as the idle tool's work opens it; the write starts inside its loop.
    window->waitingNotes = QStringLiteral("notes");
    window->notesWaiting = true;
    window->ShowReleaseNotes();
    QVERIFY(clicked);
    QVERIFY(writingAtTheClick);
    const QList<MessageBoxSeam::Shown> shown = MessageBoxSeam::takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).text, QStringLiteral("正在写入设备,请等待写入完成后再关闭."));
    QVERIFY(!quitRequested());

    // The write goes on to its end, and no updater ran.
    QTRY_VERIFY_WITH_TIMEOUT(!window->chainActive, 30000);
    QCOMPARE(tool->Dump(0x00460000u), unpackedByPython(imagePath("CN_sensor_V1.3.app")));
    QVERIFY(!QFile::exists(programFolder + QStringLiteral("/updater-ran")));
}

// Notes that come late, while a row's upgrade writes: the write goes on at the tool's pace and ends with its
// success text; the dialog opens after it.
void TestInstall::notesDuringAWriteWaitForItsEnd()
{
    tool->SetBlockDelayMs(30);
    QVERIFY(fake.answer(releaseNotesAddress(), heldNotes()));
    makeWindow();
    NotesWatch watch([this] { return window->ToolWorked(); }, [this] { return statusText(); });
    // As the version check's answer does.
    emit window->UpdateAvailable();
    QVERIFY(window->releaseNotesFetch);
    bool cameWhileWriting = false;
    connect(window->releaseNotesFetch, &ReleaseNotesFetch::Fetched, this,
            [&] { cameWhileWriting = window->device->IsWriting(); });
    bool released = false;
    QElapsedTimer clock;
    qint64 lastBlockMs = -1;
    qint64 widestGapMs = 0;
    connect(window->device, &Pellix::Progress, this, [&](uint, uint current, bool) {
        if (lastBlockMs >= 0)
            widestGapMs = qMax(widestGapMs, clock.elapsed() - lastBlockMs);
        lastBlockMs = clock.elapsed();
        if (current >= 3 && !released)
            released = fake.release(QStringLiteral("notes"));
    });
    MessageBoxSeam::setNextAnswer(QMessageBox::Yes);
    clock.start();
    rowButton("tbUpdateList", 0, 7)->click();
    QTRY_COMPARE_WITH_TIMEOUT(watch.shows, 1, 30000);
    qInfo("write ended %lld ms after the click; widest gap between two blocks %lld ms", lastBlockMs, widestGapMs);
    QVERIFY(released);
    QVERIFY(cameWhileWriting);
    QVERIFY(!watch.duringWork);
    QCOMPARE(watch.statusAtShow, QStringLiteral("安装软件成功"));
    QVERIFY(!window->chainActive);
    QCOMPARE(tool->Dump(0x00460000u), unpackedByPython(imagePath("CN_sensor_V1.3.app")));
}

// The notes come while the boot question is open; "是": the boot image is written whole, and the dialog opens
// once the boot write has ended (before or after the tool's return, which goes on beneath it).
void TestInstall::notesDuringTheBootQuestionWaitForTheBootWrite()
{
    QVERIFY(fake.answer(bootListUrl, bootListReply()));
    QVERIFY(fake.answer(releaseNotesAddress(), heldNotes()));
    tool->EditModel([](SimToolModel& model) {
        model.modelText = "Ravenor 3";
        model.SetInstalled(1, QStringLiteral("V2.1"));
    });
    tool->SetReboot(1500, "V2.06", tool.link());
    NotesWatch watch([this] { return window && window->ToolWorked(); }, [this] { return statusText(); });
    // The question runs its own loop: it is answered from a timer that sees it.
    bool announced = false;
    bool answered = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box->icon() != QMessageBox::Question)
            return;
        if (!announced) {
            announced = true;
            emit window->UpdateAvailable();
            QVERIFY(fake.release(QStringLiteral("notes")));
            return;
        }
        if (!window->notesWaiting)
            return;
        poll.stop();
        answered = true;
        box->button(QMessageBox::Yes)->click();
    });
    poll.start(20);
    makeWindow();
    QTRY_VERIFY_WITH_TIMEOUT(answered, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(tool->Model().bootFinishCount == 1, 30000);
    QCOMPARE(tool->Dump(0x00420000u),
             unpackedByPython(QStringLiteral(CORVANE_APP_FIXTURES "/boot-images/boot/ravenor_boot_V206.bin")));
    QTRY_COMPARE_WITH_TIMEOUT(watch.shows, 1, 30000);
    QVERIFY(!watch.duringWork);
    // The tool's return is handled whether or not the dialog was open then.
    QTRY_COMPARE_WITH_TIMEOUT(commandCount(0x25), 1, 15000);
    QTRY_VERIFY(window->toolReady);
}

void TestInstall::windowsOpenedInsideAWaitingCommand_data()
{
    // What the user does while a command waits for the tool, and what is then seen: a window open beside the
    // wait ("dialog", "question", "menu") or the busy text in a box without a loop of its own ("refused").
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("seen");
    QTest::newRow("settings") << "settings"
                              << "dialog";
    QTest::newRow("print page's save question") << "print question"
                                                << "question";
    QTest::newRow("report save") << "report save"
                                 << "refused";
    QTest::newRow("report print") << "report print"
                                  << "refused";
    QTest::newRow("print page's print") << "print page print"
                                        << "refused";
    QTest::newRow("upgrade question") << "upgrade"
                                      << "refused";
    QTest::newRow("one-key question") << "one-key"
                                      << "refused";
    QTest::newRow("uninstall question") << "uninstall"
                                        << "refused";
    QTest::newRow("region button") << "region"
                                   << "refused";
    QTest::newRow("date box's context menu") << "date menu"
                                             << "menu";
    QTest::newRow("calendar's year box menu") << "year menu"
                                              << "menu";
    QTest::newRow("calendar's month menu") << "month menu"
                                           << "menu";
    QTest::newRow("scroll bar's context menu") << "scroll bar menu"
                                               << "menu";
    // Qt pops these up by itself.
    QTest::newRow("line edit's context menu") << "line edit menu"
                                              << "menu";
    QTest::newRow("tool output's context menu") << "text menu"
                                                << "menu";
    QTest::newRow("registration code menu") << "code menu"
                                            << "menu";
    // Every other way the code button and the month button are pressed.
    for (const char* route :
         {"click", "animated click", "mnemonic", "double-click", "accessible press", "accessible show-menu"})
        QTest::addRow("registration code menu by %s", route) << QStringLiteral("code menu by %1").arg(route) << "menu";
    for (const char* route : {"double-click", "accessible press"})
        QTest::addRow("calendar's month menu by %s", route) << QStringLiteral("month menu by %1").arg(route) << "menu";
    QTest::newRow("unbind question") << "unbind"
                                     << "question";
}

// Each window is opened while the installed page's read waits for a late reply: the read ends with the window
// still open, or the window was refused. A window that held the wait is closed by a rescue, and the case fails.
void TestInstall::windowsOpenedInsideAWaitingCommand()
{
    QFETCH(QString, action);
    QFETCH(QString, seen);
    makeWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->RefreshInstalledList();
    QVERIFY(table("tbUnistallList")->rowCount() > 0);
    window->showRecordReport(QJsonObject{{"name", "Wang"}});
    auto* dateBox = window->findChild<QDateEdit*>("deDate");
    QCalendarWidget* calendar = dateBox->calendarWidget();
    std::unique_ptr<UserReg> registration;
    std::unique_ptr<UserInfo> account;
    if (action.startsWith(QLatin1String("code menu"))) {
        registration = std::make_unique<UserReg>();
        registration->show();
    }
    if (action == QLatin1String("unbind")) {
        account = std::make_unique<UserInfo>();
        account->show();
    }
    const auto contextMenu = [](QWidget* widget) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), widget->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(widget, &event);
    };
    const auto press = [](QWidget* widget) {
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(5, 5), widget->mapToGlobal(QPoint(5, 5)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    };
    const auto doubleClick = [](QWidget* widget) {
        // As a synthesized one comes, without the press before it.
        QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(5, 5), widget->mapToGlobal(QPoint(5, 5)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    };
    const auto accessible = [](QWidget* widget, const QString& name) {
        QAccessible::queryAccessibleInterface(widget)->actionInterface()->doAction(name);
    };
    const auto codeButton = [&] { return registration->findChild<QPushButton*>("btnGetCode"); };
    const auto monthButton = [&] { return calendar->findChild<QToolButton*>("qt_calendar_monthbutton"); };
    const QMap<QString, std::function<void()>> actions{
        {"settings", [&] { window->findChild<QAbstractButton*>("btnSetting")->click(); }},
        {"print question", [&] { window->findChild<QAbstractButton*>("btnUserPrint")->click(); }},
        {"report save", [&] { window->findChild<Report*>()->findChild<QAbstractButton*>("btnSave")->click(); }},
        {"report print", [&] { window->findChild<Report*>()->findChild<QAbstractButton*>("btnPrint")->click(); }},
        {"print page print", [&] { window->findChild<QAbstractButton*>("btnStartPrint")->click(); }},
        {"upgrade", [&] { rowButton("tbUpdateList", 0, 7)->click(); }},
        {"one-key", [&] { window->findChild<QAbstractButton*>("btnOneKeyUpdate")->click(); }},
        {"uninstall", [&] { rowButton("tbUnistallList", 0, 2)->click(); }},
        {"region",
         [&] {
             // A region button of the list's own, not the form's hidden one.
             for (QPushButton* button : window->findChild<QWidget*>("wgLanguage")->findChildren<QPushButton*>()) {
                 if (!button->isHidden()) {
                     button->click();
                     return;
                 }
             }
         }},
        {"date menu", [&] { contextMenu(dateBox); }},
        {"year menu", [&] { contextMenu(calendar->findChild<QSpinBox*>()); }},
        {"month menu", [&] { press(monthButton()); }},
        {"scroll bar menu", [&] { contextMenu(table("tbUpdateList")->verticalScrollBar()); }},
        {"line edit menu", [&] { contextMenu(window->findChild<QLineEdit*>("edtPhone")); }},
        {"text menu", [&] { contextMenu(window->findChild<QPlainTextEdit*>("edtPrint")->viewport()); }},
        {"code menu", [&] { press(codeButton()); }},
        {"code menu by click", [&] { codeButton()->click(); }},
        {"code menu by animated click", [&] { codeButton()->animateClick(); }},
        {"code menu by mnemonic",
         [&] {
             codeButton()->setText(QStringLiteral("获取验证码(&G)"));
             QApplication::setActiveWindow(registration.get());
             QTest::keyClick(registration.get(), Qt::Key_G, Qt::AltModifier);
         }},
        {"code menu by double-click", [&] { doubleClick(codeButton()); }},
        {"code menu by accessible press", [&] { accessible(codeButton(), QAccessibleActionInterface::pressAction()); }},
        {"code menu by accessible show-menu",
         [&] { accessible(codeButton(), QAccessibleActionInterface::showMenuAction()); }},
        {"month menu by double-click", [&] { doubleClick(monthButton()); }},
        {"month menu by accessible press",
         [&] { accessible(monthButton(), QAccessibleActionInterface::pressAction()); }},
        {"unbind", [&] { account->AskUnbind("TPMS", "PX20240001", "7"); }},
    };
    QVERIFY(actions.contains(action));

    SimFault late;
    QVERIFY(SimFault::Parse(QStringLiteral("late:cmd=0x13:ms=1500"), late));
    tool->AddFault(late);
    tool->ClearRequests();
    MessageBoxSeam::takeShown();
    bool acted = false;
    bool rescued = false;
    QTimer actWhenHeld;
    connect(&actWhenHeld, &QTimer::timeout, this, [&] {
        if (commandCount(0x13) == 0 || !window->device->IsBusy())
            return;
        actWhenHeld.stop();
        acted = true;
        actions.value(action)();
    });
    QTimer rescue;
    rescue.setSingleShot(true);
    connect(&rescue, &QTimer::timeout, this, [&] {
        rescued = true;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && (widget->isModal() || qobject_cast<QMenu*>(widget)))
                widget->close();
        }
        rescue.start(500);
    });
    actWhenHeld.start(10);
    rescue.start(20000);
    window->RefreshInstalledList();
    rescue.stop();
    QVERIFY(acted);
    QVERIFY2(!rescued, "the window held the tool's wait");
    QVERIFY(table("tbUnistallList")->rowCount() > 0);

    const QList<MessageBoxSeam::Shown> shown = MessageBoxSeam::takeShown();
    QWidget* open =
        QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::activeModalWidget();
    if (seen == QLatin1String("refused")) {
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.at(0).text, busyText);
        QVERIFY(!open);
    } else if (seen == QLatin1String("dialog")) {
        QVERIFY(qobject_cast<SettingDlg*>(open));
    } else if (seen == QLatin1String("question")) {
        auto* box = qobject_cast<QMessageBox*>(open);
        QVERIFY(box && box->icon() == QMessageBox::Question);
    } else {
        QVERIFY(qobject_cast<QMenu*>(open));
    }
    QVERIFY(MessageBoxSeam::takeQuestions().isEmpty());
    QCOMPARE(commandCount(0x2A), 0);
    // Under X, the screen as it is, into the build's tests folder.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        QString file = QString::fromLatin1(QTest::currentDataTag());
        file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
        QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(
            QDir(QStringLiteral(CORVANE_TEST_BINARY_DIR)).filePath("beside-" + file + ".png")));
    }
    if (open)
        open->close();
}

// A language chosen in the settings while the tool is written keeps the write's own text in the status bar.
void TestInstall::languageChangeKeepsTheWriteText()
{
    tool->SetBlockDelayMs(30);
    makeWindow();
    QString textBefore;
    QString textAfter;
    bool changed = false;
    connect(window->device, &Pellix::Progress, this, [&](uint, uint current, bool) {
        if (current < 2 || changed)
            return;
        changed = true;
        textBefore = statusText();
        window->OnLanguageChanged(0);
        textAfter = statusText();
    });
    MessageBoxSeam::setNextAnswer(QMessageBox::Yes);
    rowButton("tbUpdateList", 0, 7)->click();
    QTRY_VERIFY_WITH_TIMEOUT(!window->chainActive, 30000);
    QVERIFY(changed);
    QVERIFY(!textBefore.isEmpty());
    QCOMPARE(textAfter, textBefore);
    QCOMPARE(statusText(), QStringLiteral("安装软件成功"));
}

// The settings dialog and the print page's question opened at block 2 of a row's upgrade and left open, and the
// report's save tried then: the write goes on at the tool's pace to its end, with both windows still open.
void TestInstall::windowsLeftOpenDuringAWrite()
{
    tool->SetBlockDelayMs(30);
    makeWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->showRecordReport(QJsonObject{{"name", "Wang"}});
    QPointer<QWidget> settings;
    QPointer<QWidget> question;
    bool opened = false;
    connect(window->device, &Pellix::Progress, this, [&](uint, uint current, bool) {
        if (current < 2 || opened)
            return;
        opened = true;
        window->findChild<QAbstractButton*>("btnSetting")->click();
        settings = QApplication::activeModalWidget();
        window->findChild<Report*>()->findChild<QAbstractButton*>("btnSave")->click();
        window->findChild<QAbstractButton*>("btnUserPrint")->click();
        question = QApplication::activeModalWidget();
    });
    // Only for a window that holds the write: it is closed, and the case fails.
    bool rescued = false;
    QTimer rescue;
    connect(&rescue, &QTimer::timeout, this, [&] {
        rescued = true;
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    rescue.start(20000);
    MessageBoxSeam::takeShown();
    MessageBoxSeam::setNextAnswer(QMessageBox::Yes);
    rowButton("tbUpdateList", 0, 7)->click();
    QTRY_VERIFY_WITH_TIMEOUT(opened && !window->chainActive, 60000);
    rescue.stop();
    QVERIFY2(!rescued, "a window held the write");
    QCOMPARE(statusText(), QStringLiteral("安装软件成功"));
    QCOMPARE(tool->Dump(0x00460000u), unpackedByPython(imagePath("CN_sensor_V1.3.app")));
    QVERIFY(qobject_cast<SettingDlg*>(settings.data()));
    QVERIFY(settings->isVisible());
    auto* box = qobject_cast<QMessageBox*>(question.data());
    QVERIFY(box && box->isVisible() && box->text() == QStringLiteral("是否保存本次打印记录"));
    bool refused = false;
    for (const MessageBoxSeam::Shown& shown : MessageBoxSeam::takeShown())
        refused = refused || shown.text == busyText;
    QVERIFY(refused);
    box->close();
    settings->close();
}

void TestInstall::refusedUninstallSaysSo_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("afterBootUpdate");
    QTest::newRow("refused") << "refuse:cmd=0x25" << false;
    QTest::newRow("no answer") << "silence:cmd=0x25" << false;
    QTest::newRow("refused after a boot update") << "refuse:cmd=0x25" << true;
}

// The tool keeps the application: the status bar says so, also for the removal that follows a boot update.
void TestInstall::refusedUninstallSaysSo()
{
    QFETCH(QString, fault);
    QFETCH(bool, afterBootUpdate);
    makeWindow();
    window->RefreshInstalledList();
    QVERIFY(table("tbUnistallList")->rowCount() > 0);
    SimFault refusal;
    QVERIFY(SimFault::Parse(fault, refusal));
    tool->AddFault(refusal);
    tool->ClearRequests();
    if (afterBootUpdate) {
        window->bootUpdated = true;
        window->versionAtBootUpdate = 0;
        window->serialAtBootUpdate = deviceSerial;
        QVERIFY(window->UninstallAfterBootUpdate(deviceSerial, window->device->ReadVersion()));
    } else {
        MessageBoxSeam::setNextAnswer(QMessageBox::Yes);
        rowButton("tbUnistallList", 0, 2)->click();
    }
    QCOMPARE(commandCount(0x25), 1);
    QTRY_COMPARE(statusText(), QStringLiteral("卸载失败"));
}

void TestInstall::refusedLocalFiles_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<RefusedKind>("refused");
    for (const char* place : {"image", "boot list", "boot image"}) {
        for (const auto& kind : refusedKinds())
            QTest::addRow("%s: %s", place, qPrintable(kind.first)) << QString::fromLatin1(place) << kind.second;
    }
}

// Mode 1 reads the images and the boot list from the program folder: whatever stands under their names, nothing
// blocks, nothing is written to the tool, and a refused image says that it could not be had.
void TestInstall::refusedLocalFiles()
{
    QFETCH(QString, place);
    QFETCH(RefusedKind, refused);
    QTemporaryDir programFolder;
    QVERIFY(QDir(programFolder.path()).mkpath(QStringLiteral("boot")));
    QVERIFY(QDir::setCurrent(programFolder.path()));
    std::unique_ptr<RefusedFileAt> file;
    if (place == QLatin1String("image")) {
        file = std::make_unique<RefusedFileAt>(refused, QStringLiteral("update/CN_sensor_V1.3.app"), MaxImageFileBytes);
        makeWindow();
        configMode = 1;
        QSignalSpy texts(window->device, &Pellix::FeedbackMsg);
        QPushButton* button = rowButton("tbUpdateList", 0, 7);
        QVERIFY(button);
        button->setProperty("AppPath", QStringLiteral("./update/CN_sensor_V1.3.app"));
        MessageBoxSeam::setNextAnswer(QMessageBox::Yes);
        button->click();
        QTRY_VERIFY_WITH_TIMEOUT(!window->chainActive, 10000);
        bool failed = false;
        for (const QList<QVariant>& text : texts)
            failed = failed || text.at(0).toString() == failedText;
        QVERIFY(failed);
    } else {
        configMode = 1;
        const QString list = QStringLiteral("boot/update.json");
        const QString image = QStringLiteral("boot/boot.bin");
        if (place == QLatin1String("boot list")) {
            file = std::make_unique<RefusedFileAt>(refused, list, MaxBootListBytes);
        } else {
            QFile out(list);
            const QByteArray body = QJsonDocument(bootList(206, ToolModels::Ravenor, "./" + image)).toJson();
            QVERIFY(out.open(QIODevice::WriteOnly) && out.write(body) == body.size());
            file = std::make_unique<RefusedFileAt>(refused, image, MaxImageFileBytes);
        }
        tool->EditModel([](SimToolModel& model) { model.modelText = "Ravenor 3"; });
        makeWindow();
        waitForTransfers();
        QVERIFY(MessageBoxSeam::takeQuestions().isEmpty());
    }
    QVERIFY(file->isMade());
    QCOMPARE(commandCount(0x2A), 0);
    QVERIFY(!file->pipeWasOpened());
    window.reset();
}

QTEST_MAIN(TestInstall)
#include "tst_install.moc"
