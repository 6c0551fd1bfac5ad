// Benchmark of the updater (prints figures; not a test). With warm page cache for both sides:
//  1. MD5 scan of a program folder (2 000 files, 256 MiB) against md5sum over the same files;
//  2. an update of 10 % of the files from a loopback nginx against the same work done by the usual tools: md5sum
//     over the program folder (on as many processes as the updater hashes on threads), one curl process fetching
//     the manifest and the changed files beside their targets, md5sum over the fetched files, the renames and one
//     sync; and, from traced runs of the updater, where its time goes;
//  3. bytes the updater fetched against the bytes of the changed files;
//  4. the window during an update of 200 files (25.6 MiB) and of one file of 256 MiB: the longest stall of its
//     event loop, and the download phase against the same work done by the usual tools: curl fetching the files
//     beside their targets, md5sum over what it received, an fsync of each file and the renames.
// Figures of several rounds are medians with their spread (lowest to highest).
// Usage: bench_updater [file count] [total MiB] [rounds]
#include "updater/FileHash.h"
#include "updater/MainWindow.h"
#include "updater/UpdateBoxes.h"
#include "updater/UpdaterGlobals.h"
#include "updater/WorkThread.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

void writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(path.left(path.lastIndexOf(QLatin1Char('/'))));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(data);
}

QByteArray randomBytes(QRandomGenerator& random, int size)
{
    QByteArray data(size, Qt::Uninitialized);
    random.fillRange(reinterpret_cast<quint32*>(data.data()), size / 4);
    return data;
}

double seconds(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

// Reads every file once, so that both sides of a comparison find them in the page cache.
void warm(const QStringList& paths)
{
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (const QString& path : paths) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            while (file.read(block.data(), block.size()) > 0) {
            }
    }
}

bool runProcess(const QString& program, const QStringList& args, const QProcessEnvironment& env = {},
                int timeoutMs = 600000)
{
    QProcess process;
    if (!env.isEmpty())
        process.setProcessEnvironment(env);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, args);
    return process.waitForFinished(timeoutMs) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// A tool (md5sum, sync) over the paths, split between `processes` processes of it that run at the same time.
bool inParallel(const QString& tool, const QStringList& paths, int processes)
{
    const int count = qMax(1, qMin(processes, paths.size()));
    std::vector<std::unique_ptr<QProcess>> running;
    for (int p = 0; p < count; ++p) {
        const int from = paths.size() * p / count;
        const int to = paths.size() * (p + 1) / count;
        running.push_back(std::make_unique<QProcess>());
        running.back()->setStandardOutputFile(QProcess::nullDevice());
        running.back()->start(tool, paths.mid(from, to - from));
    }
    bool ok = true;
    for (const auto& process : running)
        ok = process->waitForFinished(600000) && process->exitStatus() == QProcess::NormalExit &&
             process->exitCode() == 0 && ok;
    return ok;
}

quint16 freePort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

bool waitForPort(quint16 port)
{
    for (int i = 0; i < 100; ++i) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        if (socket.waitForConnected(100))
            return true;
        QThread::msleep(50);
    }
    return false;
}

// Figures of several rounds: the median, and the lowest and highest value as the spread.
struct Rounds
{
    std::vector<double> values;

    void add(double value) { values.push_back(value); }
    double median() const
    {
        if (values.empty())
            return 0;
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        const size_t n = sorted.size();
        return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    }
    QByteArray text(const char* format) const
    {
        if (values.empty())
            return "-";
        const auto [low, high] = std::minmax_element(values.begin(), values.end());
        return QString::asprintf("%s (%s to %s, %d rounds)", qPrintable(QString::asprintf(format, median())),
                                 qPrintable(QString::asprintf(format, *low)),
                                 qPrintable(QString::asprintf(format, *high)), int(values.size()))
            .toUtf8();
    }
};

// The longest time the GUI thread's event loop went without serving a timer of a few milliseconds.
class StallMeter : public QObject
{
public:
    StallMeter()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(intervalMs);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            m_longest = qMax(m_longest, now - m_last);
            m_last = now;
        });
    }
    void start()
    {
        m_clock.start();
        m_last = 0;
        m_longest = 0;
        m_timer.start();
    }
    bool started() const { return m_clock.isValid(); }
    // Milliseconds beyond the timer's interval, up to now.
    double longest() const
    {
        const qint64 longest = qMax(m_longest, m_clock.nsecsElapsed() - m_last);
        return qMax(0.0, static_cast<double>(longest) / 1e6 - intervalMs);
    }

private:
    static constexpr int intervalMs = 2;
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

// One round of the window's update: the download phase's seconds (from the window's turn to the download phase
// until the outcome reaches it) and the longest stall of its event loop from its first turn after the first
// paint until the outcome reaches it. What the window does with the outcome (the box, the restart of the main
// program) comes after the update and is not counted.
struct WindowRound
{
    double downloadSeconds = 0;
    double stallMs = 0;
    QString outcome;
};

// Reads the window's own signs, since its worker has started before anything else could connect to it.
class WindowWatch : public QObject
{
public:
    WindowWatch(QWidget* window, QWidget* speedLine)
        : m_window(window)
        , m_speedLine(speedLine)
    {
        window->installEventFilter(this);
        speedLine->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            QTimer::singleShot(0, &m_meter, [this] { m_meter.start(); });
        }
        // The speed line is shown as the download phase begins.
        if (watched == m_speedLine && event->type() == QEvent::Show && !m_phase.isValid())
            m_phase.start();
        // Every report of the worker reaches the window as a call event; the last one is the outcome.
        if (watched == m_window && event->type() == QEvent::MetaCall) {
            m_round.stallMs = m_meter.started() ? m_meter.longest() : -1;
            m_round.downloadSeconds = m_phase.isValid() ? seconds(m_phase) : 0;
        }
        return false;
    }
    const WindowRound& round() const { return m_round; }

private:
    QWidget* m_window;
    QWidget* m_speedLine;
    StallMeter m_meter;
    QElapsedTimer m_phase;
    bool m_painted = false;
    WindowRound m_round;
};

WindowRound updateInWindow(const QString& program)
{
    Updater::setProgramFolder(program);
    Updater::UpdateBoxSeam::reset();
    Updater::UpdateBoxSeam::setCollecting(true);
    WindowRound round;
    {
        Updater::MainWindow window;
        WindowWatch watch(&window, window.findChild<QWidget*>(QStringLiteral("labelSpeed")));
        window.show();
        // The window ends the event loop once it has shown the outcome.
        QApplication::exec();
        round = watch.round();
    }
    const QList<Updater::UpdateBoxSeam::Shown> shown = Updater::UpdateBoxSeam::takeShown();
    round.outcome = shown.isEmpty() ? QStringLiteral("(no box)") : shown.last().text;
    Updater::UpdateBoxSeam::reset();
    Updater::setProgramFolder(QString());
    return round;
}

// The update done by the usual tools, step by step, on the program folder itself.
struct ToolsUpdate
{
    QStringList folder;  // every file of the program folder; none: no scan
    QStringList targets; // the changed files
    QStringList curlArgs;
    QString program;
    int processes = 1;
    // Each fetched file flushed by itself (`sync FILE...`, an fsync each, on `processes` processes) before the
    // renames, as the updater flushes each file before its rename; otherwise one sync of the file system after the
    // renames.
    bool eachFile = false;

    struct Steps
    {
        double scan = 0, fetch = 0, verify = 0, rename = 0, sync = 0;
        double total() const { return scan + fetch + verify + rename + sync; }
        bool ok = true;
    };

    Steps run() const
    {
        Steps steps;
        QElapsedTimer timer;
        timer.start();
        if (!folder.isEmpty())
            steps.ok = inParallel(QStringLiteral("md5sum"), folder, processes);
        steps.scan = seconds(timer);
        timer.restart();
        steps.ok = runProcess(QStringLiteral("curl"), curlArgs) && steps.ok;
        steps.fetch = seconds(timer);
        QStringList fetched;
        for (const QString& target : targets)
            fetched << replacement(target);
        timer.restart();
        steps.ok = inParallel(QStringLiteral("md5sum"), fetched, processes) && steps.ok;
        steps.verify = seconds(timer);
        if (eachFile) {
            timer.restart();
            steps.ok = inParallel(QStringLiteral("sync"), fetched, processes) && steps.ok;
            steps.sync = seconds(timer);
        }
        timer.restart();
        for (const QString& target : targets)
            steps.ok = ::rename(QFile::encodeName(replacement(target)).constData(),
                                QFile::encodeName(target).constData()) == 0 &&
                       steps.ok;
        steps.rename = seconds(timer);
        if (!eachFile) {
            timer.restart();
            steps.ok = runProcess(QStringLiteral("sync"), {QStringLiteral("-f"), program}) && steps.ok;
            steps.sync = seconds(timer);
        }
        return steps;
    }
    static QString replacement(const QString& target) { return target + QStringLiteral(".~tmp"); }
};

// A set of files that all need updating: the program folder holds other contents under the same names.
struct LiveCase
{
    const char* name;   // for the figures
    const char* folder; // below the served folder and the work folder
    int fileCount;
    int fileSize;
};

void liveWindowBench(const QString& work, const QString& served, quint16 port, const LiveCase& live, int rounds)
{
    const QString tag = QString::fromLatin1(live.folder);
    const QString program = work + QStringLiteral("/live-") + tag;
    const QString root = QStringLiteral("http://127.0.0.1:%1/%2").arg(port).arg(tag);
    QRandomGenerator random(1217);
    // The old versions wait on disk, not in memory, so that this process stays as small as the updater.
    const QString oldDir = work + QStringLiteral("/old-") + tag;
    QStringList paths;
    QStringList urls;
    QByteArray files;
    for (int i = 0; i < live.fileCount; ++i) {
        const QString path = QStringLiteral("/data/%1/file%2.bin").arg(i % 20).arg(i);
        paths << path;
        writeFile(oldDir + path, randomBytes(random, live.fileSize));
        const QByteArray next = randomBytes(random, live.fileSize);
        writeFile(served + QLatin1Char('/') + tag + path, next);
        urls << root + path;
        files += (files.isEmpty() ? "" : ",") +
                 QStringLiteral("{\"Hash\":\"%1\",\"Path\":\"%2\",\"Size\":%3}")
                     .arg(QString::fromLatin1(QCryptographicHash::hash(next, QCryptographicHash::Md5).toHex()), path)
                     .arg(next.size())
                     .toUtf8();
    }
    writeFile(served + QLatin1Char('/') + tag + QStringLiteral(".json"),
              "{\"root\":\"" + root.toUtf8() + "\",\"files\":[" + files + "]}");
    writeFile(program + QStringLiteral("/info.ini"),
              QStringLiteral("[config]\nurl=http://127.0.0.1:%1/%2.json\n").arg(port).arg(tag).toUtf8());
    // The same download phase by the usual tools: curl fetching the files beside their targets, md5sum over what
    // it received and an fsync of each file (both on as many processes as the thread pool has threads, as in the
    // whole update's baseline), the renames.
    ToolsUpdate tools;
    tools.program = program;
    tools.processes = QThreadPool::globalInstance()->maxThreadCount();
    tools.eachFile = true;
    tools.curlArgs = QStringList{QStringLiteral("-s"), QStringLiteral("--fail")};
    QStringList servedFiles;
    for (int i = 0; i < paths.size(); ++i) {
        tools.targets << program + paths.at(i);
        tools.curlArgs << QStringLiteral("-o") << ToolsUpdate::replacement(program + paths.at(i)) << urls.at(i);
        servedFiles << served + QLatin1Char('/') + tag + paths.at(i);
    }

    Rounds updater, baseline, ratio, stall;
    Rounds toolFetch, toolVerify, toolSync, toolRename;
    bool allOk = true;
    QString outcome;
    for (int round = 0; round < rounds; ++round) {
        // Each side starts from the old versions, with nothing left to write back; the order alternates between
        // rounds.
        ToolsUpdate::Steps steps;
        WindowRound window;
        for (int side = 0; side < 2; ++side) {
            for (const QString& path : qAsConst(paths)) {
                QFile::remove(program + path);
                QFile::remove(ToolsUpdate::replacement(program + path));
                QDir().mkpath(QFileInfo(program + path).path());
                QFile::copy(oldDir + path, program + path);
            }
            ::sync();
            warm(servedFiles);
            if ((side == 0) == (round % 2 == 0)) {
                steps = tools.run();
                allOk = steps.ok && allOk;
            } else {
                window = updateInWindow(program);
            }
        }
        outcome = window.outcome;
        updater.add(window.downloadSeconds);
        baseline.add(steps.total());
        ratio.add(window.downloadSeconds / steps.total());
        stall.add(window.stallMs);
        toolFetch.add(steps.fetch);
        toolVerify.add(steps.verify);
        toolSync.add(steps.sync);
        toolRename.add(steps.rename);
    }
    std::printf("window, update of %s (%d x %d KiB):\n", live.name, live.fileCount, live.fileSize / 1024);
    std::printf("  longest event-loop stall: %s ms (goal <= 50 ms)\n", stall.text("%.1f").constData());
    std::printf("  download phase: updater %s s, the same work by curl, md5sum, fsync and rename %s s, time ratio %s "
                "(goal <= 1.15)%s\n",
                updater.text("%.3f").constData(), baseline.text("%.3f").constData(), ratio.text("%.2f").constData(),
                allOk ? "" : " [a run failed]");
    std::printf(
        "  the tools' steps (%d processes): curl %s s, md5sum over the fetched files %s s, sync of each file %s "
        "s, renames %s s\n",
        tools.processes, toolFetch.text("%.3f").constData(), toolVerify.text("%.3f").constData(),
        toolSync.text("%.3f").constData(), toolRename.text("%.3f").constData());
    std::printf("  outcome: %s\n", qPrintable(outcome));
}

// Where one run of the updater spends its time, read from a trace of its system calls (the trace slows it down;
// the phases are what counts, not their sum): from its start to the manifest request (start-up), to the first
// file of the scan (manifest), to the first download (scan), to the last download's start (the downloads, with the
// verifying, flushing and renaming beside them), to the last file put in place (the last download and what waits
// for the flushes), and to its exit (box and ending). Also the time its threads spent in fsync.
struct Phases
{
    double startUp = -1, manifest = -1, scan = -1, downloads = -1, settle = -1, exit = -1, fsync = 0, traced = -1;
    int fsyncs = 0;
};

bool tracedUpdate(const QString& program, const QProcessEnvironment& env, quint16 port, const QString& traceFile,
                  Phases* phases)
{
    QFile::remove(traceFile);
    if (!runProcess(QStringLiteral("strace"),
                    {QStringLiteral("-f"), QStringLiteral("--seccomp-bpf"), QStringLiteral("-qq"),
                     QStringLiteral("-ttt"), QStringLiteral("-T"), QStringLiteral("-o"), traceFile,
                     QStringLiteral("-e"), QStringLiteral("trace=execve,connect,openat,rename,fsync,exit_group"),
                     program + QStringLiteral("/corvane-update")},
                    env))
        return false;
    QFile trace(traceFile);
    if (!trace.open(QIODevice::ReadOnly))
        return false;
    const QByteArray folder = QFile::encodeName(program) + "/data/";
    const QByteArray manifestPort = "htons(" + QByteArray::number(port) + ")";
    double start = -1, request = -1, firstScan = -1, firstDownload = -1, lastDownload = -1, lastRename = -1, end = -1;
    while (!trace.atEnd()) {
        const QByteArray line = trace.readLine();
        // "<pid> <seconds> <call>(...) = <result> <duration>"
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 3)
            continue;
        const double at = fields.at(1).toDouble();
        const QByteArray call = fields.at(2);
        if (start < 0 && call.startsWith("execve("))
            start = at;
        else if (request < 0 && call.startsWith("connect(") && line.contains(manifestPort))
            request = at;
        else if (call.startsWith("openat(") && line.contains(folder)) {
            if (line.contains(".~tmp") && line.contains("O_CREAT")) {
                if (firstDownload < 0)
                    firstDownload = at;
                lastDownload = at;
            } else if (firstScan < 0 && !line.contains(".~tmp"))
                firstScan = at;
        } else if (call.startsWith("rename(") && line.contains(folder))
            lastRename = at;
        else if (call.startsWith("exit_group("))
            end = at;
        // A call that another thread interrupted in the trace ends on a line of its own.
        if (line.contains("fsync") && !line.contains("unfinished")) {
            const int open = line.lastIndexOf('<');
            phases->fsync += line.mid(open + 1, line.lastIndexOf('>') - open - 1).toDouble();
            ++phases->fsyncs;
        }
    }
    if (start < 0 || request < 0 || firstScan < 0 || firstDownload < 0 || lastRename < 0 || end < 0)
        return false;
    phases->startUp = request - start;
    phases->manifest = firstScan - request;
    phases->scan = firstDownload - firstScan;
    phases->downloads = lastDownload - firstDownload;
    phases->settle = lastRename - lastDownload;
    phases->exit = end - lastRename;
    phases->traced = end - start;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The updater's own debug lines would come between the figures.
    QLoggingCategory::setFilterRules(QStringLiteral("corvane.updater.debug=false"));
    const int fileCount = argc > 1 ? atoi(argv[1]) : 2000;
    const qint64 totalBytes = (argc > 2 ? atoll(argv[2]) : 256) * 1024 * 1024;
    const int rounds = argc > 3 ? qMax(1, atoi(argv[3])) : 5;
    const int fileSize = static_cast<int>(totalBytes / fileCount) & ~3;
    const int changedCount = fileCount / 10;

    QTemporaryDir work;
    const QString program = work.path() + QStringLiteral("/program");
    const QString served = work.path() + QStringLiteral("/served");
    QRandomGenerator random(1216);
    QStringList localPaths;
    QStringList changedUrls;
    QList<QPair<QString, QByteArray>> oldVersions;
    QByteArray files;
    qint64 changedBytes = 0;
    const quint16 port = freePort();
    const QString root = QStringLiteral("http://127.0.0.1:%1/files").arg(port);
    for (int i = 0; i < fileCount; ++i) {
        const QString path = QStringLiteral("/data/%1/file%2.bin").arg(i % 20).arg(i);
        const QByteArray current = randomBytes(random, fileSize);
        writeFile(program + path, current);
        QByteArray next = current;
        if (i % 10 == 0) {
            next = randomBytes(random, fileSize);
            changedBytes += next.size();
            changedUrls << root + path;
            oldVersions.append({program + path, current});
        }
        writeFile(served + QStringLiteral("/files") + path, next);
        localPaths << program + path;
        files += (files.isEmpty() ? "" : ",") +
                 QStringLiteral("{\"Hash\":\"%1\",\"Path\":\"%2\",\"Size\":%3}")
                     .arg(QString::fromLatin1(QCryptographicHash::hash(next, QCryptographicHash::Md5).toHex()), path)
                     .arg(next.size())
                     .toUtf8();
    }
    writeFile(served + QStringLiteral("/Update.json"),
              "{\"root\":\"" + root.toUtf8() + "\",\"files\":[" + files + "]}");
    std::printf("program folder: %d files, %.0f MiB; %d changed (%.1f MiB)\n", fileCount,
                double(fileCount) * fileSize / 1048576.0, changedCount, double(changedBytes) / 1048576.0);

    // 1. MD5 scan.
    warm(localPaths);
    const double mib = double(fileCount) * fileSize / 1048576.0;
    Rounds scanSpeed, singleSpeed, md5sumSpeed, scanRatio;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        int seen = 0;
        Updater::scanFiles(localPaths, [&seen](int, const Updater::LocalFileState& state) {
            seen += state.md5.isEmpty() ? 0 : 1;
            return true;
        });
        const double scanTime = seconds(timer);
        timer.restart();
        for (const QString& path : qAsConst(localPaths))
            seen -= Updater::fileMd5(path).isEmpty() ? 0 : 1;
        const double singleTime = seconds(timer);
        if (seen != 0)
            std::printf("scan read only %d files\n", seen);
        timer.restart();
        if (!runProcess(QStringLiteral("md5sum"), localPaths))
            std::printf("md5sum failed\n");
        const double md5sumTime = seconds(timer);
        scanSpeed.add(mib / scanTime);
        singleSpeed.add(mib / singleTime);
        md5sumSpeed.add(mib / md5sumTime);
        scanRatio.add(md5sumTime / scanTime);
    }
    std::printf("MD5 scan (%d cores): updater %s MiB/s, one thread %s MiB/s, md5sum %s MiB/s, throughput ratio %s "
                "(goal >= 0.90)\n",
                QThread::idealThreadCount(), scanSpeed.text("%.0f").constData(), singleSpeed.text("%.0f").constData(),
                md5sumSpeed.text("%.0f").constData(), scanRatio.text("%.2f").constData());

    // 2. and 3. Update from a loopback nginx.
    const QString nginxDir = work.path() + QStringLiteral("/nginx");
    QDir().mkpath(nginxDir + QStringLiteral("/tmp"));
    const QString conf = nginxDir + QStringLiteral("/nginx.conf");
    QString text =
        QStringLiteral(
            "%4worker_processes 1; daemon off; master_process off; pid %1/nginx.pid; error_log %1/error.log;\n"
            "events { worker_connections 64; }\n"
            "http { log_format bench '$request_uri $body_bytes_sent'; access_log %1/access.log bench;\n"
            "  client_body_temp_path %1/tmp; proxy_temp_path %1/tmp; fastcgi_temp_path %1/tmp;\n"
            "  uwsgi_temp_path %1/tmp; scgi_temp_path %1/tmp; sendfile on;\n"
            "  server { listen 127.0.0.1:%2; root %3; location / { } } }\n")
            .arg(nginxDir)
            .arg(port)
            .arg(served, ::geteuid() == 0 ? QStringLiteral("user root; ") : QString());
    writeFile(conf, text.toUtf8());
    QProcess nginx;
    nginx.setProcessChannelMode(QProcess::ForwardedChannels);
    nginx.start(QStringLiteral("nginx"), {QStringLiteral("-p"), nginxDir, QStringLiteral("-e"),
                                          nginxDir + QStringLiteral("/error.log"), QStringLiteral("-c"), conf});
    if (!nginx.waitForStarted() || !waitForPort(port)) {
        std::printf("nginx did not start; no update figures\n");
        return 1;
    }

    QFile::copy(QStringLiteral(CORVANE_DIST_DIR "/corvane-update"), program + QStringLiteral("/corvane-update"));
    writeFile(program + QStringLiteral("/info.ini"),
              QStringLiteral("[config]\nurl=http://127.0.0.1:%1/Update.json\n").arg(port).toUtf8());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("CORVANE_UPDATE_BOX_LOG"), work.path() + QStringLiteral("/boxes.txt"));
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));

    // Each round starts from the old versions again, for either side, with nothing left to write back and every
    // file in the page cache; the order alternates between rounds.
    ToolsUpdate tools;
    tools.folder = localPaths;
    tools.program = program;
    tools.processes = QThreadPool::globalInstance()->maxThreadCount();
    tools.curlArgs = QStringList{QStringLiteral("-s"), QStringLiteral("--fail"), QStringLiteral("-o"),
                                 work.path() + QStringLiteral("/Update.json"),
                                 QStringLiteral("http://127.0.0.1:%1/Update.json").arg(port)};
    QStringList servedChanged;
    for (int i = 0; i < changedUrls.size(); ++i) {
        tools.targets << oldVersions.at(i).first;
        tools.curlArgs << QStringLiteral("-o") << ToolsUpdate::replacement(oldVersions.at(i).first)
                       << changedUrls.at(i);
        servedChanged << served + QStringLiteral("/files") + oldVersions.at(i).first.mid(program.size());
    }
    const auto restore = [&] {
        for (const auto& old : qAsConst(oldVersions))
            writeFile(old.first, old.second);
        QFile::remove(work.path() + QStringLiteral("/boxes.txt"));
        ::sync();
        warm(localPaths);
        warm(servedChanged);
    };
    QFile log(nginxDir + QStringLiteral("/access.log"));
    Rounds wholeUpdater, wholeTools, wholeRatio, fetchedRatio;
    Rounds toolScan, toolFetch, toolVerify, toolRename, toolSync;
    bool allOk = true;
    for (int round = 0; round < rounds; ++round) {
        double updateTime = 0;
        ToolsUpdate::Steps steps;
        qint64 fetched = 0;
        for (int side = 0; side < 2; ++side) {
            restore();
            if ((side == 0) == (round % 2 == 0)) {
                steps = tools.run();
                allOk = steps.ok && allOk;
                continue;
            }
            const qint64 updateLogStart = QFileInfo(log.fileName()).size();
            QElapsedTimer timer;
            timer.start();
            allOk = runProcess(program + QStringLiteral("/corvane-update"), {}, env) && allOk;
            updateTime = seconds(timer);
            if (log.open(QIODevice::ReadOnly)) {
                log.seek(updateLogStart);
                for (const QByteArray& line : log.readAll().split('\n')) {
                    if (line.startsWith("/files/"))
                        fetched += line.mid(line.lastIndexOf(' ') + 1).toLongLong();
                }
                log.close();
            }
        }
        wholeUpdater.add(updateTime);
        wholeTools.add(steps.total());
        wholeRatio.add(updateTime / steps.total());
        fetchedRatio.add(double(fetched) / double(changedBytes));
        toolScan.add(steps.scan);
        toolFetch.add(steps.fetch);
        toolVerify.add(steps.verify);
        toolRename.add(steps.rename);
        toolSync.add(steps.sync);
    }

    // Where the updater's time goes, from traced runs (when strace is at hand).
    Rounds startUp, manifest, scan, downloads, settle, exit, fsync, traced;
    int fsyncs = 0;
    for (int round = 0; round < rounds; ++round) {
        restore();
        Phases phases;
        if (!tracedUpdate(program, env, port, work.path() + QStringLiteral("/trace.txt"), &phases))
            break;
        startUp.add(phases.startUp);
        manifest.add(phases.manifest);
        scan.add(phases.scan);
        downloads.add(phases.downloads);
        settle.add(phases.settle);
        exit.add(phases.exit);
        fsync.add(phases.fsync);
        traced.add(phases.traced);
        fsyncs = phases.fsyncs;
    }

    QFile boxes(work.path() + QStringLiteral("/boxes.txt"));
    const QString outcome =
        boxes.open(QIODevice::ReadOnly) ? QString::fromUtf8(boxes.readAll()).trimmed() : QStringLiteral("(no box)");

    liveWindowBench(work.path(), served, port, {"200 files", "many", 200, 128 * 1024}, rounds);
    liveWindowBench(work.path(), served, port, {"one file of 256 MiB", "large", 1, 256 * 1024 * 1024}, rounds);
    nginx.terminate();
    nginx.waitForFinished();

    std::printf("update of %d files: updater %s s (whole run: start-up, manifest, scan, fetch, verify, replace), "
                "the same work by md5sum, curl, rename and sync %s s, time ratio %s (goal <= 1.15)%s\n",
                changedCount, wholeUpdater.text("%.3f").constData(), wholeTools.text("%.3f").constData(),
                wholeRatio.text("%.2f").constData(), allOk ? "" : " [a run failed]");
    std::printf("  the tools' steps: md5sum over the folder (%d processes) %s s, curl (manifest and changed files) "
                "%s s, md5sum over the fetched files %s s, renames %s s, sync %s s\n",
                tools.processes, toolScan.text("%.3f").constData(), toolFetch.text("%.3f").constData(),
                toolVerify.text("%.3f").constData(), toolRename.text("%.3f").constData(),
                toolSync.text("%.3f").constData());
    if (traced.values.empty())
        std::printf("  the updater's phases: no trace (strace missing or failed)\n");
    else
        std::printf("  the updater's phases, traced (%s s a run under the trace): start-up %s s, manifest %s s, "
                    "scan %s s, downloads (verify, flush and rename beside them) %s s, last download and flushes %s s, "
                    "box and exit %s s; in fsync %s s over %d calls\n",
                    traced.text("%.3f").constData(), startUp.text("%.3f").constData(),
                    manifest.text("%.3f").constData(), scan.text("%.3f").constData(),
                    downloads.text("%.3f").constData(), settle.text("%.3f").constData(), exit.text("%.3f").constData(),
                    fsync.text("%.3f").constData(), fsyncs);
    std::printf("bytes fetched / bytes of the changed files: %s (goal 1.00)\n", fetchedRatio.text("%.2f").constData());
    std::printf("outcome: %s\n", qPrintable(outcome));
    return 0;
}
