/*
 * Starts real child processes, a probe and the program itself, and checks that only one instance
 * runs per temporary folder. A later start must exit with 0 after printing that one already runs,
 * while the probe already running prints "redisplay" and keeps running. start() gives every child
 * the test's own TMPDIR and the offscreen platform, so no display is needed and runs do not meet
 * each other; cleanup kills whatever still runs. waitForLine reads a child's standard output line
 * by line until an expected line or a deadline.
 */
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <unistd.h>

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void secondStartRaisesFirst();
    void programSaysItRuns();
    void killedFirstDoesNotBlockNextStart();
    void simultaneousStartsGiveOneInstance();

private:
    QProcess* start(const QString& program);
    static bool waitForLine(QProcess* process, const QByteArray& line, int msecs = 20000);

    // Passed as TMPDIR to every child of one test, so they share it with each other but with no
    // other test.
    QTemporaryDir* m_tmp = nullptr;
    QList<QProcess*> m_processes;
};

void TestSingleInstance::init()
{
    // A temporary folder of its own keeps these instances apart from any other run.
    m_tmp = new QTemporaryDir;
    QVERIFY(m_tmp->isValid());
}

void TestSingleInstance::cleanup()
{
    // Survivors are killed and awaited, up to 5 s each, before the folder is deleted, so no child
    // still uses it.
    for (QProcess* process : qAsConst(m_processes)) {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(5000);
        }
        delete process;
    }
    m_processes.clear();
    delete m_tmp;
}

QProcess* TestSingleInstance::start(const QString& program)
{
    auto* process = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TMPDIR", m_tmp->path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    process->setProcessEnvironment(env);
    process->start(program, QStringList());
    // Tracked at once so cleanup stops it even when a later QVERIFY ends the test early.
    m_processes << process;
    return process;
}

// Polls in steps of at most 100 ms until msecs have passed, comparing trimmed lines so "\n" or
// "\r\n" endings do not matter; it returns false early once the child has ended with no full line
// left in its buffer.
bool TestSingleInstance::waitForLine(QProcess* process, const QByteArray& line, int msecs)
{
    QElapsedTimer timer;
    timer.start();
    QByteArray seen;
    while (timer.elapsed() < msecs) {
        // canReadLine is tried first so lines already buffered are read without waiting for new
        // output.
        if (process->canReadLine() || process->waitForReadyRead(100)) {
            while (process->canReadLine()) {
                if (process->readLine().trimmed() == line)
                    return true;
            }
        }
        if (process->state() == QProcess::NotRunning && !process->canReadLine())
            return false;
    }
    return false;
}

void TestSingleInstance::secondStartRaisesFirst()
{
    QProcess* first = start(SINGLEAPP_PROBE);
    QVERIFY(waitForLine(first, "ready"));

    QProcess* second = start(SINGLEAPP_PROBE);
    // The second start must end by itself within 20 s with a normal exit and code 0, its error
    // output ending in the already-running message.
    QVERIFY(second->waitForFinished(20000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QVERIFY(second->readAllStandardError().trimmed().endsWith("singleapp_probe already running."));
    QVERIFY(waitForLine(first, "redisplay"));
    QCOMPARE(first->state(), QProcess::Running);
}

void TestSingleInstance::programSaysItRuns()
{
    QProcess* first = start(CORVANE_PROGRAM);
    QVERIFY(first->waitForStarted());
    // The first start listens once its socket exists.
    const QString socket = QDir(m_tmp->path()).filePath(QStringLiteral("Corvane-%1").arg(::getuid()));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socket), 20000);

    QProcess* second = start(CORVANE_PROGRAM);
    QVERIFY(second->waitForFinished(20000));
    QCOMPARE(second->exitCode(), 0);
    QVERIFY(second->readAllStandardError().trimmed().endsWith("Corvane already running."));
    QCOMPARE(first->state(), QProcess::Running);
}

void TestSingleInstance::killedFirstDoesNotBlockNextStart()
{
    QProcess* first = start(SINGLEAPP_PROBE);
    QVERIFY(waitForLine(first, "ready"));
    ::kill(pid_t(first->processId()), SIGKILL);
    QVERIFY(first->waitForFinished(5000));
    QVERIFY(!QDir(m_tmp->path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).isEmpty());

    // Despite the leftovers, the next start must become the running instance and receive the
    // redisplay from a third.
    QProcess* next = start(SINGLEAPP_PROBE);
    QVERIFY(waitForLine(next, "ready"));
    QProcess* third = start(SINGLEAPP_PROBE);
    QVERIFY(third->waitForFinished(20000));
    QCOMPARE(third->exitCode(), 0);
    QVERIFY(waitForLine(next, "redisplay"));
}

void TestSingleInstance::simultaneousStartsGiveOneInstance()
{
    QList<QProcess*> starts;
    for (int i = 0; i < 4; ++i)
        starts << start(SINGLEAPP_PROBE);
    // Exactly one keeps running; the others end with 0.
    QTRY_COMPARE_WITH_TIMEOUT(
        std::count_if(starts.begin(), starts.end(), [](QProcess* p) { return p->state() == QProcess::NotRunning; }), 3L,
        30000);
    // The running one is skipped; every ended start must have exited with code 0.
    for (QProcess* p : qAsConst(starts)) {
        if (p->state() == QProcess::NotRunning)
            QCOMPARE(p->exitCode(), 0);
    }
}

// No widgets are made in this process, so no GUI application is needed.
QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
