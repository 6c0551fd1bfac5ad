// corvane-vehicledb: writes a vehicle database (table `data`) from a CSV file or from made-up rows.
//
//   corvane-vehicledb [--plain] [--no-index] (--csv FILE | --rows N [--seed S]) OUTPUT
//
// The file is encrypted with the default cipher under the build's vehicle-database key unless --plain is given,
// and gets the indexes that the look-up statements use unless --no-index is given. It is written beside OUTPUT
// and renamed over it, so OUTPUT is either the old file or the whole new one; on any fault nothing is left.

#include "SQLiteCipherDriver.h"
#include "VehicleDatabase.h"
#include "VehicleRows.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <cstdio>
#include <unistd.h>

namespace {

// One index per group of statements: the vehicle cascade, the suggestions of each number kind, the exact match
// on either number (holding the columns its lists read, so a universal sensor's thousands of rows are read from
// the index alone), the customer form's lists.
const char* const indexStatements[] = {
    "CREATE INDEX data_vehicle ON data(area, platform, model, year, dev)",
    "CREATE INDEX data_area_printing ON data(area, printingnumber)",
    "CREATE INDEX data_area_part ON data(area, partnumber)",
    "CREATE INDEX data_printing ON data(printingnumber, area, dev, platform, model)",
    "CREATE INDEX data_part ON data(partnumber, area, dev, platform, model)",
    "CREATE INDEX data_form ON data(platform, model, year)",
};

void fail(const QString& message)
{
    std::fprintf(stderr, "corvane-vehicledb: %s\n", qPrintable(message));
}

bool writeTable(const QString& path, const QVector<VehicleRow>& rows, bool plain, bool indexes)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(new SQLiteCipherDriver, QStringLiteral("write"));
        db.setDatabaseName(path);
        if (!plain)
            db.setPassword(vehicleDatabaseKey());
        if (!db.open()) {
            fail(QStringLiteral("cannot create %1: %2").arg(path, db.lastError().text()));
        } else {
            QSqlQuery q(db);
            QString columns;
            for (const char* column : VehicleColumns)
                columns +=
                    QLatin1String(columns.isEmpty() ? "" : ", ") + QLatin1String(column) + QLatin1String(" TEXT");
            // One transaction for the table, its rows and its indexes: a single commit to wait for.
            ok = db.transaction() && q.exec(QStringLiteral("CREATE TABLE data(%1)").arg(columns)) &&
                 q.prepare(QStringLiteral("INSERT INTO data VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
            for (int r = 0; ok && r < rows.size(); ++r) {
                for (int c = 0; c < VehicleColumnCount; ++c) {
                    const std::optional<QString>& value = rows.at(r)[c];
                    q.bindValue(c, value ? QVariant(*value) : QVariant(QVariant::String));
                }
                ok = q.exec();
            }
            for (int i = 0; ok && indexes && i < int(std::size(indexStatements)); ++i)
                ok = q.exec(QLatin1String(indexStatements[i]));
            ok = ok && (!indexes || q.exec(QStringLiteral("ANALYZE"))) && db.commit();
            if (!ok)
                fail(QStringLiteral("cannot write %1: %2").arg(path, q.lastError().text()));
            q.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("write"));
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes a vehicle database (table data)."));
    parser.addHelpOption();
    const QCommandLineOption plain(QStringLiteral("plain"), QStringLiteral("Write an unencrypted file."));
    const QCommandLineOption noIndex(QStringLiteral("no-index"), QStringLiteral("Write no index."));
    const QCommandLineOption csv(QStringLiteral("csv"), QStringLiteral("Read the rows from a UTF-8 CSV file."),
                                 QStringLiteral("file"));
    const QCommandLineOption rowCount(QStringLiteral("rows"), QStringLiteral("Make up this many rows."),
                                      QStringLiteral("n"));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Seed of the made-up rows."),
                                  QStringLiteral("s"), QStringLiteral("1"));
    parser.addOptions({plain, noIndex, csv, rowCount, seed});
    parser.addPositionalArgument(QStringLiteral("output"), QStringLiteral("The database file to write."));
    parser.process(app);

    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1 || parser.isSet(csv) == parser.isSet(rowCount)) {
        fail(QStringLiteral("give one output file and either --csv or --rows"));
        return 2;
    }
    const QString output = positional.first();

    QVector<VehicleRow> rows;
    if (parser.isSet(csv)) {
        const QString source = parser.value(csv);
        QFile file(source);
        if (!file.open(QIODevice::ReadOnly)) {
            fail(QStringLiteral("cannot read %1: %2").arg(source, file.errorString()));
            return 1;
        }
        if (const std::optional<CsvError> error = parseVehicleCsv(file.readAll(), rows)) {
            std::fprintf(stderr, "%s:%d: %s\n", qPrintable(source), error->line, qPrintable(error->reason));
            return 1;
        }
    } else {
        bool countOk = false;
        bool seedOk = false;
        const int count = parser.value(rowCount).toInt(&countOk);
        const quint32 seedValue = parser.value(seed).toUInt(&seedOk);
        if (!countOk || count < 0 || !seedOk) {
            fail(QStringLiteral("--rows takes a count and --seed a non-negative number"));
            return 2;
        }
        rows = syntheticVehicleRows(count, seedValue);
    }

    const QFileInfo target(output);
    const QString partial =
        target.absolutePath() +
        QStringLiteral("/.%1.%2.part").arg(target.fileName()).arg(QCoreApplication::applicationPid());
    QFile::remove(partial);
    const bool written = writeTable(partial, rows, parser.isSet(plain), !parser.isSet(noIndex));
    if (!written || ::rename(QFile::encodeName(partial).constData(), QFile::encodeName(output).constData()) != 0) {
        if (written)
            fail(QStringLiteral("cannot rename %1 to %2").arg(partial, output));
        QFile::remove(partial);
        QFile::remove(partial + QStringLiteral("-journal"));
        return 1;
    }
    return 0;
}
