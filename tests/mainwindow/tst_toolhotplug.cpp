// The window with the simulated tool as a real program on its development link: stopping it is a removal,
// restarting it an arrival, and a close waits for a flash write to end.
#include "MainWindowProbe.h"
#include "MessageBoxes.h"
#include "Pellix.h"
#include "WindowTestSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

class TestToolHotplug : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void stopAndRestartTheTool();
    void removalEndsAWaitingCommand();
    void closeWaitsForAFlashWrite();

private:
    // Starts the simulated tool on the folder's link and waits until the link is there.
    bool startTool(const QStringList& extra = {});
    void stopTool();

    std::unique_ptr<WindowTestFolder> folder;
    std::unique_ptr<QProcess> tool;
};

void TestToolHotplug::initTestCase()
{
    OwnWarnings::install();
    MessageBoxSeam::setCollecting(true);
}

void TestToolHotplug::init()
{
    folder = std::make_unique<WindowTestFolder>();
}

void TestToolHotplug::cleanup()
{
    stopTool();
    folder.reset();
    MessageBoxSeam::takeShown();
    const QStringList warnings = OwnWarnings::take();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

bool TestToolHotplug::startTool(const QStringList& extra)
{
    tool = std::make_unique<QProcess>();
    tool->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tool->start(QStringLiteral(CORVANE_SIMTOOL_PROGRAM),
                QStringList{QStringLiteral("--link"), folder->toolLink(), QStringLiteral("--baud"), QStringLiteral("0")}
                    << extra);
    if (!tool->waitForReadyRead(10000))
        return false;
    return tool->readLine().startsWith("PORT ") && QFile::exists(folder->toolLink());
}

void TestToolHotplug::stopTool()
{
    if (!tool)
        return;
    // Stopped by a signal, so that the program removes its link as a pulled tool would vanish.
    tool->terminate();
    tool->waitForFinished(10000);
    tool.reset();
}

void TestToolHotplug::stopAndRestartTheTool()
{
    QVERIFY(startTool());
    MainWindow window;
    Ui::MainWindow* ui = MainWindowProbe::form(window);
    Pellix* device = MainWindowProbe::device(window);
    QVERIFY(device->IsOpen());

    QSignalSpy errors(device, &Pellix::Error);
    QSignalSpy connected(device, &Pellix::Connected);
    ui->wgOptions->show();
    ui->statusBar->showMessage(QStringLiteral("connected"));

    stopTool();
    QTRY_VERIFY(!device->IsOpen());
    QTRY_VERIFY(ui->wgOptions->isHidden());
    QCOMPARE(ui->statusBar->currentMessage(), QString());
    // The line's hang-up and the link's removal both end the connection; it ends once.
    QTest::qWait(500);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(connected.count(), 0);

    QVERIFY(startTool());
    QTRY_COMPARE(connected.count(), 1);
    QVERIFY(device->IsOpen());
    QTest::qWait(300);
    QCOMPARE(connected.count(), 1);
    QCOMPARE(errors.count(), 1);
}

void TestToolHotplug::removalEndsAWaitingCommand()
{
    // The version reply comes after 4 s; the command would wait 5 s for it.
    QVERIFY(startTool({QStringLiteral("--fault"), QStringLiteral("late:cmd=0x10:ms=4000")}));
    MainWindow window;
    Pellix* device = MainWindowProbe::device(window);
    QVERIFY(device->IsOpen());
    QTest::qWait(50); // the window takes notifications once it is built

    const QString link = folder->toolLink();
    QTimer::singleShot(200, this, [link] { QFile::remove(link); });
    QElapsedTimer clock;
    clock.start();
    const int version = device->ReadVersion();
    QVERIFY2(clock.elapsed() < 2500, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(version, 1);
    QVERIFY(!device->IsOpen());
}

void TestToolHotplug::closeWaitsForAFlashWrite()
{
    QVERIFY(startTool({QStringLiteral("--block-ms"), QStringLiteral("60")}));
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Pellix* device = MainWindowProbe::device(window);
    QVERIFY(device->IsOpen());

    bool closedWhileWriting = true;
    bool wasWriting = false;
    QTimer::singleShot(200, this, [&] {
        wasWriting = device->IsWriting();
        closedWhileWriting = window.close();
    });
    QByteArray image(8 * 2048, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = static_cast<char>(i * 7);
    device->BurnApp(0x00460000u, image);

    QVERIFY(wasWriting);
    QVERIFY(!closedWhileWriting);
    const QList<MessageBoxSeam::Shown> shown = MessageBoxSeam::takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, QStringLiteral("正在写入设备,请等待写入完成后再关闭."));
    QVERIFY(window.isVisible());
    // The write went on to its end.
    QCOMPARE(device->PackIndex(), 8);

    QVERIFY(!device->IsWriting());
    QVERIFY(window.close());
    QVERIFY(MessageBoxSeam::takeShown().isEmpty());
}

QTEST_MAIN(TestToolHotplug)
#include "tst_toolhotplug.moc"
