// The release notes at the main window, against a web host that announces version 9.9: the longest stand-still
// of the window's event loop from its first show until the notes dialog shows, and the time to that dialog, for
// notes that never come (silent) and for notes sent at 2 bytes per second. The baseline is the same window with
// no newer version, watched over the same span as the silent round before it, in the same run. The transfer
// limits are the program's own.
//
//   bench_release_notes [rounds, default 3] [bytes of the notes sent at 2 B/s, default 115]

#include "BenchSpread.h"
#include "FakeMaker.h"
#include "MainWindow.h"
#include "MessageBoxes.h"
#include "UpdateInfo.h"
#include "VersionCheck.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <curl/curl.h>

#include <cstdio>

namespace {

// The gaps between the ticks of a 5 ms timer: how long the event loop stood still at most.
class StallMeter : public QObject
{
public:
    StallMeter()
    {
        timer.setTimerType(Qt::PreciseTimer);
        connect(&timer, &QTimer::timeout, this, [this] { Tick(); });
    }
    void Start()
    {
        clock.start();
        last = 0;
        longest = 0;
        timer.start(5);
    }
    void Stop() { timer.stop(); }
    // The longest stand-still so far, the one going on now included.
    qint64 LongestMs() const { return qMax(longest, clock.elapsed() - last); }

private:
    void Tick()
    {
        const qint64 now = clock.elapsed();
        longest = qMax(longest, now - last);
        last = now;
    }

    QTimer timer;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
};

// Ends `loop` when a release-notes dialog shows, noting when and the stand-still up to then; closes the dialog.
class DialogCatch : public QObject
{
public:
    DialogCatch(QEventLoop* loop, const StallMeter* meter, const QElapsedTimer* clock)
        : loop(loop)
        , meter(meter)
        , clock(clock)
    {
        qApp->installEventFilter(this);
    }
    ~DialogCatch() override { qApp->removeEventFilter(this); }

    qint64 shownAtMs = -1;
    qint64 stallMs = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<UpdateInfo*>(watched);
        if (event->type() == QEvent::Show && dialog && shownAtMs < 0) {
            shownAtMs = clock->elapsed();
            stallMs = meter->LongestMs();
            QTimer::singleShot(0, dialog, &QDialog::reject);
            loop->quit();
        }
        return false;
    }

private:
    QEventLoop* loop;
    const StallMeter* meter;
    const QElapsedTimer* clock;
};

struct Round
{
    double stallMs = -1;
    double toDialogMs = -1;
};

void waitForIdlePool()
{
    while (QThreadPool::globalInstance()->activeThreadCount() > 0) {
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
    QCoreApplication::processEvents();
}

// One start of the window: with `notes` set the web host announces 9.9 and answers the notes so; without, it
// announces this version and the window is watched for `spanMs`.
Round startWindow(FakeMaker& fake, const QJsonObject* notes, qint64 spanMs)
{
    fake.reset();
    if (notes) {
        fake.answer(versionFileAddress(), FakeMaker::reply(200, "9.9\n"));
        fake.answer(releaseNotesAddress(), *notes);
    }
    Round round;
    {
        MainWindow window;
        StallMeter meter;
        QElapsedTimer clock;
        QEventLoop loop;
        DialogCatch dialog(&loop, &meter, &clock);
        window.show();
        clock.start();
        meter.Start();
        // A ceiling far above any limit the transfers have.
        QTimer::singleShot(notes ? 300000 : spanMs, &loop, &QEventLoop::quit);
        loop.exec();
        meter.Stop();
        round.stallMs = notes ? dialog.stallMs : meter.LongestMs();
        round.toDialogMs = notes ? dialog.shownAtMs : spanMs;
    }
    waitForIdlePool();
    return round;
}

void printRow(const char* name, const QVector<double>& values, const char* unit)
{
    const Spread spread = spreadOf(values);
    std::printf("%-34s %9.0f %9.0f %9.0f %9.0f %9.0f %s\n", name, spread.median, spread.lowerQuartile,
                spread.upperQuartile, spread.low, spread.high, unit);
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("corvane.*.debug=false"));
    curl_global_init(CURL_GLOBAL_ALL);
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    // The folder has no vehicle database; the window's word about it stays out of the way.
    MessageBoxSeam::setCollecting(true);
    const int rounds = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 3;
    const int notesBytes = argc > 2 ? qMax(1, QByteArray(argv[2]).toInt()) : 115;

    FakeMaker fake;
    QString error;
    if (!fake.start(&error)) {
        std::fprintf(stderr, "cannot start the fake: %s\n", qPrintable(error));
        return 1;
    }
    fake.useAsProxy();
    const QJsonObject silent{{"fault", "stall"}};
    QJsonObject dripping = FakeMaker::reply(200, QByteArray(notesBytes, 'n'));
    dripping.insert(QStringLiteral("fault"), QStringLiteral("drip"));
    dripping.insert(QStringLiteral("rate"), 2);
    // The status line and headers at once: libcurl's low-speed check counts body bytes only.
    dripping.insert(QStringLiteral("head_at_once"), true);

    QVector<double> silentStall, silentTime, dripStall, dripTime, baseStall, silentRatio, dripRatio;
    for (int round = 0; round < rounds; ++round) {
        const Round quiet = startWindow(fake, &silent, 0);
        const Round base = startWindow(fake, nullptr, qMax<qint64>(1000, qint64(quiet.toDialogMs)));
        const Round drip = startWindow(fake, &dripping, 0);
        if (quiet.toDialogMs < 0 || drip.toDialogMs < 0) {
            std::fprintf(stderr, "round %d: no dialog\n", round);
            return 1;
        }
        silentStall << quiet.stallMs;
        silentTime << quiet.toDialogMs;
        dripStall << drip.stallMs;
        dripTime << drip.toDialogMs;
        baseStall << base.stallMs;
        silentRatio << quiet.stallMs / qMax(1.0, base.stallMs);
        dripRatio << drip.stallMs / qMax(1.0, base.stallMs);
        std::fprintf(stderr, "round %d: silent %.0f/%.0f ms, %d B at 2 B/s %.0f/%.0f ms, baseline %.0f ms\n", round,
                     quiet.stallMs, quiet.toDialogMs, notesBytes, drip.stallMs, drip.toDialogMs, base.stallMs);
    }
    fake.stop();
    FakeMaker::clearProxy();

    std::printf("release notes at the main window, %d rounds (notes at 2 B/s: %d bytes)\n", rounds, notesBytes);
    std::printf("%-34s %9s %9s %9s %9s %9s\n", "", "median", "q1", "q3", "min", "max");
    printRow("silent: longest stall", silentStall, "ms");
    printRow("silent: show to dialog", silentTime, "ms");
    printRow("2 B/s: longest stall", dripStall, "ms");
    printRow("2 B/s: show to dialog", dripTime, "ms");
    printRow("no newer version: longest stall", baseStall, "ms");
    std::printf("%-34s %9.1f\n", "ratio silent / baseline (median)", spreadOf(silentRatio).median);
    std::printf("%-34s %9.1f\n", "ratio 2 B/s / baseline (median)", spreadOf(dripRatio).median);
    std::printf("goal: longest stall <= 250 ms; dialog by the notes' limit\n");
    return 0;
}
