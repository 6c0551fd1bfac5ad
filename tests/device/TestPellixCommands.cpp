// Every tool command against the simulated tool: what goes over the line, how the reply is decoded, and the
// failure results and texts.

#include "Pellix.h"
#include "SimTool.h"
#include "SimToolProfile.h"
#include "ToolPortSeam.h"

#include <QDateTime>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Runs `action` once `reached` holds, from inside whatever wait runs then. `reached` looks at the simulated tool,
// whose thread sends no signal, so it is checked on every millisecond timer tick.
void whenReached(QTimer& poll, const std::function<bool()>& reached, const std::function<void()>& action)
{
    // A 1 ms interval keeps the delay between the condition holding and the action small, and the
    // tool is checked that often for as long as the timer runs.
    poll.setInterval(1);
    // The timer is the connection's context, so the connection ends with the timer. `reached` and
    // `action` are copied into the lambda, while `poll` is captured by reference and must outlive
    // every wait that can tick it.
    QObject::connect(&poll, &QTimer::timeout, &poll, [&poll, reached, action] {
        if (!reached())
            return;
        // Stopping before the action makes it run once, even when the action starts a wait whose
        // event loop would otherwise deliver more ticks.
        poll.stop();
        action();
    });
    poll.start();
}

} // namespace

// Each test gets a fresh simulated tool and a fresh device bound to its port, so faults and model
// edits added in one test are gone in the next.
class TestPellixCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void openEmitsConnectedOnce();
    void closeEmitsError();
    void commandFromErrorHandlerLeavesThePortUsable();
    void noPortReportsConnectFirst_data();
    void noPortReportsConnectFirst();
    void readVersion_data();
    void readVersion();
    void readModel();
    void readIdentity_data();
    void readIdentity();
    void readSoftwareList_data();
    void readSoftwareList();
    void softwareListAnswersWhatWasInstalled();
    void queryEncrypted_data();
    void queryEncrypted();
    void syncTime();
    void syncTimeWithoutTextSendsTheClock();
    void payloadsOfTheOtherCommands();
    void eraseWaitsForASlowTool_data();
    void eraseWaitsForASlowTool();
    void secondCommandDuringAWaitIsRefused();
    void reconnectDuringAWaitRunsItsCommands();

private:
    // Created in init() before the device and destroyed after it in cleanup().
    std::unique_ptr<SimTool> tool;
    // Most tests send commands without calling OpenDevice() and still reach the tool, so a command
    // opens the port itself when it needs to.
    std::unique_ptr<Pellix> device;
};

void TestPellixCommands::initTestCase()
{
    // Time-outs and tails shrink so that the failure paths run in a fraction of a second.
    Pellix::SetTimeScale(0.2);
}

void TestPellixCommands::init()
{
    tool = std::make_unique<SimTool>();
    // Baud 0 leaves the simulated line unpaced; the paced reply tests set 115200 instead.
    tool->SetBaud(0);
    QString error;
    QVERIFY2(tool->Start(&error), qPrintable(error));
    // The port name reaches the device through this environment variable.
    // noPortReportsConnectFirst() overwrites it after the device exists and then gets no
    // connection, so the name is read when a port is opened, not when the device is built.
    qputenv(toolPortVariable(), tool->PortName().toLocal8Bit());
    device = std::make_unique<Pellix>();
}

void TestPellixCommands::cleanup()
{
    // The device goes first, so it closes its port while the simulated tool is still there.
    device.reset();
    tool.reset();
}

void TestPellixCommands::openEmitsConnectedOnce()
{
    QSignalSpy connected(device.get(), &Pellix::Connected);
    QVERIFY(device->OpenDevice());
    QVERIFY(device->IsOpen());
    // A second OpenDevice() on an open port still returns true, but it emits no second Connected.
    QVERIFY(device->OpenDevice());
    QCOMPARE(connected.count(), 1);
    // The single argument of Connected is an empty byte array.
    QCOMPARE(connected.at(0).at(0).toByteArray(), QByteArray());
}

void TestPellixCommands::closeEmitsError()
{
    QVERIFY(device->OpenDevice());
    QSignalSpy error(device.get(), &Pellix::Error);
    device->CloseDevice();
    QVERIFY(!device->IsOpen());
    // Closing a port that is already closed emits nothing, so the count stays at the one Error
    // from the first close.
    device->CloseDevice();
    QCOMPARE(error.count(), 1);
}

void TestPellixCommands::commandFromErrorHandlerLeavesThePortUsable()
{
    QVERIFY(device->OpenDevice());
    int nested = 0;
    // The handler runs while CloseDevice() is still on the stack. A command issued there fails
    // with 1, the same value a refused version request gives, and sends nothing.
    connect(device.get(), &Pellix::Error, device.get(), [&] { nested = device->ReadVersion(); });
    device->CloseDevice();
    QCOMPARE(nested, 1);
    QVERIFY(tool->Requests().isEmpty());
    // Afterwards the next command reopens the port by itself and gets the normal answer, V2.05
    // decoded as 205.
    QCOMPARE(device->ReadVersion(), 205);
}

// Q_DECLARE_METATYPE lets the enum serve as a QTest data column.
enum class Operation { Version, Model, Identity, SoftwareList, SyncTime, QueryTool, Erase, FinishBoot };
Q_DECLARE_METATYPE(Operation)

void TestPellixCommands::noPortReportsConnectFirst_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::newRow("version") << Operation::Version;
    QTest::newRow("model") << Operation::Model;
    QTest::newRow("identity") << Operation::Identity;
    QTest::newRow("software list") << Operation::SoftwareList;
    QTest::newRow("clock") << Operation::SyncTime;
    QTest::newRow("query tool") << Operation::QueryTool;
    QTest::newRow("erase") << Operation::Erase;
    QTest::newRow("finish boot") << Operation::FinishBoot;
}

void TestPellixCommands::noPortReportsConnectFirst()
{
    QFETCH(Operation, operation);
    // Set after the device is built, this path makes the port open fail for every command.
    qputenv(toolPortVariable(), "/nonexistent/corvane-tool");
    QSignalSpy feedback(device.get(), &Pellix::FeedbackMsg);
    QSignalSpy connected(device.get(), &Pellix::Connected);
    QString first = QStringLiteral("a");
    QString second = QStringLiteral("b");
    switch (operation) {
    case Operation::Version:
        // ReadVersion() reports failure as 1, not as 0, which it returns for a text without
        // digits.
        QCOMPARE(device->ReadVersion(), 1);
        break;
    case Operation::Model:
        QCOMPARE(device->ReadModel(), QString());
        break;
    case Operation::Identity:
        QVERIFY(!device->ReadIdentity(first, second));
        // A failed identity read leaves both out-parameters untouched.
        QCOMPARE(first, QStringLiteral("a"));
        break;
    case Operation::SoftwareList:
        QVERIFY(device->ReadSoftwareList(true).isEmpty());
        break;
    case Operation::SyncTime:
        device->SyncTime(QString());
        break;
    case Operation::QueryTool:
        device->QueryTool();
        break;
    case Operation::Erase:
        QVERIFY(!device->EraseFlash(0x00420000u));
        break;
    case Operation::FinishBoot:
        device->FinishBootUpdate();
        break;
    }
    // Whatever each command returns, it emits exactly one feedback message with this text and 1 as
    // its second argument, emits no Connected, and sends no request.
    QCOMPARE(feedback.count(), 1);
    QCOMPARE(feedback.at(0).at(0).toString(), QStringLiteral("请先连接设备"));
    QCOMPARE(feedback.at(0).at(1).toInt(), 1);
    QCOMPARE(connected.count(), 0);
    QVERIFY(tool->Requests().isEmpty());
}

void TestPellixCommands::readVersion_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("refuse");
    QTest::addColumn<int>("expected");
    // Digits are read with the dots dropped: V2.05 gives 205, 1.9.3 gives 193 and v1.9 gives 19.
    QTest::newRow("V2.05") << QByteArray("V2.05") << false << 205;
    QTest::newRow("1.9.3") << QByteArray("1.9.3") << false << 193;
    QTest::newRow("lower v") << QByteArray("v1.9") << false << 19;
    QTest::newRow("2") << QByteArray("2") << false << 2;
    // A text with no digits gives 0, and so does any letter other than a leading V or v.
    QTest::newRow("only V") << QByteArray("V") << false << 0;
    QTest::newRow("other letter") << QByteArray("V2.0a") << false << 0;
    // A refusal gives 1, the same failure value as the connect-first case.
    QTest::newRow("refused") << QByteArray("V2.05") << true << 1;
}

void TestPellixCommands::readVersion()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, refuse);
    QFETCH(int, expected);
    tool->EditModel([&](SimToolModel& model) { model.versionText = text; });
    if (refuse)
        tool->AddFault({SimFault::Refuse, 0x10});
    QCOMPARE(device->ReadVersion(), expected);
    // Every row, refused or not, puts exactly one one-byte request 0x10 on the line, so a refusal
    // is not retried.
    QCOMPARE(tool->Requests(), QList<QByteArray>{QByteArray("\x10")});
}

void TestPellixCommands::readModel()
{
    QCOMPARE(device->ReadModel(), QStringLiteral("PX-200"));
    // No acknowledgement test: a silent tool gives an empty model, a refusal its own data.
    tool->AddFault({SimFault::Silence, 0x11});
    QCOMPARE(device->ReadModel(), QString());
    tool->AddFault({SimFault::Refuse, 0x11});
    // The data byte of the refusal frame comes back as the model text, one character long.
    QCOMPARE(device->ReadModel(), QString(QChar(SimToolProfile::Injected)));
}

void TestPellixCommands::readIdentity_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("refuse");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // The text is split at '|', and both outputs change only when exactly two fields result. Three
    // fields, or no separator, still return true but keep the old values.
    QTest::newRow("two fields") << QByteArray("PX2026000001|A1B2") << false << true << "PX2026000001"
                                << "A1B2";
    // The data is decoded as UTF-8, so the multibyte field arrives as two characters.
    QTest::newRow("utf-8") << QByteArray("工具|2") << false << true << "工具"
                           << "2";
    QTest::newRow("three fields") << QByteArray("A|B|C") << false << true << "old1"
                                  << "old2";
    QTest::newRow("no separator") << QByteArray("ABC") << false << true << "old1"
                                  << "old2";
    // Only a refusal returns false.
    QTest::newRow("refused") << QByteArray("A|B") << true << false << "old1"
                             << "old2";
}

void TestPellixCommands::readIdentity()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, refuse);
    tool->EditModel([&](SimToolModel& model) { model.identityText = text; });
    if (refuse)
        tool->AddFault({SimFault::Refuse, 0x12});
    QString first = QStringLiteral("old1");
    QString second = QStringLiteral("old2");
    QTEST(device->ReadIdentity(first, second), "result");
    QTEST(first, "first");
    QTEST(second, "second");
}

void TestPellixCommands::readSoftwareList_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("newNames");
    QTest::addColumn<QStringList>("expected"); // "id name address version" per entry

    // Slots are separated by '|' and split at '-' into ID and version. A version of null, in
    // either case, drops the slot, and so does a slot without that shape (XYZ). An ID with no
    // known name (7) keeps its version but gets an empty name and address 0.
    QTest::newRow("mixed, old names") << QByteArray("ID1-V2.0|ID2-null|ID7-V1|XYZ") << false
                                      << QStringList{"1 manager.bin 420000 V2.0", "7  0 V1"};
    // The newNames flag only changes names: slot 1 reads main.app instead of manager.bin, and its
    // address stays the same.
    QTest::newRow("mixed, new names") << QByteArray("ID1-V2.0|ID2-null|ID7-V1|XYZ") << true
                                      << QStringList{"1 main.app 420000 V2.0", "7  0 V1"};
    QTest::newRow("resource slot") << QByteArray("ID4-V3.1") << true << QStringList{"4 sensor.res 80300000 V3.1"};
    // The explicit length 22 keeps the NUL and what follows it in the data. The slot ends at the
    // NUL, giving V1.2, and ID5-NULL yields no entry.
    QTest::newRow("NUL ends a slot") << QByteArray("ID3-V1.2\0junk|ID5-NULL", 22) << false
                                     << QStringList{"3 sensor.bin 460000 V1.2"};
    // ID1-V-2 splits into three parts and is skipped whole, while the next slot is still read.
    QTest::newRow("three dashes skipped")
        << QByteArray("ID1-V-2|ID6-V9") << false << QStringList{"6 Diag.aut 80c00000 V9"};
    // ID2- gives an entry with an empty version instead of being dropped.
    QTest::newRow("empty version kept") << QByteArray("ID2-") << false << QStringList{"2 manager.aut 80000000 "};
    QTest::newRow("no data") << QByteArray() << true << QStringList{};
}

void TestPellixCommands::readSoftwareList()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, newNames);
    QFETCH(QStringList, expected);
    tool->EditModel([&](SimToolModel& model) {
        // Without this flag the simulated tool builds the list from what is installed, which
        // softwareListAnswersWhatWasInstalled() relies on.
        model.softwareListOverridden = true;
        model.softwareListData = data;
    });
    QStringList actual;
    for (const InstalledSoftware& entry : device->ReadSoftwareList(newNames))
        actual << QStringLiteral("%1 %2 %3 %4")
                      .arg(entry.appId)
                      .arg(entry.name)
                      .arg(entry.flashAddress, 0, 16)
                      .arg(entry.version);
    QCOMPARE(actual, expected);
}

void TestPellixCommands::softwareListAnswersWhatWasInstalled()
{
    QVERIFY(device->ReadSoftwareList(true).isEmpty());
    QByteArray image(3000, 'x');
    // The list later reports V1.7, the text written 16 bytes before the end of the 3000-byte
    // image, at offset 2984.
    image.replace(image.size() - 16, 4, "V1.7");
    // Burned at this address, the image is listed as ID 3 under the new name sensor.app.
    device->BurnApp(0x00460000u, image);
    const QList<InstalledSoftware> list = device->ReadSoftwareList(true);
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.at(0).appId, 3);
    QCOMPARE(list.at(0).name, QStringLiteral("sensor.app"));
    QCOMPARE(list.at(0).version, QStringLiteral("V1.7"));

    // Uninstalling ID 3 empties the list again.
    device->UnistallApp(3);
    QVERIFY(device->ReadSoftwareList(true).isEmpty());
}

void TestPellixCommands::queryEncrypted_data()
{
    QTest::addColumn<bool>("encrypted");
    QTest::newRow("encrypted") << true;
    QTest::newRow("plain") << false;
}

void TestPellixCommands::queryEncrypted()
{
    QFETCH(bool, encrypted);
    tool->EditModel([&](SimToolModel& model) { model.encrypted = encrypted; });
    // OpenDevice() puts no request on the line, so the query is the only recorded request and its
    // whole payload is compared.
    QVERIFY(device->OpenDevice());
    QCOMPARE(device->QueryEncrypted(), encrypted);
    // It carries the flash address of the last write, 0 before any.
    QCOMPARE(tool->Requests(), QList<QByteArray>{QByteArray("\x30\x00\x00\x00\x00", 5)});
}

void TestPellixCommands::syncTime()
{
    // The given text reaches the tool's clock unchanged.
    device->SyncTime(QStringLiteral("2026-12-16-08-00-00"));
    QCOMPARE(tool->Model().clockText, QStringLiteral("2026-12-16-08-00-00"));
}

void TestPellixCommands::syncTimeWithoutTextSendsTheClock()
{
    // Together with the widening below, a clock is accepted from two seconds before the call to
    // one second after the check, which covers the whole-second format.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    device->SyncTime(QString());
    const QString sent = tool->Model().clockText;
    // yyyy-MM-dd-hh-mm-ss has 19 characters, so an empty text makes the device send its local
    // clock in the same shape as the explicit text in syncTime().
    QCOMPARE(sent.size(), 19);
    const QDateTime clock = QDateTime::fromString(sent, QStringLiteral("yyyy-MM-dd-hh-mm-ss"));
    QVERIFY2(clock.isValid(), qPrintable(sent));
    QVERIFY(clock >= before.addSecs(-1) && clock <= QDateTime::currentDateTime().addSecs(1));
}

void TestPellixCommands::payloadsOfTheOtherCommands()
{
    QVERIFY(device->OpenDevice());
    device->UnistallApp(1);
    device->QueryTool();
    device->FinishBootUpdate();
    // UnistallApp(1) sends 0x25 with the ID as one byte. QueryTool() sends 0x30 alone, unlike
    // QueryEncrypted(), which adds four address bytes. FinishBootUpdate() sends 0x40 with four
    // more bytes.
    const QList<QByteArray> expected = {QByteArray("\x25\x01", 2), QByteArray("\x30", 1),
                                        QByteArray("\x40\x00\x00\x42\x00", 5)};
    QCOMPARE(tool->Requests(), expected);
    // The tool counts the one boot finish it acted on.
    QCOMPARE(tool->Model().bootFinishCount, 1);
}

void TestPellixCommands::eraseWaitsForASlowTool_data()
{
    QTest::addColumn<int>("eraseMs");
    QTest::addColumn<bool>("erased");
    QTest::newRow("within the time-out") << 300 << true;
    QTest::newRow("past the time-out") << 1500 << false;
}

void TestPellixCommands::eraseWaitsForASlowTool()
{
    QFETCH(int, eraseMs);
    // The erase waits 80 s for a real tool; here 800 ms, against a tool that takes its time.
    Pellix::SetTimeScale(0.01);
    // The guard restores 0.2 even when a QTEST fails and returns early, so the later tests keep
    // their short time-outs.
    auto restore = qScopeGuard([] { Pellix::SetTimeScale(0.2); });
    // 300 ms ends inside the 800 ms wait and 1500 ms ends outside it.
    tool->SetEraseDelayMs(eraseMs);
    QSignalSpy timeOut(device.get(), &Pellix::TimeOut);
    QTEST(device->EraseFlash(0x00460000u), "erased");
    // TimeOut is emitted exactly when the erase fails, so an empty spy goes with a true result.
    QTEST(timeOut.isEmpty(), "erased");
}

void TestPellixCommands::secondCommandDuringAWaitIsRefused()
{
    // The nested commands come once the tool has the version request; its reply is late by far more than they
    // take, and the time-out is longer still.
    Pellix::SetTimeScale(1.0);
    auto restore = qScopeGuard([] { Pellix::SetTimeScale(0.2); });
    SimFault late{SimFault::Late, 0x10};
    // The version reply comes 1000 ms late, which at scale 1.0 still lies within its wait, so the
    // outer ReadVersion() succeeds.
    late.delayMs = 1000;
    tool->AddFault(late);
    QVERIFY(device->OpenDevice());

    QString nestedModel = QStringLiteral("unset");
    int nestedVersion = 0;
    int requestsDuringWait = -1;
    QTimer nested;
    // The nested commands run from a timer tick inside the wait of the outer ReadVersion(), once
    // the tool holds exactly the one version request.
    whenReached(
        nested, [&] { return tool->Requests().size() == 1; },
        [&] {
            nestedModel = device->ReadModel();
            nestedVersion = device->ReadVersion();
            requestsDuringWait = tool->Requests().size();
        });
    QCOMPARE(device->ReadVersion(), 205);
    // Both nested commands are refused: the model read gives an empty text and the version read
    // gives 1. Neither reaches the tool, which still holds one request.
    QCOMPARE(nestedModel, QString());
    QCOMPARE(nestedVersion, 1);
    QCOMPARE(requestsDuringWait, 1);
    QCOMPARE(tool->Requests().size(), 1);
    // Once the outer command ends the device is no longer busy, so the refusals left no state
    // behind.
    QVERIFY(!device->IsBusy());
}

void TestPellixCommands::reconnectDuringAWaitRunsItsCommands()
{
    // The tool swallows the model request; the reconnect comes once it has, so the request cannot still be on its
    // way when the port closes. The time-out is long, so that only the reconnect ends the wait.
    Pellix::SetTimeScale(1.0);
    auto restore = qScopeGuard([] { Pellix::SetTimeScale(0.2); });
    tool->AddFault({SimFault::Silence, 0x11});
    QVERIFY(device->OpenDevice());
    int versionOnConnect = 0;
    // The handler runs from inside OpenDevice() during the reconnect, while the wait for the
    // swallowed model request is still on the stack. Unlike the nested commands in the test above,
    // this command is sent and answered.
    connect(device.get(), &Pellix::Connected, device.get(), [&] { versionOnConnect = device->ReadVersion(); });
    QTimer reconnect;
    whenReached(
        reconnect, [&] { return tool->Requests().size() == 1; },
        [&] {
            device->CloseDevice();
            device->OpenDevice();
        });
    // The close ends the model wait with an empty text, long before its time-out.
    QCOMPARE(device->ReadModel(), QString());
    QCOMPARE(versionOnConnect, 205);
    QVERIFY(!device->IsBusy());
    // The silence was used up by the first request, so a fresh model read gets the normal answer.
    QCOMPARE(device->ReadModel(), QStringLiteral("PX-200"));
}

// No GUI application object is needed here; the replies test uses QTEST_MAIN because it opens a
// QDialog.
QTEST_GUILESS_MAIN(TestPellixCommands)
#include "TestPellixCommands.moc"
