// Device-change notifications: their order, the udev and development-port sources, and the window's handling
// of the tool's arrival and removal against an in-process simulated tool.
#include "DeviceChangeQueue.h"
#include "MainWindowProbe.h"
#include "Pellix.h"
#include "SimTool.h"
#include "ToolPortSeam.h"
#include "WindowTestSupport.h"

#include <QEventLoop>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

// The name a broadcast carries for the tool. The udev "add" and "remove" rows expect the tool's
// properties to produce exactly this name, and the window rows use it as the device whose arrival
// opens the port.
const QString toolName = QStringLiteral("\\\\?\\USB#VID_03EB&PID_6124#0001#{a5dcbf10-6530-11d2-901f-00c04fb951ed}");

using Properties = QMap<QString, QString>;

} // namespace

// Registered so that the udev rows can carry a property map as a data column and QFETCH can read
// it back.
Q_DECLARE_METATYPE(Properties)

class TestDeviceChanges : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void queueKeepsOrderAcrossNestedLoops();
    void queueHoldsUntilReleased();
    void udevNotification_data();
    void udevNotification();
    void portWatcher();
    void onDeviceChange_data();
    void onDeviceChange();
    void removalClosesThePort();
    void languageChangeReportsTheConnection();
};

void TestDeviceChanges::initTestCase()
{
    // Installed before any window exists, so that cleanup() can fail every case that raised one of
    // the code's own warnings.
    OwnWarnings::install();
    // The time-outs keep their real length: the simulated tool answers every command of a connection, and a
    // shortened time-out would let a slow answer on a loaded machine close the port as if the tool were gone.
}

void TestDeviceChanges::cleanup()
{
    // Runs after each case: a case whose checks all passed still fails here if it left warnings
    // behind.
    const QStringList warnings = OwnWarnings::take();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

// The handler logs a begin and an end line for each notification, with the event in hex
// (DeviceArrival shows as 8000 and DeviceRemoveComplete as 8004), so a notification handled inside
// another shows up as lines nested between that one's begin and end.
void TestDeviceChanges::queueKeepsOrderAcrossNestedLoops()
{
    DeviceChangeQueue queue;
    QStringList log;
    queue.SetHandler([&](uint event, const DeviceBroadcast& broadcast) {
        log << QStringLiteral("begin %1 %2").arg(event, 0, 16).arg(broadcast.name);
        if (broadcast.name == QLatin1String("waits")) {
            // Like a tool command or a list request: a nested loop during which the next notifications arrive.
            // The first removal is handled at once; an arrival waits, and so does a removal behind it.
            QEventLoop loop;
            QTimer::singleShot(0, &loop, [&] { queue.Post(DeviceRemoveComplete, {DeviceTypeInterface, "second"}); });
            QTimer::singleShot(0, &loop, [&] { queue.Post(DeviceArrival, {DeviceTypeInterface, "third"}); });
            QTimer::singleShot(0, &loop, [&] { queue.Post(DeviceRemoveComplete, {DeviceTypeInterface, "fourth"}); });
            QTimer::singleShot(20, &loop, &QEventLoop::quit);
            loop.exec();
            // Of the three posted, "second" already ran inside the nested loop, which leaves
            // "third" and "fourth" waiting.
            QCOMPARE(queue.Waiting(), 2);
        }
        log << QStringLiteral("end %1").arg(broadcast.name);
    });
    queue.Post(DeviceArrival, {DeviceTypeInterface, "waits"});
    // "second" begins and ends inside "waits". Then "third" and "fourth" run one after the other,
    // each only once the one before has ended.
    QCOMPARE(log, (QStringList{"begin 8000 waits", "begin 8004 second", "end second", "end waits", "begin 8000 third",
                               "end third", "begin 8004 fourth", "end fourth"}));
    // Once everything has drained, the queue reports no handler running.
    QVERIFY(!queue.IsHandling());
}

void TestDeviceChanges::queueHoldsUntilReleased()
{
    DeviceChangeQueue queue;
    QStringList names;
    queue.SetHandler([&](uint, const DeviceBroadcast& broadcast) { names << broadcast.name; });
    // While held, posts are kept and not handled.
    queue.Hold();
    queue.Post(DeviceArrival, {DeviceTypeInterface, "a"});
    queue.Post(DeviceRemoveComplete, {DeviceTypeInterface, "b"});
    QVERIFY(names.isEmpty());
    // Release hands the kept notifications over in the order they were posted.
    queue.Release();
    QCOMPARE(names, (QStringList{"a", "b"}));
    // After the release, a post is handled at once: the count reaches 3 with no further release.
    queue.Post(DeviceArrival, {DeviceTypeInterface, "c"});
    QCOMPARE(names.size(), 3);
}

void TestDeviceChanges::udevNotification_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<Properties>("properties");
    QTest::addColumn<uint>("event");
    QTest::addColumn<QString>("name");

    // The tool's udev properties. ID_SERIAL_SHORT becomes the serial part of the made name.
    const Properties tool{{"ID_VENDOR_ID", "03eb"}, {"ID_MODEL_ID", "6124"}, {"ID_SERIAL_SHORT", "0001"}};
    QTest::newRow("add") << "add" << tool << DeviceArrival << toolName;
    QTest::newRow("remove") << "remove" << tool << DeviceRemoveComplete << toolName;
    // A "change" action yields event 0, and no name is written.
    QTest::newRow("change") << "change" << tool << 0u << QString();
    QTest::newRow("no usb ids") << "add" << Properties{{"DEVNAME", "/dev/ttyS0"}} << 0u << QString();
    // A device with USB ids but no serial still arrives. Its name has an empty serial field, seen
    // as the doubled separator.
    QTest::newRow("other device, no serial")
        << "add" << Properties{{"ID_VENDOR_ID", "1a86"}, {"ID_MODEL_ID", "7523"}} << DeviceArrival
        << QStringLiteral("\\\\?\\USB#VID_1A86&PID_7523##{a5dcbf10-6530-11d2-901f-00c04fb951ed}");
}

void TestDeviceChanges::udevNotification()
{
    QFETCH(QString, action);
    QFETCH(Properties, properties);
    QFETCH(uint, event);
    QFETCH(QString, name);
    QString made;
    // The function returns the event and writes the made name through the pointer. For ignored
    // rows the event is 0 and the name stays empty.
    QCOMPARE(::udevNotification(action, properties, &made), event);
    QCOMPARE(made, name);
}

void TestDeviceChanges::portWatcher()
{
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("tool"));
    // Two different targets, so that re-pointing the link leads somewhere new.
    QFile::copy(QStringLiteral(":/images/a.png"), dir.filePath(QStringLiteral("first")));
    QFile::copy(QStringLiteral(":/images/b.png"), dir.filePath(QStringLiteral("second")));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("first")), link));

    // Present at the start: nothing is reported.
    ToolPortWatcher watcher(link);
    QVERIFY(watcher.IsWatching());
    QSignalSpy changes(&watcher, &DeviceChangeSource::DeviceChange);
    const auto events = [&] {
        QList<uint> result;
        for (const QList<QVariant>& change : qAsConst(changes))
            result << change.at(0).toUInt();
        return result;
    };
    // The wait gives the watcher time to report a link that was already present, which it must not
    // do.
    QTest::qWait(100);
    QCOMPARE(changes.count(), 0);

    QVERIFY(QFile::remove(link));
    // QTRY_ polls because the watcher reports the removal some time after the file goes.
    QTRY_COMPARE(events(), QList<uint>{DeviceRemoveComplete});
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("first")), link));
    QTRY_COMPARE(events(), (QList<uint>{DeviceRemoveComplete, DeviceArrival}));

    // Re-pointed in one step: the old port went away and a new one came.
    changes.clear();
    const QString next = dir.filePath(QStringLiteral("next"));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("second")), next));
    // rename replaces the link in one step, so it is never absent, yet the watcher still has to
    // report a removal followed by an arrival.
    QVERIFY(::rename(qPrintable(next), qPrintable(link)) == 0);
    QTRY_COMPARE(events(), (QList<uint>{DeviceRemoveComplete, DeviceArrival}));
    const auto broadcast = changes.first().at(1).value<DeviceBroadcast>();
    // The first change, the removal, carries a name built with the link's file name "tool" as its
    // serial.
    QVERIFY(broadcast.name.startsWith(QLatin1String("\\\\?\\USB#VID_03EB&PID_6124#tool#")));

    // Other files in the folder change nothing.
    changes.clear();
    QFile other(dir.filePath(QStringLiteral("unrelated")));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();
    // The unrelated file is created and closed, then the wait shows that no change was reported.
    QTest::qWait(100);
    QCOMPARE(changes.count(), 0);
}

void TestDeviceChanges::onDeviceChange_data()
{
    QTest::addColumn<uint>("event");
    QTest::addColumn<uint>("deviceType");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("onPrintPage");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("opened");

    QTest::newRow("tool") << DeviceArrival << DeviceTypeInterface << toolName << false << true << true;
    // The prefix is matched without regard to case.
    QTest::newRow("lower-case prefix") << DeviceArrival << DeviceTypeInterface << toolName.toLower() << false << true
                                       << true;
    // A name equal to the prefix and nothing more still counts as the tool.
    QTest::newRow("exactly the prefix") << DeviceArrival << DeviceTypeInterface
                                        << QStringLiteral("\\\\?\\usb#vid_03eb&pid_6124") << false << true << true;
    // One character short of the prefix does not match: the call returns true but the port stays
    // closed.
    QTest::newRow("short name") << DeviceArrival << DeviceTypeInterface << QStringLiteral("\\\\?\\USB#VID_03EB&PID_612")
                                << false << true << false;
    QTest::newRow("other device") << DeviceArrival << DeviceTypeInterface
                                  << QStringLiteral("\\\\?\\USB#VID_1A86&PID_7523#x#{a5dcbf10}") << false << true
                                  << false;
    // Type 3 is not the interface type, so nothing opens, though the call still returns true.
    QTest::newRow("not an interface") << DeviceArrival << 3u << toolName << false << true << false;
    // An event that is neither arrival nor removal makes the call return false.
    QTest::newRow("other event") << 0x0007u << DeviceTypeInterface << toolName << false << false << false;
    // On the print output page an arrival returns true but does not open the port.
    QTest::newRow("arrival on the print output page")
        << DeviceArrival << DeviceTypeInterface << toolName << true << true << false;
}

void TestDeviceChanges::onDeviceChange()
{
    QFETCH(uint, event);
    QFETCH(uint, deviceType);
    QFETCH(QString, name);
    QFETCH(bool, onPrintPage);
    QFETCH(bool, result);
    QFETCH(bool, opened);

    WindowTestFolder folder;
    MainWindow window;
    Ui::MainWindow* ui = MainWindowProbe::form(window);
    Pellix* device = MainWindowProbe::device(window);
    // The window is made before the port variable is set, so it starts with the port closed.
    QVERIFY(!device->IsOpen());

    SimTool tool;
    QVERIFY(tool.Start());
    // The window finds the simulated tool's port through this variable, which has to be set before
    // the broadcast is handled.
    qputenv(toolPortVariable(), tool.PortName().toLocal8Bit());
    if (onPrintPage)
        ui->stackedWidget->setCurrentWidget(ui->pagePrint);
    QSignalSpy connected(device, &Pellix::Connected);

    const DeviceBroadcast broadcast{deviceType, name};
    QCOMPARE(window.OnDeviceChange(event, &broadcast), result);
    QCOMPARE(device->IsOpen(), opened);
    QCOMPARE(connected.count(), opened ? 1 : 0);
    if (onPrintPage) {
        // After the print-page row, the stack shows page_Print_ and the print page is not counted
        // as active.
        QCOMPARE(ui->stackedWidget->currentWidget(), ui->page_Print_);
        QVERIFY(!MainWindowProbe::printPageActive(window));
    }
    window.close();
}

void TestDeviceChanges::removalClosesThePort()
{
    WindowTestFolder folder;
    SimTool tool;
    QVERIFY(tool.Start());
    qputenv(toolPortVariable(), tool.PortName().toLocal8Bit());
    MainWindow window;
    Ui::MainWindow* ui = MainWindowProbe::form(window);
    Pellix* device = MainWindowProbe::device(window);
    // Here the variable is set before the window is made, so the window opens the tool during
    // construction.
    QVERIFY(device->IsOpen());

    QSignalSpy errors(device, &Pellix::Error);
    // The options, status message and type text are set so that the removal can be seen to clear
    // each of them.
    ui->wgOptions->show();
    ui->statusBar->showMessage(QStringLiteral("connected"));
    MainWindowProbe::typeText(window) = QStringLiteral("TS");
    const DeviceBroadcast broadcast{DeviceTypeInterface, toolName};
    // One removal closes the port, emits exactly one Error, hides the options, clears the status
    // message and empties the type text.
    QVERIFY(window.OnDeviceChange(DeviceRemoveComplete, &broadcast));
    QVERIFY(!device->IsOpen());
    QCOMPARE(errors.count(), 1);
    QVERIFY(ui->wgOptions->isHidden());
    QCOMPARE(ui->statusBar->currentMessage(), QString());
    QVERIFY(MainWindowProbe::typeText(window).isEmpty());

    // Again while closed: the port is left alone, the rest runs.
    ui->wgOptions->show();
    // The second removal adds no Error because the port is already closed, but the options are
    // hidden again.
    QVERIFY(window.OnDeviceChange(DeviceRemoveComplete, &broadcast));
    QCOMPARE(errors.count(), 1);
    QVERIFY(ui->wgOptions->isHidden());
}

void TestDeviceChanges::languageChangeReportsTheConnection()
{
    WindowTestFolder folder;
    SimTool tool;
    QVERIFY(tool.Start());
    qputenv(toolPortVariable(), tool.PortName().toLocal8Bit());
    MainWindow window;
    Ui::MainWindow* ui = MainWindowProbe::form(window);
    QVERIFY(MainWindowProbe::device(window)->IsOpen());
    // With language index 2 chosen, the status bar reports the open connection again, in the
    // message the check expects.
    MainWindowProbe::changeLanguage(window, 2);
    QCOMPARE(ui->statusBar->currentMessage(), QStringLiteral("Tool connected"));
}

// QTEST_MAIN creates the application object and runs the private slots in declaration order,
// calling cleanup() after each test slot.
QTEST_MAIN(TestDeviceChanges)
#include "tst_devicechanges.moc"
