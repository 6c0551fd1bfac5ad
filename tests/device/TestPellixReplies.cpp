// What a caller receives from the wait for a reply when the tool answers badly, and that nothing of such an
// answer reaches the next command.

#include "Pellix.h"
#include "SimTool.h"
#include "SimToolProfile.h"
#include "ToolFrame.h"
#include "ToolPortSeam.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Counts the lines of one logging category while it lives, and passes every line on.
class CategoryLines
{
public:
    explicit CategoryLines(const char* category)
    {
        wanted() = category;
        count() = 0;
        previous() = qInstallMessageHandler(&CategoryLines::handle);
    }
    ~CategoryLines() { qInstallMessageHandler(previous()); }
    int Count() const { return count(); }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (context.category && qstrcmp(context.category, wanted()) == 0)
            ++count();
        previous()(type, context, message);
    }
    static const char*& wanted()
    {
        static const char* name = nullptr;
        return name;
    }
    static int& count()
    {
        static int lines = 0;
        return lines;
    }
    static QtMessageHandler& previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
};

} // namespace

class TestPellixReplies : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void reply_data();
    void reply();
    void lengthFieldThatCountsOtherwise_data();
    void lengthFieldThatCountsOtherwise();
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
    QTest::newRow("short frame") << int(SimFault::Short) << 0 << 5 << model.left(10) + "\r\n" << false << false;
    QTest::newRow("CR LF inside data") << int(SimFault::CrLfInData) << 0 << 5
                                       << SimToolProfile::AckFrame(0x11, "PX-\r\n200") << false << false;
    // Well under the quiet gap that ends a reply at CR LF, so that the pause holds on a loaded machine too.
    QTest::newRow("CR LF inside data, pause after it")
        << int(SimFault::CrLfInData) << 4 << 5 << SimToolProfile::AckFrame(0x11, "PX-\r\n200") << false << false;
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

void TestPellixReplies::lengthFieldThatCountsOtherwise_data()
{
    QTest::addColumn<int>("lengthOffset");
    QTest::newRow("counts its check bytes too") << 4;
    QTest::newRow("counts the data only") << -2;
}

void TestPellixReplies::lengthFieldThatCountsOtherwise()
{
    // At the real time-outs and line rate: such a reply must not cost the 2000 ms tail.
    QFETCH(int, lengthOffset);
    Pellix::SetTimeScale(1.0);
    const auto restore = qScopeGuard([] { Pellix::SetTimeScale(timeScale); });
    tool->SetBaud(115200);
    tool->SetLengthOffset(lengthOffset);
    const auto skewed = [&](QByteArray frame) {
        const quint16 length = static_cast<quint16>(ToolFrame::Le16(frame, 3) + lengthOffset);
        frame[3] = static_cast<char>(length & 0xFF);
        frame[4] = static_cast<char>(length >> 8);
        return frame;
    };

    // Silence the device's other lines, so that only the disagreement is counted.
    QLoggingCategory::setFilterRules(QStringLiteral("corvane.device.debug=false"));
    const auto rules = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
    const CategoryLines deviceLines("corvane.device");
    for (const QByteArray& request : {QByteArray("\x11"), QByteArray("\x10")}) {
        const QByteArray expected = skewed(request == "\x11" ? SimToolProfile::AckFrame(0x11, "PX-200")
                                                             : SimToolProfile::AckFrame(0x10, "V2.05"));
        QElapsedTimer clock;
        clock.start();
        const QByteArray reply = device->SendAndWait(Pellix::PackFrame(request), modelTimeoutMs);
        const qint64 elapsed = clock.elapsed();
        QCOMPARE(reply.toHex(' '), expected.toHex(' '));
        QVERIFY2(elapsed < 500, qPrintable(QString::number(elapsed)));
    }
    // One line for the connection, not one per reply.
    QCOMPARE(deviceLines.Count(), 1);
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
