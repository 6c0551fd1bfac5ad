// The simulated tool as a program of its own, as the demo and the benchmark run it: paced at 115200 baud, an
// install through the device object leaves a flash dump equal to the image.

#include "Pellix.h"
#include "ToolPortSeam.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The program's environment: a temporary folder of its own, which lives as long as the suite.
QProcessEnvironment ownEnvironment()
{
    // Being static, the folder is made on the first call and removed only when the test program
    // exits, so every tool this suite starts shares it. Pointing TMPDIR and XDG_RUNTIME_DIR at it
    // keeps whatever the tool writes to temporary or runtime folders apart from the machine's own.
    static QTemporaryDir temporary;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), temporary.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), temporary.path());
    return env;
}

// Starts the simulated tool program and points the device object at its port; false when it does not start.
bool startTool(QProcess& tool, const QStringList& arguments)
{
    // Forwarding the error channel puts the tool's messages in the test log while standard output
    // stays free for the port line read below.
    tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tool.setProcessEnvironment(ownEnvironment());
    tool.start(QStringLiteral(CORVANE_SIMTOOL_PROGRAM), arguments);
    // Each wait gives up after 5 s; waitForReadyRead also needs the tool to have written something
    // to standard output.
    if (!tool.waitForStarted(5000) || !tool.waitForReadyRead(5000))
        return false;
    // Only the first line is read; trimming drops its line ending, so for "PORT /x" the check
    // passes and mid(5) leaves "/x", the path itself.
    const QByteArray line = tool.readLine().trimmed();
    if (!line.startsWith("PORT /"))
        return false;
    // The variable is set in this test process's own environment, which is why each test starts
    // the tool before it creates its Pellix object.
    qputenv(toolPortVariable(), line.mid(5));
    return true;
}

} // namespace

class TestSimToolProgram : public QObject
{
    Q_OBJECT

private slots:
    void installLeavesAnEqualDump();
    void modelTextAndInstalledApplications();
    void badOptionsAreRejected_data();
    void badOptionsAreRejected();
};

void TestSimToolProgram::installLeavesAnEqualDump()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QProcess tool;
    // Stopped by a signal, so that it removes its link also when a check fails.
    auto stop = qScopeGuard([&] {
        tool.terminate();
        tool.waitForFinished(5000);
    });
    // The tool reports "V2.10", which ReadVersion must give back as 210, and says it is encrypted;
    // its dumps go to the test's own folder.
    QVERIFY(startTool(tool, {QStringLiteral("--dump-dir"), folder.path(), QStringLiteral("--version-text"),
                             QStringLiteral("V2.10"), QStringLiteral("--encrypted")}));

    // 6149 bytes: three full 2048-byte blocks and 5 more. The pattern repeats every 253 bytes, and
    // since 2048 = 8 * 253 + 24, each block starts at a different point of it, so a block written
    // in the wrong place would change the dump.
    QByteArray image(3 * 2048 + 5, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = static_cast<char>(i % 253);
    // The four version bytes sit 16 bytes before the end, at offsets 6133 to 6136, the place whose
    // text ReadSoftwareList reports below.
    image.replace(image.size() - 16, 4, "V3.4");
    {
        // The device object lives in its own block so that it is gone before the tool is stopped
        // and its dump is read.
        Pellix device;
        QCOMPARE(device.ReadVersion(), 210);
        QVERIFY(device.QueryEncrypted());
        QSignalSpy progress(&device, &Pellix::Progress);
        device.BurnApp(0x80000000u, image);
        // Four progress signals for 6149 bytes, the same count as ceil(6149 / 2048): three full
        // blocks and a last one of 5 bytes.
        QCOMPARE(progress.count(), 4);
        const QList<InstalledSoftware> list = device.ReadSoftwareList(false);
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.at(0).name, QStringLiteral("manager.aut"));
        QCOMPARE(list.at(0).version, QStringLiteral("V3.4"));
    }

    // Dismissing the guard lets this path stop the tool itself and check how it ended, which the
    // guard's lambda does not do.
    stop.dismiss();
    tool.terminate();
    QVERIFY(tool.waitForFinished(5000));
    // Exit code 0 after terminate() shows the tool caught the signal and ended normally instead of
    // being killed by it.
    QCOMPARE(tool.exitCode(), 0);
    // The dump's name carries the address given to BurnApp, 0x80000000, in hex.
    QFile dump(QDir(folder.path()).filePath(QStringLiteral("flash-80000000.bin")));
    QVERIFY(dump.open(QIODevice::ReadOnly));
    QCOMPARE(dump.readAll(), image);
    QFile software(QDir(folder.path()).filePath(QStringLiteral("software.txt")));
    QVERIFY(software.open(QIODevice::ReadOnly));
    // Only the start of the record is checked: NULL for ID1 and the image's V3.4 for ID2.
    QVERIFY(software.readAll().startsWith("ID1-NULL|ID2-V3.4|"));
}

void TestSimToolProgram::modelTextAndInstalledApplications()
{
    QProcess tool;
    auto stop = qScopeGuard([&] {
        tool.terminate();
        tool.waitForFinished(5000);
    });
    // Ids 3 and 5 come back below as sensor.app and Diag.app, in the order given; the space after
    // the comma is accepted.
    QVERIFY(startTool(tool, {QStringLiteral("--baud"), QStringLiteral("0"), QStringLiteral("--model-text"),
                             QStringLiteral("Ravenor PX-300"), QStringLiteral("--installed"),
                             QStringLiteral("3=V1.2, 5=V1.0")}));

    Pellix device;
    QCOMPARE(device.ReadModel(), QStringLiteral("Ravenor PX-300"));
    const QList<InstalledSoftware> list = device.ReadSoftwareList(true);
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(0).name, QStringLiteral("sensor.app"));
    QCOMPARE(list.at(0).version, QStringLiteral("V1.2"));
    QCOMPARE(list.at(1).name, QStringLiteral("Diag.app"));
    QCOMPARE(list.at(1).version, QStringLiteral("V1.0"));
}

void TestSimToolProgram::badOptionsAreRejected_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("fault kind") << QStringList{"--fault", "melt:block=2"} << QByteArray("unknown fault kind");
    // Id 9 is refused where 3 and 5 are accepted above, and a pair without "=version" is refused
    // too; both messages name the option.
    QTest::newRow("installed id") << QStringList{"--installed", "9=V1.0"} << QByteArray("--installed");
    QTest::newRow("installed pair") << QStringList{"--installed", "3"} << QByteArray("--installed");
}

void TestSimToolProgram::badOptionsAreRejected()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, message);
    QProcess tool;
    // No startTool here: with bad options the tool is expected to end before it prints a port, so
    // only its exit code and error output are read.
    tool.setProcessEnvironment(ownEnvironment());
    tool.start(QStringLiteral(CORVANE_SIMTOOL_PROGRAM), arguments);
    QVERIFY(tool.waitForFinished(5000));
    // Code 2 marks rejected options; the default separate channels keep the message readable
    // through readAllStandardError.
    QCOMPARE(tool.exitCode(), 2);
    QVERIFY(tool.readAllStandardError().contains(message));
}

QTEST_GUILESS_MAIN(TestSimToolProgram)
#include "TestSimToolProgram.moc"
