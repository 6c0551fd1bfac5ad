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

class TestSimToolProgram : public QObject
{
    Q_OBJECT

private slots:
    void installLeavesAnEqualDump();
    void badFaultSpecIsRejected();
};

void TestSimToolProgram::installLeavesAnEqualDump()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QProcess tool;
    tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tool.start(QStringLiteral(CORVANE_SIMTOOL_PROGRAM),
               {QStringLiteral("--dump-dir"), folder.path(), QStringLiteral("--version-text"), QStringLiteral("V2.10"),
                QStringLiteral("--encrypted")});
    QVERIFY(tool.waitForStarted(5000));
    // Stopped by a signal, so that it removes its link also when a check fails.
    auto stop = qScopeGuard([&] {
        tool.terminate();
        tool.waitForFinished(5000);
    });
    QVERIFY(tool.waitForReadyRead(5000));
    const QByteArray line = tool.readLine().trimmed();
    QVERIFY2(line.startsWith("PORT /"), line.constData());
    qputenv(toolPortVariable(), line.mid(5));

    QByteArray image(3 * 2048 + 5, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = static_cast<char>(i % 253);
    image.replace(image.size() - 16, 4, "V3.4");
    {
        Pellix device;
        QCOMPARE(device.ReadVersion(), 210);
        QVERIFY(device.QueryEncrypted());
        QSignalSpy progress(&device, &Pellix::Progress);
        device.BurnApp(0x80000000u, image);
        QCOMPARE(progress.count(), 4);
        const QList<InstalledSoftware> list = device.ReadSoftwareList(false);
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.at(0).name, QStringLiteral("manager.aut"));
        QCOMPARE(list.at(0).version, QStringLiteral("V3.4"));
    }

    stop.dismiss();
    tool.terminate();
    QVERIFY(tool.waitForFinished(5000));
    QCOMPARE(tool.exitCode(), 0);
    QFile dump(QDir(folder.path()).filePath(QStringLiteral("flash-80000000.bin")));
    QVERIFY(dump.open(QIODevice::ReadOnly));
    QCOMPARE(dump.readAll(), image);
    QFile software(QDir(folder.path()).filePath(QStringLiteral("software.txt")));
    QVERIFY(software.open(QIODevice::ReadOnly));
    QVERIFY(software.readAll().startsWith("ID1-NULL|ID2-V3.4|"));
}

void TestSimToolProgram::badFaultSpecIsRejected()
{
    QProcess tool;
    tool.start(QStringLiteral(CORVANE_SIMTOOL_PROGRAM), {QStringLiteral("--fault"), QStringLiteral("melt:block=2")});
    QVERIFY(tool.waitForFinished(5000));
    QCOMPARE(tool.exitCode(), 2);
    QVERIFY(tool.readAllStandardError().contains("unknown fault kind"));
}

QTEST_GUILESS_MAIN(TestSimToolProgram)
#include "TestSimToolProgram.moc"
