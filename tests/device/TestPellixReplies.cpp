// What a caller receives from the wait for a reply when the tool answers badly, and that nothing of such an
// answer reaches the next command.

#include "Pellix.h"
#include "SimTool.h"
#include "SimToolProfile.h"
#include "ToolFrame.h"
#include "ToolPortSeam.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Counts the lines of one logging category while it lives, keeps its warnings, and passes every line on.
class CategoryLines
{
public:
    // The state is static because qInstallMessageHandler takes a plain function pointer with no
    // object, so two live instances would share one count. The constructor resets that state.
    explicit CategoryLines(const char* category)
    {
        wanted() = category;
        count() = 0;
        warnings().clear();
        // The previous handler is kept so that every line can still be passed on and the
        // destructor can reinstall it.
        previous() = qInstallMessageHandler(&CategoryLines::handle);
    }
    ~CategoryLines() { qInstallMessageHandler(previous()); }
    int Count() const { return count(); }
    QStringList Warnings() const { return warnings(); }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        // Categories are compared by text, not by pointer, and a line without a category is not
        // counted.
        if (context.category && qstrcmp(context.category, wanted()) == 0) {
            ++count();
            // Lines of every type in the category are counted, but only warnings are kept.
            if (type == QtWarningMsg)
                warnings() << message;
        }
        previous()(type, context, message);
    }
    static QStringList& warnings()
    {
        static QStringList lines;
        return lines;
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
    void lateReplyWhileTheNextCommandWaits_data();
    void lateReplyWhileTheNextCommandWaits();
    void answered_data();
    void answered();
    void heldWaitIsSeen();
    void plainWaitsAreNotHeld();
    void pacedLineStillCompletes();

private:
    std::unique_ptr<SimTool> tool;
    std::unique_ptr<Pellix> device;
};

// At 0.2 the 3000 ms model time-out becomes 600 ms and the 2000 ms tail becomes 400 ms, as
// ScaledMs() returns them below.
static constexpr double timeScale = 0.2;
// The model request's time-out before scaling, as passed to SendAndWait().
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
    // Unlike the commands test, the port is already open when each test starts.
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

    // The expected frames come from the same profile the simulated tool answers with, so a
    // complete reply matches this byte for byte.
    const QByteArray model = SimToolProfile::AckFrame(0x11, "PX-200");
    QByteArray garbled = model;
    // Byte 5 set to 0x7F matches a Garble at offset 5. The device hands the frame over as it was
    // received.
    garbled[5] = static_cast<char>(0x7F);
    QByteArray noLf = model;
    // The last byte is replaced by its complement, so the frame no longer ends in LF and only the
    // tail time ends the reply.
    noLf[model.size() - 1] = static_cast<char>(~'\n');

    QTest::newRow("complete") << -1 << 0 << 5 << model << false << false;
    QTest::newRow("split") << int(SimFault::Split) << 30 << 5 << model << false << false;
    QTest::newRow("split right after CR") << int(SimFault::SplitAfterCr) << 60 << 5 << model << false << false;
    QTest::newRow("late within time-out") << int(SimFault::Late) << 150 << 5 << model << false << false;
    // 900 ms lies past the 600 ms scaled time-out, while 150 ms lies within it.
    QTest::newRow("late after time-out") << int(SimFault::Late) << 900 << 5 << QByteArray() << true << false;
    QTest::newRow("silent") << int(SimFault::Silence) << 0 << 5 << QByteArray() << true << false;
    QTest::newRow("garbled status") << int(SimFault::Garble) << 0 << 5 << garbled << false << false;
    QTest::newRow("garbled LF") << int(SimFault::Garble) << 0 << model.size() - 1 << noLf << false << true;
    // The short reply is its first 10 bytes followed by CR LF, and the caller receives exactly
    // that.
    QTest::newRow("short frame") << int(SimFault::Short) << 0 << 5 << model.left(10) + "\r\n" << false << false;
    QTest::newRow("CR LF inside data") << int(SimFault::CrLfInData) << 0 << 5
                                       << SimToolProfile::AckFrame(0x11, "PX-\r\n200") << false << false;
    // Well under the quiet gap that ends a reply at CR LF, so that the pause holds on a loaded machine too.
    QTest::newRow("CR LF inside data, pause after it")
        << int(SimFault::CrLfInData) << 4 << 5 << SimToolProfile::AckFrame(0x11, "PX-\r\n200") << false << false;
    // Bytes after the frame are not part of the reply; the version read at the end shows they do
    // not leak into the next one.
    QTest::newRow("extra bytes") << int(SimFault::Extra) << 0 << 5 << model << false << false;
    // A refusal is returned as its own frame, not as an empty reply.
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
    // A kind of -1 means the tool answers normally.
    if (kind >= 0) {
        SimFault fault{static_cast<SimFault::Kind>(kind), 0x11};
        fault.delayMs = delayMs;
        fault.offset = offset;
        tool->AddFault(fault);
    }

    QSignalSpy timeOut(device.get(), &Pellix::TimeOut);
    QElapsedTimer clock;
    clock.start();
    // This is the same 0x11 request frame that ReadModel() sends.
    const QByteArray reply = device->SendAndWait(Pellix::PackFrame("\x11"), modelTimeoutMs);
    const qint64 elapsed = clock.elapsed();

    // Comparing hex strings makes a mismatch readable in the log.
    QCOMPARE(reply.toHex(' '), expected.toHex(' '));
    QCOMPARE(timeOut.count(), timedOut ? 1 : 0);
    // Timed-out waits must end between 5 ms before and 1000 ms after the time-out, and tail waits
    // the same around the tail. All other waits must end before the tail.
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
    // By now the tool has finished serving the model request, so any leftover is already on the
    // line, and a clean 205 shows it was dropped.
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
    // 115200 paces the simulated line like a real one.
    tool->SetBaud(115200);
    tool->SetLengthOffset(lengthOffset);
    // Adds lengthOffset to the little-endian length in bytes 3 and 4, as the tool's reply carries
    // it. For example, a field of 20 becomes 24 with offset 4 and 18 with -2. The caller must
    // receive this frame unchanged.
    const auto skewed = [&](QByteArray frame) {
        const quint16 length = static_cast<quint16>(ToolFrame::Le16(frame, 3) + lengthOffset);
        frame[3] = static_cast<char>(length & 0xFF);
        frame[4] = static_cast<char>(length >> 8);
        return frame;
    };

    // Silence the device's other lines, so that only the disagreement is counted.
    QLoggingCategory::setFilterRules(QStringLiteral("corvane.device.debug=false"));
    // An empty rule string clears the filter again, whether or not the checks pass.
    const auto rules = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
    // Created after the filter is set, so the category's disabled debug lines never reach the
    // handler and are not counted.
    const CategoryLines deviceLines("corvane.device");
    // Two different commands must each get their full frame within 500 ms, far below the 2000 ms
    // tail.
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
    // The hang-up ends the wait before the 600 ms time-out, with an empty reply, no TimeOut, at
    // least one Error and the port closed.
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
    // 1200 ms lies past the 600 ms time-out, so ReadVersion() returns 1 first and the answer
    // arrives afterwards.
    late.delayMs = 1200;
    tool->AddFault(late);
    QCOMPARE(device->ReadVersion(), 1);
    // Waits up to 5 s until the tool has sent that answer, so it is already on the line when the
    // model request goes out.
    QTRY_COMPARE_WITH_TIMEOUT(tool->RequestsServed(), 1, 5000);
    QCOMPARE(device->ReadModel(), QStringLiteral("PX-200"));
}

void TestPellixReplies::lateReplyWhileTheNextCommandWaits_data()
{
    QTest::addColumn<int>("baud");
    QTest::addColumn<int>("lengthOffset");
    QTest::newRow("unpaced") << 0 << 0;
    // Combines a paced line with a length field that is 4 too large.
    QTest::newRow("paced, length field counts its check bytes") << 115200 << 4;
}

void TestPellixReplies::lateReplyWhileTheNextCommandWaits()
{
    // The next command goes out at once, before the late answer to the one before it arrives; that answer
    // acknowledges another command and is dropped, and each command gets its own reply.
    QFETCH(int, baud);
    QFETCH(int, lengthOffset);
    tool->SetBaud(baud);
    tool->SetLengthOffset(lengthOffset);
    SimFault late{SimFault::Late, 0x10};
    // At scale 0.2 this is 1000 + 300 = 1300 ms, 300 ms past a scaled 5000 ms.
    late.delayMs = Pellix::ScaledMs(5000) + 300;
    tool->AddFault(late);
    int version = -1;
    // On failure the out-parameter keeps -1, and the tool has not yet sent its answer.
    QVERIFY(!device->ReadVersion(version));
    QCOMPARE(version, -1);
    QCOMPARE(tool->RequestsServed(), 0);
    QString model;
    QVERIFY(device->ReadModel(model));
    QCOMPARE(model, QStringLiteral("PX-200"));
    // Nothing of either reply is left for the next one. (A length field that counts otherwise puts the check
    // bytes into the version's data, so there only the acknowledgement is compared.)
    if (lengthOffset == 0) {
        QVERIFY(device->ReadVersion(version));
        QCOMPARE(version, 205);
    } else {
        // Only the acknowledgement of 0x10 is checked, with a 5000 ms wait before scaling.
        QVERIFY(ToolFrame::IsAck(device->SendAndWait(Pellix::PackFrame("\x10"), 5000), 0x10));
    }
}

enum class Read { Version, Model, SoftwareList, Encrypted };
// Q_DECLARE_METATYPE lets the enum serve as a data column.
Q_DECLARE_METATYPE(Read)

void TestPellixReplies::answered_data()
{
    QTest::addColumn<Read>("read");
    QTest::addColumn<int>("fault"); // -1: none
    QTest::addColumn<QByteArray>("versionText");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QString>("value");

    const QByteArray v205("V2.05");
    // Rows that are not answered expect an empty value.
    QTest::newRow("version") << Read::Version << -1 << v205 << true << "205";
    QTest::newRow("version silent") << Read::Version << int(SimFault::Silence) << v205 << false << "";
    QTest::newRow("version refused") << Read::Version << int(SimFault::Refuse) << v205 << false << "";
    // A non-digit after the V counts as not answered here, while the plain ReadVersion() returns 0
    // for such text.
    QTest::newRow("version not a number") << Read::Version << -1 << QByteArray("V2.x5") << false << "";
    QTest::newRow("version empty") << Read::Version << -1 << QByteArray() << false << "";
    QTest::newRow("model") << Read::Model << -1 << v205 << true << "PX-200";
    QTest::newRow("model silent") << Read::Model << int(SimFault::Silence) << v205 << false << "";
    QTest::newRow("software list") << Read::SoftwareList << -1 << v205 << true << "3 V1.2";
    QTest::newRow("software list silent") << Read::SoftwareList << int(SimFault::Silence) << v205 << false << "";
    QTest::newRow("software list refused") << Read::SoftwareList << int(SimFault::Refuse) << v205 << false << "";
    QTest::newRow("nothing installed") << Read::SoftwareList << -1 << v205 << true << "";
    QTest::newRow("encrypted") << Read::Encrypted << -1 << v205 << true << "encrypted";
    // A refused encryption query still counts as answered and means plain.
    QTest::newRow("plain: the query refused") << Read::Encrypted << int(SimFault::Refuse) << v205 << true << "plain";
    QTest::newRow("encryption silent") << Read::Encrypted << int(SimFault::Silence) << v205 << false << "";
}

void TestPellixReplies::answered()
{
    QFETCH(Read, read);
    QFETCH(int, fault);
    QFETCH(QByteArray, versionText);
    // The data tag selects the tool setup, so renaming the software list row changes what is
    // installed.
    const QString row = QString::fromLatin1(QTest::currentDataTag());
    tool->EditModel([&](SimToolModel& model) {
        model.versionText = versionText;
        // Only the encryption rows get an encrypted tool.
        model.encrypted = read == Read::Encrypted;
        if (row == QLatin1String("software list"))
            model.SetInstalled(3, QStringLiteral("V1.2"));
    });
    // Indexed by the Read value, so the array must keep the enum's order: version 0x10, model
    // 0x11, software list 0x13, encryption 0x30.
    static const quint8 commands[] = {0x10, 0x11, 0x13, 0x30};
    if (fault >= 0)
        tool->AddFault({static_cast<SimFault::Kind>(fault), commands[static_cast<int>(read)]});

    bool answered = false;
    QString value;
    switch (read) {
    case Read::Version: {
        int version = 0;
        answered = device->ReadVersion(version);
        if (answered)
            value = QString::number(version);
        break;
    }
    case Read::Model:
        answered = device->ReadModel(value);
        break;
    case Read::SoftwareList: {
        QList<InstalledSoftware> list;
        answered = device->ReadSoftwareList(true, list);
        QStringList entries;
        // Entries are joined as "id version" with commas, so an empty list gives an empty value.
        for (const InstalledSoftware& entry : qAsConst(list))
            entries << QStringLiteral("%1 %2").arg(entry.appId).arg(entry.version);
        value = entries.join(QLatin1Char(','));
        break;
    }
    case Read::Encrypted: {
        bool encrypted = false;
        answered = device->QueryEncrypted(encrypted);
        if (answered)
            value = encrypted ? QStringLiteral("encrypted") : QStringLiteral("plain");
        break;
    }
    }
    QTEST(answered, "answered");
    QTEST(value, "value");
}

void TestPellixReplies::heldWaitIsSeen()
{
    // The model's reply comes late, within its time; meanwhile a dialog runs a loop of its own for 5 s.
    Pellix::SetTimeScale(1.0);
    const auto restore = qScopeGuard([] { Pellix::SetTimeScale(timeScale); });
    SimFault late{SimFault::Late, 0x11};
    late.delayMs = 300;
    tool->AddFault(late);
    bool dialogRan = false;
    // The dialog opens 50 ms into the model wait and runs its own exec() loop for 5 s. The reply
    // at 300 ms is received inside that loop, and ReadModel() returns only after the dialog
    // closes.
    QTimer::singleShot(50, [&] {
        QDialog dialog;
        QTimer::singleShot(5000, &dialog, &QDialog::reject);
        dialog.exec();
        dialogRan = true;
    });
    const CategoryLines deviceLines("corvane.device");
    QString model;
    QVERIFY(device->ReadModel(model));
    // A true dialogRan shows that the wait did not return before the dialog's loop ended.
    QVERIFY(dialogRan);
    QCOMPARE(model, QStringLiteral("PX-200"));

    const QStringList warnings = deviceLines.Warnings();
    // Exactly one warning is expected, naming the command and how long it was held.
    QCOMPARE(warnings.size(), 1);
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("command 0x11 was held (\\d+) ms")).match(warnings.first());
    QVERIFY2(match.hasMatch(), qPrintable(warnings.first()));
    // From the reply (at about 0.3 s) until the dialog closed (5 s after it opened).
    QVERIFY2(match.captured(1).toInt() >= 4000, qPrintable(warnings.first()));
}

void TestPellixReplies::plainWaitsAreNotHeld()
{
    // Replies on time, late within their time and after it, and a wait that the port's closing ended.
    SimFault late{SimFault::Late, 0x10};
    late.delayMs = 700;
    tool->AddFault(late);
    const CategoryLines deviceLines("corvane.device");
    QString model;
    QVERIFY(device->ReadModel(model));
    int version = 0;
    QVERIFY(device->ReadVersion(version));
    // A silent model request ends at its time-out.
    tool->AddFault({SimFault::Silence, 0x11});
    QVERIFY(!device->ReadModel(model));
    // A hang-up on the software-list request ends that wait by closing the port.
    tool->AddFault({SimFault::HangUp, 0x13});
    QList<InstalledSoftware> list;
    QVERIFY(!device->ReadSoftwareList(true, list));
    QCOMPARE(deviceLines.Warnings(), QStringList());
}

void TestPellixReplies::pacedLineStillCompletes()
{
    // At 115200 a paced reply with CR LF in its data still comes back whole, and the next version
    // read is unaffected.
    tool->SetBaud(115200);
    tool->AddFault({SimFault::CrLfInData, 0x11});
    QCOMPARE(device->ReadModel(), QStringLiteral("PX-\r\n200"));
    QCOMPARE(device->ReadVersion(), 205);
}

// QTEST_MAIN creates a GUI application, which heldWaitIsSeen() needs for its QDialog.
QTEST_MAIN(TestPellixReplies)
#include "TestPellixReplies.moc"
