// Pages per second of the tyre report written as PDF, for 6, 100, 1 000 and 10 000 tyres, against raw QPainter
// drawing the same kind of page (the texts, frames and lines of the title block and of every tyre row, in the
// report's fonts) into QPdfWriter at the same resolution, measured in the same run. Prints medians of several rounds
// with their spread, the ratio of the two rates with its goal (at most 2.0; at most 2.2 for a report of one sheet,
// which the engine lays out and then draws, two passes against the raw drawing's one), and the time per row at
// 1 000 and 10 000 tyres (goal: linear, the ratio at most 1.2). A tyre count as second argument measures only that
// count (for a profiler).
//
//   bench_report_pages [rounds, default 5] [tyres]

#include "BenchSpread.h"
#include "FontSubstitutes.h"
#include "RepFieldObject.h"
#include "ReportEngine.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

const char* const tyreKeys[] = {"pos", "status", "id", "battery", "pressure", "temp", "obd"};

struct Round
{
    double seconds = 0;
    int sheets = 0;
};

// The tyre report through the engine into a PDF file.
Round engineRound(const QString& file, int tyres)
{
    ReportEngine engine;
    // As the report window prints: every text field is measured against its box.
    engine.setTextFitting(true);
    QObject::connect(&engine, &ReportEngine::setValue, &engine,
                     [](int recNo, const QString& name, QVariant& value, int) {
                         for (const char* key : tyreKeys) {
                             if (name == QLatin1String(key)) {
                                 value = QStringLiteral("%1-%2").arg(QLatin1String(key)).arg(recNo);
                                 return;
                             }
                         }
                         value = name;
                     });
    QObject::connect(&engine, &ReportEngine::setDSInfo, &engine,
                     [tyres](DataSetInfo& info) { info.recordCount = tyres; });
    int sheets = 1;
    QObject::connect(&engine, &ReportEngine::newPage, &engine, [&sheets](int page) { sheets = page; });
    engine.openTemplate(QStringLiteral(":/other/5.xml"));
    QElapsedTimer clock;
    clock.start();
    engine.printToPdf(file, false);
    return Round{clock.nsecsElapsed() / 1e9, sheets};
}

// The same page drawn by hand: the title block's texts and three lines, then per row seven framed, filled cells.
Round rawRound(const QString& file, int tyres, int sheets)
{
    QElapsedTimer clock;
    clock.start();
    QPdfWriter writer(file);
    writer.setResolution(1200);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(10.01, 10.01, 10.01, 10.01), QPageLayout::Millimeter);
    QPainter painter(&writer);
    const double scale = painter.viewport().width() / 760.0;
    QFont title(QStringLiteral("宋体"));
    title.setPointSize(20);
    title.setBold(true);
    QFont body(QStringLiteral("MS Shell Dlg 2"));
    body.setPointSize(10);
    int row = 0;
    for (int sheet = 0; sheet < sheets; ++sheet) {
        if (sheet > 0) {
            writer.newPage();
        }
        int top = 0;
        if (sheet == 0) {
            painter.setFont(title);
            painter.drawText(QRect(int(2 * scale), int(52 * scale), int(750 * scale), int(25 * scale)),
                             Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("ReportTitle"));
            painter.setFont(body);
            for (int i = 0; i < 24; ++i) {
                painter.drawText(QRect(int((14 + (i % 4) * 180) * scale), int((95 + (i / 4) * 25) * scale),
                                       int(150 * scale), int(18 * scale)),
                                 Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Caption %1").arg(i));
            }
            painter.setPen(QPen(QColor(167, 167, 167), 5));
            for (int y : {87, 206, 354}) {
                painter.drawLine(0, int(y * scale), int(761 * scale), int(y * scale));
            }
            top = 397;
        }
        const int perSheet = (1108 - top - 23) / 23;
        painter.setFont(body);
        for (int r = -1; r < perSheet && row < tyres; ++r) {
            const int y = top + 23 * (r + 1);
            for (int c = 0; c < 7; ++c) {
                const QRect cell(int((10 + c * 100) * scale), int(y * scale), int(100 * scale), int(23 * scale));
                painter.fillRect(cell.adjusted(1, 1, -1, -1), r < 0 ? QColor(238, 238, 238) : Qt::white);
                painter.setPen(QPen(Qt::black, 5));
                painter.drawLine(cell.topLeft(), cell.topRight());
                painter.drawLine(cell.bottomLeft(), cell.bottomRight());
                painter.drawLine(cell.topLeft(), cell.bottomLeft());
                painter.drawLine(cell.topRight(), cell.bottomRight());
                painter.drawText(cell, Qt::AlignCenter,
                                 QStringLiteral("%1-%2").arg(QLatin1String(tyreKeys[c])).arg(row));
            }
            if (r >= 0) {
                ++row;
            }
        }
    }
    painter.end();
    return Round{clock.nsecsElapsed() / 1e9, sheets};
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    installFontSubstitutions();
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    const int rounds = qMax(3, app.arguments().value(1, QStringLiteral("5")).toInt());
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bench.pdf"));

    std::printf("%8s %7s %26s %26s %7s %9s\n", "tyres", "sheets", "engine pages/s (spread)", "raw pages/s (spread)",
                "ratio", "goal");
    QHash<int, double> secondsPerRow;
    QVector<int> counts = {6, 100, 1000, 10000};
    if (app.arguments().size() > 2) {
        counts = {qMax(1, app.arguments().at(2).toInt())};
    }
    for (int tyres : qAsConst(counts)) {
        QVector<double> engineRates;
        QVector<double> rawRates;
        QVector<double> perRow;
        int sheets = 0;
        for (int i = 0; i < rounds; ++i) {
            const Round e = engineRound(file, tyres);
            const Round r = rawRound(file, tyres, e.sheets);
            sheets = e.sheets;
            engineRates.append(e.sheets / e.seconds);
            rawRates.append(r.sheets / r.seconds);
            perRow.append(e.seconds / qMax(1, tyres));
        }
        const Spread e = spreadOf(engineRates);
        const Spread r = spreadOf(rawRates);
        secondsPerRow.insert(tyres, spreadOf(perRow).median);
        // A single sheet is laid out and then drawn: two passes against the raw drawing's one.
        const double goal = sheets == 1 ? 2.2 : 2.0;
        std::printf("%8d %7d %10.1f (%6.1f-%6.1f) %10.1f (%6.1f-%6.1f) %7.2f %9s\n", tyres, sheets, e.median, e.low,
                    e.high, r.median, r.low, r.high, r.median / e.median,
                    qPrintable(QStringLiteral("<= %1").arg(goal, 0, 'f', 1)));
    }
    if (counts.size() == 1) {
        return 0;
    }
    std::printf("time per row: %.1f us at 1000, %.1f us at 10000 tyres; ratio %.2f (goal <= 1.2)\n",
                secondsPerRow.value(1000) * 1e6, secondsPerRow.value(10000) * 1e6,
                secondsPerRow.value(10000) / secondsPerRow.value(1000));
    return 0;
}
