// The crash report: a program that crashes on purpose in a temporary folder, and a real Corvane killed by
// SIGSEGV.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <unistd.h>

namespace {

QString reportText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Runs the probe through a shell, which tells by which signal it ended (128 + signal), with core dumps off.
int runProbe(const QString& mode, const QString& report)
{
    QProcess shell;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Leak checking is switched off for sanitizer builds, which read this variable; other builds
    // ignore it.
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    shell.setProcessEnvironment(env);
    // The shell gets the probe's path as $0, the mode as $1 and the report path as $2, so none of
    // them is parsed as shell text. ulimit -c 0 keeps the crash from leaving a core file, and echo
    // $? prints the status, e.g. 139 for a SIGSEGV (11) kill.
    shell.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral("ulimit -c 0; \"$0\" \"$1\" \"$2\"; echo $?"),
                 QStringLiteral(CRASH_PROBE), mode, report});
    // A probe still running after a minute counts as -1, which equals no expected status.
    if (!shell.waitForFinished(60000))
        return -1;
    // Output that is not a number becomes 0.
    return shell.readAllStandardOutput().trimmed().toInt();
}

// The function whose code holds the probe's address `address`, by the memory map in the report.
QString functionAt(const QString& report, quint64 address)
{
    // Matches lines laid out as in /proc/<pid>/maps: start-end, permissions, file offset, device,
    // inode and path. Captures 1 to 3 are hex, and capture 4 is the mapped file.
    static const QRegularExpression mapLine(
        QStringLiteral("^([0-9a-f]+)-([0-9a-f]+) \\S+ ([0-9a-f]+) \\S+ \\S+\\s+(\\S+)$"),
        QRegularExpression::MultilineOption);
    // Canonical path, to compare with the resolved file name that the map lists.
    const QString probe = QFileInfo(QStringLiteral(CRASH_PROBE)).canonicalFilePath();
    auto it = mapLine.globalMatch(report);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const quint64 start = m.captured(1).toULongLong(nullptr, 16);
        const quint64 end = m.captured(2).toULongLong(nullptr, 16);
        // Only a mapping of the probe itself counts, and only if its half-open range [start, end)
        // holds the address. Addresses in libraries fall through to the empty result.
        if (m.captured(4) != probe || address < start || address >= end)
            continue;
        // Example: mapping 0x400000-0x402000 at file offset 0x1000, with address 0x400500, gives
        // 0x1500.
        const quint64 fileOffset = address - start + m.captured(3).toULongLong(nullptr, 16);
        QProcess addr2line;
        // addr2line is asked for one less, 0x14ff in the example. A return address points just
        // past its call, so this resolves it inside the calling function. -f puts the function
        // name on the first output line.
        addr2line.start(QStringLiteral("addr2line"), {QStringLiteral("-f"), QStringLiteral("-e"), probe,
                                                      QStringLiteral("0x%1").arg(fileOffset - 1, 0, 16)});
        addr2line.waitForFinished(10000);
        // Only that first line is kept. Empty output from a failed addr2line gives an empty name.
        return QString::fromUtf8(addr2line.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0);
    }
    return QString();
}

QStringList backtraceFunctions(const QString& report)
{
    // Takes the lines between "Backtrace:\n" and the next blank line. A report without that
    // heading yields no functions.
    const QString section = report.section(QStringLiteral("Backtrace:\n"), 1).section(QStringLiteral("\n\n"), 0, 0);
    QStringList functions;
    for (const QString& line : section.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        functions << functionAt(report, line.toULongLong(nullptr, 16));
    return functions;
}

} // namespace

class TestCrashReport : public QObject
{
    Q_OBJECT

private slots:
    void crashWritesReportAndEndsBySignal_data();
    void crashWritesReportAndEndsBySignal();
    void secondCrashReplacesReport();
    void killedCorvaneLeavesReport();
};

// Each row gives a probe mode, the signal the probe must end by, and a function that must appear
// in the backtrace. The abort row only asks for main. The two-thread row must still trace its
// fault to crashByNullWrite.
void TestCrashReport::crashWritesReportAndEndsBySignal_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("function");
    QTest::newRow("null write") << "null" << SIGSEGV << "crashByNullWrite";
    QTest::newRow("abort") << "abort" << SIGABRT << "main";
    QTest::newRow("endless recursion") << "recursion" << SIGSEGV << "crashByRecursion";
    QTest::newRow("uncaught exception") << "exception" << SIGABRT << "crashByUncaughtException";
    QTest::newRow("two threads") << "threads" << SIGSEGV << "crashByNullWrite";
}

void TestCrashReport::crashWritesReportAndEndsBySignal()
{
    QFETCH(QString, mode);
    QFETCH(int, signal);
    QFETCH(QString, function);
    QTemporaryDir dir;
    const QString report = dir.filePath(QStringLiteral("crash.dmp"));
    // The probe must end by the signal itself, not exit normally after writing its report.
    QCOMPARE(runProbe(mode, report), 128 + signal);
    QVERIFY(QFile::exists(report));
    // 0x7777 keeps every read, write and execute bit of owner, user, group and others. The report
    // must be readable and writable by its owner only, and executable by no one.
    QCOMPARE(QFile::permissions(report) & 0x7777,
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    const QString text = reportText(report);
    QVERIFY2(text.contains(QStringLiteral("Signal: %1 (").arg(signal)), qPrintable(text.left(200)));
    // Exactly one signal line, so one report per crash.
    QCOMPARE(text.count(QStringLiteral("Signal: ")), 1);
    // A positive thread number with no leading zero.
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("\nThread: [1-9][0-9]*\n"))));
    QVERIFY(text.contains(QStringLiteral("Memory map:\n")));
    const QStringList functions = backtraceFunctions(text);
    // On failure the message lists every function found, empty names included.
    QVERIFY2(functions.contains(function), qPrintable(functions.join(QLatin1Char(' '))));
}

void TestCrashReport::secondCrashReplacesReport()
{
    QTemporaryDir dir;
    const QString report = dir.filePath(QStringLiteral("crash.dmp"));
    QCOMPARE(runProbe(QStringLiteral("recursion"), report), 128 + SIGSEGV);
    // The first report only has to exist and be non-empty, so the second crash has a file to
    // replace.
    const qint64 longer = QFileInfo(report).size();
    QVERIFY(longer > 0);
    QCOMPARE(runProbe(QStringLiteral("abort"), report), 128 + SIGABRT);
    const QString text = reportText(report);
    // The abort report must open the file and its header must appear once, so it replaced the
    // first report instead of being added to it.
    QVERIFY(text.startsWith(QStringLiteral("Corvane crash report\nSignal: %1 (SIGABRT)").arg(SIGABRT)));
    QCOMPARE(text.count(QStringLiteral("Corvane crash report")), 1);
}

void TestCrashReport::killedCorvaneLeavesReport()
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    // A copy in a folder of its own, because the report is looked for beside the executable.
    QVERIFY(QFile::copy(QStringLiteral(CORVANE_DIST_DIR "/Corvane"), folder.filePath(QStringLiteral("Corvane"))));
    QFile::setPermissions(folder.filePath(QStringLiteral("Corvane")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile config(folder.filePath(QStringLiteral("config.ini")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    // showguide=false is the value the first-run guide stores when ticked and confirmed with OK.
    config.write("[config]\nlanguage=2\nshowguide=false\n");
    config.close();
    QVERIFY(folder.mkdir(QStringLiteral("run")));

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The sanitizers leave the fault signals to the program's own handlers.
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               QStringLiteral("detect_leaks=0:handle_segv=0:handle_abort=0:handle_sigbus=0:handle_sigill=0:"
                              "handle_sigfpe=0:allow_user_segv_handler=1"));
    // Runtime and temporary files go into the test's own run folder.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.filePath(QStringLiteral("run")));
    env.insert(QStringLiteral("TMPDIR"), folder.filePath(QStringLiteral("run")));
    program.setProcessEnvironment(env);
    // The working folder is a different one, so the report read below must come from beside the
    // program.
    program.setWorkingDirectory(QDir::tempPath());
    program.start(folder.filePath(QStringLiteral("Corvane")), QStringList());
    QVERIFY(program.waitForStarted());
    // The handler is in place once the process catches SIGSEGV.
    const QString status = QStringLiteral("/proc/%1/status").arg(program.processId());
    const auto catchesSegv = [&status] {
        const QString text = reportText(status);
        const QString caught = text.section(QStringLiteral("SigCgt:\t"), 1).section(QLatin1Char('\n'), 0, 0);
        // SigCgt is the hex mask of caught signals, with bit n-1 for signal n. For SIGSEGV (11)
        // that is bit 10, value 0x400.
        return (caught.toULongLong(nullptr, 16) >> (SIGSEGV - 1)) & 1;
    };
    // Polls for up to 20 seconds. A SIGSEGV sent before the handler is in place would meet the
    // default action and end the process without a report.
    QTRY_VERIFY_WITH_TIMEOUT(catchesSegv(), 20000);
    ::kill(pid_t(program.processId()), SIGSEGV);
    QVERIFY(program.waitForFinished(20000));
    // Even with its handler the process must end by the signal.
    QCOMPARE(program.exitStatus(), QProcess::CrashExit);
    const QString text = reportText(folder.filePath(QStringLiteral("crash.dmp")));
    QVERIFY2(text.contains(QStringLiteral("Signal: %1 (SIGSEGV)").arg(SIGSEGV)), qPrintable(text.left(200)));
}

QTEST_GUILESS_MAIN(TestCrashReport)
#include "tst_crashreport.moc"
