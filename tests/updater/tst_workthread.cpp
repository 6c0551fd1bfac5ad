/*
 * Runs the update worker thread by itself, against a loopback HTTP server and a fresh program
 * folder for each test. Each test writes local files, then serves a manifest built by manifestJson
 * along with routes for the files. It then calls run, which wires the worker's ending signals into
 * an Outcome and waits for one of them. Results are judged by the ending signal, failCount, the
 * RecvNotice byte total, the request list, the folder listing before and after, and the run log
 * text. init installs that log as the global Updater::runLog.
 */
#include "LoopbackHttpServer.h"
#include "UpdaterTestFolder.h"

#include "updater/RunLog.h"
#include "updater/UpdaterGlobals.h"
#include "updater/WorkThread.h"

#include <QDir>
#include <QDirIterator>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace UpdaterTestFolder;
using Updater::WorkThread;

class TestWorkThread : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void onlyChangedAndNewFilesAreReplaced();
    void namesAreEncodedInTheAddress();
    void faultyFile_data();
    void faultyFile();
    void manifestNotReceived_data();
    void manifestNotReceived();
    void hostileManifestWritesNothing();
    void nothingToUpdate();
    void stopAbortsTheTransfer();
    void progressIsCoalesced();

private:
    // None means no ending signal came. Each other value names the signal that ended the run.
    enum class End { None, AlreadyLast, DownloadComplete, SendDataErr, ManifestRefused };
    struct Outcome
    {
        End end = End::None;
        int failCount = 0;
        int notices = 0;
        qint64 noticedBytes = 0;
    };

    QString folder() const { return m_dir->path(); }
    void setManifest(const QList<QByteArray>& entries)
    {
        m_server.setRoute(QStringLiteral("/Update.json"),
                          manifestJson(m_server.url(QStringLiteral("/files")), entries));
    }
    void setManifestUrl(const QString& url)
    {
        QSettings info(folder() + QStringLiteral("/info.ini"), QSettings::IniFormat);
        // QSettings writes the value when it goes out of scope at the end of this helper.
        info.setValue(QStringLiteral("config/url"), url);
    }
    // Every entry below the folder, searched recursively, as a sorted path relative to the folder.
    // Two listings are equal only if no entry was added or removed.
    QStringList folderListing() const
    {
        QStringList names;
        QDirIterator it(folder(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext())
            names << it.next().mid(folder().size());
        names.sort();
        return names;
    }
    // Returns each log line with everything up to the first "] " removed, leaving the message
    // text. A log that cannot be opened gives an empty list.
    QStringList logTexts() const
    {
        QFile file(m_log->path());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList texts;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString& line : lines)
            texts << line.mid(line.indexOf(QLatin1String("] ")) + 2);
        return texts;
    }
    Outcome run(const std::function<void(WorkThread&)>& during = {});

    LoopbackHttpServer m_server;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Updater::RunLog> m_log;
};

void TestWorkThread::initTestCase()
{
    QVERIFY(m_server.listen());
}

void TestWorkThread::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    Updater::setProgramFolder(folder());
    // The log is created after the program folder is set. It is then published through the global
    // pointer.
    m_log = std::make_unique<Updater::RunLog>();
    Updater::runLog = m_log.get();
    setManifestUrl(m_server.url(QStringLiteral("/Update.json")));
    m_server.clearRoutes();
    m_server.clearRequests();
    WorkThread::setTransferLimits({5, 100, 1});
}

void TestWorkThread::cleanup()
{
    // The global is cleared before the log is destroyed, so it never points at a freed log.
    Updater::runLog = nullptr;
    m_log.reset();
    Updater::setProgramFolder(QString());
    WorkThread::setTransferLimits({});
}

TestWorkThread::Outcome TestWorkThread::run(const std::function<void(WorkThread&)>& during)
{
    Outcome outcome;
    WorkThread worker(nullptr);
    // The worker ends with DownloadComplete only once every file is checked and in place.
    const auto endWith = [&outcome](End end) { return [&outcome, end] { outcome.end = end; }; };
    connect(&worker, &WorkThread::AlreadyLast, this, endWith(End::AlreadyLast));
    connect(&worker, &WorkThread::DownloadComplete, this, endWith(End::DownloadComplete));
    connect(&worker, &WorkThread::SendDataErr, this, endWith(End::SendDataErr));
    connect(&worker, &WorkThread::ManifestRefused, this, endWith(End::ManifestRefused));
    // Counts the signals and sums their bytes, so tests can check both the total and how finely
    // progress was split.
    connect(&worker, &WorkThread::RecvNotice, this, [&outcome](int n) {
        ++outcome.notices;
        outcome.noticedBytes += n;
    });
    // The hook runs before start, so its connections are in place for the first signal.
    if (during)
        during(worker);
    worker.start();
    // QTRY macros return on failure, which a function returning Outcome cannot do, so the void
    // lambda gives them a place to return from. On timeout, end stays None and the caller's
    // comparison fails.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(outcome.end != End::None, 20000); }();
    outcome.failCount = worker.failCount();
    return outcome;
}

void TestWorkThread::onlyChangedAndNewFilesAreReplaced()
{
    const QByteArray same = "unchanged contents";
    const QByteArray oldProgram = "old program";
    const QByteArray newProgram = QByteArray(300000, 'p') + "new program";
    const QByteArray newLib = "a new library";
    const QByteArray upper = "listed with an upper-case hash";
    writeFile(folder() + QStringLiteral("/same.txt"), same);
    writeFile(folder() + QStringLiteral("/upper.txt"), upper);
    writeFile(folder() + QStringLiteral("/Corvane"), oldProgram);
    // Mode 0755 on the old program lets the test see whether the replacement is still executable.
    QCOMPARE(::chmod(QFile::encodeName(folder() + QStringLiteral("/Corvane")).constData(), 0755), 0);

    // same.txt and upper.txt match their listed hashes, the second written in upper case, so
    // neither is fetched. The program and the library in a new nested folder are fetched.
    setManifest({entryJson(QStringLiteral("/same.txt"), same), entryJson(QStringLiteral("/upper.txt"), upper, true),
                 entryJson(QStringLiteral("/Corvane"), newProgram),
                 entryJson(QStringLiteral("/plugins/new/lib.so"), newLib)});
    m_server.setRoute(QStringLiteral("/files/Corvane"), newProgram);
    m_server.setRoute(QStringLiteral("/files/plugins/new/lib.so"), newLib);

    const Outcome outcome = run();
    QCOMPARE(outcome.end, End::DownloadComplete);
    QCOMPARE(outcome.failCount, 0);
    // Exactly the manifest and the two changed files are requested, in this order.
    QCOMPARE(m_server.requests(), QStringList({QStringLiteral("/Update.json"), QStringLiteral("/files/Corvane"),
                                               QStringLiteral("/files/plugins/new/lib.so")}));
    QCOMPARE(readFile(folder() + QStringLiteral("/Corvane")), newProgram);
    QCOMPARE(readFile(folder() + QStringLiteral("/plugins/new/lib.so")), newLib);
    QCOMPARE(readFile(folder() + QStringLiteral("/same.txt")), same);
    QVERIFY(QFileInfo(folder() + QStringLiteral("/Corvane")).isExecutable());
    // 300011 + 13 = 300024 bytes are noticed, which is only the sum of the downloaded files.
    QCOMPARE(outcome.noticedBytes, qint64(newProgram.size() + newLib.size()));
    QVERIFY(!folderListing().join(QLatin1Char(' ')).contains(QStringLiteral(".~tmp")));
    // The log reports the number of files to update, here 2.
    QVERIFY(logTexts().contains(QStringLiteral("可更新文件数量：2")));
}

void TestWorkThread::namesAreEncodedInTheAddress()
{
    const QString path = QStringLiteral("/docs/read me 说明.txt");
    setManifest({entryJson(path, "text")});
    // This route matches only the percent-encoded name, with spaces as %20 and the non-ASCII
    // characters as their UTF-8 bytes.
    m_server.setRoute(QStringLiteral("/files/docs/read%20me%20%E8%AF%B4%E6%98%8E.txt"), "text");
    const Outcome outcome = run();
    QCOMPARE(outcome.end, End::DownloadComplete);
    QCOMPARE(outcome.failCount, 0);
    QCOMPARE(readFile(folder() + path), QByteArray("text"));
}

void TestWorkThread::faultyFile_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("wrongBytes");
    QTest::addColumn<bool>("mismatchLogged");
    // Each row breaks lib.so a different way: wrong content with status 200, a reset mid-body, a
    // stall, or status 500. Only wrong content logs the bare mismatch text; the others add a
    // detail in parentheses.
    QTest::newRow("wrong bytes") << int(LoopbackHttpServer::Fault::None) << 200 << true << true;
    QTest::newRow("reset mid-body") << int(LoopbackHttpServer::Fault::ResetMidBody) << 200 << false << false;
    QTest::newRow("stall") << int(LoopbackHttpServer::Fault::Stall) << 200 << false << false;
    QTest::newRow("error page") << int(LoopbackHttpServer::Fault::None) << 500 << false << false;
}

void TestWorkThread::faultyFile()
{
    QFETCH(int, fault);
    QFETCH(int, status);
    QFETCH(bool, wrongBytes);
    QFETCH(bool, mismatchLogged);
    const QByteArray oldLib = "old library";
    const QByteArray newLib = QByteArray(100000, 'n');
    const QByteArray newOther = "other file";
    writeFile(folder() + QStringLiteral("/lib.so"), oldLib);
    setManifest({entryJson(QStringLiteral("/lib.so"), newLib), entryJson(QStringLiteral("/other"), newOther)});
    m_server.setRoute(QStringLiteral("/files/lib.so"), wrongBytes ? QByteArray(100000, 'x') : newLib, status,
                      LoopbackHttpServer::Fault(fault));
    m_server.setRoute(QStringLiteral("/files/other"), newOther);

    const Outcome outcome = run();
    // One failed file does not stop the run: other is still installed, the ending is
    // DownloadComplete and failCount is 1.
    QCOMPARE(outcome.end, End::DownloadComplete);
    QCOMPARE(outcome.failCount, 1);
    QCOMPARE(readFile(folder() + QStringLiteral("/lib.so")), oldLib);
    QCOMPARE(readFile(folder() + QStringLiteral("/other")), newOther);
    // The failed download leaves the old library in place and no temporary file.
    QVERIFY(!QFile::exists(folder() + QStringLiteral("/lib.so.~tmp")));
    const QStringList log = logTexts();
    if (mismatchLogged) {
        QVERIFY(log.contains(QStringLiteral("/lib.so文件校验失败")));
    } else {
        QVERIFY2(std::any_of(log.begin(), log.end(),
                             [](const QString& t) { return t.startsWith(QStringLiteral("/lib.so文件校验失败 (")); }),
                 qPrintable(log.join(QLatin1Char('\n'))));
    }
}

void TestWorkThread::manifestNotReceived_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("closedPort");
    // Each row fails before any file is touched: nothing listening, an empty body, an error status
    // even with a well-formed body, a body that is not JSON, or a top-level JSON array.
    QTest::newRow("nothing listens") << QByteArray() << 200 << true;
    QTest::newRow("empty body") << QByteArray() << 200 << false;
    QTest::newRow("error page") << QByteArray("{\"root\":\"http://127.0.0.1/\",\"files\":[]}") << 404 << false;
    QTest::newRow("not JSON") << QByteArray("<html>hello</html>") << 200 << false;
    QTest::newRow("JSON array") << QByteArray("[]") << 200 << false;
}

void TestWorkThread::manifestNotReceived()
{
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(bool, closedPort);
    if (closedPort) {
        // Listening on port 0 picks a free port, and closing at once leaves that port with nothing
        // listening.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const quint16 port = closed.serverPort();
        closed.close();
        setManifestUrl(QStringLiteral("http://127.0.0.1:%1/Update.json").arg(port));
    } else {
        m_server.setRoute(QStringLiteral("/Update.json"), body, status);
    }
    const QStringList before = folderListing();
    QCOMPARE(run().end, End::SendDataErr);
    // A failed manifest ends with SendDataErr and leaves the folder unchanged.
    QCOMPARE(folderListing(), before);
}

void TestWorkThread::hostileManifestWritesNothing()
{
    writeFile(folder() + QStringLiteral("/Corvane"), "old");
    // One entry that climbs out of the folder with /../ refuses the whole manifest, including the
    // harmless entry listed before it.
    setManifest({entryJson(QStringLiteral("/Corvane"), "new"), entryJson(QStringLiteral("/../escape"), "evil")});
    m_server.setRoute(QStringLiteral("/files/Corvane"), "new");
    const QStringList before = folderListing();
    QCOMPARE(run().end, End::ManifestRefused);
    // The refusal comes before any download, so only the manifest was requested.
    QCOMPARE(m_server.requests(), QStringList(QStringLiteral("/Update.json")));
    QCOMPARE(folderListing(), before);
    QCOMPARE(readFile(folder() + QStringLiteral("/Corvane")), QByteArray("old"));
    QVERIFY(!QFile::exists(m_dir->path() + QStringLiteral("/../escape")));
    // The last log line names the refused path.
    QVERIFY(logTexts().last().contains(QStringLiteral("/../escape")));
}

void TestWorkThread::nothingToUpdate()
{
    writeFile(folder() + QStringLiteral("/a"), "a");
    setManifest({entryJson(QStringLiteral("/a"), "a")});
    // A matching hash means nothing is downloaded, and the run ends with AlreadyLast.
    QCOMPARE(run().end, End::AlreadyLast);
    QCOMPARE(m_server.requests(), QStringList(QStringLiteral("/Update.json")));
}

void TestWorkThread::stopAbortsTheTransfer()
{
    WorkThread::setTransferLimits({5, 1, 60});
    writeFile(folder() + QStringLiteral("/big"), "old");
    setManifest({entryJson(QStringLiteral("/big"), QByteArray(100000, 'b')), entryJson(QStringLiteral("/next"), "n")});
    m_server.setRoute(QStringLiteral("/files/big"), QByteArray(100000, 'b'), 200, LoopbackHttpServer::Fault::Stall);
    m_server.setRoute(QStringLiteral("/files/next"), "n");

    QElapsedTimer clock;
    const Outcome outcome = run([&clock](WorkThread& worker) {
        // On the first CurrDownLoad, the clock starts and a stop is requested while big stalls.
        connect(&worker, &WorkThread::CurrDownLoad, &worker, [&worker, &clock] {
            clock.start();
            worker.requestStop();
        });
    });
    // A stop still ends through DownloadComplete. It comes within the limit, keeps the old big,
    // leaves no temporary file and never requests next.
    QCOMPARE(outcome.end, End::DownloadComplete);
    QVERIFY2(clock.elapsed() < 5000, "the stalled transfer was waited for");
    QCOMPARE(readFile(folder() + QStringLiteral("/big")), QByteArray("old"));
    QVERIFY(!QFile::exists(folder() + QStringLiteral("/big.~tmp")));
    QVERIFY(!m_server.requests().contains(QStringLiteral("/files/next")));
}

void TestWorkThread::progressIsCoalesced()
{
    const QByteArray body(8 * 1024 * 1024, 'z');
    setManifest({entryJson(QStringLiteral("/large.bin"), body)});
    m_server.setRoute(QStringLiteral("/files/large.bin"), body);
    const Outcome outcome = run();
    QCOMPARE(outcome.end, End::DownloadComplete);
    qWarning() << "DBG" << logTexts() << outcome.failCount;
    // All 8 × 1024 × 1024 = 8388608 bytes are reported, spread over fewer than 100 notices.
    QCOMPARE(outcome.noticedBytes, qint64(body.size()));
    // libcurl hands over at most 16 KiB per call: 512 calls at least for this body.
    QVERIFY2(outcome.notices < 100, qPrintable(QString::number(outcome.notices)));
}

QTEST_MAIN(TestWorkThread)
#include "tst_workthread.moc"
