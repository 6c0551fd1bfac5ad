// The firmware list window against the fake service: the tree in both groupings, the replies that keep or
// empty it, deleting, the notes, and the folder scan that feeds the bulk upload.

#include "AccountTestSupport.h"
#include "BulkUpload.h"
#include "FileChoosers.h"
#include "FirmwareFiles.h"
#include "FirmwareTestSupport.h"
#include "Manager.h"
#include "MessageBoxes.h"
#include "UpdateLog.h"
#include "WindowRequests.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTreeWidget>

#include <sys/stat.h>
#include <unistd.h>

using namespace firmwaretest;

namespace {

// Loads the store's starting list from the source tree; a file that will not open, or JSON that is
// not an array, gives an empty array, which initTestCase turns into a failure before any test
// runs.
QJsonArray seed()
{
    QFile file(QStringLiteral(CORVANE_SOURCE_DIR "/tests/fakes/maker/firmware_seed.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).array();
}

// Finds the window's tree by object name, so a widget renamed in the form makes this return null.
QTreeWidget* treeOf(Manager& manager)
{
    return manager.findChild<QTreeWidget*>(QStringLiteral("treeWidget"));
}

// "group[col0 col1 col2 | ...]" per group, groups joined by "; ".
QString treeText(QTreeWidget* tree)
{
    QStringList groups;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* group = tree->topLevelItem(i);
        QStringList rows;
        for (int j = 0; j < group->childCount(); ++j) {
            const QTreeWidgetItem* item = group->child(j);
            // Columns 0 to 2 of each file row, so a row reads like "Sensor/bin V1.02 en"; dates,
            // notes and buttons in later columns stay out of the comparison.
            rows << QStringLiteral("%1 %2 %3").arg(item->text(0), item->text(1), item->text(2));
        }
        groups << QStringLiteral("%1[%2]").arg(group->text(0), rows.join(QStringLiteral(" | ")));
    }
    return groups.join(QStringLiteral("; "));
}

// The hold state of the last request to the store.
QString lastHold(const FakeMaker& fake)
{
    const QList<FakeRequest> requests = fake.requests();
    // An empty string while nothing has been logged, so QTRY_COMPARE against "holding" keeps
    // polling until the request arrives.
    return requests.isEmpty() ? QString() : requests.last().hold;
}

// Looks only at children of top-level groups and matches the id kept under Qt::UserRole + 4 in
// column 0; null means the file is not shown, which the delete tests rely on.
QTreeWidgetItem* findFile(QTreeWidget* tree, const QString& id)
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        for (int j = 0; j < tree->topLevelItem(i)->childCount(); ++j) {
            QTreeWidgetItem* item = tree->topLevelItem(i)->child(j);
            if (item->data(0, Qt::UserRole + 4).toString() == id)
                return item;
        }
    }
    return nullptr;
}

// Writes one byte by default, so each path exists as a regular file with content.
void touch(const QString& path, const QByteArray& bytes = "x")
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// One fake service serves the whole suite: started once in initTestCase, reset and reseeded before
// each test, and its proxy cleared only after the last test.
class TestFirmwareManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void groupings_data();
    void groupings();
    void rowContents();
    void repliesThatKeepOrEmpty_data();
    void repliesThatKeepOrEmpty();
    void stalledStoreKeepsTheWindowLive();
    void closedWindowDropsTheList();
    void deleteAfterARequestBegunDuringTheQuestion();
    void deleteAsks_data();
    void deleteAsks();
    void notes();
    void scan();
    void scanFeedsTheBulkWindow();
    void noFirmwareNoBulkWindow();

private:
    // An empty working folder and temporary folder of the suite's own.
    WindowTestFolder folder{QStringList()};
    FakeMaker fake;
};

void TestFirmwareManager::initTestCase()
{
    QVERIFY2(folder.isValid(), qPrintable(folder.errorString()));
    QVERIFY(startFake(fake));
    QVERIFY(!seed().isEmpty());
}

// The store is reseeded after the reset so every test starts from the same four-group list; the
// seams are cleared so no queued answer, folder or recorded box carries over.
void TestFirmwareManager::init()
{
    QVERIFY(fake.reset());
    QVERIFY(fake.setFirmwareStore(seed()));
    MessageBoxSeam::reset();
    FileChooserSeam::reset();
}

void TestFirmwareManager::cleanup()
{
    MessageBoxSeam::reset();
    FileChooserSeam::reset();
}

void TestFirmwareManager::cleanupTestCase()
{
    FakeMaker::clearProxy();
}

// btnRefresh groups by folder and btnRefresh_2 by name; the same five files fall into four folder
// groups or three name groups, e.g. both Sensor files share one name group but sit under fw/new
// and / by folder.
void TestFirmwareManager::groupings_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("tree");
    QTest::newRow("by folder") << "btnRefresh"
                               << "fw/new[Sensor/bin V1.02 en]; /[Sensor/bin V2 -]; fw/old[b/bin V0 a]; "
                                  "FW[Tool/aut V3.1 de | Tool/aut V3 fr]";
    QTest::newRow("by name") << "btnRefresh_2"
                             << "Sensor[Sensor/bin V1.02 en | Sensor/bin V2 -]; b[b/bin V0 a]; "
                                "Tool[Tool/aut V3.1 de | Tool/aut V3 fr]";
}

// A new window groups by folder; after the click's list is answered the tree must match, and a
// second GetUpdateList must give the same text, so the chosen grouping is kept.
void TestFirmwareManager::groupings()
{
    QFETCH(QString, button);
    Manager manager;
    QVERIFY(!manager.groupsByName());
    QTest::mouseClick(manager.findChild<QPushButton*>(button), Qt::LeftButton);
    QVERIFY(requestsAnswered(&manager));
    QTEST(treeText(treeOf(manager)), "tree");
    // A reload from elsewhere keeps the grouping.
    manager.GetUpdateList();
    QVERIFY(requestsAnswered(&manager));
    QTEST(treeText(treeOf(manager)), "tree");
}

// Checks one file row: column 3 the date text, UserRole + 1 the full stored name, column 4 an icon
// without text, column 5 a 60x20 button whose ID property is the file id; file 12 is tinted
// translucent red while 11 has no brush, and the table widget stays hidden.
void TestFirmwareManager::rowContents()
{
    Manager manager;
    manager.GetUpdateList();
    QVERIFY(requestsAnswered(&manager));
    QTreeWidget* tree = treeOf(manager);
    QTreeWidgetItem* sensor = findFile(tree, "11");
    QTreeWidgetItem* tinted = findFile(tree, "12");
    QVERIFY(sensor && tinted);
    QCOMPARE(sensor->text(3), QStringLiteral("2026-11-02 09:14:00"));
    QCOMPARE(sensor->data(0, Qt::UserRole + 1).toString(), QStringLiteral("fw/new/en_Sensor_V1.02.bin"));
    QCOMPARE(sensor->background(0).style(), Qt::NoBrush);
    QCOMPARE(tinted->background(0).color(), QColor(255, 0, 0, 50));
    QVERIFY(!sensor->icon(4).isNull());
    QVERIFY(sensor->text(4).isEmpty());
    auto* button = tree->itemWidget(sensor, 5)->findChild<QPushButton*>();
    QVERIFY(button);
    QCOMPARE(button->size(), QSize(60, 20));
    QCOMPARE(button->property("ID").toString(), QStringLiteral("11"));
    QVERIFY(!manager.findChild<QWidget*>(QStringLiteral("tableWidget"))->isVisibleTo(&manager));
    manager.resize(900, 560);
    manager.show();
    saveScreenshot(&manager, QStringLiteral("firmware-manager"));
}

// A success code without an items array empties the tree; a failure code or a body that is not
// JSON leaves the previous four groups in place.
void TestFirmwareManager::repliesThatKeepOrEmpty_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("emptied");
    QTest::newRow("success without items") << QByteArray(R"({"code":"000000"})") << true;
    QTest::newRow("items not an array") << QByteArray(R"({"code":"000000","items":{}})") << true;
    QTest::newRow("failure code") << QByteArray(R"({"code":"000001","items":[]})") << false;
    QTest::newRow("not JSON") << QByteArray("<html>busy</html>") << false;
}

void TestFirmwareManager::repliesThatKeepOrEmpty()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, emptied);
    Manager manager;
    manager.GetUpdateList();
    QVERIFY(requestsAnswered(&manager));
    QCOMPARE(treeOf(manager)->topLevelItemCount(), 4);
    // From here every list request gets this row's reply instead of the seeded store.
    QVERIFY(fake.answer(firmwareUrl, FakeMaker::reply(200, reply)));
    manager.GetUpdateList();
    QVERIFY(requestsAnswered(&manager));
    QCOMPARE(treeOf(manager)->topLevelItemCount(), emptied ? 0 : 4);
}

// The list request runs off the GUI thread: the window paints while the store stalls, its sending buttons wait,
// a reload asked for meanwhile goes once the request has failed, and nothing is said.
void TestFirmwareManager::stalledStoreKeepsTheWindowLive()
{
    Manager manager;
    manager.resize(900, 560);
    manager.GetUpdateList();
    QVERIFY(requestsAnswered(&manager));
    QTreeWidget* tree = treeOf(manager);
    QCOMPARE(tree->topLevelItemCount(), 4);
    // The first list request stalls and the second is answered with success and no items, which
    // empties the tree.
    QVERIFY(fake.answerInTurn(
        firmwareUrl, QJsonArray{QJsonObject{{"fault", "stall"}}, FakeMaker::reply(200, R"({"code":"000000"})")}));
    // Limits shortened so the stalled request gives up after 3 s; the saved values are put back
    // once both requests are answered.
    const TransferLimits saved = transferLimits();
    TransferLimits limits = saved;
    limits.lowSpeedSeconds = 30;
    limits.postJsonTimeoutSeconds = 3;
    setTransferLimits(limits);
    // Clearing the log makes commandNumbers count only the requests sent from here.
    QVERIFY(fake.clearLog());

    // stall keeps the event loop's longest pause from here; read at the end, it must stay under 3
    // * 1000 / 3 = 1000 ms, a third of the timeout.
    const EventLoopStall stall;
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(manager.findChild<QPushButton*>("btnRefresh_2"), Qt::LeftButton);
    // While the list is out, both refresh buttons and every delete button in the tree are
    // disabled.
    QVERIFY(!manager.findChild<QPushButton*>("btnRefresh")->isEnabled());
    QVERIFY(!manager.findChild<QPushButton*>("btnRefresh_2")->isEnabled());
    const QList<QPushButton*> deleting = tree->findChildren<QPushButton*>();
    QVERIFY(!deleting.isEmpty());
    for (const QPushButton* button : deleting)
        QVERIFY(!button->isEnabled());
    // Asked while the first request runs: the log must still show a single command 99, so this
    // reload is held back, not sent alongside.
    manager.GetUpdateList();
    QTRY_COMPARE(commandNumbers(fake), QList<int>{99});
    saveScreenshot(&manager, QStringLiteral("firmware-manager-waiting"));
    QVERIFY(requestsAnswered(&manager));
    const qint64 longestStall = stall.longestMs();
    setTransferLimits(saved);
    qInfo("longest event-loop stall %lld ms, both lists done after %lld ms", longestStall, clock.elapsed());

    // The stalled list changed nothing; the reload asked for meanwhile went after it and emptied the tree.
    QCOMPARE(commandNumbers(fake), QList<int>({99, 99}));
    QCOMPARE(tree->topLevelItemCount(), 0);
    // The grouping chosen by btnRefresh_2 is kept through the failure and the reload.
    QVERIFY(manager.groupsByName());
    QVERIFY(manager.findChild<QPushButton*>("btnRefresh")->isEnabled());
    QVERIFY(MessageBoxSeam::takeShown().isEmpty());
    QVERIFY2(longestStall < limits.postJsonTimeoutSeconds * 1000 / 3, qPrintable(QString::number(longestStall)));
}

// A list that comes back after the window was closed changes nothing in it, also when the answer already
// waits in the event queue at the close.
void TestFirmwareManager::closedWindowDropsTheList()
{
    const PatientTransfers patient;
    Manager manager;
    manager.show();
    manager.GetUpdateList();
    QVERIFY(requestsAnswered(&manager));
    QCOMPARE(treeOf(manager)->topLevelItemCount(), 4);
    // The reply waits in the fake under the name list until release; lastHold reads "holding"
    // while it waits and "replied" once sent.
    QVERIFY(fake.answer(firmwareUrl, QJsonObject{{"hold", "list"}, {"body", R"({"code":"000000"})"}}));
    QVERIFY(fake.clearLog());
    QTest::mouseClick(manager.findChild<QPushButton*>("btnRefresh"), Qt::LeftButton);
    QTRY_COMPARE(lastHold(fake), QStringLiteral("holding"));
    QVERIFY(fake.release("list"));
    // The request ends on its pool thread; its answer waits in the queue when the window closes.
    QVERIFY(WindowRequests::pool()->waitForDone(30000));
    QCOMPARE(lastHold(fake), QStringLiteral("replied"));
    auto* requests = manager.findChild<WindowRequests*>();
    QVERIFY(requests->isBusy());
    // Closing while the answer is still queued re-enables the refresh button at once; delivering
    // the queued events then ends the request without applying its empty list, so the tree keeps
    // four groups.
    manager.close();
    QVERIFY(manager.findChild<QPushButton*>("btnRefresh")->isEnabled());
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QVERIFY(!requests->isBusy());
    QCOMPARE(treeOf(manager)->topLevelItemCount(), 4);
}

// A Yes that comes while another request of the window runs is not lost: the delete goes when that one ends.
void TestFirmwareManager::deleteAfterARequestBegunDuringTheQuestion()
{
    const PatientTransfers patient;
    Manager manager;
    manager.GetUpdateList();
    QVERIFY(requestsAnswered(&manager));
    QTreeWidget* tree = treeOf(manager);
    auto* button = tree->itemWidget(findFile(tree, "15"), 5)->findChild<QPushButton*>();
    QVERIFY(fake.clearLog());
    // The first request is held; the store itself answers the later ones.
    QVERIFY(fake.addRule(
        QJsonObject{{"url", firmwareUrl},
                    {"times", 1},
                    {"answer", QJsonObject{{"hold", "reload"}, {"body", R"({"code":"000000","items":[]})"}}}}));
    bool asked = false;
    // The zero-delay timer fires inside the question's own event loop once button->click below has
    // opened it, so asked is true by the time click returns.
    QTimer::singleShot(0, &manager, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        asked = true;
        // A reload that an upload's end asks for while the question is open.
        manager.GetUpdateList();
        QVERIFY(manager.findChild<WindowRequests*>()->isBusy());
        box->button(QMessageBox::Yes)->click();
    });
    button->click();
    QVERIFY(asked);
    QTRY_COMPARE(lastHold(fake), QStringLiteral("holding"));
    // Only the held reload has gone; the confirmed delete waits behind it.
    QCOMPARE(commandNumbers(fake), QList<int>{99});
    QVERIFY(fake.release("reload"));
    // Releasing lets the delete follow, then a reload after it: commands 99, 100, 99 in that
    // order.
    QTRY_COMPARE(commandNumbers(fake), QList<int>({99, 100, 99}));
    QVERIFY(requestsAnswered(&manager));
    // Entry 1 of the firmware commands is the delete, and it names the file whose button was
    // clicked.
    QCOMPARE(firmwareCommands(fake).at(1).value("data").toObject().value("id").toString(), QStringLiteral("15"));
    QVERIFY(!findFile(tree, "15"));
    QVERIFY(tree->topLevelItemCount() > 0);
    QVERIFY(MessageBoxSeam::takeShown().isEmpty());
}

void TestFirmwareManager::deleteAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QList<int>>("commands");
    // No sends nothing; Yes sends the delete, 100, followed by a list, 99.
    QTest::newRow("No") << int(QMessageBox::No) << QList<int>{};
    QTest::newRow("Yes") << int(QMessageBox::Yes) << QList<int>{100, 99};
}

void TestFirmwareManager::deleteAsks()
{
    QFETCH(int, answer);
    Manager manager;
    QTest::mouseClick(manager.findChild<QPushButton*>("btnRefresh_2"), Qt::LeftButton);
    QVERIFY(requestsAnswered(&manager));
    QTreeWidget* tree = treeOf(manager);
    auto* button = tree->itemWidget(findFile(tree, "15"), 5)->findChild<QPushButton*>();
    QVERIFY(fake.clearLog());
    // The seam answers the delete question with this row's button and records its text for
    // takeQuestions.
    MessageBoxSeam::setNextAnswer(answer);
    button->click();
    QVERIFY(requestsAnswered(&manager));
    QTEST(commandNumbers(fake), "commands");
    const QList<MessageBoxSeam::Shown> questions = MessageBoxSeam::takeQuestions();
    QCOMPARE(questions.size(), 1);
    QCOMPARE(questions.at(0).text, QStringLiteral("将要删除固件,是否继续？"));
    const bool deleted = answer == QMessageBox::Yes;
    QCOMPARE(findFile(tree, "15") == nullptr, deleted);
    if (deleted) {
        QCOMPARE(firmwareCommands(fake).at(0).value("data").toObject().value("id").toString(), QStringLiteral("15"));
        // After a Yes the reload keeps grouping by name, and the other file, 16, is still shown.
        QVERIFY(manager.groupsByName());
        QVERIFY(findFile(tree, "16"));
    }
}

void TestFirmwareManager::notes()
{
    Manager manager;
    manager.resize(900, 560);
    manager.show();
    manager.GetUpdateList();
    QVERIFY(requestsAnswered(&manager));
    QTreeWidget* tree = treeOf(manager);
    // A group item opens nothing, a click on another column neither.
    emit tree->itemDoubleClicked(tree->topLevelItem(0), 0);
    emit tree->itemClicked(findFile(tree, "11"), 3);
    QVERIFY(!manager.findChild<UpdateLog*>());

    // A click on column 4 of a file row opens the notes window as a child of the manager.
    emit tree->itemClicked(findFile(tree, "11"), 4);
    QPointer<UpdateLog> notes = manager.findChild<UpdateLog*>();
    QVERIFY(notes);
    QVERIFY(QTest::qWaitForWindowExposed(notes.data()));
    // Deleted on close, so the QPointer turns null; QTRY_VERIFY waits because the deletion is
    // deferred to the event loop.
    QVERIFY(notes->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(notes->windowModality(), Qt::ApplicationModal);
    // The version-notes window shows the name with its last "." as "/".
    QCOMPARE(notes->findChild<QLabel*>("lbName")->text(), QStringLiteral("fw/new/en_Sensor_V1.02/bin"));
    QCOMPARE(notes->findChild<QLabel*>("lbVer")->text(), QStringLiteral("版本 V1.02"));
    // The expected text holds two lines, the second in Chinese, so the widget must keep both the
    // line break and the UTF-8.
    QCOMPARE(notes->findChild<QPlainTextEdit*>("plainTextEdit")->toPlainText(),
             QStringLiteral("Sensor V1.02: faster wake-up.\n传感器唤醒更快。"));
    saveScreenshot(notes.data(), QStringLiteral("firmware-notes"));
    notes->close();
    QTRY_VERIFY(notes.isNull());
}

// Builds a folder with each case the scan must handle: upper- and lower-case extensions, a folder
// named dir.bin, a .txt after .bin, nested folders, looping links, a link out to another folder, a
// link to an outside file and a FIFO named p.bin; only four regular files inside are expected.
void TestFirmwareManager::scan()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString top = temp.path() + "/chosen";
    const QString other = temp.path() + "/other";
    QVERIFY(QDir().mkpath(top + "/sub/deeper") && QDir().mkpath(other) && QDir().mkpath(top + "/dir.bin"));
    touch(top + "/a.bin");
    touch(top + "/A.BIN");
    touch(top + "/a.bin.txt");
    touch(top + "/sub/b.aut");
    touch(top + "/sub/deeper/c.bin");
    touch(other + "/x.bin");
    // sub/loop points back at the top and sub/deeper/up at its parent, so a scan that followed
    // them would revisit files; each file must still appear once.
    QVERIFY(QFile::link(top, top + "/sub/loop"));
    QVERIFY(QFile::link("..", top + "/sub/deeper/up"));
    QVERIFY(QFile::link(other, top + "/out"));
    QVERIFY(QFile::link(other + "/x.bin", top + "/link.bin"));
    QCOMPARE(mkfifo(QFile::encodeName(top + "/p.bin").constData(), 0644), 0);

    // Expected paths use the canonical top folder, so a temporary path that itself goes through a
    // link still compares equal.
    const QString canonical = QFileInfo(top).canonicalFilePath();
    const QStringList files = scanFirmwareFolder(top);
    QStringList sorted = files;
    // A sorted copy for the set check, since the order of A.BIN and a.bin within one folder is not
    // fixed here.
    sorted.sort();
    QCOMPARE(sorted, QStringList({canonical + "/A.BIN", canonical + "/a.bin", canonical + "/sub/b.aut",
                                  canonical + "/sub/deeper/c.bin"}));
    // Breadth first: the folder's own files before those of its sub-folders.
    QCOMPARE(files.mid(2), QStringList({canonical + "/sub/b.aut", canonical + "/sub/deeper/c.bin"}));

    // A folder reached through a link lists the link's target.
    QVERIFY(QFile::link(top, temp.path() + "/via"));
    QCOMPARE(scanFirmwareFolder(temp.path() + "/via").size(), 4);
    // The root is the canonical parent of the link's target with a trailing slash, here the
    // temporary folder itself.
    QCOMPARE(firmwareRootDir(temp.path() + "/via"), QFileInfo(temp.path()).canonicalFilePath() + "/");
}

// The bulk window opens modal, so the zero-delay timer inspects it from inside its event loop and
// closes it; the chooser seam supplies the folder in place of a dialog.
void TestFirmwareManager::scanFeedsTheBulkWindow()
{
    QTemporaryDir temp;
    const QString top = temp.path() + "/fw";
    QVERIFY(QDir().mkpath(top + "/new"));
    touch(top + "/one.bin");
    touch(top + "/new/two.aut");
    Manager manager;
    QStringList listed;
    QString root;
    QTimer::singleShot(0, &manager, [&] {
        auto* bulk = qobject_cast<BulkUpload*>(QApplication::activeModalWidget());
        QVERIFY(bulk);
        QCOMPARE(bulk->parent(), &manager);
        root = bulk->rootDirectory();
        auto* table = bulk->findChild<QTableWidget*>("tableWidget");
        for (int row = 0; row < table->rowCount(); ++row)
            listed << table->item(row, 0)->text();
        bulk->close();
    });
    FileChooserSeam::setNextFolder(top);
    QTest::mouseClick(manager.findChild<QPushButton*>("btnAddDir"), Qt::LeftButton);
    QCOMPARE(FileChooserSeam::takeCaptions(), QStringList({"选择文件夹"}));
    const QString canonical = QFileInfo(top).canonicalFilePath();
    // Table rows hold full canonical paths, new/two.aut before one.bin, and the root is the chosen
    // folder's parent plus a slash.
    QCOMPARE(listed, QStringList({canonical + "/new/two.aut", canonical + "/one.bin"}));
    QCOMPARE(root, QFileInfo(temp.path()).canonicalFilePath() + "/");
}

// Neither a folder without firmware files nor an empty choice may open a modal window;
// processEvents gives the timer its turn in case no modal loop ran it.
void TestFirmwareManager::noFirmwareNoBulkWindow()
{
    QTemporaryDir temp;
    touch(temp.path() + "/notes.txt");
    Manager manager;
    bool opened = false;
    QTimer::singleShot(0, &manager, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            opened = true;
            modal->close();
        }
    });
    FileChooserSeam::setNextFolder(temp.path());
    QTest::mouseClick(manager.findChild<QPushButton*>("btnAddDir"), Qt::LeftButton);
    FileChooserSeam::setNextFolder(QString());
    QTest::mouseClick(manager.findChild<QPushButton*>("btnAddDir"), Qt::LeftButton);
    QCoreApplication::processEvents();
    QVERIFY(!opened);
}

QTEST_MAIN(TestFirmwareManager)
#include "tst_firmwaremanager.moc"
