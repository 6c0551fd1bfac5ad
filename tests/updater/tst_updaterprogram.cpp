#include "LoopbackHttpServer.h"
#include "UpdaterTestFolder.h"

#include <QDir>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

using namespace UpdaterTestFolder;

// The updater as a real process in a program folder of its own, against a loopback HTTP server of this test.
class TestUpdaterProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void updatesChangedAndNewFiles();
    void nothingToUpdate();
    void hostileManifest_data();
    void hostileManifest();
    void secondUpdaterIsTurnedAway();
    void killedAtRandomMoments();
    void diskFull();

private:
    // The program folder is a subfolder of the temporary directory. That directory, which holds
    // boxes.txt and the traversal target outside.dat, is therefore outside the program folder.
    QString folder() const { return m_dir->path() + QStringLiteral("/Program"); }
    // The updater runs from a copy inside the same folder it updates.
    QString installed() const { return folder() + QStringLiteral("/corvane-update"); }
    // The root address used by the manifests. The file routes are set under /files to match it.
    QString root() const { return m_server.url(QStringLiteral("/files")); }
    void prepareFolder();
    void setManifest(const QByteArray& body) { m_server.setRoute(QStringLiteral("/Update.json"), body); }
    // Runs the updater to its end; returns the exit code (-1 when it crashed).
    int runUpdater(const QString& wrapper = QString());
    QStringList boxes() const;
    QStringList logTexts() const;
    // The "started" file is written by the Corvane shell script that prepareFolder creates.
    bool corvaneStarted() { return QFile::exists(folder() + QStringLiteral("/started")); }

    LoopbackHttpServer m_server;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_program;
};

void TestUpdaterProgram::initTestCase()
{
    m_program = QStringLiteral(CORVANE_DIST_DIR "/corvane-update");
    QVERIFY2(QFileInfo(m_program).isExecutable(), qPrintable(m_program));
    QVERIFY(m_server.listen());
    // The registration lets QSignalSpy record the ExitStatus argument of QProcess::finished.
    qRegisterMetaType<QProcess::ExitStatus>();
}

void TestUpdaterProgram::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The server lives across tests, so its routes and request log are cleared before each one.
    m_server.clearRoutes();
    m_server.clearRequests();
    prepareFolder();
}

void TestUpdaterProgram::prepareFolder()
{
    QDir().mkpath(folder() + QStringLiteral("/lang"));
    // The local application sources live beside the updater, as in a real program folder.
    QDir().mkpath(folder() + QStringLiteral("/update/enc"));
    QVERIFY(QFile::copy(m_program, installed()));
    QVERIFY(QFile::copy(QStringLiteral(CORVANE_DIST_DIR "/lang/en.qm"), folder() + QStringLiteral("/lang/en.qm")));
    // language=2 selects English. The copied en.qm supplies the English texts that the box checks
    // compare against.
    writeFile(folder() + QStringLiteral("/config.ini"), "[config]\nlanguage=2\n");
    // config/url points the updater at this server's manifest.
    writeFile(folder() + QStringLiteral("/info.ini"),
              "[config]\nurl=" + m_server.url(QStringLiteral("/Update.json")).toUtf8() + "\n");
    // Stands in for the main program: records that the updater started it.
    writeFile(folder() + QStringLiteral("/Corvane"), "#!/bin/sh\necho started > \"$(dirname \"$0\")/started\"\n");
    // Owner execute permission lets the updater launch the script.
    QFile::setPermissions(folder() + QStringLiteral("/Corvane"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

int TestUpdaterProgram::runUpdater(const QString& wrapper)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CORVANE_UPDATE_BOX_LOG"), m_dir->path() + QStringLiteral("/boxes.txt"));
    env.insert(QStringLiteral("TMPDIR"), m_dir->path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir->path());
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setWorkingDirectory(m_dir->path());
    // Without a wrapper the updater starts directly. With one, sh -c runs the wrapper script with
    // the updater's path as $0, so the script can set limits and then exec it.
    if (wrapper.isEmpty())
        process.start(installed(), QStringList());
    else
        process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), wrapper, installed()});
    QSignalSpy finished(&process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished));
    // If the process fails to start or does not finish within 60 s, it is killed and -2 is
    // returned, which differs from the -1 for a crash.
    if (!process.waitForStarted() || !finished.wait(60000)) {
        process.kill();
        process.waitForFinished();
        return -2;
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QStringList TestUpdaterProgram::boxes() const
{
    // Each line holds one box, as a title and its text separated by a tab, for example
    // "Prompt\t…".
    return QString::fromUtf8(readFile(m_dir->path() + QStringLiteral("/boxes.txt")))
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList TestUpdaterProgram::logTexts() const
{
    QStringList texts;
    const QStringList lines = QString::fromUtf8(readFile(folder() + QStringLiteral("/log/update.log")))
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines)
        texts << line.mid(line.indexOf(QLatin1String("] ")) + 2);
    return texts;
}

void TestUpdaterProgram::updatesChangedAndNewFiles()
{
    writeFile(folder() + QStringLiteral("/same.dat"), "same");
    writeFile(folder() + QStringLiteral("/lib.so"), "old library");
    // An old log of 10 MiB is started afresh.
    QDir().mkpath(folder() + QStringLiteral("/log"));
    {
        QFile log(folder() + QStringLiteral("/log/update.log"));
        QVERIFY(log.open(QIODevice::WriteOnly));
        // A 10 MiB log meets the truncation size, so afterwards it holds only this run's three
        // lines.
        QVERIFY(log.resize(10 * 1024 * 1024));
    }
    const QByteArray library = QByteArray(200000, 'L');
    // same.dat already matches its entry and is not downloaded. lib.so differs and
    // plugins/extra.so is new, so there are two downloads, in manifest order.
    setManifest(manifestJson(root(), {entryJson("/same.dat", "same"), entryJson("/lib.so", library),
                                      entryJson("/plugins/extra.so", "extra")}));
    m_server.setRoute(QStringLiteral("/files/lib.so"), library);
    m_server.setRoute(QStringLiteral("/files/plugins/extra.so"), "extra");

    QCOMPARE(runUpdater(), 0);
    QCOMPARE(boxes(), QStringList(QStringLiteral("Prompt\tThe update is complete and the program will restart soon")));
    QCOMPARE(m_server.requests(), QStringList({QStringLiteral("/Update.json"), QStringLiteral("/files/lib.so"),
                                               QStringLiteral("/files/plugins/extra.so")}));
    QCOMPARE(readFile(folder() + QStringLiteral("/lib.so")), library);
    QCOMPARE(readFile(folder() + QStringLiteral("/plugins/extra.so")), QByteArray("extra"));
    QTRY_VERIFY(corvaneStarted());
    QCOMPARE(logTexts(),
             QStringList({QStringLiteral("-----Start processing-----"), QStringLiteral("Number of files to update: 2"),
                          QStringLiteral("-----End processing-----")}));
    // A normal run leaves no update.lock behind.
    QVERIFY(!QFile::exists(folder() + QStringLiteral("/update.lock")));
}

void TestUpdaterProgram::nothingToUpdate()
{
    writeFile(folder() + QStringLiteral("/same.dat"), "same");
    setManifest(manifestJson(root(), {entryJson("/same.dat", "same", true)}));
    QCOMPARE(runUpdater(), 0);
    QCOMPARE(boxes(), QStringList(QStringLiteral("Prompt\tIt is the latest version and there are no files to update")));
    // With nothing to update, the main program is not started.
    QVERIFY(!corvaneStarted());
}

void TestUpdaterProgram::hostileManifest_data()
{
    QTest::addColumn<QByteArray>("manifest");
    QTest::addColumn<QString>("message");
    const QString refused = QStringLiteral("The update file list is unsafe or invalid, so the update was refused");
    const QByteArray good = entryJson("/good.dat", "good");
    const QString r = m_server.url(QStringLiteral("/files"));
    // Each hostile manifest pairs a good entry with a bad one. The whole list must be refused
    // before any file is requested.
    QTest::newRow("traversal") << manifestJson(r, {good, entryJson("/../outside.dat", "x")}) << refused;
    QTest::newRow("backslash") << manifestJson(r, {good, entryJson("/..\\\\outside.dat", "x")}) << refused;
    QTest::newRow("no leading slash") << manifestJson(r, {good, entryJson("good2.dat", "x")}) << refused;
    QTest::newRow("host change") << manifestJson(QStringLiteral("http:/"), {entryJson("/127.0.0.1/x", "x")}) << refused;
    QTest::newRow("duplicate") << manifestJson(r, {good, good}) << refused;
    QTest::newRow("missing field") << manifestJson(r, {good, "{\"Path\":\"/x\",\"Size\":1}"}) << refused;
    // A body that is not JSON is reported as a communication error, not as a refused list.
    QTest::newRow("not JSON") << QByteArray("<html>maintenance</html>") << QStringLiteral("Communication error");
}

void TestUpdaterProgram::hostileManifest()
{
    QFETCH(QByteArray, manifest);
    QFETCH(QString, message);
    setManifest(manifest);
    m_server.setRoute(QStringLiteral("/files/good.dat"), "good");
    // A snapshot of the folder. After the run, only a new log folder may have been added.
    const QStringList before = QDir(folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QCOMPARE(runUpdater(), 0);
    QCOMPARE(boxes(), QStringList(QStringLiteral("Prompt\t") + message));
    // Only the manifest was requested; good.dat was never fetched.
    QCOMPARE(m_server.requests(), QStringList(QStringLiteral("/Update.json")));
    QStringList after = QDir(folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    after.removeAll(QStringLiteral("log"));
    QCOMPARE(after, before);
    // The traversal target next to the program folder was never created.
    QVERIFY(!QFile::exists(m_dir->path() + QStringLiteral("/outside.dat")));
    QVERIFY(!corvaneStarted());
}

void TestUpdaterProgram::secondUpdaterIsTurnedAway()
{
    setManifest(manifestJson(root(), {entryJson("/new.dat", "new")}));
    // The test holds update.lock itself, as a running updater would.
    QLockFile running(folder() + QStringLiteral("/update.lock"));
    QVERIFY(running.tryLock(0));
    QCOMPARE(runUpdater(), 0);
    QCOMPARE(boxes(), QStringList(QStringLiteral("Prompt\tThe update assistant is already running")));
    // The second updater gives up before it sends any request.
    QVERIFY(m_server.requests().isEmpty());
    QVERIFY(!QFile::exists(folder() + QStringLiteral("/new.dat")));
}

void TestUpdaterProgram::killedAtRandomMoments()
{
    // Several files of some size, so that a kill lands inside transfers, verifications and replacements alike.
    const int fileCount = 6;
    QList<QByteArray> oldVersions, newVersions, entries;
    for (int i = 0; i < fileCount; ++i) {
        // Old and new versions differ in both size and byte, so each file can be told apart as
        // wholly old, wholly new, or neither.
        oldVersions << QByteArray(300000 + i, char('a' + i));
        newVersions << QByteArray(1500000 + i, char('A' + i));
        const QString path = QStringLiteral("/part%1.bin").arg(i);
        entries << entryJson(path, newVersions.last());
        m_server.setRoute(QStringLiteral("/files") + path, newVersions.last());
    }
    setManifest(manifestJson(root(), entries));

    // A fixed seed makes the kill delays the same on every run.
    QRandomGenerator random(20261216);
    for (int trial = 0; trial < fileCount; ++trial) {
        // Each trial starts in a new temporary folder that holds all the old versions.
        m_dir = std::make_unique<QTemporaryDir>();
        prepareFolder();
        for (int i = 0; i < fileCount; ++i)
            writeFile(folder() + QStringLiteral("/part%1.bin").arg(i), oldVersions.at(i));
        m_server.clearRequests();

        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CORVANE_UPDATE_BOX_LOG"), m_dir->path() + QStringLiteral("/boxes.txt"));
        env.insert(QStringLiteral("TMPDIR"), m_dir->path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir->path());
        process.setProcessEnvironment(env);
        process.start(installed(), QStringList());
        QVERIFY(process.waitForStarted());
        // Kill once the k-th file has been asked for, a random moment later.
        const int k = trial;
        // Waits for more than k requests (the manifest plus k files) or for the process to end.
        // Trial 0 can kill right after the manifest request; trial 5 can kill after five file
        // requests.
        QTRY_VERIFY_WITH_TIMEOUT(m_server.requests().size() > k || process.state() == QProcess::NotRunning, 30000);
        // An extra delay of 0 to 19 ms moves the kill point within a transfer or a replacement.
        QTest::qWait(random.bounded(20));
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            QVERIFY(process.waitForFinished());
        }

        int replaced = 0;
        for (int i = 0; i < fileCount; ++i) {
            const QByteArray now = readFile(folder() + QStringLiteral("/part%1.bin").arg(i));
            // Every file must be either its old or its new version in full, never a partly written
            // one.
            QVERIFY2(now == oldVersions.at(i) || now == newVersions.at(i),
                     qPrintable(QStringLiteral("trial %1: part%2.bin is %3 bytes").arg(trial).arg(i).arg(now.size())));
            replaced += now == newVersions.at(i) ? 1 : 0;
        }

        qInfo("trial %d: %d of %d files replaced before the kill", trial, replaced, fileCount);
        // The killed updater's lock does not block the next run, which completes the update.
        QFile::remove(m_dir->path() + QStringLiteral("/boxes.txt"));
        QCOMPARE(runUpdater(), 0);
        for (int i = 0; i < fileCount; ++i)
            QCOMPARE(readFile(folder() + QStringLiteral("/part%1.bin").arg(i)), newVersions.at(i));
        // If all six files were replaced before the kill, the second run finds nothing to update;
        // otherwise it finishes the rest.
        QCOMPARE(boxes(), QStringList(replaced == fileCount
                                          ? QStringLiteral("Prompt\tIt is the latest version and there are no files "
                                                           "to update")
                                          : QStringLiteral("Prompt\tThe update is complete and the program will "
                                                           "restart soon")));
    }
}

void TestUpdaterProgram::diskFull()
{
    // The file size limit stands for a full disk: writes beyond it fail (the signal it raises is ignored).
    const QByteArray big(400000, 'B');
    writeFile(folder() + QStringLiteral("/big.bin"), "old big");
    setManifest(manifestJson(root(), {entryJson("/big.bin", big), entryJson("/small.bin", "small")}));
    m_server.setRoute(QStringLiteral("/files/big.bin"), big);
    m_server.setRoute(QStringLiteral("/files/small.bin"), "small");

    // trap '' XFSZ ignores the file-size signal, and the ignored state carries over through exec,
    // so writes past the limit fail with an error instead of ending the process. The limit is
    // below 400000 bytes but above the size of small.bin.
    QCOMPARE(runUpdater(QStringLiteral("trap '' XFSZ; ulimit -f 256; exec \"$0\"")), 0);
    // The failed download leaves the old content in place.
    QCOMPARE(readFile(folder() + QStringLiteral("/big.bin")), QByteArray("old big"));
    QCOMPARE(readFile(folder() + QStringLiteral("/small.bin")), QByteArray("small"));
    // The partial temporary file of the failed download has been removed.
    QVERIFY(!QFile::exists(folder() + QStringLiteral("/big.bin.~tmp")));
    QCOMPARE(boxes(), QStringList(QStringLiteral("Prompt\tThe update is complete, but some files failed to update, "
                                                 "please update again later!")));
    const QStringList log = logTexts();
    // The log records the number of failed files and a line that begins with the failing path.
    QVERIFY2(log.contains(QStringLiteral("1 file update failed")), qPrintable(log.join(QLatin1Char('\n'))));
    QVERIFY(std::any_of(log.begin(), log.end(), [](const QString& t) { return t.startsWith("/big.bin file"); }));
}

QTEST_GUILESS_MAIN(TestUpdaterProgram)
#include "tst_updaterprogram.moc"
