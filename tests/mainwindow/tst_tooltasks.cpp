// The main window with the simulated tool and the fake tool-software service: what a connection does, the
// region buttons and the update rows, one list build at a time, a tool pulled out mid-request, the row
// progress, and the boot-check decisions of a sibling tool.

#include "AppGlobals.h"
#include "FakeMaker.h"
#include "HttpFunctions.h"
#include "KvProgressBarDelegate.h"
#include "MainWindow.h"
#include "MessageBoxes.h"
#include "Pellix.h"
#include "SimTool.h"
#include "ToolModels.h"
#include "WindowHelpers.h"
#include "WindowTestSupport.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// listRequests() counts fake requests whose URL equals this string exactly, and init() answers it
// with listAnswer() before every test.
const QString listUrl = QStringLiteral("http://127.0.0.2:19320/api/tpms/getlist");
// The notice a refused click produces while a task or list build runs; regionClicksDuringARequest
// and busyKeepsTheCheckedRegion each expect it exactly once in the collected boxes.
const QString busyText = QStringLiteral("有任务正在进行,请稍候再操作.");

// The OpenGL vendor libraries and drivers mapped into this process (the dispatch libraries that Qt's GUI library
// links, libGL and libGLX, load no driver by themselves).
QStringList loadedOpenGlDrivers()
{
    // Reads the Linux process map. If it cannot be opened, a single marker entry is returned
    // instead of an empty list, so the screenshots check fails and its message names the cause.
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no /proc/self/maps)")};
    // Matches a path whose file name starts with libGLX_ or libEGL_, or contains _dri.so. The
    // underscore keeps the plain dispatch libraries out: libGLX_vendor.so.0 matches, libGLX.so.0
    // does not. The expression is static, so it is built once.
    static const QRegularExpression driver(QStringLiteral("/(lib(GLX|EGL)_[^/]*|[^/]*_dri\\.so[^/]*)$"));
    QStringList found;
    // A library mapped in several segments appears on several lines; the contains check on found
    // lists each path once.
    for (const QByteArray& line : maps.readAll().split('\n')) {
        // The path is the text from the first slash to the end. Lines without a slash, such as
        // anonymous mappings, are skipped by the contains('/') test in the condition.
        const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/'))).trimmed();
        if (line.contains('/') && driver.match(path).hasMatch() && !found.contains(path))
            found.append(path);
    }
    return found;
}

// One service entry: the name gets a leading slash, encrypt "0" marks a plain image, and the size
// defaults to 40960 bytes, which the rows show as "40 KB".
QJsonObject file(const QString& appName, const QString& notes = QString(), int size = 40960)
{
    return QJsonObject{{"appname", "/" + appName}, {"uplog", notes}, {"size", size}, {"encrypt", "0"}};
}

// The service's list for the simulated tool (version V2.05, sensor V1.2 installed): for CN an upgrade and two
// installs, one file for each of DE, PL and HU, and entries that the filters remove.
QByteArray listBody(const QString& code = QStringLiteral("000000"))
{
    // For the plain tool, regionButtonsAndRows expects exactly three CN-page rows: the sensor
    // upgrade, the main install and the region-less res. So neither the SensorQuandel entry nor
    // the encrypted main V2.2 entry becomes a row.
    const QJsonArray files{
        file("CN_sensor_V1.3.app", "更快的学习"),
        file("CN_main_V2.1.app", QString(), 1048576),
        file("main_V1.0.res"),
        file("DE_Diag_V1.1.app"),
        file("PL_Diag_V1.2.app"),
        file("HU_Diag_V1.3.app"),
        file("CN_SensorQuandel_V1.5.app"),
        QJsonObject{{"appname", "/CN_main_V2.2.app"}, {"encrypt", "1"}},
    };
    // A code of "000000" is the accepted reply; listFailureKeepsTheRegionButtons passes "000001"
    // to get a refused list. The root joined with an entry's name gives row paths such as
    // "./Upload/pellix/CN_sensor_V1.3.app".
    const QJsonObject reply{{"code", code},
                            {"type", ToolModels::Ravenor},
                            {"list", QJsonObject{{"root", "./Upload/pellix"}, {"files", files}}}};
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

// Wraps the body in an HTTP 200 reply. A positive delay makes the fake hold the reply that many
// seconds, so clicks or a pull can land while the window waits; zero adds no delay key.
QJsonObject listAnswer(double delaySeconds = 0, const QString& code = QStringLiteral("000000"))
{
    QJsonObject answer = FakeMaker::reply(200, listBody(code));
    if (delaySeconds > 0)
        answer.insert("delay", delaySeconds);
    return answer;
}

// The first byte of each recorded payload is its command. Order and repeats are kept, so a
// sequence with 0x10 twice compares exactly.
QList<quint8> commandsOf(const QList<QByteArray>& payloads)
{
    QList<quint8> commands;
    for (const QByteArray& payload : payloads)
        commands << static_cast<quint8>(payload.at(0));
    return commands;
}

} // namespace

// Each test builds a fresh window over the tool that init() plugged in. The folder, fake service
// and linked tool live for the whole run, and cleanup() destroys the window before the tool stops.
class TestToolTasks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void connectionIdentifiesTheTool();
    void regionButtonsAndRows();
    void installedRows();
    void identityWithoutASerialKeepsTheTool_data();
    void identityWithoutASerialKeepsTheTool();
    void failedIdentityReadClosesThePort();
    void serialThatReadsLikeMarkupIsShownAsText();
    void listFailureKeepsTheRegionButtons_data();
    void listFailureKeepsTheRegionButtons();
    void localSourcesInModeOne_data();
    void localSourcesInModeOne();
    void regionClicksDuringARequest();
    void pullingTheToolMidRequest();
    void pullingTheToolDuringTheArrivalsRequest();
    void pluggingInAgainRefills();
    void busyKeepsTheCheckedRegion();
    void progressReachesOnlyALiveRow();
    void modelChecks_data();
    void modelChecks();
    void screenshots();

private:
    // Starts the window; the tool at the link is identified while it is built.
    void makeWindow();
    void pull();
    void plugIn();
    QTableWidget* table(const char* name) const { return window->findChild<QTableWidget*>(name); }
    QList<QAbstractButton*> regionButtons() const;
    QAbstractButton* regionButton(const QString& code) const;
    QStringList regionsOfRows() const;
    int listRequests() const;

    // Declared before tool because tool is built from folder.toolLink(); members are constructed
    // in declaration order.
    WindowTestFolder folder{{QStringLiteral("tpms.bin")}};
    // Started as the proxy in initTestCase, so the window's list requests reach it and are
    // recorded in fake.requests().
    FakeMaker fake;
    LinkedSimTool tool{folder.toolLink()};
    // Held by pointer so that makeWindow() can build it after each test's setup and cleanup() can
    // end it first.
    std::unique_ptr<MainWindow> window;
};

void TestToolTasks::initTestCase()
{
    QVERIFY2(folder.isValid(), qPrintable(folder.errorString()));
    // Short transfer limits: a stalled or unreachable list reply ends the request within the
    // tests' waits instead of holding the window.
    TransferLimits limits;
    limits.connectTimeoutSeconds = 2;
    limits.multiLowSpeedBytes = 200;
    limits.multiLowSpeedSeconds = 1;
    QVERIFY(startFakeAsProxy(fake, limits));
    OwnWarnings::install();
    MessageBoxSeam::setCollecting(true);
}

void TestToolTasks::init()
{
    // The fake is reset before the default answer is set, so request counts start from zero for
    // each test.
    QVERIFY(fake.reset());
    QVERIFY(fake.answer(listUrl, listAnswer()));
    // The seam is reset and collecting is switched on again, so no answer or shown box from an
    // earlier test carries over.
    MessageBoxSeam::reset();
    MessageBoxSeam::setCollecting(true);
    configMode = 0;
    // deviceSerial is program-wide, so it is cleared to keep a previous test's serial from leaking
    // in.
    deviceSerial.clear();
    QString error;
    QVERIFY2(tool.start(&error), qPrintable(error));
    // Application 3 at V1.2 is the installed sensor; against the service's V1.3 it yields the
    // upgrade row.
    tool->EditModel([](SimToolModel& model) { model.SetInstalled(3, QStringLiteral("V1.2")); });
    plugIn();
}

void TestToolTasks::cleanup()
{
    // The window goes first, so it closes its port while the tool's link still exists; then every
    // held wait OwnWarnings recorded must be empty.
    window.reset();
    tool.stop();
    const QStringList held = OwnWarnings::takeHeldWaits();
    QVERIFY2(held.isEmpty(), qPrintable(held.join(QLatin1Char('\n'))));
}

void TestToolTasks::cleanupTestCase()
{
    FakeMaker::clearProxy();
    MessageBoxSeam::reset();
}

void TestToolTasks::makeWindow()
{
    // The constructor runs the whole arrival: connectionIdentifiesTheTool checks the commands sent
    // right after this returns.
    window = std::make_unique<MainWindow>();
    // Device notifications are held until the window's first turn of the event loop.
    QCoreApplication::processEvents();
}

void TestToolTasks::pull()
{
    tool.pull();
}

void TestToolTasks::plugIn()
{
    QVERIFY(tool.plugIn());
}

// Returns only the buttons placed in the bar's layout, in layout order. The form's hidden btnCN
// does not count: regionButtonsAndRows finds 14 here against 15 push-button children of the bar.
QList<QAbstractButton*> TestToolTasks::regionButtons() const
{
    QList<QAbstractButton*> buttons;
    const auto* bar = window->findChild<QWidget*>("wgLanguage");
    for (int i = 0; i < bar->layout()->count(); ++i) {
        if (auto* button = qobject_cast<QAbstractButton*>(bar->layout()->itemAt(i)->widget()))
            buttons << button;
    }
    return buttons;
}

// Returns nullptr for an unknown code; callers click the result directly.
QAbstractButton* TestToolTasks::regionButton(const QString& code) const
{
    for (QAbstractButton* button : regionButtons()) {
        if (button->text() == code)
            return button;
    }
    return nullptr;
}

// Column 2 holds each row's region code, "-" for an entry without one.
QStringList TestToolTasks::regionsOfRows() const
{
    QStringList regions;
    const QTableWidget* rows = table("tbUpdateList");
    for (int row = 0; row < rows->rowCount(); ++row)
        regions << rows->item(row, 2)->text();
    return regions;
}

// Counts since the last fake.reset(), so a test that resets the fake after the arrival starts
// again from zero.
int TestToolTasks::listRequests() const
{
    int count = 0;
    for (const FakeRequest& request : fake.requests())
        count += request.url == listUrl ? 1 : 0;
    return count;
}

void TestToolTasks::connectionIdentifiesTheTool()
{
    makeWindow();
    // Identity, encryption flag, clock; then the list's version and software list; then the model check.
    const QList<quint8> commands = commandsOf(tool->Requests());
    // The exact order of one arrival; an extra, missing or repeated command fails the comparison.
    QCOMPARE(commands, (QList<quint8>{0x12, 0x30, 0x24, 0x10, 0x13, 0x11}));
    // The arrival set the tool's clock to a 19-character text.
    QCOMPARE(tool->Model().clockText.size(), 19);
    // The label carries a prefix and a trailing tab, while the program-wide deviceSerial holds the
    // bare serial.
    QCOMPARE(window->serialLabel.text(), QStringLiteral("序列号:PX2026000001\t"));
    QCOMPARE(deviceSerial, QStringLiteral("PX2026000001"));
    QCOMPARE(window->findChild<QStatusBar*>("statusBar")->currentMessage(), QStringLiteral("已连接设备"));
    QCOMPARE(window->findChild<QStackedWidget*>("stackedWidget")->currentWidget()->objectName(),
             QStringLiteral("page"));
    QVERIFY(window->toolReady);
    QCOMPARE(window->toolEncrypted, 0);
    QCOMPARE(listRequests(), 1);
}

void TestToolTasks::regionButtonsAndRows()
{
    makeWindow();
    QStringList codes;
    for (const QAbstractButton* button : regionButtons()) {
        codes << button->text();
        QVERIFY(button->isCheckable());
        // 25 x 25 at least, wider where the code with its padding needs it.
        QCOMPARE(button->minimumHeight(), 25);
        QVERIFY(button->minimumWidth() >=
                qMax(25, button->fontMetrics().horizontalAdvance(button->text()) + 2 * ButtonTextPadding));
        QCOMPARE(button->group(), window->findChild<QButtonGroup*>("btnLanguageGroup"));
    }
    // All 14 region buttons, in alphabetical order.
    QCOMPARE(codes, (QStringList{"CN", "CZ", "DE", "GL", "HU", "IT", "JP", "KR", "NL", "PL", "PT", "RU", "SE", "TR"}));
    QVERIFY(regionButton("CN")->isChecked());
    QVERIFY(window->findChild<QWidget*>("btnCN")->isHidden());
    QVERIFY(!window->findChild<QWidget*>("wgOptions")->isHidden());
    QVERIFY(!window->findChild<QWidget*>("btnOneKeyUpdate")->isHidden());

    const QTableWidget* rows = table("tbUpdateList");
    QCOMPARE(rows->rowCount(), 3);
    QCOMPARE(regionsOfRows(), (QStringList{"CN", "CN", "-"}));
    const QTableWidgetItem* upgrade = rows->item(0, 0);
    QCOMPARE(upgrade->text(), QStringLiteral("sensor.app"));
    QVERIFY(!upgrade->icon().isNull());
    // The first cell's roles 1 to 5 carry the file name, flash address, full path, notes and
    // version that the row's actions read.
    QCOMPARE(upgrade->data(Qt::UserRole + 1).toString(), QStringLiteral("sensor.app"));
    QCOMPARE(upgrade->data(Qt::UserRole + 2).toUInt(), 0x00460000u);
    QCOMPARE(upgrade->data(Qt::UserRole + 3).toString(), QStringLiteral("./Upload/pellix/CN_sensor_V1.3.app"));
    QCOMPARE(upgrade->data(Qt::UserRole + 4).toString(), QStringLiteral("更快的学习"));
    QCOMPARE(upgrade->data(Qt::UserRole + 5).toString(), QStringLiteral("V1.3"));
    QCOMPARE(rows->item(0, 1)->text(), QStringLiteral("sensor"));
    QCOMPARE(rows->item(0, 3)->text(), QStringLiteral("V1.3"));
    // 40960 bytes show as whole kilobytes (40), and 1048576 bytes as megabytes with two decimals.
    QCOMPARE(rows->item(0, 4)->text(), QStringLiteral("40 KB"));
    QCOMPARE(rows->item(1, 4)->text(), QStringLiteral("1.00 MB"));
    // Column 5 has no text of its own; its progress bar is drawn by the delegate, owned by the
    // window.
    QCOMPARE(rows->item(0, 5)->text(), QString());
    QVERIFY(!rows->item(0, 6)->icon().isNull());
    QVERIFY(qobject_cast<KvProgressBarDelegate*>(rows->itemDelegateForColumn(5)));
    QCOMPARE(rows->itemDelegateForColumn(5)->parent(), window.get());

    // The upgrade row has mode 2 and the two installs mode 1. Each button carries its row's flash
    // address and the same path as role 3 of the row's first cell.
    const QStringList texts{"升级", "安装", "安装"};
    const QList<int> modes{2, 1, 1};
    const QList<uint> addresses{0x00460000u, 0x00420000u, 0x80000000u};
    for (int row = 0; row < rows->rowCount(); ++row) {
        const QList<QPushButton*> buttons = rows->cellWidget(row, 7)->findChildren<QPushButton*>();
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(buttons.at(0)->text(), texts.at(row));
        QCOMPARE(buttons.at(0)->size(), QSize(60, 20));
        QCOMPARE(buttons.at(0)->property("Mode").toInt(), modes.at(row));
        QCOMPARE(buttons.at(0)->property("FlashAddress").toUInt(), addresses.at(row));
        QCOMPARE(buttons.at(0)->property("AppPath").toString(), rows->item(row, 0)->data(Qt::UserRole + 3).toString());
    }

    // Another region: its own file and the one without region.
    regionButton("DE")->click();
    // DE's page lists the region-less entry before DE's own file.
    QCOMPARE(regionsOfRows(), (QStringList{"-", "DE"}));
    QVERIFY(regionButton("DE")->isChecked());
    QVERIFY(!regionButton("CN")->isChecked());
    // The update button rebuilds the buttons and shows the first region again; the old buttons are deleted,
    // the form's own one only hidden.
    window->findChild<QAbstractButton*>("btnUpdate")->click();
    QCOMPARE(regionButtons().size(), 14);
    // The old buttons are deleted later; flushing deferred deletes leaves 15 children: the 14 new
    // buttons plus the hidden form button.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(window->findChild<QWidget*>("wgLanguage")->findChildren<QPushButton*>().size(), 15);
    QVERIFY(regionButton("CN")->isChecked());
    QCOMPARE(regionsOfRows(), (QStringList{"CN", "CN", "-"}));
    // Three list requests: the arrival's, DE's and the update button's.
    QCOMPARE(listRequests(), 3);
}

void TestToolTasks::installedRows()
{
    // Adds main at V2.0 as application 1, beside the sensor that init() installed as application
    // 3.
    tool->EditModel([](SimToolModel& model) { model.SetInstalled(1, QStringLiteral("V2.0")); });
    makeWindow();
    window->findChild<QAbstractButton*>("btnPrint")->click();
    const QTableWidget* rows = table("tbUnistallList");
    QCOMPARE(rows->rowCount(), 2);
    QCOMPARE(rows->item(0, 0)->text(), QStringLiteral("main.app"));
    QVERIFY(!rows->item(0, 0)->icon().isNull());
    QCOMPARE(rows->item(0, 1)->text(), QStringLiteral("V2.0"));
    QCOMPARE(rows->item(1, 0)->text(), QStringLiteral("sensor.app"));
    const QPushButton* button = rows->cellWidget(1, 2)->findChild<QPushButton*>();
    QCOMPARE(button->text(), QStringLiteral("卸载"));
    // The uninstall button carries the application's ID and the same flash address as the sensor's
    // upgrade row.
    QCOMPARE(button->property("AppID").toInt(), 3);
    QCOMPARE(button->property("FlashAddress").toUInt(), 0x00460000u);
}

void TestToolTasks::identityWithoutASerialKeepsTheTool_data()
{
    // The default identity yields the serial PX2026000001 (see connectionIdentifiesTheTool). Each
    // row here is one the window treats as having no serial: three fields, an empty first field,
    // or a single field.
    QTest::addColumn<QByteArray>("identity");
    QTest::addColumn<int>("mode");
    QTest::newRow("three fields, service") << QByteArray("A|B|C") << 0;
    QTest::newRow("three fields, local folders") << QByteArray("A|B|C") << 1;
    QTest::newRow("empty serial, service") << QByteArray("|B") << 0;
    QTest::newRow("one field, service") << QByteArray("PX2026000001") << 0;
}

void TestToolTasks::identityWithoutASerialKeepsTheTool()
{
    QFETCH(QByteArray, identity);
    QFETCH(int, mode);
    QVERIFY(QDir().mkpath(QStringLiteral("update")));
    // The guard removes the local update folder even when a check fails part-way through.
    auto removeFolder = qScopeGuard([] { QDir(QStringLiteral("update")).removeRecursively(); });
    QFile image(QStringLiteral("update/CN_sensor_V1.3.app"));
    QVERIFY(image.open(QIODevice::WriteOnly));
    // 3000 bytes of 'x'; after the install, the tool's record for application 3 is expected to
    // read "xxxx".
    image.write(QByteArray(3000, 'x'));
    image.close();
    configMode = mode;
    // Preset so that the check below shows the arrival clearing it.
    deviceSerial = QStringLiteral("PX2026000009");
    tool->EditModel([&](SimToolModel& model) { model.identityText = identity; });
    makeWindow();

    QVERIFY(window->device->IsOpen());
    QVERIFY(window->toolReady);
    QCOMPARE(deviceSerial, QString());
    QCOMPARE(window->serialLabel.text(), QStringLiteral("序列号:\t"));
    QCOMPARE(listRequests(), 0);
    QStatusBar* status = window->findChild<QStatusBar*>("statusBar");
    const QString noSerial = QStringLiteral("设备没有序列号,不向服务器请求软件列表");
    // In service mode the window says why no list is asked for. The local folders need no serial,
    // so mode 1 shows the normal connected text.
    QCOMPARE(status->currentMessage(), mode == 0 ? noSerial : QStringLiteral("已连接设备"));
    window->resize(1000, 600);
    QVERIFY(window->grab().save(QDir(QStringLiteral(CORVANE_TEST_BINARY_DIR))
                                    .filePath(QStringLiteral("tooltasks-no-serial-mode%1.png").arg(mode))));
    if (mode == 0) {
        // Once per connection: another region asks nobody and says nothing again.
        status->clearMessage();
        regionButton("DE")->click();
        QCOMPARE(listRequests(), 0);
        QCOMPARE(status->currentMessage(), QString());
    } else {
        // The local folders serve it: the upgrade row installs.
        QTableWidget* rows = table("tbUpdateList");
        QCOMPARE(rows->rowCount(), 1);
        MessageBoxSeam::setNextAnswer(QMessageBox::Yes);
        rows->cellWidget(0, 7)->findChild<QPushButton*>()->click();
        // The install runs asynchronously, so the tool's record and the busy flag are polled.
        QTRY_COMPARE(tool->Model().Installed().value(3), QStringLiteral("xxxx"));
        QTRY_VERIFY(!window->busy);
    }

    // The installed page and its uninstall.
    window->findChild<QAbstractButton*>("btnPrint")->click();
    QTableWidget* installed = table("tbUnistallList");
    // The installed page still shows the sensor in both modes, and its uninstall makes no list
    // request either.
    QCOMPARE(installed->rowCount(), 1);
    MessageBoxSeam::setNextAnswer(QMessageBox::Yes);
    installed->cellWidget(0, 2)->findChild<QPushButton*>()->click();
    QTRY_COMPARE(installed->rowCount(), 0);
    QVERIFY(!tool->Model().Installed().contains(3));
    QCOMPARE(listRequests(), 0);
}

void TestToolTasks::failedIdentityReadClosesThePort()
{
    // The identity read is refused. No further command follows, the port is closed, and the status
    // asks for a reconnection.
    tool->AddFault({SimFault::Refuse, 0x12});
    makeWindow();
    QCOMPARE(commandsOf(tool->Requests()), QList<quint8>{0x12});
    QVERIFY(!window->device->IsOpen());
    QVERIFY(!window->toolReady);
    QCOMPARE(window->serialLabel.text(), QString());
    QCOMPARE(window->findChild<QStatusBar*>("statusBar")->currentMessage(),
             QStringLiteral("无法读取设备序列号,请重新连接设备"));
    QCOMPARE(listRequests(), 0);
}

void TestToolTasks::serialThatReadsLikeMarkupIsShownAsText()
{
    // A serial naming a picture of the folder as markup would load it, and a device or a pipe in its place would
    // end or block the window.
    QImage picture(200, 200, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString path = QDir::current().filePath(QStringLiteral("red.png"));
    QVERIFY(picture.save(path));
    // The serial is an image tag naming a real 200-pixel picture. The label must show it
    // literally, and its height hint staying under the picture's height shows the image was not
    // rendered.
    const QString serial = QStringLiteral("<img src=\"%1\">").arg(path);
    tool->EditModel([&](SimToolModel& model) { model.identityText = serial.toUtf8() + "|ID"; });
    makeWindow();
    QVERIFY(window->toolReady);
    QCOMPARE(deviceSerial, serial);
    QCOMPARE(window->serialLabel.text(), QStringLiteral("序列号:%1\t").arg(serial));
    QVERIFY2(window->serialLabel.sizeHint().height() < picture.height(),
             qPrintable(QString::number(window->serialLabel.sizeHint().height())));
}

void TestToolTasks::listFailureKeepsTheRegionButtons_data()
{
    QTest::addColumn<QJsonObject>("answer");
    // Four failures: a refusing code, an HTTP 500 error page, a body that is not JSON, and a reply
    // that stalls.
    QTest::newRow("code 000001") << listAnswer(0, QStringLiteral("000001"));
    QTest::newRow("status 500") << QJsonObject{{"fault", "error_page"}, {"status", 500}};
    QTest::newRow("not JSON") << FakeMaker::reply(200, "<html>busy</html>");
    QTest::newRow("stall") << QJsonObject{{"fault", "stall"}};
}

void TestToolTasks::listFailureKeepsTheRegionButtons()
{
    QFETCH(QJsonObject, answer);
    QVERIFY(fake.reset());
    QVERIFY(fake.answer(listUrl, answer));
    makeWindow();
    QCOMPARE(table("tbUpdateList")->rowCount(), 0);
    // A failed list shows no message box. The region buttons stay, but the one-key button is
    // hidden because there are no rows.
    QVERIFY(MessageBoxSeam::takeShown().isEmpty());
    QCOMPARE(regionButtons().size(), 14);
    QVERIFY(!window->findChild<QWidget*>("wgOptions")->isHidden());
    QVERIFY(window->findChild<QWidget*>("btnOneKeyUpdate")->isHidden());

    // Another region can still be chosen, and rows come once the service answers.
    QVERIFY(fake.reset());
    QVERIFY(fake.answer(listUrl, listAnswer()));
    regionButton("PL")->click();
    QCOMPARE(regionsOfRows(), (QStringList{"-", "PL"}));
    QVERIFY(!window->findChild<QWidget*>("btnOneKeyUpdate")->isHidden());
}

void TestToolTasks::localSourcesInModeOne_data()
{
    QTest::addColumn<bool>("encrypted");
    QTest::addColumn<QStringList>("paths");
    // A plain tool gets the CN sensor image and the region-less .RES (an upper-case extension is
    // accepted); the DE file, the .bin file and the enc subfolder stay out. An encrypted tool gets
    // only the enc subfolder's image.
    QTest::newRow("plain tool") << false << QStringList{"./update/CN_sensor_V1.3.app", "./update/main_V1.0.RES"};
    QTest::newRow("encrypted tool") << true << QStringList{"./update/enc/CN_main_V2.2.app"};
}

void TestToolTasks::localSourcesInModeOne()
{
    QFETCH(bool, encrypted);
    QFETCH(QStringList, paths);
    QVERIFY(QDir().mkpath(QStringLiteral("update/enc")));
    auto removeFolder = qScopeGuard([] { QDir(QStringLiteral("update")).removeRecursively(); });
    for (const char* name : {"update/CN_sensor_V1.3.app", "update/main_V1.0.RES", "update/DE_Diag_V1.1.app",
                             "update/CN_manager_V2.1.bin", "update/enc/CN_main_V2.2.app"}) {
        QFile image(QString::fromLatin1(name));
        QVERIFY(image.open(QIODevice::WriteOnly));
        image.write(QByteArray(3000, 'x'));
    }
    configMode = 1;
    tool->EditModel([&](SimToolModel& model) { model.encrypted = encrypted; });
    makeWindow();
    QCOMPARE(window->toolEncrypted, encrypted ? 1 : 0);
    const QTableWidget* rows = table("tbUpdateList");
    QStringList shown;
    for (int row = 0; row < rows->rowCount(); ++row)
        shown << rows->item(row, 0)->data(Qt::UserRole + 3).toString();
    QCOMPARE(shown, paths);
    // 3000 bytes show as "3 KB", not "2 KB", so sizes are rounded rather than truncated (3000 /
    // 1024 is about 2.93).
    QCOMPARE(rows->item(0, 4)->text(), QStringLiteral("3 KB"));
    QCOMPARE(listRequests(), 0);
}

void TestToolTasks::regionClicksDuringARequest()
{
    makeWindow();
    QVERIFY(fake.reset());
    // Reset after the arrival, so only requests made from here on are counted; DE's reply is held
    // 0.8 s.
    QVERIFY(fake.answer(listUrl, listAnswer(0.8)));
    QTableWidget* rows = table("tbUpdateList");
    // Taken from the CN rows before any click, so the timer clicks a button that already exists.
    QPushButton* rowButton = rows->cellWidget(0, 7)->findChild<QPushButton*>();

    // While DE's request waits: a row button, PL, the update button and HU; HU was asked for last.
    QTimer::singleShot(150, this, [&] { rowButton->click(); });
    QTimer::singleShot(250, this, [&] { regionButton("PL")->click(); });
    QTimer::singleShot(350, this, [&] { window->findChild<QAbstractButton*>("btnUpdate")->click(); });
    QTimer::singleShot(450, this, [&] { regionButton("HU")->click(); });
    // The checks below run straight after this click, so it returns only once HU's rows are shown.
    // The timers fire inside that wait.
    regionButton("DE")->click();

    // DE's reply came after later clicks, so its rows were never shown; HU's request followed it.
    QCOMPARE(listRequests(), 2);
    QCOMPARE(regionsOfRows(), (QStringList{"-", "HU"}));
    QVERIFY(regionButton("HU")->isChecked());
    QCOMPARE(window->selectedLanguageButton, regionButton("HU"));
    const QList<MessageBoxSeam::Shown> shown = MessageBoxSeam::takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).text, busyText);
    QVERIFY(!window->listBuilding);
}

void TestToolTasks::pullingTheToolMidRequest()
{
    makeWindow();
    window->findChild<QAbstractButton*>("btnPrint")->click();
    QCOMPARE(table("tbUnistallList")->rowCount(), 1);
    window->findChild<QAbstractButton*>("btnUpdate")->click();
    QVERIFY(fake.reset());
    QVERIFY(fake.answer(listUrl, listAnswer(1.0)));

    // The pull lands 200 ms into DE's one-second wait.
    QTimer::singleShot(200, this, [this] { pull(); });
    regionButton("DE")->click();
    // One request since the reset: DE's. The pull then clears both pages, the serial and the
    // options bar.
    QCOMPARE(listRequests(), 1);
    QTRY_VERIFY(!window->device->IsOpen());
    QCOMPARE(table("tbUpdateList")->rowCount(), 0);
    QCOMPARE(table("tbUnistallList")->rowCount(), 0);
    QCOMPARE(window->serialLabel.text(), QString());
    QVERIFY(window->findChild<QWidget*>("wgOptions")->isHidden());
    QVERIFY(!window->toolReady);

    // Region buttons need a ready tool.
    regionButton("PL")->click();
    QCOMPARE(listRequests(), 1);
    QCOMPARE(table("tbUpdateList")->rowCount(), 0);
}

void TestToolTasks::pullingTheToolDuringTheArrivalsRequest()
{
    // The window starts without the tool, which then arrives; its arrival's list request waits for the service.
    pull();
    makeWindow();
    QVERIFY(!window->device->IsOpen());
    QVERIFY(fake.answer(listUrl, listAnswer(1.0)));
    const QStatusBar* status = window->findChild<QStatusBar*>("statusBar");

    // What the window shows once the port has closed. The arrival's handler still runs, so the test looks from
    // a timer inside its wait.
    struct Seen
    {
        bool removed = false;
        bool requestRunning = false;
        QString status;
        QString label;
    } seen;
    bool pulled = false;
    QTimer watch;
    watch.setInterval(20);
    connect(&watch, &QTimer::timeout, this, [&] {
        // Pulls once, as soon as the arrival's list request has reached the fake, when the status
        // still reads as connected.
        if (!pulled && listRequests() == 1) {
            pulled = true;
            QCOMPARE(status->currentMessage(), QStringLiteral("已连接设备"));
            pull();
        }
        // Records the state once, at the first tick after the port closes: the request is still
        // running, yet the status and the label are already empty.
        if (pulled && !seen.removed && !window->device->IsOpen())
            seen = {true, window->listBuilding, status->currentMessage(), window->serialLabel.text()};
    });
    watch.start();
    plugIn();
    QTRY_VERIFY_WITH_TIMEOUT(seen.removed, 10000);
    watch.stop();
    QVERIFY(seen.requestRunning);
    QCOMPARE(seen.status, QString());
    QCOMPARE(seen.label, QString());

    // The late list is dropped.
    QTRY_VERIFY_WITH_TIMEOUT(!window->listBuilding, 5000);
    QVERIFY(!window->toolReady);
    QCOMPARE(table("tbUpdateList")->rowCount(), 0);
    QCOMPARE(status->currentMessage(), QString());
    QCOMPARE(window->serialLabel.text(), QString());
    QVERIFY(window->findChild<QWidget*>("wgOptions")->isHidden());
}

void TestToolTasks::pluggingInAgainRefills()
{
    makeWindow();
    QCOMPARE(table("tbUpdateList")->rowCount(), 3);
    pull();
    QTRY_VERIFY(!window->device->IsOpen());
    QCOMPARE(table("tbUpdateList")->rowCount(), 0);
    QCOMPARE(window->serialLabel.text(), QString());
    plugIn();
    QTRY_COMPARE(table("tbUpdateList")->rowCount(), 3);
    QCOMPARE(window->serialLabel.text(), QStringLiteral("序列号:PX2026000001\t"));
    QVERIFY(!window->findChild<QWidget*>("wgOptions")->isHidden());
    // Two list requests, one for each arrival.
    QCOMPARE(listRequests(), 2);
}

void TestToolTasks::busyKeepsTheCheckedRegion()
{
    makeWindow();
    // The busy flag is set directly, so no real task is needed for the refusal.
    window->busy = true;
    regionButton("DE")->click();
    QVERIFY(regionButton("CN")->isChecked());
    QVERIFY(!regionButton("DE")->isChecked());
    QCOMPARE(regionsOfRows(), (QStringList{"CN", "CN", "-"}));
    const QList<MessageBoxSeam::Shown> shown = MessageBoxSeam::takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).title, QStringLiteral("提示"));
    QCOMPARE(shown.at(0).text, busyText);
    // Nor does the update button refresh the page while a task runs.
    window->findChild<QAbstractButton*>("btnUpdate")->click();
    // The count stays at the arrival's single request.
    QCOMPARE(listRequests(), 1);
}

void TestToolTasks::progressReachesOnlyALiveRow()
{
    makeWindow();
    QTableWidget* rows = table("tbUpdateList");
    const auto* bar = window->findChild<QProgressBar*>("progressBar");
    // Aims the window's progress at row 1's progress cell.
    window->currentTask.progressCell = rows->model()->index(1, 5);

    // A report with a total of 0 shows the bar with a maximum of 0 and leaves the cell untouched.
    emit window->device->Progress(0, 0, true);
    QVERIFY(!bar->isHidden());
    QCOMPARE(bar->maximum(), 0);
    QVERIFY(!rows->item(1, 5)->data(Qt::UserRole + 1).isValid());
    emit window->device->Progress(10, 3, true);
    QCOMPARE(bar->maximum(), 10);
    QCOMPARE(bar->value(), 3);
    // The cell holds the percentage: 3 of 10 gives 30, and 1 of 3 gives 33 below.
    QCOMPARE(rows->item(1, 5)->data(Qt::UserRole + 1).toUInt(), 30u);
    emit window->device->Progress(3, 1, true);
    QCOMPARE(rows->item(1, 5)->data(Qt::UserRole + 1).toUInt(), 33u);
    // A report without "show" (a boot image) changes nothing.
    emit window->device->Progress(4, 4, false);
    QCOMPARE(bar->maximum(), 3);
    QCOMPARE(rows->item(1, 5)->data(Qt::UserRole + 1).toUInt(), 33u);

    // The rows are refilled: the old cell is gone and the new rows get nothing.
    regionButton("CN")->click();
    QCOMPARE(rows->rowCount(), 3);
    QVERIFY(!window->currentTask.progressCell.isValid());
    emit window->device->Progress(10, 3, true);
    emit window->device->Progress(3, 1, true);
    for (int row = 0; row < rows->rowCount(); ++row)
        QVERIFY(!rows->item(row, 5)->data(Qt::UserRole + 1).isValid());
}

void TestToolTasks::modelChecks_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("modelText");
    QTest::addColumn<bool>("bootUpdated");
    // Only the commands after the arrival's first five are listed per row. A boot update adds a
    // version read, the uninstall of application 1, and a second version and software-list read.
    QTest::addColumn<QList<quint8>>("commands"); // after the list's version and software list

    QTest::newRow("service, other tool") << 0 << QByteArray("PX-200") << false << QList<quint8>{0x11};
    // Both "Ravenor 3" and "ravenor" get the extra version read in service mode, while QUANDEL and
    // Sorvik get it only in local mode.
    QTest::newRow("service, Ravenor") << 0 << QByteArray("Ravenor 3") << false << QList<quint8>{0x11, 0x10};
    QTest::newRow("service, QUANDEL") << 0 << QByteArray("QUANDEL") << false << QList<quint8>{0x11};
    QTest::newRow("service, Sorvik") << 0 << QByteArray("sorvik") << false << QList<quint8>{0x11};
    QTest::newRow("service, Ravenor after a boot update")
        << 0 << QByteArray("ravenor") << true << QList<quint8>{0x11, 0x10, 0x25, 0x10, 0x13};
    QTest::newRow("local, QUANDEL") << 1 << QByteArray("QUANDEL") << false << QList<quint8>{0x11, 0x10};
    QTest::newRow("local, Sorvik") << 1 << QByteArray("Sorvik") << false << QList<quint8>{0x11, 0x10};
    QTest::newRow("local, other tool") << 1 << QByteArray("PX-200") << false << QList<quint8>{0x11};
    QTest::newRow("local, Sorvik after a boot update")
        << 1 << QByteArray("Sorvik") << true << QList<quint8>{0x11, 0x10, 0x25, 0x10, 0x13};
}

void TestToolTasks::modelChecks()
{
    QFETCH(int, mode);
    QFETCH(QByteArray, modelText);
    QFETCH(bool, bootUpdated);
    QFETCH(QList<quint8>, commands);
    makeWindow();
    // Set after makeWindow(), so the window's first arrival still used service mode and made one
    // list request.
    configMode = mode;
    window->bootUpdated = bootUpdated;
    window->versionAtBootUpdate = 204; // the tool now reports V2.05
    window->serialAtBootUpdate = QStringLiteral("PX2026000001");
    tool->EditModel([&](SimToolModel& model) { model.modelText = modelText; });
    // Closing and reopening reruns the arrival with the new model and mode. The requests are
    // cleared in between, so only the new arrival's commands are recorded.
    window->device->CloseDevice();
    tool->ClearRequests();
    QVERIFY(window->device->OpenDevice());

    const QList<QByteArray> payloads = tool->Requests();
    QCOMPARE(commandsOf(payloads).mid(0, 5), (QList<quint8>{0x12, 0x30, 0x24, 0x10, 0x13}));
    QCOMPARE(commandsOf(payloads).mid(5), commands);
    if (commands.contains(0x25))
        QVERIFY(payloads.contains(QByteArray("\x25\x01", 2)));
    // After the boot update's uninstall the list is built again (a local build asks the service nothing).
    QCOMPARE(listRequests(), mode == 1 ? 1 : 2 + (commands.contains(0x25) ? 1 : 0));
}

void TestToolTasks::screenshots()
{
    tool->EditModel([](SimToolModel& model) { model.SetInstalled(1, QStringLiteral("V2.0")); });
    makeWindow();
    // One row as it looks while its image is written.
    table("tbUpdateList")->item(1, 5)->setData(Qt::UserRole + 1, 45);
    window->resize(1000, 600);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QString shots = QStringLiteral(CORVANE_TEST_BINARY_DIR);
    QVERIFY(window->grab().save(QDir(shots).filePath(QStringLiteral("tooltasks-update-page.png"))));
    window->findChild<QAbstractButton*>("btnPrint")->click();
    // Two installed rows: application 1 and the sensor from init().
    QCOMPARE(table("tbUnistallList")->rowCount(), 2);
    QVERIFY(window->grab().save(QDir(shots).filePath(QStringLiteral("tooltasks-installed-page.png"))));
    // The windows draw in software on every machine: nothing of its graphics driver is loaded.
    const QStringList drivers = loadedOpenGlDrivers();
    QVERIFY2(drivers.isEmpty(), qPrintable(QStringLiteral("OpenGL drivers loaded: ") + drivers.join(", ")));
}

QTEST_MAIN(TestToolTasks)
#include "tst_tooltasks.moc"
