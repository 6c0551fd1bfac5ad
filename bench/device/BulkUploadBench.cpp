// A folder of 200 firmware-like files (64 KiB to 10 MiB, about 60 MiB, fixed seed) uploaded to the fake
// tool-software service's firmware store, in the same run:
//   window    the bulk upload window with its worker thread, from the click on its upload button to the last
//             row's outcome;
//   baseline  the same request bodies built one by one with QJsonDocument and qCompress into files, then sent by
//             one curl process that keeps its connection.
// After every run the store must hold the 200 files with their sizes and MD5s. Round 0 warms both paths up and
// is not counted; the order alternates so that a drift of the machine's load falls on both sides alike.
//
//   bench_bulk_upload [rounds, at least 3, default 5] [curl]

#include "AppGlobals.h"
#include "BenchSpread.h"
#include "BulkUpload.h"
#include "FakeMaker.h"
#include "FirmwareFiles.h"
#include "FirmwareRequest.h"
#include "corvane_hosts.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <curl/curl.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>

namespace {

// Prepare and StoreIsRight both require exactly this many files; makeFolder writes one file per
// index.
constexpr int FileCount = 200;
// Every size except the first starts from this floor, and firmwareSizes adds that file's share of
// the spare bytes on top.
constexpr qint64 SmallestFile = 64 * 1024;
// The intended sum of all sizes; the real sum ends slightly under it because each share is
// truncated to whole bytes.
constexpr qint64 TotalBytes = 60LL * 1024 * 1024;
// Run stores this in serverHost before anything is prepared or uploaded.
const QString host = QStringLiteral("127.0.0.2");

// One scanned file with what StoreIsRight checks against the store: the store's name for it, its
// size and its lowercase hex MD5.
struct Firmware
{
    QString path;    // canonical, as the folder scan gives it
    QString appname; // the store's name for it: dir/name
    qint64 size = 0;
    QByteArray md5;
};

// Sizes: one file of exactly the largest size sent, the others skewed towards the small end (most firmware is
// small, a few images are large) and scaled so that all of them add up to about TotalBytes.
QVector<qint64> firmwareSizes()
{
    // The fixed seed makes the sizes identical in every run.
    std::mt19937_64 random(17);
    QVector<double> shares;
    double sum = 0;
    // The loop draws only FileCount - 1 shares, because index 0 is the largest file and is added
    // directly below.
    for (int i = 1; i < FileCount; ++i) {
        // The top 53 bits of a draw are scaled into [0, 1). The twelfth power piles most shares
        // near zero, so a few files take most of the spare: 0.5 gives about 0.00024, while 0.9
        // gives about 0.28.
        const double x = static_cast<double>(random() >> 11) / 9007199254740992.0;
        shares << std::pow(x, 12);
        sum += shares.last();
    }
    // These are the bytes left after the largest file and the 64 KiB floor of the other 199 files,
    // split in proportion to the shares. If MaxFirmwareBytes is 10 MiB, that is 60 - 10 - 12.4375
    // = 37.5625 MiB.
    const double spare = TotalBytes - MaxFirmwareBytes - SmallestFile * (FileCount - 1);
    QVector<qint64> sizes{MaxFirmwareBytes};
    for (const double share : shares)
        sizes << qMin<qint64>(MaxFirmwareBytes, SmallestFile + static_cast<qint64>(share / sum * spare));
    return sizes;
}

// Firmware-like content in 4 KiB pages: mostly incompressible code and data, with erased (0xFF) and zeroed
// stretches and repeated tables between.
QByteArray firmwareBytes(qint64 size, quint64 seed)
{
    // The caller passes 1000 + index as the seed, so each file's content can be reproduced and
    // differs from every other file's.
    std::mt19937_64 random(seed);
    // The buffer is left uninitialized because one of the four page kinds below writes every byte.
    QByteArray bytes(static_cast<int>(size), Qt::Uninitialized);
    constexpr int Page = 4096;
    char* out = bytes.data();
    // Drawn once per file, so every table page in that file repeats the same 16 bytes.
    quint64 table[2] = {random(), random()};
    // The last page takes whatever remains: 10000 bytes give pages of 4096, 4096 and 1808.
    for (qint64 offset = 0; offset < size; offset += Page) {
        const int length = static_cast<int>(qMin<qint64>(Page, size - offset));
        // Out of ten values, 0 to 5 give random words, 6 and 7 give erased 0xFF pages, 8 gives
        // zeroes and 9 gives the repeated table.
        const quint64 kind = random() % 10;
        char* page = out + offset;
        if (kind < 6) {
            for (int i = 0; i < length; i += 8) {
                const quint64 word = random();
                // qMin shortens the last copy, so a page length that is not a multiple of 8 stops
                // at the page's end.
                std::memcpy(page + i, &word, static_cast<size_t>(qMin(8, length - i)));
            }
        } else if (kind < 8) {
            std::memset(page, 0xFF, static_cast<size_t>(length));
        } else if (kind < 9) {
            std::memset(page, 0, static_cast<size_t>(length));
        } else {
            // The same clipping applies here, for a page length that is not a multiple of 16.
            for (int i = 0; i < length; i += 16)
                std::memcpy(page + i, table, static_cast<size_t>(qMin(16, length - i)));
        }
    }
    return bytes;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Success requires both the open and a write of every byte; a short write fails.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, which BaselineRun relies on for firmware that
    // has no notes file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The folder tree "firmware/..." with the files and, beside every fourth, its notes.
bool makeFolder(const QString& top)
{
    // Files are dealt over these five folders by index, so each folder gets 40.
    const QStringList folders{QStringLiteral("sensor"), QStringLiteral("sensor/eu"), QStringLiteral("tool"),
                              QStringLiteral("tool/enc"), QStringLiteral("tpms/us/2026")};
    // i / 5 picks the language, so it changes every five files and cycles through all five.
    const QStringList languages{QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("cn"), QStringLiteral("fr"),
                                QStringLiteral("ru")};
    const QVector<qint64> sizes = firmwareSizes();
    for (int i = 0; i < FileCount; ++i) {
        const QString folder = top + QLatin1Char('/') + folders.at(i % folders.size());
        if (!QDir().mkpath(folder))
            return false;
        // For i = 7 the path is "tool/de_Model007_V4.07.bin"; for i = 0 it is
        // "sensor/en_Model000_V1.00.aut".
        const QString path = QStringLiteral("%1/%2_Model%3_V%4.%5.%6")
                                 .arg(folder, languages.at(i / 5 % languages.size()))
                                 .arg(i, 3, 10, QLatin1Char('0'))
                                 .arg(1 + i % 4)
                                 .arg(i % 100, 2, 10, QLatin1Char('0'))
                                 .arg(i % 3 ? QStringLiteral("bin") : QStringLiteral("aut"));
        if (!writeFile(path, firmwareBytes(sizes.at(i), 1000 + static_cast<quint64>(i))))
            return false;
        // Every fourth index gets a "<path>.txt" notes file containing quotes and Chinese text, so
        // 50 of the 200 uploads carry notes.
        if (i % 4 == 0 &&
            !writeFile(
                path + QStringLiteral(".txt"),
                QStringLiteral("Model%1: faster wake-up, \"quoted\" notes.\n传感器唤醒更快。\n").arg(i).toUtf8()))
            return false;
    }
    return true;
}

// The baseline's own body of command 98, the way the request scheme frames it.
QByteArray baselineBody(const QByteArray& bytes, const QString& name, const QString& notes, const QString& dir)
{
    // The firmware travels as hex text, so the JSON holds twice the file's byte count before
    // compression.
    const QJsonObject data{{QStringLiteral("data"), QString::fromLatin1(bytes.toHex())},
                           {QStringLiteral("dir"), dir},
                           {QStringLiteral("encrypt"), 0},
                           {QStringLiteral("log"), notes},
                           {QStringLiteral("manage"), QStringLiteral(CORVANE_MANAGE_KEY)},
                           {QStringLiteral("name"), name}};
    const QJsonObject request{{QStringLiteral("command"), UploadFirmwareCommand}, {QStringLiteral("data"), data}};
    // Compact JSON compressed with qCompress; Run compares the result byte for byte with
    // firmwareUploadBody's.
    return qCompress(QJsonDocument(request).toJson(QJsonDocument::Compact));
}

double peakMiB(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    // ru_maxrss is in kilobytes on Linux, so dividing by 1024 gives MiB.
    return usage.ru_maxrss / 1024.0;
}

} // namespace

// Holds the fake service, the generated folder and the curl config for all rounds. Run calls
// Prepare once, then WindowRun and BaselineRun in alternating order each round.
class BulkUploadBench
{
public:
    int Run(int rounds, const QString& curl);

private:
    bool Prepare();
    // One run of each path; -1 when it failed. *connections gets what the fake saw.
    double WindowRun(int* connections);
    double BaselineRun(double* building, double* sending, int* connections);
    // Whether the store holds exactly the 200 files with their sizes and MD5s; prints what is wrong.
    bool StoreIsRight(const char* path);

    FakeMaker fake;
    // Holds the firmware tree, the baseline's bodies and curl.cfg, and is removed together with
    // the bench object.
    QTemporaryDir work;
    QString top;
    QString rootDir;
    QString curl;
    // In the window's row order: the last file of the scan on top.
    QVector<Firmware> files;
    // A single curl config with one section per file, joined by "next", so one curl process sends
    // all 200 bodies.
    QString curlConfig;
};

bool BulkUploadBench::Prepare()
{
    top = work.filePath(QStringLiteral("firmware"));
    if (!work.isValid() || !makeFolder(top))
        return false;
    // BaselineRun cuts this prefix off each file's folder to get the dir field.
    rootDir = firmwareRootDir(top);
    const QStringList scanned = scanFirmwareFolder(top);
    // Reverse order matches the window's rows, so files.at(i) and body i always refer to the same
    // file.
    for (auto it = scanned.crbegin(); it != scanned.crend(); ++it) {
        Firmware firmware;
        firmware.path = *it;
        const QByteArray bytes = readAll(firmware.path);
        firmware.size = bytes.size();
        // The reference values come from the written files themselves, and StoreIsRight compares
        // the store against them.
        firmware.md5 = QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
        firmware.appname =
            firmwareRelativeDir(rootDir, firmware.path) + QLatin1Char('/') + QFileInfo(firmware.path).fileName();
        files << firmware;
    }
    // BaselineRun writes body i here in every round before curl reads it.
    QDir().mkpath(work.filePath(QStringLiteral("bodies")));
    curlConfig = work.filePath(QStringLiteral("curl.cfg"));
    QFile config(curlConfig);
    if (!config.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&config);
    out << "silent\nshow-error\n";
    // Each section names the fake as proxy, the service URL and body i, sent as raw bytes.
    for (int i = 0; i < files.size(); ++i) {
        if (i > 0)
            out << "next\n";
        out << "proxy = \"" << fake.baseUrl() << "\"\n"
            << "url = \"" << firmwareServiceUrl() << "\"\n"
            << "data-binary = \"@" << work.filePath(QStringLiteral("bodies/%1.z").arg(i)) << "\"\n";
    }
    // Prepare fails unless the scan returned exactly FileCount files.
    return files.size() == FileCount;
}

bool BulkUploadBench::StoreIsRight(const char* path)
{
    QHash<QString, const Firmware*> expected;
    // Keyed by the store's name, so each store entry is looked up by its appname field.
    for (const Firmware& firmware : qAsConst(files))
        expected.insert(firmware.appname, &firmware);
    const QJsonArray store = fake.firmwareStore();
    int right = 0;
    for (const QJsonValue& value : store) {
        const QJsonObject entry = value.toObject();
        const Firmware* firmware = expected.value(entry.value(QStringLiteral("appname")).toString());
        // An entry counts only when its name is known and both its size and its MD5 match.
        if (firmware && entry.value(QStringLiteral("size")).toVariant().toLongLong() == firmware->size &&
            entry.value(QStringLiteral("md5")).toString().toLatin1() == firmware->md5)
            ++right;
    }
    // Both counts must equal 200, so missing files, wrong content or extra entries beyond 200 all
    // fail the check.
    if (right != FileCount || store.size() != FileCount) {
        std::fprintf(stderr, "%s: the store holds %d entries, %d of the %d files with the right size and MD5\n", path,
                     int(store.size()), right, FileCount);
        return false;
    }
    return true;
}

double BulkUploadBench::WindowRun(int* connections)
{
    // Clears the store and the fake's log first, so the check sees only this run's uploads.
    if (!fake.setFirmwareStore({}) || !fake.clearLog())
        return -1;
    // A fresh window every run, destroyed when the function returns.
    BulkUpload window;
    window.SetRootDir(top);
    window.SetFiles(scanFirmwareFolder(top));
    window.show();
    // Lets the window build its table before the table is looked up and the button clicked.
    QCoreApplication::processEvents();
    auto* table = window.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    QSet<int> finished;
    QEventLoop loop;
    // A row is done once column 1 carries a non-empty outcome under UserRole + 2. The set keeps a
    // row that changes twice from counting twice, and the loop quits when every row is in.
    QObject::connect(table->model(), &QAbstractItemModel::dataChanged, &loop, [&](const QModelIndex& index) {
        if (index.column() == 1 && !index.data(Qt::UserRole + 2).toString().isEmpty()) {
            finished.insert(index.row());
            if (finished.size() == table->rowCount())
                loop.quit();
        }
    });

    // The clock starts just before the click, so the time covers the click to the last outcome.
    QElapsedTimer clock;
    clock.start();
    window.findChild<QPushButton*>(QStringLiteral("btnUpload"))->click();
    // Blocks here, running events, until the handler above quits the loop.
    loop.exec();
    // The last outcome can arrive while the worker is still busy; waiting until isRunning is false
    // includes its end in the time and comes before the window is closed.
    while (window.isRunning()) {
        QCoreApplication::processEvents();
        QThread::usleep(100);
    }
    const double seconds = clock.nsecsElapsed() / 1e9;

    int succeeded = 0;
    for (int row = 0; row < table->rowCount(); ++row)
        succeeded += table->item(row, 1)->data(Qt::UserRole + 2).toString() == QStringLiteral("上传成功");
    window.close();
    *connections = fake.connections();
    if (succeeded != FileCount) {
        std::fprintf(stderr, "window: %d of %d uploads succeeded\n", succeeded, FileCount);
        return -1;
    }
    return StoreIsRight("window") ? seconds : -1;
}

double BulkUploadBench::BaselineRun(double* building, double* sending, int* connections)
{
    if (!fake.setFirmwareStore({}) || !fake.clearLog())
        return -1;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < files.size(); ++i) {
        const Firmware& firmware = files.at(i);
        const QFileInfo info(firmware.path);
        // The file's folder after the root prefix, the same dir that Run later passes to
        // firmwareUploadBody.
        const QString dir = info.path().mid(rootDir.size());
        // A missing notes file reads as empty notes.
        const QString notes = QString::fromUtf8(readAll(firmware.path + QStringLiteral(".txt")));
        const QByteArray body = baselineBody(readAll(firmware.path), info.fileName(), notes, dir);
        if (!writeFile(work.filePath(QStringLiteral("bodies/%1.z").arg(i)), body))
            return -1;
    }
    *building = clock.nsecsElapsed() / 1e9;
    // Building (read, JSON, compress, write) and sending are timed separately and reported as
    // separate rows.
    clock.restart();
    QProcess process;
    // -K reads the config from Prepare, so one process sends every section and can reuse its
    // connection.
    process.start(curl, {QStringLiteral("-K"), curlConfig});
    // The wait has no time limit; a crash, a non-zero exit or a failure to start each fail the
    // run.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "curl failed: %s\n", process.readAllStandardError().constData());
        return -1;
    }
    *sending = clock.nsecsElapsed() / 1e9;
    *connections = fake.connections();
    // Each response body that curl prints containing this code string counts as one success.
    const int succeeded = process.readAllStandardOutput().count("\"code\": \"000000\"");
    if (succeeded != FileCount) {
        std::fprintf(stderr, "baseline: %d of %d uploads succeeded\n", succeeded, FileCount);
        return -1;
    }
    // The baseline's time is building plus sending, which makes it comparable with the window's
    // single span.
    return StoreIsRight("baseline") ? *building + *sending : -1;
}

int BulkUploadBench::Run(int rounds, const QString& curlProgram)
{
    curl = curlProgram;
    QString error;
    if (!fake.start(&error)) {
        std::fprintf(stderr, "cannot start the fake: %s\n", qPrintable(error));
        return 1;
    }
    // Both are set before Prepare, which writes the fake's address into curl.cfg.
    fake.useAsProxy();
    serverHost = host;
    if (!Prepare()) {
        std::fprintf(stderr, "cannot prepare the firmware folder\n");
        return 1;
    }
    qint64 total = 0;
    for (const Firmware& firmware : qAsConst(files))
        total += firmware.size;
    // Used only for the printed size range.
    const auto [smallest, largest] = std::minmax_element(
        files.cbegin(), files.cend(), [](const Firmware& a, const Firmware& b) { return a.size < b.size; });
    std::printf("%d files, %.1f MiB in all, %lld bytes to %lld bytes; %d rounds after one warm-up round\n",
                int(files.size()), total / 1048576.0, static_cast<long long>(smallest->size),
                static_cast<long long>(largest->size), rounds);

    QVector<double> windowTimes, baselineTimes, buildTimes, curlTimes, ratios;
    int windowConnections = 0;
    int baselineConnections = 0;
    double windowPeak = 0;
    // round runs from 0 to rounds, so there are rounds + 1 runs and round 0 is the warm-up; even
    // rounds run the window first and odd rounds the baseline first.
    for (int round = 0; round <= rounds; ++round) {
        double inWindow = -1;
        double baseline = -1;
        double building = 0;
        double sending = 0;
        if (round % 2 == 0) {
            inWindow = WindowRun(&windowConnections);
            if (round == 0)
                windowPeak = peakMiB(RUSAGE_SELF);
            baseline = BaselineRun(&building, &sending, &baselineConnections);
        } else {
            baseline = BaselineRun(&building, &sending, &baselineConnections);
            inWindow = WindowRun(&windowConnections);
        }
        // Any failed run ends the bench at once with exit code 1, and no summary is printed.
        if (inWindow < 0 || baseline < 0) {
            std::fprintf(stderr, "round %d failed\n", round);
            return 1;
        }
        std::printf("round %d%s: window %.3f s, baseline %.3f s (build %.3f s + curl %.3f s); store: %d of %d "
                    "files with the right size and MD5 after each\n",
                    round, round == 0 ? " (warm-up)" : "", inWindow, baseline, building, sending, FileCount, FileCount);
        std::fflush(stdout);
        // The warm-up round is printed but left out of every figure below.
        if (round == 0)
            continue;
        windowTimes << inWindow;
        baselineTimes << baseline;
        buildTimes << building;
        curlTimes << sending;
        // The ratio is taken per round, so a round that slowed both sides alike cancels out.
        ratios << inWindow / baseline;
    }

    std::printf("\n%-34s %9s %9s %9s\n", "", "median", "min", "max");
    const auto row = [](const char* name, const Spread& spread, const char* unit) {
        std::printf("%-34s %9.3f %9.3f %9.3f %s\n", name, spread.median, spread.low, spread.high, unit);
    };
    row("window: click to last outcome", spreadOf(windowTimes), "s");
    row("baseline: build + curl", spreadOf(baselineTimes), "s");
    row("  build (QJsonDocument, qCompress)", spreadOf(buildTimes), "s");
    row("  curl, one process", spreadOf(curlTimes), "s");
    row("ratio window / baseline", spreadOf(ratios), "");
    // The goal is printed for the reader only; the exit code does not depend on it.
    std::printf("ratio of the medians: %.3f (goal <= 1.10)\n",
                spreadOf(windowTimes).median / spreadOf(baselineTimes).median);
    std::printf("throughput: window %.1f MiB/s, baseline %.1f MiB/s of firmware\n",
                total / 1048576.0 / spreadOf(windowTimes).median, total / 1048576.0 / spreadOf(baselineTimes).median);
    std::printf("connections the fake saw per run: window %d, baseline %d\n", windowConnections, baselineConnections);
    std::printf("peak RSS: %.1f MiB after the first window run, %.1f MiB at the end (both paths); curl %.1f MiB\n",
                windowPeak, peakMiB(RUSAGE_SELF), peakMiB(RUSAGE_CHILDREN));

    // The baseline's bodies are those of the window's request scheme, byte for byte.
    int same = 0;
    // The baseline's body must equal firmwareUploadBody's for every file, with notes read by
    // readFirmwareNotes; the exit code is 0 only when all 200 match.
    for (const Firmware& firmware : qAsConst(files)) {
        const QFileInfo info(firmware.path);
        const QString dir = info.path().mid(rootDir.size());
        const QString notes = readFirmwareNotes(firmware.path);
        const QByteArray bytes = readAll(firmware.path);
        same += firmwareUploadBody(bytes, info.fileName(), notes, 0, true, dir) ==
                baselineBody(bytes, info.fileName(), notes, dir);
    }
    std::printf("bodies identical to the request scheme's: %d of %d\n", same, FileCount);
    return same == FileCount ? 0 : 1;
}

int main(int argc, char* argv[])
{
    // Each line as it is printed, also when the output goes to a file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // Falls back to offscreen when the caller chose no platform, so the window runs without a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Turns off debug lines of every corvane category so they do not mix with the figures.
    QLoggingCategory::setFilterRules(QStringLiteral("corvane.*.debug=false"));
    // Initialises libcurl once for the whole process, before any transfer starts.
    curl_global_init(CURL_GLOBAL_ALL);
    // Fewer than 3 rounds, or a text that is no number and reads as 0, becomes 3: "1" gives 3,
    // while "8" stays 8.
    const int rounds = argc > 1 ? qMax(3, QByteArray(argv[1]).toInt()) : 5;
    const QString curl = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("curl");
    // A temporary bench object: its fake and its temporary folder are gone before clearProxy runs.
    const int result = BulkUploadBench().Run(rounds, curl);
    FakeMaker::clearProxy();
    return result;
}
