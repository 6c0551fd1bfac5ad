/*
 * Drives the updater's main window end to end, against a loopback HTTP server and a fresh
 * temporary program folder for each test. init points the folder's info.ini at the server's
 * manifest route and switches UpdateBoxSeam to collecting, so every message box the window raises
 * can be read back through takeShown. Each test sets its server routes before it builds
 * MainWindow. A stalled manifest route holds the window in its connecting state. Results are
 * checked through label texts, the water gauge, the collected boxes, the files on disk and the
 * requests the server recorded.
 */
#include "LoopbackHttpServer.h"
#include "UpdaterTestFolder.h"

#include "updater/DWaterProgress.h"
#include "updater/MainWindow.h"
#include "updater/RunLog.h"
#include "updater/UpdateBoxes.h"
#include "updater/UpdaterGlobals.h"
#include "updater/WorkThread.h"

#include <QLabel>
#include <QLockFile>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace UpdaterTestFolder;
using Updater::MainWindow;
using Updater::UpdateBoxSeam;

class TestUpdateWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startTexts();
    void outcome_data();
    void outcome();
    void downloadPhaseTexts();
    void byteProgressStopsAtFull();
    void closeAsksDuringUpdate();
    void closeWithoutQuestionWhileConnecting();
    void secondUpdaterIsTurnedAway();

private:
    QString folder() const { return m_dir->path(); }
    // Looks up a label by object name. A name the window lacks gives a null pointer and crashes
    // the test, so every name passed here must match a real label.
    QString text(MainWindow& window, const char* name) const
    {
        return window.findChild<QLabel*>(QString::fromLatin1(name))->text();
    }
    // Writes an executable shell script under the program's file name. When run, it drops a file
    // named started beside itself, so a test can tell whether the window launched the program
    // after the update.
    void standIn()
    {
        writeFile(folder() + QStringLiteral("/Corvane"), "#!/bin/sh\necho started > \"$(dirname \"$0\")/started\"\n");
        QFile::setPermissions(folder() + QStringLiteral("/Corvane"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // takeShown hands over the boxes shown so far, and a later take returns only newer ones. They
    // are added to m_boxes so that, inside a QTRY loop, one poll does not throw away what an
    // earlier poll took. Returns the running total.
    int collectBoxes()
    {
        m_boxes += UpdateBoxSeam::takeShown();
        return m_boxes.size();
    }
    // Joins each box as title|text, so a whole sequence of boxes compares as one string list.
    QStringList shownTexts(QList<UpdateBoxSeam::Shown> shown) const
    {
        QStringList texts;
        for (const UpdateBoxSeam::Shown& box : shown)
            texts << box.title + QLatin1Char('|') + box.text;
        return texts;
    }

    LoopbackHttpServer m_server;
    std::unique_ptr<QTemporaryDir> m_dir;
    QList<UpdateBoxSeam::Shown> m_boxes;
};

void TestUpdateWindow::initTestCase()
{
    QVERIFY(m_server.listen());
}

void TestUpdateWindow::init()
{
    // A new temporary folder for each test, so files one test writes (a.txt, the started marker)
    // never reach the next.
    m_dir = std::make_unique<QTemporaryDir>();
    Updater::setProgramFolder(folder());
    // The window reads the manifest address from config/url in this file. sync writes it to disk
    // before any window exists.
    QSettings info(folder() + QStringLiteral("/info.ini"), QSettings::IniFormat);
    info.setValue(QStringLiteral("config/url"), m_server.url(QStringLiteral("/Update.json")));
    info.sync();
    // The server listens for the whole test case, so the previous test's routes and recorded
    // requests are dropped here.
    m_server.clearRoutes();
    m_server.clearRequests();
    UpdateBoxSeam::reset();
    // Collecting mode records every box the window raises, so takeShown can return it.
    UpdateBoxSeam::setCollecting(true);
    m_boxes.clear();
}

void TestUpdateWindow::cleanup()
{
    UpdateBoxSeam::reset();
    // An empty folder clears the global setting, so it no longer refers to this test's temporary
    // folder.
    Updater::setProgramFolder(QString());
}

void TestUpdateWindow::startTexts()
{
    // A stalled manifest keeps the window in its connecting state, so the first texts are still on
    // screen when read.
    m_server.setRoute(QStringLiteral("/Update.json"), "{}", 200, LoopbackHttpServer::Fault::Stall);
    MainWindow window;
    QCOMPARE(window.windowTitle(), QStringLiteral("更新助手"));
    QCOMPARE(text(window, "label_6"), QStringLiteral("正在获取文件信息"));
    QCOMPARE(text(window, "label_5"), QStringLiteral("正在连接服务器..."));
    QCOMPARE(text(window, "label_2"), QStringLiteral("更新过程中请暂时不要使用Corvane软件并保持网络畅通"));
    // While connecting, the speed label is hidden and the gauge animates.
    QVERIFY(window.findChild<QLabel*>(QStringLiteral("labelSpeed"))->isHidden());
    QVERIFY(window.findChild<Updater::DWaterProgress*>()->isAnimating());
    QCOMPARE(window.size(), QSize(554, 640));
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(window.property("CanMove").toBool());
    // The run log is created under log/ in the program folder and is named after the application's
    // display name.
    QVERIFY(QFile::exists(folder() + QStringLiteral("/log/") + QGuiApplication::applicationDisplayName() +
                          QStringLiteral(".log")));
}

// Each row names a server setup, the one box text expected, and whether the program must have been
// launched afterwards.
void TestUpdateWindow::outcome_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("started");
    QTest::newRow("nothing to update") << "same"
                                       << "已是最新版本，没有可更新文件" << false;
    QTest::newRow("all replaced") << "new"
                                  << "更新完成，程序即将重新启动" << true;
    QTest::newRow("a file failed") << "bad"
                                   << "更新完成，但部份文件更新失败，请稍候再次更新！" << true;
    QTest::newRow("manifest not fetched") << "none"
                                          << "通信发生错误" << false;
    QTest::newRow("manifest refused") << "hostile"
                                      << "更新文件清单不安全或无效，已拒绝更新" << false;
}

void TestUpdateWindow::outcome()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QFETCH(bool, started);
    standIn();
    writeFile(folder() + QStringLiteral("/a.txt"), "a");
    const QString root = m_server.url(QStringLiteral("/files"));
    // same serves a hash that matches the local a.txt. new and bad announce the hash of new.
    // hostile lists the path without its leading slash. none sets no manifest route, so the fetch
    // fails.
    if (kind == QLatin1String("same"))
        m_server.setRoute(QStringLiteral("/Update.json"), manifestJson(root, {entryJson("/a.txt", "a")}));
    else if (kind == QLatin1String("new") || kind == QLatin1String("bad"))
        m_server.setRoute(QStringLiteral("/Update.json"), manifestJson(root, {entryJson("/a.txt", "new")}));
    else if (kind == QLatin1String("hostile"))
        m_server.setRoute(QStringLiteral("/Update.json"), manifestJson(root, {entryJson("a.txt", "new")}));
    // For bad, the served bytes differ from the announced hash, so the downloaded file fails
    // verification.
    m_server.setRoute(QStringLiteral("/files/a.txt"), kind == QLatin1String("bad") ? "broken" : "new");

    MainWindow window;
    window.show();
    // The outcome box appears only once the worker has ended, hence the long timeout.
    QTRY_VERIFY_WITH_TIMEOUT(collectBoxes() > 0, 15000);
    QCOMPARE(shownTexts(m_boxes), QStringList(QStringLiteral("提示|") + message));
    QVERIFY(!window.isUpdating());
    // Launching is asynchronous, so the marker is polled for. The bad row still launches even
    // though one file failed.
    if (started)
        QTRY_VERIFY(QFile::exists(folder() + QStringLiteral("/started")));
    else
        QVERIFY(!QFile::exists(folder() + QStringLiteral("/started")));
    if (kind == QLatin1String("same"))
        QCOMPARE(window.findChild<Updater::DWaterProgress*>()->value(), 100);
    if (kind == QLatin1String("bad")) {
        QCOMPARE(text(window, "label_5"), QStringLiteral("1个文件更新失败"));
        // The file that failed keeps its old contents.
        QCOMPARE(readFile(folder() + QStringLiteral("/a.txt")), QByteArray("a"));
    }
    if (kind == QLatin1String("new"))
        QCOMPARE(readFile(folder() + QStringLiteral("/a.txt")), QByteArray("new"));
}

void TestUpdateWindow::downloadPhaseTexts()
{
    const QString root = m_server.url(QStringLiteral("/files"));
    const QByteArray body(4096, 'q');
    m_server.setRoute(QStringLiteral("/Update.json"), manifestJson(root, {entryJson("/slow", body)}));
    m_server.setRoute(QStringLiteral("/files/slow"), body, 200, LoopbackHttpServer::Fault::Stall);
    Updater::WorkThread::setTransferLimits({5, 1, 60});
    MainWindow window;
    window.show();
    // The speed label appears once the download phase begins.
    QTRY_VERIFY(!window.findChild<QLabel*>(QStringLiteral("labelSpeed"))->isHidden());
    QCOMPARE(text(window, "label_6"), QStringLiteral("正在更新"));
    // The 4096-byte total is shown as 4 KB, beside the bytes received so far.
    QTRY_COMPARE(text(window, "label_5"), QStringLiteral("正在更新: 16 Bytes / 4 KB"));
    QTRY_COMPARE_WITH_TIMEOUT(text(window, "labelSpeed"), QStringLiteral("16 Bytes /秒"), 3000);
    // The file stalls, so the update is still running when the test ends.
    QVERIFY(window.isUpdating());
    // The limits are set through a static call, so they are reset here to keep them out of later
    // tests.
    Updater::WorkThread::setTransferLimits({});
}

void TestUpdateWindow::byteProgressStopsAtFull()
{
    m_server.setRoute(QStringLiteral("/Update.json"), "{}", 200, LoopbackHttpServer::Fault::Stall);
    MainWindow window;
    auto* gauge = window.findChild<Updater::DWaterProgress*>();
    // With no total yet set by SetNeedDownSize, received bytes move neither the gauge from 0 nor
    // the connecting text.
    window.OnRecvNotice(100);
    QCOMPARE(text(window, "label_5"), QStringLiteral("正在连接服务器..."));
    QCOMPARE(gauge->value(), 0);
    window.SetNeedDownSize(200);
    // Received bytes add up against the announced total: 100 of 200 gives 50.
    window.OnRecvNotice(100);
    QCOMPARE(gauge->value(), 50);
    // More bytes than the manifest announced.
    window.OnRecvNotice(200);
    // 100 + 200 = 300 of 200 is capped at 100, while the label still reports the true 300 bytes.
    QCOMPARE(gauge->value(), 100);
    QCOMPARE(text(window, "label_5"), QStringLiteral("正在更新: 300 Bytes / 200 Bytes"));
}

void TestUpdateWindow::closeAsksDuringUpdate()
{
    standIn();
    const QString root = m_server.url(QStringLiteral("/files"));
    writeFile(folder() + QStringLiteral("/slow"), "old");
    m_server.setRoute(QStringLiteral("/Update.json"), manifestJson(root, {entryJson("/slow", "new")}));
    m_server.setRoute(QStringLiteral("/files/slow"), "new", 200, LoopbackHttpServer::Fault::Stall);
    Updater::WorkThread::setTransferLimits({5, 1, 60});
    MainWindow window;
    window.show();
    // The stalled file keeps the worker in its update phase while the close is tried.
    QTRY_VERIFY(window.isUpdating());

    // With No as the answer, close is refused, the window stays and the update goes on, after
    // exactly one question box.
    UpdateBoxSeam::setNextAnswer(QMessageBox::No);
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    QVERIFY(window.isUpdating());
    QCOMPARE(shownTexts(UpdateBoxSeam::takeShown()), QStringList(QStringLiteral("提示|正在更新中,是否终止并退出?")));

    // The spy exists before the accepted close, so the end signal sent while closing is counted.
    QSignalSpy ended(window.workThread(), &Updater::WorkThread::DownloadComplete);
    UpdateBoxSeam::setNextAnswer(QMessageBox::Yes);
    QVERIFY(window.close());
    QCOMPARE(UpdateBoxSeam::takeShown().size(), 1);
    // The stalled transfer ends now instead of running on.
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 5000);
    // The end of the update reaches a window that was closed: it shows no outcome and starts nothing.
    QCoreApplication::sendPostedEvents(&window, QEvent::MetaCall);
    QCoreApplication::processEvents();
    QVERIFY(UpdateBoxSeam::takeShown().isEmpty());
    QVERIFY(!QFile::exists(folder() + QStringLiteral("/started")));
    // The aborted file keeps its old contents and leaves no .~tmp file behind.
    QCOMPARE(readFile(folder() + QStringLiteral("/slow")), QByteArray("old"));
    QVERIFY(!QFile::exists(folder() + QStringLiteral("/slow.~tmp")));
    Updater::WorkThread::setTransferLimits({});
}

void TestUpdateWindow::closeWithoutQuestionWhileConnecting()
{
    m_server.setRoute(QStringLiteral("/Update.json"), "{}", 200, LoopbackHttpServer::Fault::Stall);
    Updater::WorkThread::setTransferLimits({5, 1, 60});
    // The clock starts just before the window is destroyed, so the limit covers teardown while the
    // manifest request still stalls.
    QElapsedTimer clock;
    {
        MainWindow window;
        window.show();
        // Waiting for the manifest request makes sure the window is connecting rather than
        // updating when it is closed.
        QTRY_VERIFY(m_server.requests().contains(QStringLiteral("/Update.json")));
        QVERIFY(window.close());
        // Outside the update phase, closing asks no question.
        QVERIFY(UpdateBoxSeam::takeShown().isEmpty());
        clock.start();
    }
    QVERIFY2(clock.elapsed() < 5000, "the window waited for the stalled manifest");
    Updater::WorkThread::setTransferLimits({});
}

void TestUpdateWindow::secondUpdaterIsTurnedAway()
{
    // Holding the lock file for this folder makes the window act as a second instance. tryLock(0)
    // takes the lock without waiting.
    QLockFile other(Updater::lockFileName(folder()));
    QVERIFY(other.tryLock(0));
    MainWindow window;
    QTRY_VERIFY(collectBoxes() > 0);
    QCOMPARE(shownTexts(m_boxes), QStringList(QStringLiteral("提示|更新助手已在运行")));
    // A window that is turned away creates no worker and sends no request.
    QVERIFY(window.workThread() == nullptr);
    QVERIFY(m_server.requests().isEmpty());
}

QTEST_MAIN(TestUpdateWindow)
#include "tst_updatewindow.moc"
