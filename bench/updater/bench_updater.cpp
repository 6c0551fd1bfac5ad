// Benchmark of the updater (prints figures; not a test). With warm page cache for both sides:
//  1. MD5 scan of a program folder (2 000 files, 256 MiB) against md5sum over the same files;
//  2. an update of 10 % of the files from a loopback nginx against one curl process fetching the same files;
//  3. bytes the updater fetched against the bytes of the changed files.
// Usage: bench_updater [file count] [total MiB]
#include "updater/FileHash.h"
#include "updater/UpdaterGlobals.h"
#include "updater/WorkThread.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <unistd.h>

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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const int fileCount = argc > 1 ? atoi(argv[1]) : 2000;
    const qint64 totalBytes = (argc > 2 ? atoll(argv[2]) : 256) * 1024 * 1024;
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
    double scanTime = 1e9;
    double md5sumTime = 1e9;
    double singleTime = 1e9;
    for (int round = 0; round < 3; ++round) {
        QElapsedTimer timer;
        timer.start();
        int seen = 0;
        Updater::scanFiles(localPaths, [&seen](int, const Updater::LocalFileState& state) {
            seen += state.md5.isEmpty() ? 0 : 1;
            return true;
        });
        scanTime = qMin(scanTime, seconds(timer));
        timer.restart();
        for (const QString& path : qAsConst(localPaths))
            seen -= Updater::fileMd5(path).isEmpty() ? 0 : 1;
        singleTime = qMin(singleTime, seconds(timer));
        if (seen != 0)
            std::printf("scan read only %d files\n", seen);
        timer.restart();
        if (!runProcess(QStringLiteral("md5sum"), localPaths))
            std::printf("md5sum failed\n");
        md5sumTime = qMin(md5sumTime, seconds(timer));
    }
    const double mib = double(fileCount) * fileSize / 1048576.0;
    std::printf("MD5 scan: updater %.0f MiB/s (one thread %.0f MiB/s), md5sum %.0f MiB/s, throughput ratio %.2f "
                "(goal >= 0.90), %d cores\n",
                mib / scanTime, mib / singleTime, mib / md5sumTime, md5sumTime / scanTime, QThread::idealThreadCount());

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
    const qint64 logStart = QFileInfo(nginxDir + QStringLiteral("/access.log")).size();

    // The baseline first, so that the served files are in the page cache for both.
    QStringList curlArgs = {QStringLiteral("-s"), QStringLiteral("--fail")};
    for (int i = 0; i < changedUrls.size(); ++i)
        curlArgs << QStringLiteral("-o") << work.path() + QStringLiteral("/curl/%1").arg(i) << changedUrls.at(i);
    QDir().mkpath(work.path() + QStringLiteral("/curl"));
    warm(QStringList{served});
    QElapsedTimer timer;
    timer.start();
    const bool curlOk = runProcess(QStringLiteral("curl"), curlArgs);
    const double curlTime = seconds(timer);

    QFile log(nginxDir + QStringLiteral("/access.log"));
    const qint64 updateLogStart = log.size();
    timer.restart();
    const bool updateOk = runProcess(program + QStringLiteral("/corvane-update"), {}, env);
    const double updateTime = seconds(timer);

    qint64 fetched = 0;
    if (log.open(QIODevice::ReadOnly)) {
        log.seek(updateLogStart);
        for (const QByteArray& line : log.readAll().split('\n')) {
            if (line.startsWith("/files/"))
                fetched += line.mid(line.lastIndexOf(' ') + 1).toLongLong();
        }
    }
    Q_UNUSED(logStart);
    // The download phase alone (fetch, verify, replace), in this process, from the old files again.
    for (const auto& old : qAsConst(oldVersions))
        writeFile(old.first, old.second);
    Updater::setProgramFolder(program);
    double downloadTime = 0;
    int failed = -1;
    {
        Updater::WorkThread worker(nullptr);
        QEventLoop loop;
        QElapsedTimer phase;
        QObject::connect(&worker, &Updater::WorkThread::BeginDownload, &loop, [&phase] { phase.start(); });
        // Queued behind the last verification and replacement.
        QObject::connect(&worker, &Updater::WorkThread::DownloadComplete, &loop, [&] {
            downloadTime = seconds(phase);
            failed = worker.failCount();
            loop.quit();
        });
        QObject::connect(&worker, &Updater::WorkThread::AlreadyLast, &loop, &QEventLoop::quit);
        QObject::connect(&worker, &Updater::WorkThread::SendDataErr, &loop, &QEventLoop::quit);
        worker.start();
        loop.exec();
    }
    nginx.terminate();
    nginx.waitForFinished();

    std::printf("update of %d files: updater %.2f s (whole run: manifest, scan, fetch, verify, replace), "
                "one curl process %.2f s, time ratio %.2f (goal <= 1.15)%s\n",
                changedCount, updateTime, curlTime, updateTime / curlTime, curlOk && updateOk ? "" : " [a run failed]");
    std::printf("download phase alone: updater %.2f s against curl %.2f s, time ratio %.2f (goal <= 1.15), "
                "%d failed\n",
                downloadTime, curlTime, downloadTime / curlTime, failed);
    std::printf("bytes fetched / bytes of the changed files: %.2f (goal 1.00)\n",
                double(fetched) / double(changedBytes));
    QFile boxes(work.path() + QStringLiteral("/boxes.txt"));
    const QString outcome =
        boxes.open(QIODevice::ReadOnly) ? QString::fromUtf8(boxes.readAll()).trimmed() : QStringLiteral("(no box)");
    std::printf("outcome: %s\n", qPrintable(outcome));
    return 0;
}
