// Flash-write throughput against the simulated tool in its own process, paced at 115200 baud 8N1 both ways.
// Times the block phase only (from "烧写中,请保持设备连接" to "烧写成功") and prints it against the
// stop-and-wait limit of the line and against the raw line rate, with the CPU time this process spent meanwhile.
// Every round writes once to a tool that follows the desktop's length rule and once to one whose length field
// counts its check bytes too, whose replies end by their CR LF and a quiet line.
//
//   bench_flash_write [image KiB, default 256] [rounds, default 5]

#include "BenchSpread.h"
#include "Pellix.h"
#include "ToolPortSeam.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QProcess>

#include <cstdio>
#include <ctime>

namespace {

constexpr int baud = 115200;
constexpr double lineBytesPerSecond = baud / 10.0; // 8N1: ten bits a byte
constexpr uint targetAddress = 0x00460000u;
// The other tool's length field counts its four check bytes too.
constexpr int otherLengthOffset = 4;

double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

struct Result
{
    bool ok = false;
    double seconds = 0;
    double cpuSeconds = 0;
};

Result writeOnce(int blockMs, int lengthOffset, const QByteArray& image)
{
    Result result;
    QProcess tool;
    tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tool.start(QStringLiteral(CORVANE_SIMTOOL_PROGRAM),
               {QStringLiteral("--baud"), QString::number(baud), QStringLiteral("--block-ms"), QString::number(blockMs),
                QStringLiteral("--length-offset"), QString::number(lengthOffset)});
    if (!tool.waitForStarted(5000) || !tool.waitForReadyRead(5000)) {
        std::fprintf(stderr, "the simulated tool did not start\n");
        return result;
    }
    const QByteArray line = tool.readLine().trimmed();
    if (!line.startsWith("PORT ")) {
        std::fprintf(stderr, "unexpected output of the simulated tool: %s\n", line.constData());
        return result;
    }
    qputenv(toolPortVariable(), line.mid(5));

    Pellix device;
    QElapsedTimer wall;
    double cpuAtStart = 0;
    QObject::connect(&device, &Pellix::FeedbackMsg, [&](const QString& text, int status) {
        if (text == QStringLiteral("烧写中,请保持设备连接")) {
            cpuAtStart = processCpuSeconds();
            wall.start();
        } else if (wall.isValid() && (text == QStringLiteral("烧写成功") || status == 1)) {
            result.seconds = wall.nsecsElapsed() / 1e9;
            result.cpuSeconds = processCpuSeconds() - cpuAtStart;
            result.ok = status == 0;
            wall.invalidate();
        }
    });
    if (device.OpenDevice())
        device.BurnApp(targetAddress, image);
    device.CloseDevice();

    tool.terminate();
    if (!tool.waitForFinished(5000))
        tool.kill();
    return result;
}

void printRow(const char* mode, int blockMs, const QVector<double>& seconds, const QVector<double>& cpuShares,
              int imageBytes)
{
    const Spread time = spreadOf(seconds);
    // Stop and wait: every block costs its request (2068 bytes) and its acknowledgement (13 bytes) on the line,
    // plus the tool's own time.
    const double limit = 2048.0 / ((2068 + 13) / lineBytesPerSecond + blockMs / 1000.0);
    const double rate = imageBytes / time.median;
    std::printf("%-22s %8d %9.2f %9.2f %9.2f %10.0f %10.3f %10.3f %9.3f\n", mode, blockMs, time.median, time.low,
                time.high, rate, rate / limit, rate / lineBytesPerSecond, spreadOf(cpuShares).median);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("corvane.device.debug=false"));
    const int kib = argc > 1 ? QByteArray(argv[1]).toInt() : 256;
    const int rounds = qMax(1, argc > 2 ? QByteArray(argv[2]).toInt() : 5);
    QByteArray image(qMax(1, kib) * 1024, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = static_cast<char>((i * 31 + i / 509) & 0xFF);
    image.replace(image.size() - 16, 4, "V9.9");

    const int blocks = (image.size() + 2047) / 2048;
    std::printf("flash write of %d KiB (%d blocks) at %d baud 8N1, block phase only, %d rounds\n", kib, blocks, baud,
                rounds);
    std::printf("%-22s %8s %9s %9s %9s %10s %10s %10s %9s\n", "length field", "tool ms", "median s", "min s", "max s",
                "bytes/s", "vs limit", "vs line", "cpu/wall");
    int failures = 0;
    for (const int blockMs : {0, 5}) {
        QVector<double> seconds[2];
        QVector<double> cpuShares[2];
        // The two tools take turns, so that a change in the machine's load falls on both.
        for (int round = 0; round < rounds; ++round) {
            for (int mode = 0; mode < 2; ++mode) {
                const Result result = writeOnce(blockMs, mode == 0 ? 0 : otherLengthOffset, image);
                if (!result.ok) {
                    std::printf("write failed (tool ms %d, %s length field)\n", blockMs, mode == 0 ? "usual" : "other");
                    ++failures;
                    continue;
                }
                seconds[mode].append(result.seconds);
                cpuShares[mode].append(result.cpuSeconds / result.seconds);
            }
        }
        if (seconds[0].isEmpty() || seconds[1].isEmpty())
            continue;
        printRow("as the desktop counts", blockMs, seconds[0], cpuShares[0], image.size());
        printRow("counts its check bytes", blockMs, seconds[1], cpuShares[1], image.size());
        std::printf("%-22s %8d time ratio of the medians %.3f\n", "", blockMs,
                    spreadOf(seconds[1]).median / spreadOf(seconds[0]).median);
    }
    std::printf("goals: vs limit >= 0.97 at 0 ms; cpu/wall <= 0.10; time ratio <= 1.10\n");
    return failures == 0 ? 0 : 1;
}
