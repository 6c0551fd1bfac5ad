// What a caller receives from the wait for a reply when the tool answers badly, and that nothing of such an
// answer reaches the next command.

#include "Pellix.h"
#include "SimTool.h"
#include "SimToolProfile.h"
#include "ToolFrame.h"
#include "ToolPortSeam.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class TestPellixReplies : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void reply_data();
    void reply();
    void hangUpEndsTheWait();
    void staleLateReplyIsDiscarded();
    void pacedLineStillCompletes();

private:
    std::unique_ptr<SimTool> tool;
    std::unique_ptr<Pellix> device;
};

static constexpr double timeScale = 0.2;
static constexpr int modelTimeoutMs = 3000;

void TestPellixReplies::initTestCase()
{
    Pellix::SetTimeScale(timeScale);
}

void TestPellixReplies::init()
{
    tool = std::make_unique<SimTool>();
    tool->SetBaud(0);
    QString error;
    QVERIFY2(tool->Start(&error), qPrintable(error));
    qputenv(toolPortVariable(), tool->PortName().toLocal8Bit());
    device = std::make_unique<Pellix>();
    QVERIFY(device->OpenDevice());
}

void TestPellixReplies::cleanup()
{
    device.reset();
    tool.reset();
}

void TestPellixReplies::reply_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("expected"); // what the caller receives
    QTest::addColumn<bool>("timedOut");
    QTest::addColumn<bool>("waitsForTail"); // the reply is taken only when the tail time has passed

    const QByteArray model = SimToolProfile::AckFrame(0x11, "PX-200");
    QByteArray garbled = model;
    garbled[5] = static_cast<char>(0x7F);
    QByteArray noLf = model;
    noLf[model.size() - 1] = static_cast<char>(~'\n');

    QTest::newRow("complete") << -1 << 0 << 5 << model << false << false;
    QTest::newRow("split") << int(SimFault::Split) << 30 << 5 << model << false << false;
    QTest::newRow("split right after CR") << int(SimFault::SplitAfterCr) << 60 << 5 << model << false << false;
    QTest::newRow("late within time-out") << int(SimFault::Late) << 150 << 5 << model << false << false;
    QTest::newRow("late after time-out") << int(SimFault::Late) << 900 << 5 << QByteArray() << true << false;
    QTest::newRow("silent") << int(SimFault::Silence) << 0 << 5 << QByteArray() << true << false;
    QTest::newRow("garbled status") << int(SimFault::Garble) << 0 << 5 << garbled << false << false;
    QTest::newRow("garbled LF") << int(SimFault::Garble) << 0 << model.size() - 1 << noLf << false << true;
    QTest::newRow("short frame") << int(SimFault::Short) << 0 << 5 << model.left(10) + "\r\n" << false << true;
    QTest::newRow("CR LF inside data") << int(SimFault::CrLfInData) << 0 << 5
                                       << SimToolProfile::AckFrame(0x11, "PX-\r\n200") << false << false;
    QTest::newRow("extra bytes") << int(SimFault::Extra) << 0 << 5 << model << false << false;
    QTest::newRow("refusal") << int(SimFault::Refuse) << 0 << 5
                             << SimToolProfile::RefusalFrame(0x11, SimToolProfile::Injected) << false << false;
}

void TestPellixReplies::reply()
{
    QFETCH(int, kind);
    QFETCH(int, delayMs);
    QFETCH(int, offset);
    QFETCH(QByteArray, expected);
    QFETCH(bool, timedOut);
    QFETCH(bool, waitsForTail);
    if (kind >= 0) {
        SimFault fault{static_cast<SimFault::Kind>(kind), 0x11};
        fault.delayMs = delayMs;
        fault.offset = offset;
        tool->AddFault(fault);
    }

    QSignalSpy timeOut(device.get(), &Pellix::TimeOut);
    QElapsedTimer clock;
    clock.start();
    const QByteArray reply = device->SendAndWait(Pellix::PackFrame("\x11"), modelTimeoutMs);
    const qint64 elapsed = clock.elapsed();

    QCOMPARE(reply.toHex(' '), expected.toHex(' '));
    QCOMPARE(timeOut.count(), timedOut ? 1 : 0);
    const int timeoutMs = Pellix::ScaledMs(modelTimeoutMs);
    const int tailMs = Pellix::ScaledMs(2000);
    if (timedOut)
        QVERIFY2(elapsed >= timeoutMs - 5 && elapsed < timeoutMs + 1000, qPrintable(QString::number(elapsed)));
    else if (waitsForTail)
        QVERIFY2(elapsed >= tailMs - 5 && elapsed < tailMs + 1000, qPrintable(QString::number(elapsed)));
    else
        QVERIFY2(elapsed < tailMs, qPrintable(QString::number(elapsed)));

    // Whatever was left of that answer must not become the start of the next reply.
    QTRY_COMPARE(tool->RequestsServed(), 1);
    QCOMPARE(device->ReadVersion(), 205);
}

void TestPellixReplies::hangUpEndsTheWait()
{
    tool->AddFault({SimFault::HangUp, 0x11});
    QSignalSpy error(device.get(), &Pellix::Error);
    QSignalSpy timeOut(device.get(), &Pellix::TimeOut);
    QElapsedTimer clock;
    clock.start();
    const QByteArray reply = device->SendAndWait(Pellix::PackFrame("\x11"), modelTimeoutMs);
    QVERIFY(reply.isEmpty());
    QVERIFY2(clock.elapsed() < Pellix::ScaledMs(modelTimeoutMs), qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(timeOut.count(), 0);
    QVERIFY(error.count() >= 1);
    QVERIFY(!device->IsOpen());
}

void TestPellixReplies::staleLateReplyIsDiscarded()
{
    // The late answer to the version request arrives while nobody waits; the model request that follows must
    // get its own answer, not the leftover.
    SimFault late{SimFault::Late, 0x10};
    late.delayMs = 1200;
    tool->AddFault(late);
    QCOMPARE(device->ReadVersion(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(tool->RequestsServed(), 1, 5000);
    QCOMPARE(device->ReadModel(), QStringLiteral("PX-200"));
}

void TestPellixReplies::pacedLineStillCompletes()
{
    tool->SetBaud(115200);
    tool->AddFault({SimFault::CrLfInData, 0x11});
    QCOMPARE(device->ReadModel(), QStringLiteral("PX-\r\n200"));
    QCOMPARE(device->ReadVersion(), 205);
}

QTEST_GUILESS_MAIN(TestPellixReplies)
#include "TestPellixReplies.moc"
