// The work that waits for an idle tool, the boot image's question and the release notes, against each state in
// which the window works the tool: each waits for the state's end and then runs once. And the wait for a tool that
// does not come back after its boot write: the notes and the close wait until its limit.

#include "FakeMaker.h"
#include "HttpFunctions.h"
#include "InstallTestBase.h"
#include "InstallTestHelpers.h"
#include "MainWindow.h"
#include "MessageBoxes.h"
#include "Pellix.h"
#include "ReleaseNotesFetch.h"
#include "SimTool.h"
#include "ToolModels.h"
#include "UpdateInfo.h"
#include "WindowTestSupport.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <utility>

namespace {

const QString bootQuestion = QStringLiteral("有可更新的BOOT版本,是否更新?");
const QString mainUrl = QStringLiteral(CORVANE_FIRMWARE_HOST "/CN_main_V2.1.app");

// Holds the simulated tool's reply to the next request of one command, on the tool's own thread, until the test
// lets it go: the command's wait lasts as long as the test needs, but never so long that the command's time
// (3 s at the time scale in force when it is armed) runs out.
class ReplyGate
{
public:
    void arm(int command)
    {
        const int limitMs = Pellix::ScaledMs(3000) - 500;
        const std::lock_guard<std::mutex> lock(mutex);
        holdLimitMs = limitMs;
        armedCommand = command;
        letGo = false;
    }
    void open()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        armedCommand = -1;
        letGo = true;
        opened.notify_all();
    }
    bool holding() const
    {
        const std::lock_guard<std::mutex> lock(mutex);
        return isHolding;
    }
    // Whether a reply went because the hold's time ran out.
    bool timedOut() const
    {
        const std::lock_guard<std::mutex> lock(mutex);
        return ranOut;
    }
    void reset()
    {
        open();
        const std::lock_guard<std::mutex> lock(mutex);
        ranOut = false;
    }
    // Called on the tool's thread once a request was handled, before its reply goes.
    void pass(const QByteArray& payload)
    {
        std::unique_lock<std::mutex> lock(mutex);
        if (armedCommand < 0 || payload.isEmpty() || static_cast<quint8>(payload.at(0)) != armedCommand)
            return;
        armedCommand = -1;
        isHolding = true;
        ranOut = !opened.wait_for(lock, std::chrono::milliseconds(holdLimitMs), [this] { return letGo; });
        isHolding = false;
    }

private:
    mutable std::mutex mutex;
    std::condition_variable opened;
    int armedCommand = -1;
    int holdLimitMs = 0;
    bool letGo = true;
    bool isHolding = false;
    bool ranOut = false;
};

// The notes' dialog as NotesWatch sees it, and the questions the seam answered: which were the boot question, and
// how many of those came before the notes' dialog.
class WaiterWatch : public NotesWatch
{
public:
    explicit WaiterWatch(std::function<bool()> toolWorked)
        : NotesWatch(std::move(toolWorked), [] { return QString(); })
    {}

    int bootAsked = 0;
    int bootAskedBeforeNotes = -1;

    // Takes the questions answered since the last call; true when the boot question was among them.
    bool collect()
    {
        const int before = bootAsked;
        for (const MessageBoxSeam::Shown& question : MessageBoxSeam::takeQuestions())
            bootAsked += question.text == bootQuestion ? 1 : 0;
        return bootAsked > before;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<UpdateInfo*>(watched) && bootAskedBeforeNotes < 0) {
            collect();
            bootAskedBeforeNotes = bootAsked;
        }
        return NotesWatch::eventFilter(watched, event);
    }
};

// The catalogue's application-list rules, with their answers held under "list".
QJsonArray heldListRules()
{
    QFile file(QStringLiteral(CORVANE_APP_CATALOGUE));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QJsonArray held;
    for (const QJsonValue& value : QJsonDocument::fromJson(file.readAll()).array()) {
        QJsonObject rule = value.toObject();
        if (!rule.value(QStringLiteral("regex")).toString().contains(QStringLiteral("getlist")))
            continue;
        QJsonObject answer = rule.value(QStringLiteral("answer")).toObject();
        answer.insert(QStringLiteral("hold"), QStringLiteral("list"));
        rule.insert(QStringLiteral("answer"), answer);
        held.append(rule);
    }
    return held;
}

} // namespace

class TestIdleWork : public InstallTestBase
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void waitersRunWhenTheStateEnds_data();
    void waitersRunWhenTheStateEnds();
    void notesWaitForTheLimitWhenTheToolStaysAway();

private:
    // The terms of ToolWorked() that hold now, in its order.
    QString workTerms() const;
    QTableWidget* table(const char* name) const { return window->findChild<QTableWidget*>(name); }
    QPushButton* rowButton(const char* tableName, int row, int column) const;
    QAbstractButton* button(const char* name) const { return window->findChild<QAbstractButton*>(name); }
    QString statusText() const { return window->findChild<QStatusBar*>("statusBar")->currentMessage(); }

    ReplyGate gate;
};

void TestIdleWork::initTestCase()
{
    startServices();
    // Held answers wait for the test: no transfer gives up on them meanwhile.
    TransferLimits limits = transferLimits();
    limits.lowSpeedSeconds = 20;
    limits.multiLowSpeedSeconds = 20;
    limits.downloadLowSpeedSeconds = 20;
    setTransferLimits(limits);
}

void TestIdleWork::init()
{
    gate.reset();
    startTool();
    tool->SetHandledCallback([this](const QByteArray& payload) { gate.pass(payload); });
}

void TestIdleWork::cleanup()
{
    // Nothing that a failed case held back keeps a transfer or the tool waiting.
    gate.open();
    for (const char* held : {"boot", "image", "list", "notes"})
        fake.release(QString::fromLatin1(held));
    stopToolAndWindow();
    Pellix::SetTimeScale(1.0);
    const QStringList warnings = OwnWarnings::take();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

void TestIdleWork::cleanupTestCase()
{
    stopServices();
}

QString TestIdleWork::workTerms() const
{
    QStringList terms;
    if (window->busy)
        terms << QStringLiteral("busy");
    if (window->chainActive)
        terms << QStringLiteral("chain");
    if (window->listBuilding)
        terms << QStringLiteral("list");
    if (window->connectedReads > 0)
        terms << QStringLiteral("reads");
    if (window->device->IsBusy())
        terms << QStringLiteral("device");
    return terms.join(QLatin1Char(' '));
}

QPushButton* TestIdleWork::rowButton(const char* tableName, int row, int column) const
{
    QWidget* cell = table(tableName)->cellWidget(row, column);
    return cell ? cell->findChild<QPushButton*>() : nullptr;
}

void TestIdleWork::waitersRunWhenTheStateEnds_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("terms"); // those of ToolWorked() that hold while the state is held
    QTest::addColumn<bool>("boot");     // the boot image's question waits too
    QTest::newRow("a flash write") << "write"
                                   << "busy chain device" << true;
    QTest::newRow("a chain between two downloads") << "download"
                                                   << "busy chain" << true;
    QTest::newRow("a local chain's pause between two files") << "pause"
                                                             << "busy chain" << false;
    QTest::newRow("the update list's build") << "list"
                                             << "list" << true;
    QTest::newRow("the arrival's reads") << "arrival"
                                         << "reads device" << false;
    QTest::newRow("a command waiting alone") << "command"
                                             << "device" << true;
    QTest::newRow("an uninstall") << "uninstall"
                                  << "busy device" << true;
}

// The state is held (a reply, a download or the list kept back, or the product's own pause) until the waiters
// queued in it have come and the queue has been run once inside it without running them; then it is let go. The
// notes' dialog and the boot question come once it has ended, the question first.
void TestIdleWork::waitersRunWhenTheStateEnds()
{
    QFETCH(QString, state);
    QFETCH(QString, terms);
    QFETCH(bool, boot);
    // The states are held by the test, never ended by a time-out: the commands get four times their time, so that
    // a slow machine has room to bring the waiters in while a reply is held.
    Pellix::SetTimeScale(4.0);
    if (boot) {
        QJsonObject list = bootListReply();
        list.insert(QStringLiteral("hold"), QStringLiteral("boot"));
        QVERIFY(fake.answer(bootListUrl, list));
        tool->EditModel([](SimToolModel& model) { model.modelText = "Ravenor 3"; });
    }
    if (state == QLatin1String("download"))
        QVERIFY(fake.answer(mainUrl, QJsonObject{{"file", imagePath("CN_main_V2.1.app")}, {"hold", "image"}}));
    if (state == QLatin1String("pause")) {
        // The program folder as the build made it: update/ holds the local files.
        QVERIFY(QDir::setCurrent(QStringLiteral(CORVANE_DIST_DIR)));
        configMode = 1;
    }
    makeWindow();
    QVERIFY(table("tbUpdateList")->rowCount() >= 2);

    WaiterWatch watch([this] { return window->ToolWorked(); });
    // The context of the connections to this case's own state: they end with it.
    QObject scope;
    // 0: waiting for the state; 1: the waiters are queued in it; 2: they were ready and the state was let go.
    int phase = 0;
    QString termsHeld;
    bool quietWhileHeld = false;
    bool bootAskedDuringWork = false;
    bool progressSeen = false;
    // Whether the state has begun, and whether it is held now.
    std::function<bool()> seen;
    std::function<bool()> held;
    std::function<void()> letGo = [] {};
    std::function<void()> start;
    const auto tick = [&] {
        if (watch.collect() && window->ToolWorked())
            bootAskedDuringWork = true;
        if (phase == 0 && seen()) {
            phase = 1;
            termsHeld = workTerms();
            window->OnReleaseNotes(QStringLiteral("Notes of 9.9"));
            if (boot)
                QVERIFY(fake.release(QStringLiteral("boot")));
            return;
        }
        // Queued once more after the boot image came, and run since, while the state is still held.
        const bool bootCame = !boot || !window->bootOffer.image.isEmpty() || watch.bootAsked > 0;
        if (phase == 1 && bootCame && !window->idleWorkQueued && (held ? held() : seen())) {
            phase = 2;
            quietWhileHeld = watch.shows == 0 && watch.bootAsked == 0;
            letGo();
        }
    };
    const auto openGate = [this] { gate.open(); };
    const int installedBefore = tool->Model().Installed().size();
    if (state == QLatin1String("write")) {
        // The notes are given at the write's first block; the next block's reply waits for the test.
        connect(window->device, &Pellix::Progress, &scope, [&] {
            if (!progressSeen) {
                progressSeen = true;
                gate.arm(0x2C);
            }
            tick();
        });
        seen = [&] { return progressSeen; };
        held = [this] { return gate.holding(); };
        letGo = openGate;
        start = [this] { rowButton("tbUpdateList", 0, 7)->click(); };
    } else if (state == QLatin1String("download") || state == QLatin1String("pause")) {
        // Item 1 written, item 2 not begun: its download is held, or the pause between local files runs.
        seen = [this] { return window->chainActive && !window->device->IsBusy() && window->chainWritten == 1; };
        if (state == QLatin1String("download"))
            letGo = [this] { QVERIFY(fake.release(QStringLiteral("image"))); };
        start = [this] { button("btnOneKeyUpdate")->click(); };
    } else if (state == QLatin1String("list")) {
        QVERIFY(fake.addRules(heldListRules()));
        seen = [this] { return window->listBuilding && !window->device->IsBusy(); };
        letGo = [this] { QVERIFY(fake.release(QStringLiteral("list"))); };
        start = [this] { button("btnUpdate")->click(); };
    } else if (state == QLatin1String("arrival")) {
        // The clock's setting at the tool's next arrival waits for the test.
        seen = [this] { return window->connectedReads > 0 && gate.holding(); };
        letGo = openGate;
        start = [this] {
            tool.pull();
            QTRY_VERIFY(!window->toolReady);
            gate.arm(0x24);
            QVERIFY(tool.plugIn());
        };
    } else if (state == QLatin1String("command")) {
        // The installed page's software list waits for the test.
        seen = [this] { return gate.holding(); };
        letGo = openGate;
        start = [this] {
            gate.arm(0x13);
            button("btnPrint")->click();
        };
    } else {
        button("btnPrint")->click();
        QVERIFY(rowButton("tbUnistallList", 0, 2));
        seen = [this] { return gate.holding(); };
        letGo = openGate;
        start = [this] {
            gate.arm(0x25);
            rowButton("tbUnistallList", 0, 2)->click();
        };
    }
    // The state's own question, if it asks one, comes first.
    if (state == QLatin1String("write") || state == QLatin1String("download") || state == QLatin1String("pause") ||
        state == QLatin1String("uninstall"))
        MessageBoxSeam::setNextAnswer(QMessageBox::Yes);
    if (boot)
        MessageBoxSeam::setNextAnswer(QMessageBox::No);
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, &scope, tick);
    ticker.start(5);
    start();
    QTRY_VERIFY_WITH_TIMEOUT(watch.shows > 0, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->ToolWorked() && !window->idleWorkQueued && window->transferWatchers.isEmpty(),
                             15000);
    QCoreApplication::processEvents();
    ticker.stop();
    watch.collect();

    QVERIFY2(phase == 2, qPrintable(QStringLiteral("the state ended before its waiters had come and been held back: "
                                                   "phase %1, boot image %2 (asked %3), held reply timed out %4")
                                        .arg(phase)
                                        .arg(window->bootOffer.image.size())
                                        .arg(watch.bootAsked)
                                        .arg(gate.timedOut())));
    QVERIFY2(!gate.timedOut(), "a held reply went before the test let it go");
    QCOMPARE(termsHeld, terms);
    QVERIFY(quietWhileHeld);
    QVERIFY(!bootAskedDuringWork);
    QCOMPARE(watch.shows, 1);
    QVERIFY(!watch.duringWork);
    QVERIFY(!window->notesWaiting);
    QCOMPARE(watch.bootAsked, boot ? 1 : 0);
    if (boot)
        QCOMPARE(watch.bootAskedBeforeNotes, 1);
    QVERIFY(window->bootOffer.image.isEmpty());
    QCOMPARE(commandCount(0x40), 0);

    // The state's own work went as without the waiters.
    if (state == QLatin1String("write")) {
        QCOMPARE(tool->Dump(0x00460000u), unpackedByPython(imagePath("CN_sensor_V1.3.app")));
    } else if (state == QLatin1String("download")) {
        QCOMPARE(commandCount(0x2A), 3);
        QCOMPARE(tool->Model().Installed().value(1), QStringLiteral("V2.1"));
    } else if (state == QLatin1String("pause")) {
        QVERIFY(commandCount(0x2A) >= 2);
        QCOMPARE(window->chainWritten, commandCount(0x2A));
    } else if (state == QLatin1String("list")) {
        QCOMPARE(table("tbUpdateList")->rowCount(), 3);
    } else if (state == QLatin1String("arrival")) {
        QVERIFY(window->toolReady);
        QCOMPARE(statusText(), QStringLiteral("已连接设备"));
    } else if (state == QLatin1String("command")) {
        QCOMPARE(table("tbUnistallList")->rowCount(), installedBefore);
    } else {
        QCOMPARE(commandCount(0x25), 1);
        QCOMPARE(tool->Model().Installed().size(), installedBefore - 1);
        QCOMPARE(table("tbUnistallList")->rowCount(), installedBefore - 1);
    }
}

// A Ravenor tool takes its boot image and never comes back. The notes that come while it is away wait, and so
// does the window's close, though nothing works the tool; both go once the wait's limit has passed.
void TestIdleWork::notesWaitForTheLimitWhenTheToolStaysAway()
{
    QVERIFY(fake.answer(bootListUrl, bootListReply()));
    QVERIFY(fake.answer(releaseNotesAddress(), heldNotes()));
    tool->EditModel([](SimToolModel& model) {
        model.modelText = "Ravenor 3";
        model.SetInstalled(1, QStringLiteral("V2.1"));
    });
    // The restart after the boot finish lasts far longer than the test.
    tool->SetReboot(600000, "V2.06", tool.link());
    NotesWatch watch([this] { return window->ToolWorked() || window->AwaitingToolReturn(); },
                     [this] { return statusText(); });
    MessageBoxSeam::setNextAnswer(QMessageBox::Yes);
    makeWindow();
    emit window->UpdateAvailable();
    QVERIFY(window->releaseNotesFetch);
    QObject scope;
    bool fetched = false;
    bool fetchedInTheGap = false;
    connect(window->releaseNotesFetch, &ReleaseNotesFetch::Fetched, &scope, [&] {
        fetched = true;
        fetchedInTheGap = window->AwaitingToolReturn() && !window->device->IsOpen();
    });
    // From the boot write's last block on, time-outs and the limit are a twentieth: the limit is 3 s.
    connect(window->device, &Pellix::Progress, &scope, [](uint total, uint current, bool) {
        if (total > 0 && current == total)
            Pellix::SetTimeScale(0.05);
    });

    QTRY_VERIFY_WITH_TIMEOUT(window->toolReturnLimit->isActive(), 30000);
    QCOMPARE(tool->Model().bootFinishCount, 1);
    QCOMPARE(MessageBoxSeam::takeQuestions().size(), 1);
    QTRY_VERIFY(!window->device->IsOpen());
    QVERIFY(window->AwaitingToolReturn());
    QVERIFY(fake.release(QStringLiteral("notes")));
    QTRY_VERIFY(fetched);
    QVERIFY2(fetchedInTheGap, "the notes came after the limit");
    // The idle work that the notes asked for has run, and left them waiting.
    QTRY_VERIFY(!window->idleWorkQueued);
    QVERIFY2(watch.shows == 0 && window->notesWaiting, "the notes opened while the tool was away");

    MessageBoxSeam::takeShown();
    QVERIFY(!window->ToolWorked());
    QVERIFY(window->AwaitingToolReturn());
    QCloseEvent refused;
    QCoreApplication::sendEvent(window.get(), &refused);
    QVERIFY(!refused.isAccepted());
    const QList<MessageBoxSeam::Shown> shown = MessageBoxSeam::takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).text, QStringLiteral("更新中,请保持设备连接"));

    QTRY_COMPARE_WITH_TIMEOUT(watch.shows, 1, 20000);
    QVERIFY(!watch.duringWork);
    QVERIFY(!window->AwaitingToolReturn());
    QVERIFY(!window->toolReturnLimit->isActive());
    // The limit ended the wait, not a return: nothing was removed, and the record waits for the tool.
    QVERIFY(!window->toolReady);
    QCOMPARE(commandCount(0x25), 0);
    QVERIFY(window->bootUpdated);

    QCloseEvent accepted;
    QCoreApplication::sendEvent(window.get(), &accepted);
    QVERIFY(accepted.isAccepted());
    QVERIFY(MessageBoxSeam::takeShown().isEmpty());
}

QTEST_MAIN(TestIdleWork)
#include "tst_idlework.moc"
