// corvane-firmware as a process: it chooses the server, asks for the firmware list, writes no settings and
// ends on SIGTERM.

#include "FakeMaker.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

class TestFirmwareProgram : public QObject
{
    Q_OBJECT

private slots:
    void listAfterTheProbe();
};

// The binary is copied into a temporary folder so a config.ini written beside it would show there,
// and the environment routes every HTTP request through the fake and keeps config, temp and
// runtime files inside that folder.
void TestFirmwareProgram::listAfterTheProbe()
{
    FakeMaker fake;
    QString error;
    QVERIFY2(fake.start(&error), qPrintable(error));
    // A folder of its own without config.ini: the program reads its settings and must not write them.
    QTemporaryDir folder;
    const QString program = folder.filePath("corvane-firmware");
    QVERIFY(QFile::copy(QStringLiteral(CORVANE_FIRMWARE_PROGRAM), program));
    QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);

    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("http_proxy", fake.baseUrl());
    // An empty no_proxy leaves no host exempt from the proxy.
    env.insert("no_proxy", "");
    env.insert("XDG_CONFIG_HOME", folder.filePath("xdg"));
    env.insert("TMPDIR", folder.path());
    env.insert("XDG_RUNTIME_DIR", folder.path());
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, QStringList());
    QVERIFY(process.waitForStarted(10000));

    int probe = -1;
    int list = -1;
    QElapsedTimer clock;
    clock.start();
    // Polls every 100 ms for up to 30 s while the process runs, rescanning the whole log each
    // time; only requests to port 19320 count.
    while (list < 0 && clock.elapsed() < 30000 && process.state() == QProcess::Running) {
        QTest::qWait(100);
        const QList<FakeRequest> requests = fake.requests();
        for (int i = 0; i < requests.size(); ++i) {
            const QUrl url(requests.at(i).url);
            if (url.port() != 19320)
                continue;
            // The first HEAD is the probe and the first POST to /universalex.kva is the list,
            // whose decompressed body must begin as command 99.
            if (requests.at(i).method == "HEAD" && probe < 0)
                probe = i;
            if (requests.at(i).method == "POST" && url.path() == "/universalex.kva" && list < 0) {
                list = i;
                QVERIFY(qUncompress(requests.at(i).body).startsWith("{\"command\":99,"));
            }
        }
    }
    QVERIFY2(probe >= 0, "no probe");
    QVERIFY2(list > probe, "no list request after the probe");
    QVERIFY(!QFile::exists(folder.filePath("config.ini")));

    // terminate sends SIGTERM; the settings file must still be absent after the process ends.
    process.terminate();
    QVERIFY(process.waitForFinished(10000));
    QVERIFY(!QFile::exists(folder.filePath("config.ini")));
}

QTEST_GUILESS_MAIN(TestFirmwareProgram)
#include "tst_firmwareprogram.moc"
