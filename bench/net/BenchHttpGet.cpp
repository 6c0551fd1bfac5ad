// Fetches one 64 MiB file and 500 files of 20 KiB from a loopback nginx, first with one curl process given all
// the URLs (it reuses its connection), then with httpGet, and prints the time ratio and the connections each
// opened. Usage: bench_http_get [nginx] [curl]
#include "HttpFunctions.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QVector>

#include <algorithm>
#include <cstdio>

namespace {

// Writes size bytes of seeded pseudo-random data in 64 KiB blocks. fillRange fills the whole block
// with block.size() / 4 words, and the last write is cut to what remains; a 20 KiB file takes the
// first 20480 bytes of one block.
bool writeFile(const QString& path, qint64 size, quint32 seed)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QRandomGenerator random(seed);
    QByteArray block(1 << 16, Qt::Uninitialized);
    for (qint64 left = size; left > 0; left -= block.size()) {
        random.fillRange(reinterpret_cast<quint32*>(block.data()), block.size() / 4);
        if (file.write(block.constData(), qMin<qint64>(left, block.size())) < 0)
            return false;
    }
    return true;
}

// Listening on port 0 lets the system pick a free loopback port. The server closes on return, so
// the port is released for nginx to bind.
quint16 freePort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

// Distinct connection serial numbers in nginx's access log since it was last emptied.
int connectionsInLog(const QString& path)
{
    // Returns -1 when the log cannot be opened. The first field of each line is $connection, as
    // set by the bench log format, so the distinct first fields count the connections used.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    QSet<QByteArray> connections;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (!line.isEmpty())
            connections.insert(line.split(' ').value(0));
    }
    return connections.size();
}

// Truncates in place rather than deleting, so nginx keeps writing to the same file.
void emptyFile(const QString& path)
{
    QFile file(path);
    file.resize(0);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString nginx = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/usr/sbin/nginx");
    const QString curl = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("curl");
    // Only loopback: no proxy of the environment applies here.
    for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        qunsetenv(name);
    // libcurl's global initialisation, done once before any transfer in this process.
    curl_global_init(CURL_GLOBAL_ALL);

    QTemporaryDir work;
    const QDir dir(work.path());
    dir.mkpath(QStringLiteral("root/small"));
    dir.mkpath(QStringLiteral("temp"));
    QStringList urls;
    const quint16 port = freePort();
    const QString base = QStringLiteral("http://127.0.0.1:%1/").arg(port);
    // 64 << 20 is 67108864 bytes with seed 1. The small files use seeds 100 to 599, so their
    // contents differ.
    if (!writeFile(dir.filePath(QStringLiteral("root/big.bin")), 64 << 20, 1))
        return 1;
    urls << base + QStringLiteral("big.bin");
    for (int i = 0; i < 500; ++i) {
        // Zero-padded three-digit names, f000 to f499, so every file name has the same length.
        const QString name = QStringLiteral("small/f%1.bin").arg(i, 3, 10, QLatin1Char('0'));
        if (!writeFile(dir.filePath(QStringLiteral("root/") + name), 20 << 10, 100 + i))
            return 1;
        urls << base + name;
    }

    const QString accessLog = dir.filePath(QStringLiteral("access.log"));
    QFile config(dir.filePath(QStringLiteral("nginx.conf")));
    if (!config.open(QIODevice::WriteOnly | QIODevice::Text))
        return 1;
    // A single foreground process (daemon and master process off) that QProcess can stop. Every
    // path lies under the temporary directory, so nginx needs no system directories.
    QTextStream(&config) << "daemon off;\nmaster_process off;\nworker_processes 1;\n"
                         << "pid " << dir.filePath(QStringLiteral("nginx.pid")) << ";\n"
                         << "error_log " << dir.filePath(QStringLiteral("error.log")) << ";\n"
                         << "events { worker_connections 1024; }\n"
                         << "http {\n"
                         << "  log_format bench '$connection $request_uri';\n"
                         << "  access_log " << accessLog << " bench;\n"
                         << "  client_body_temp_path " << dir.filePath(QStringLiteral("temp")) << ";\n"
                         << "  proxy_temp_path " << dir.filePath(QStringLiteral("temp")) << ";\n"
                         << "  fastcgi_temp_path " << dir.filePath(QStringLiteral("temp")) << ";\n"
                         << "  uwsgi_temp_path " << dir.filePath(QStringLiteral("temp")) << ";\n"
                         << "  scgi_temp_path " << dir.filePath(QStringLiteral("temp")) << ";\n"
                         << "  keepalive_requests 100000;\n"
                         << "  server { listen 127.0.0.1:" << port << "; root " << dir.filePath(QStringLiteral("root"))
                         << "; }\n}\n";
    config.close();

    QProcess server;
    server.start(nginx, {QStringLiteral("-p"), work.path(), QStringLiteral("-c"), config.fileName(),
                         QStringLiteral("-e"), dir.filePath(QStringLiteral("error.log"))});
    if (!server.waitForStarted()) {
        std::fprintf(stderr, "cannot start %s\n", qPrintable(nginx));
        return 1;
    }
    bool up = false;
    // Up to 100 tries, each waiting up to 100 ms and then sleeping 50 ms, so nginx has about 15 s
    // to start listening.
    for (int i = 0; i < 100 && !up; ++i) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, port);
        up = probe.waitForConnected(100);
        if (!up)
            QThread::msleep(50);
    }
    if (!up) {
        std::fprintf(stderr, "nginx did not come up on port %u\n", port);
        return 1;
    }
    // Counting starts from an empty log.
    emptyFile(accessLog);

    struct Figures
    {
        double curlMs = 0, getMs = 0;
        int curlConnections = 0, getConnections = 0;
        qint64 received = 0;
    };
    // Baseline: one curl process given all URLs (it reuses its connection). Rounds alternate between the two so
    // that both see the same load on the machine; medians are compared.
    const auto measure = [&](const QStringList& set, const QString& name) {
        QFile curlConfig(dir.filePath(name + QStringLiteral(".cfg")));
        Figures figures;
        if (!curlConfig.open(QIODevice::WriteOnly | QIODevice::Text))
            return figures;
        {
            QTextStream out(&curlConfig);
            // silent, fail for a non-zero exit on HTTP errors, and no proxy for any host. Each url
            // line is paired with its own output line.
            out << "silent\nfail\nnoproxy = \"*\"\n";
            for (const QString& url : set)
                out << "url = \"" << url << "\"\noutput = \"/dev/null\"\n";
        }
        curlConfig.close();
        constexpr int Rounds = 9;
        QVector<double> curlTimes, getTimes;
        for (int round = 0; round < Rounds; ++round) {
            QElapsedTimer clock;
            clock.start();
            QProcess baseline;
            baseline.start(curl, {QStringLiteral("-K"), curlConfig.fileName()});
            baseline.waitForFinished(-1);
            // curl's time includes starting its process, while httpGet runs in this process.
            curlTimes << clock.nsecsElapsed() / 1e6;
            if (baseline.exitCode() != 0)
                std::fprintf(stderr, "curl failed with %d\n", baseline.exitCode());
            if (round == 0)
                figures.curlConnections = connectionsInLog(accessLog);
            emptyFile(accessLog);

            clock.restart();
            // Reset every round, so after the loop it holds the last round's byte total.
            figures.received = 0;
            for (const QString& url : set)
                figures.received += httpGet(url).size();
            getTimes << clock.nsecsElapsed() / 1e6;
            if (round == 0)
                figures.getConnections = connectionsInLog(accessLog);
            emptyFile(accessLog);
        }
        std::sort(curlTimes.begin(), curlTimes.end());
        std::sort(getTimes.begin(), getTimes.end());
        // With 9 sorted times, index 4 is the median. Rounds / 4 = 2 and 9 − 1 − 2 = 6 pick the
        // third and seventh values for the spread.
        figures.curlMs = curlTimes[Rounds / 2];
        figures.getMs = getTimes[Rounds / 2];
        // The spread: the middle half of the rounds.
        std::printf("%-20s curl %7.1f ms [%.1f-%.1f], %d conn. | httpGet %7.1f ms [%.1f-%.1f], %d conn. | "
                    "ratio %.3f\n",
                    qPrintable(name), figures.curlMs, curlTimes[Rounds / 4], curlTimes[Rounds - 1 - Rounds / 4],
                    figures.curlConnections, figures.getMs, getTimes[Rounds / 4], getTimes[Rounds - 1 - Rounds / 4],
                    figures.getConnections, figures.getMs / figures.curlMs);
        return figures;
    };

    std::printf("medians of 9 rounds, [first-third quartile]\n");
    // Three sets are measured: the large file alone, the 500 small files, and all 501 together.
    const Figures big = measure({urls.first()}, QStringLiteral("64 MiB file"));
    measure(urls.mid(1), QStringLiteral("500 files of 20 KiB"));
    const Figures all = measure(urls, QStringLiteral("all"));
    // Only the byte count of the combined set is checked at the end.
    const qint64 received = all.received;

    server.terminate();
    // Waits 3 s after terminate, then kills.
    if (!server.waitForFinished(3000))
        server.kill();

    // 67108864 + 500 × 20480 = 77348864 bytes.
    const qint64 expected = (64LL << 20) + 500LL * (20 << 10);
    std::printf("bytes received by httpGet: %lld of %lld\n", static_cast<long long>(received),
                static_cast<long long>(expected));
    std::printf("time ratio httpGet/curl for the 64 MiB file: %.3f (goal <= 1.10)\n", big.getMs / big.curlMs);
    std::printf("time ratio httpGet/curl for all files: %.3f (goal <= 1.10)\n", all.getMs / all.curlMs);
    // The exit status depends only on the byte count, not on whether the time goals were met.
    return received == expected ? 0 : 1;
}
