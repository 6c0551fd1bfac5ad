// The look-up pages as a user drives them, on the encrypted vehicle database against a plain copy.
//
// The generator writes a 400 000-row table four times in this run: encrypted and plain, with the look-up
// indexes and without (as a maker's file may come). Each file is opened by the program's own code and the
// look-up steps run on offscreen widgets, in Chinese, replaying one scripted use: opening the page, Enter on
// number prefixes, a number chosen, each level of both cascades with its search and table fill, and the
// customer form's lists per keystroke. A "first pass" runs on a new connection (an empty page cache; the
// system's file cache stays warm); "warm" repeats the script on the same connection.
//
//   bench_lookup [rows] [rounds] [warm passes per round]

#include "LookupHarness.h"
#include "LookupLists.h"
#include "LookupTabs.h"
#include "VehicleDatabase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTranslator>
#include <QVariant>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

// One scripted user action: the label printed in the table, the time limit it is judged against,
// and the call that performs it on the harness.
struct Step
{
    QString name;
    // printTable marks a step OVER when either its first-pass median or its warm 95th percentile
    // exceeds this many milliseconds, and it checks only the encrypted file.
    int budgetMs; // 16: inside a key's or a choice's handler; 100: a full scan on opening or on Enter
    std::function<void(LookupHarness&)> run;
};

// Skips an index at or past count(), so choosing in an empty list does nothing. It also skips the
// entry already current, so a step never re-selects what an earlier step left selected.
void choose(QComboBox* combo, int index = 0)
{
    if (combo->count() > index && combo->currentIndex() != index)
        combo->setCurrentIndex(index);
}

// Sets the edit text, then emits returnPressed on the line edit directly. The handlers connected
// to it run synchronously, inside the timed step.
void enter(LookupHarness& pages, const QString& typed)
{
    QComboBox* field = pages.sensor().number;
    field->setEditText(typed);
    emit field->lineEdit()->returnPressed();
    // The handlers may open the suggestion list, so it is hidden here and the next step starts
    // with it closed.
    field->hidePopup();
}

// What the customer form does on each keystroke in its brand or model field.
void formList(LookupHarness& pages, const char* sql, const QStringList& values, const QString& column)
{
    // A single offscreen combo, created on the first call (after QApplication exists) and reused,
    // so no step's time includes building a widget.
    static QComboBox form;
    // The named column is read from the rows of the query run with these bound values. When no
    // list comes back, the step returns at once and times only the query.
    std::optional<QStringList> found = collectLookupValues(pages.vehicleDb, QLatin1String(sql), values, column);
    if (!found)
        return;
    // Sorting and filling follow the query, as the form does, so each keystroke step times all
    // three.
    sortLookupValues(*found, false);
    fillLookupCombo(&form, *found, true);
}

// Steps run in this order and depend on one another: each choice acts on a list that the previous
// step's handler filled. The numbers in parentheses match the labels of printPlans.
QList<Step> script()
{
    const QString brand = QStringLiteral("长城");
    QList<Step> steps;
    steps << Step{QStringLiteral("open page: areas, brand list (1, 2)"), 100, [](LookupHarness& p) { p.loadAreas(); }};
    // Each prefix becomes its own step, and the lambda captures the pointer by value.
    for (const char* typed : {"S1", "S12", "S123", "40", "ZZZ"})
        steps << Step{QStringLiteral("Enter \"%1\": suggestions (7, 8)").arg(QLatin1String(typed)), 100,
                      [typed](LookupHarness& p) { enter(p, QLatin1String(typed)); }};
    // The universal number: several device types, many brands, several models each.
    steps << Step{QStringLiteral("Enter \"UNI4\": suggestions (7, 8)"), 100,
                  [](LookupHarness& p) { enter(p, QStringLiteral("UNI4")); }};
    steps << Step{QStringLiteral("number chosen: devices (9)"), 16, [](LookupHarness& p) {
                      // findText searches the suggestions that the UNI4 step left in the number
                      // list. If the entry is missing, it returns -1 and that is what choose
                      // receives.
                      choose(p.sensor().number, p.sensor().number->findText(QStringLiteral("UNI433-01")));
                  }};
    // With the default index 0, this and the next two steps pick the first entry of the list the
    // previous choice filled.
    steps << Step{QStringLiteral("device chosen: brands (10)"), 16,
                  [](LookupHarness& p) { choose(p.sensor().device); }};
    steps << Step{QStringLiteral("brand chosen: models (11)"), 16, [](LookupHarness& p) { choose(p.sensor().brand); }};
    steps << Step{QStringLiteral("model chosen: search (12) and table"), 16,
                  [](LookupHarness& p) { choose(p.sensor().model); }};
    // Emits clicked with checked false directly, with no mouse event involved.
    steps << Step{QStringLiteral("查询 on the number tab (12)"), 16,
                  [](LookupHarness& p) { emit p.checkNumber()->clicked(false); }};
    // The brand is captured by value, because the steps outlive this function's locals.
    steps << Step{QStringLiteral("vehicle brand chosen: models (3)"), 16,
                  [brand](LookupHarness& p) { choose(p.vehicle().brand, p.vehicle().brand->findText(brand)); }};
    steps << Step{QStringLiteral("vehicle model chosen: years (4)"), 16,
                  [](LookupHarness& p) { choose(p.vehicle().model); }};
    steps << Step{QStringLiteral("vehicle year chosen: devices (5)"), 16,
                  [](LookupHarness& p) { choose(p.vehicle().year); }};
    steps << Step{QStringLiteral("vehicle device chosen: search (6) and table"), 16,
                  [](LookupHarness& p) { choose(p.vehicle().device, 1); }};
    steps << Step{QStringLiteral("customer form: brand list (13)"), 100,
                  [](LookupHarness& p) { formList(p, LookupSql::FormBrands, {}, QStringLiteral("platform")); }};
    // One keystroke each: the brand typed letter by letter, then a model of it.
    const QString typedBrand = QStringLiteral("Ford");
    // One step per prefix: a four-letter brand gives n = 1 to 4, so four steps with texts of 1, 2,
    // 3 and 4 letters.
    for (int n = 1; n <= typedBrand.size(); ++n)
        steps << Step{QStringLiteral("customer form: models per keystroke (14) \"%1\"").arg(typedBrand.left(n)), 16,
                      [text = typedBrand.left(n)](LookupHarness& p) {
                          formList(p, LookupSql::FormModels, {text}, QStringLiteral("model"));
                      }};
    const QString typedModel = QStringLiteral("Ford M07");
    // Starts two characters short of the full text. An 8-character model text gives n = 6, 7, 8:
    // three steps, the last with the whole text.
    for (int n = typedModel.size() - 2; n <= typedModel.size(); ++n)
        steps << Step{QStringLiteral("customer form: years per keystroke (15) \"%1\"").arg(typedModel.left(n)), 16,
                      [text = typedModel.left(n), typedBrand](LookupHarness& p) {
                          // Two bound values: the brand in full, then the model prefix typed so
                          // far.
                          formList(p, LookupSql::FormYears, {typedBrand, text}, QStringLiteral("year"));
                      }};
    return steps;
}

struct Samples
{
    // All times are in milliseconds, and each file keeps its own Samples.
    QVector<double> open;           // opening the connection (key derivation), one per round
    // Indexed as [step][sample]. Each runScript call appends one value per step.
    QVector<QVector<double>> first; // per step, one per round
    // Every warm pass of every round appends to the same per-step vector, so each ends with rounds
    // × warmPasses values.
    QVector<QVector<double>> warm;  // per step, one per warm pass
};

double percentile(QVector<double> values, double p)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const int index = qBound(0, int(p * (values.size() - 1) + 0.5), values.size() - 1);
    return values.at(index);
}

// No averaging for even counts. With 4 values, 0.5 × 3 + 0.5 = 2, so the third smallest is
// returned.
double median(const QVector<double>& values)
{
    return percentile(values, 0.5);
}

void runScript(LookupHarness& pages, const QList<Step>& steps, QVector<QVector<double>>& into)
{
    // resize keeps earlier samples, so repeated calls with the same vector append rather than
    // overwrite.
    into.resize(steps.size());
    for (int i = 0; i < steps.size(); ++i) {
        QElapsedTimer timer;
        timer.start();
        steps.at(i).run(pages);
        // Nanoseconds are converted to milliseconds with a fractional part, so steps far under 1
        // ms still register.
        into[i].append(double(timer.nsecsElapsed()) / 1e6);
    }
}

// One round per file in turn, so that the files see the same machine.
QMap<QString, Samples> measure(const QMap<QString, QPair<QString, QString>>& files, int rounds, int warmPasses)
{
    // printTable builds script() again, and sample i is matched to step i by position. Both builds
    // must therefore give the same order.
    const QList<Step> steps = script();
    QMap<QString, Samples> samples;
    // Static, so connection names stay distinct across rounds and across both calls of measure.
    static int serial = 0;
    for (int r = 0; r < rounds; ++r) {
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            const QString connection = QStringLiteral("bench%1").arg(++serial);
            {
                QElapsedTimer opening;
                opening.start();
                // The constructor opens the file, so this timer measures connection opening, which
                // the table reports as key derivation.
                LookupHarness pages(it.value().first, it.value().second, connection);
                const double openMs = double(opening.nsecsElapsed()) / 1e6;
                if (!pages.openResult.ok()) {
                    std::fprintf(stderr, "%s: %s\n", qPrintable(it.key()),
                                 qPrintable(vehicleDatabaseProblemText(pages.openResult, it.value().first)));
                    // That file gets no samples this round. A file that fails every round never
                    // gets an entry, and printTable then reads empty samples as zeros.
                    continue;
                }
                // operator[] creates the file's entry on its first successful open.
                Samples& s = samples[it.key()];
                s.open.append(openMs);
                // One first pass on the fresh connection, then the warm passes on the same
                // connection, so page-cache state carries from pass to pass.
                runScript(pages, steps, s.first);
                for (int w = 0; w < warmPasses; ++w)
                    runScript(pages, steps, s.warm);
                pages.vehicleDb.close();
            }
            QSqlDatabase::removeDatabase(connection);
        }
    }
    return samples;
}

void printTable(const char* title, const Samples& encrypted, const Samples& plain)
{
    const QList<Step> steps = script();
    std::printf("\n%s\n", title);
    std::printf("%-52s %6s | %-27s | %-41s\n", "", "budget", "first pass: median ms", "warm: median (p95) ms");
    std::printf("%-52s %6s | %8s %8s %8s | %12s %12s %7s %6s\n", "step", "ms", "chacha20", "plain", "ratio", "chacha20",
                "plain", "ratio", "");
    double firstEnc = 0, firstPlain = 0, warmEnc = 0, warmPlain = 0;
    for (int i = 0; i < steps.size(); ++i) {
        // value(i) yields an empty vector when a file has no samples, and median turns that into
        // 0.
        const double fe = median(encrypted.first.value(i));
        const double fp = median(plain.first.value(i));
        const double we = median(encrypted.warm.value(i));
        const double wp = median(plain.warm.value(i));
        const double we95 = percentile(encrypted.warm.value(i), 0.95);
        const double wp95 = percentile(plain.warm.value(i), 0.95);
        firstEnc += fe;
        firstPlain += fp;
        warmEnc += we;
        warmPlain += wp;
        const bool over = we95 > steps.at(i).budgetMs || fe > steps.at(i).budgetMs;
        std::printf("%-52s %6d | %8.2f %8.2f %8.2f | %5.2f (%5.2f) %5.2f (%5.2f) %7.2f %6s\n",
                    qPrintable(steps.at(i).name.left(52)), steps.at(i).budgetMs, fe, fp, fp > 0 ? fe / fp : 0, we, we95,
                    wp, wp95, wp > 0 ? we / wp : 0, over ? "OVER" : "ok");
    }
    // The totals are sums of per-step medians, not medians of whole-script times.
    std::printf("%-52s %6s | %8.1f %8.1f %8.3f | %12.1f %12.1f %7.3f   (goal: warm <= 1.15)\n", "whole script", "",
                firstEnc, firstPlain, firstEnc / firstPlain, warmEnc, warmPlain, warmEnc / warmPlain);
    std::printf("%-52s %6s | %8.1f %8.1f   (median of the rounds; p95 %.1f and %.1f)\n",
                "opening the connection (key derivation)", "", median(encrypted.open), median(plain.open),
                percentile(encrypted.open, 0.95), percentile(plain.open, 0.95));
}

// For each of the two files, prints SQLite's EXPLAIN QUERY PLAN for every lookup statement, one
// line per statement, with the plan rows joined.
void printPlans(const QString& indexed, const QString& bare)
{
    struct Plan
    {
        const char* name;
        QString sql;
        QStringList values;
    };
    // Short literal values fill the bound parameters so that each statement can be prepared and
    // executed. The plan is what gets printed, not the rows.
    const QString area = QStringLiteral("中国");
    const QList<Plan> plans = {
        {"1 areas", QLatin1String(LookupSql::Areas), {}},
        {"2 brands", QLatin1String(LookupSql::Brands), {area}},
        {"3 models", QLatin1String(LookupSql::Models), {area, "b"}},
        {"4 years", QLatin1String(LookupSql::Years), {area, "b", "m"}},
        {"5 devices", QLatin1String(LookupSql::Devices), {area, "b", "m", "y"}},
        {"6 vehicle search", QLatin1String(LookupSql::VehicleSearch), {area, "b", "m", "y", "d"}},
        {"7 printing suggestions", QLatin1String(LookupSql::PrintingSuggestions), {area, "%S1%"}},
        {"8 part suggestions", QLatin1String(LookupSql::PartSuggestions), {area, "%S1%"}},
        {"9 number devices", QLatin1String(LookupSql::NumberDevices), {"n", "n", area}},
        {"10 number brands", QLatin1String(LookupSql::NumberBrands), {"n", "n", area, "d"}},
        {"11 number models", QLatin1String(LookupSql::NumberModels), {"n", "n", area, "b"}},
        {"12 number search, all clauses", numberSearchStatement(true, true, true), {"n", "n", area, "b", "m", "d"}},
        {"13 form brands", QLatin1String(LookupSql::FormBrands), {}},
        {"14 form models", QLatin1String(LookupSql::FormModels), {"b"}},
        {"15 form years", QLatin1String(LookupSql::FormYears), {"b", "m"}},
    };
    // main passes only the plain files here, which is why opening with an empty key fits both.
    for (const auto& [label, path] :
         {std::pair{"with the generator's indexes", indexed}, std::pair{"without indexes", bare}}) {
        std::printf("\nquery plans, %s:\n", label);
        {
            // The same connection name serves both files. The inner scope closes and drops the
            // handle before the name is removed and added again.
            QSqlDatabase db = QSqlDatabase::addDatabase(new SQLiteCipherDriver, QStringLiteral("plans"));
            openVehicleDatabase(db, path, QString());
            for (const Plan& plan : plans) {
                QSqlQuery q(db);
                prepareLookup(q, QStringLiteral("EXPLAIN QUERY PLAN ") + plan.sql, plan.values);
                q.exec();
                QStringList details;
                while (q.next())
                    details << q.value(3).toString();
                std::printf("  %-30s %s\n", plan.name, qPrintable(details.join(QStringLiteral("; "))));
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("plans"));
    }
}

// The offscreen platform says on every drop-down list that it cannot raise it; that is not worth a line.
void quietPlatformNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Only messages with this prefix are dropped. Every other message is formatted by Qt's message
    // pattern and written to stderr.
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

int main(int argc, char** argv)
{
    // Installed before QApplication exists, so notices raised while the platform starts are
    // filtered as well.
    qInstallMessageHandler(quietPlatformNotices);
    // A platform set in the environment is kept; otherwise offscreen is used, so no display is
    // needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A non-numeric argument converts to 0 through toInt.
    const int rows = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 400000;
    const int rounds = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 5;
    const int warmPasses = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 4;

    QTranslator chinese;
    // A failed load only prints a note. The translator is installed either way and then translates
    // nothing.
    if (!chinese.load(QStringLiteral(CORVANE_DIST_DIR "/lang/cn.qm")))
        std::fprintf(stderr, "no lang/cn.qm: the lists are ordered as in English\n");
    QCoreApplication::installTranslator(&chinese);
    // Sets the default locale, so locale-dependent code runs as it would for a user in China.
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));

    // Every generated file lives in this directory, which is removed when dir goes out of scope at
    // the end of main.
    QTemporaryDir dir;
    // One key serves both encrypted files; the plain files get an empty key below.
    const QString key = vehicleDatabaseKey();
    struct Made
    {
        QString name;
        QStringList options;
    };
    QMap<QString, QPair<QString, QString>> indexed;
    QMap<QString, QPair<QString, QString>> bare;
    for (const Made& made :
         {Made{"chacha20", {}}, Made{"plain", {"--plain"}}, Made{"chacha20 no index", {"--no-index"}},
          Made{"plain no index", {"--plain", "--no-index"}}}) {
        const QString path = dir.filePath(made.name + QStringLiteral(".db"));
        QElapsedTimer timer;
        timer.start();
        QProcess generator;
        generator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The fixed seed 1 gives all four files the same generator input. Only the options differ.
        generator.start(QStringLiteral(VEHICLEDB_PROGRAM),
                        made.options + QStringList{"--rows", QString::number(rows), "--seed", "1", path});
        // Any failure of the generator ends the benchmark with exit code 1.
        if (!generator.waitForFinished(-1) || generator.exitCode() != 0)
            return 1;
        std::printf("%-18s %d rows, %6.1f MB, written in %6.0f ms\n", qPrintable(made.name), rows,
                    QFileInfo(path).size() / 1048576.0, double(timer.nsecsElapsed()) / 1e6);
        // Files made with --plain are opened with an empty key.
        const QString fileKey = made.options.contains(QStringLiteral("--plain")) ? QString() : key;
        (made.options.contains(QStringLiteral("--no-index")) ? bare : indexed)
            .insert(made.name.section(QLatin1Char(' '), 0, 0), {path, fileKey});
    }
    std::printf("%d rounds, each a first pass on a new connection and %d warm passes\n", rounds, warmPasses);

    const QMap<QString, Samples> withIndexes = measure(indexed, rounds, warmPasses);
    printTable("with the generator's indexes", withIndexes.value(QStringLiteral("chacha20")),
               withIndexes.value(QStringLiteral("plain")));
    // The unindexed files get half the rounds and half the passes, at least one of each. With the
    // defaults of 5 and 4, that is 2 rounds and 2 warm passes.
    const QMap<QString, Samples> withoutIndexes = measure(bare, qMax(1, rounds / 2), qMax(1, warmPasses / 2));
    printTable("without indexes (a maker's file)", withoutIndexes.value(QStringLiteral("chacha20")),
               withoutIndexes.value(QStringLiteral("plain")));
    // Plans are taken from the two plain files only.
    printPlans(indexed.value(QStringLiteral("plain")).first, bare.value(QStringLiteral("plain")).first);
    return 0;
}
