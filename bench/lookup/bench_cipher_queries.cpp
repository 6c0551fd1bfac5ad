// Look-up throughput of the encrypted vehicle database against a plain copy, measured in the same run.
//
// A vehicle table of 400 000 rows (the `data` table's shape) is generated into a plain file, which is copied and
// encrypted with the default cipher (chacha20). The look-up statements (grouped lists, filtered searches, LIKE
// suggestions) then run through the driver on both files, and on the plain file through the sqlite3 command.
// "Cold" runs every round on a new connection (an empty page cache; the system's file cache stays warm, since
// dropping it would disturb the other users of the machine); "warm" reuses one connection. The warm rows with a
// page cache that holds the table run their connections in turn within each round, so that a slow spell of the
// machine falls on all of them. Every figure is the median of the rounds, with their range.
//
//   bench_cipher_queries [rows] [rounds]

#include "BenchSpread.h"
#include "SQLiteCipherDriver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVariant>

#include <algorithm>
#include <cstdio>

namespace {

struct Statement
{
    QString sql;
    QVariantList values;
};

const QString Password = QStringLiteral("bench password");
// A page cache that holds the whole table, as the look-up pages set it (64 MiB).
const QString TableCache = QStringLiteral("PRAGMA cache_size=-65536");
// What the codec used to force on every encrypted connection.
const QString TempInMemory = QStringLiteral("PRAGMA temp_store=MEMORY");

QString range(const Spread& t)
{
    return QStringLiteral("%1 ms (%2-%3)").arg(t.median, 0, 'f', 1).arg(t.low, 0, 'f', 1).arg(t.high, 0, 'f', 1);
}

void printRatio(const char* label, const Spread& cipher, const Spread& plain, const char* note = "")
{
    std::printf("%-52s %26s %26s %7.3f %s\n", label, qPrintable(range(cipher)), qPrintable(range(plain)),
                cipher.median / plain.median, note);
}

QList<Statement> lookupStatements()
{
    const QString area = QString::fromUtf8("中国");
    return {
        Statement{QStringLiteral("select area from data group by area"), QVariantList{}},
        Statement{QStringLiteral("select platform from data where area=? group by platform"), QVariantList{area}},
        Statement{QStringLiteral("select [model] from data where area=? and [platform] = ? group by model"),
                  QVariantList{area, QStringLiteral("Brand07")}},
        Statement{QStringLiteral("select [year] from data where area=? and [platform] = ? and model=? group by year"),
                  QVariantList{area, QStringLiteral("Brand07"), QStringLiteral("Model07-03")}},
        Statement{QStringLiteral(
                      "select [dev] from data where area=? and [platform] = ? and model=? and year=? group by dev"),
                  QVariantList{area, QStringLiteral("Brand07"), QStringLiteral("Model07-03"), QStringLiteral("2015")}},
        Statement{QStringLiteral("select * from data where area=? and platform=? and model =? and year=? and dev=? "
                                 "order by platform,Model"),
                  QVariantList{area, QStringLiteral("Brand07"), QStringLiteral("Model07-03"), QStringLiteral("2015"),
                               QStringLiteral("T2")}},
        Statement{QStringLiteral("select printingnumber from data where [area] = ? and printingnumber like ? limit 50"),
                  QVariantList{area, QStringLiteral("PN-12%")}},
        Statement{QStringLiteral("select partnumber from data where  area = ? and partnumber like ? limit 50"),
                  QVariantList{area, QStringLiteral("%77A%")}},
        Statement{QStringLiteral("select dev from data where (printingnumber = ? or partnumber=?) and area=? limit 50"),
                  QVariantList{QStringLiteral("PN-123456"), QStringLiteral("PN-123456"), area}},
        Statement{
            QStringLiteral(
                "select * from data where (printingnumber = ? or partnumber=?) and area=?  order by Platform,Model"),
            QVariantList{QStringLiteral("PN-123456"), QStringLiteral("PN-123456"), area}},
        Statement{QStringLiteral("select platform from data group by platform"), QVariantList{}},
        Statement{QStringLiteral("select [model] from data where platform=? group by model"),
                  QVariantList{QStringLiteral("Brand31")}},
    };
}

QSqlDatabase openDriver(const QString& name, const QString& path, const QString& options, const QString& password)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(new SQLiteCipherDriver, name);
    db.setDatabaseName(path);
    db.setConnectOptions(options);
    db.setPassword(password);
    if (!db.open())
        std::fprintf(stderr, "open %s: %s\n", qPrintable(path), qPrintable(db.lastError().text()));
    return db;
}

bool generate(const QString& path, int rows)
{
    QSqlDatabase db = openDriver(QStringLiteral("generate"), path, QString(), QString());
    QSqlQuery q(db);
    const bool ok =
        q.exec(QStringLiteral("CREATE TABLE data(area TEXT, platform TEXT, model TEXT, year TEXT, dev TEXT, "
                              "printingnumber TEXT, partnumber TEXT, Frequency TEXT, Type TEXT, Manufacturer TEXT)")) &&
        q.exec(
            QStringLiteral(
                "WITH RECURSIVE c(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM c WHERE i < %1) "
                "INSERT INTO data SELECT "
                "CASE i % 6 WHEN 0 THEN '中国' WHEN 1 THEN '欧洲' WHEN 2 THEN '美国' WHEN 3 THEN '日本' WHEN 4 THEN "
                "'韩国' ELSE '澳洲' END, "
                "printf('Brand%02d', (i / 7) % 60), printf('Model%02d-%02d', (i / 7) % 60, (i / 420) % 20), "
                "CAST(2000 + (i / 3) % 25 AS TEXT), printf('T%d', 1 + i % 4), printf('PN-%06d', (i * 7919) % 1000000), "
                "printf('%05X%dA%03d', (i * 104729) % 1048576, i % 10, i % 1000), "
                "CASE i % 2 WHEN 0 THEN '315MHz' ELSE '433MHz' END, substr('ASOC', 1 + i % 4, 1), "
                "printf('Maker %d', i % 12) FROM c")
                .arg(rows - 1));
    if (!ok)
        std::fprintf(stderr, "generate: %s\n", qPrintable(q.lastError().text()));
    db.close();
    return ok;
}

// Runs every statement once and reads all rows; returns the rows read.
int runStatements(QSqlDatabase db, const QList<Statement>& statements)
{
    int rows = 0;
    for (const Statement& s : statements) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(s.sql);
        for (const QVariant& v : s.values)
            q.addBindValue(v);
        if (!q.exec()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(s.sql), qPrintable(q.lastError().text()));
            continue;
        }
        while (q.next())
            ++rows;
    }
    return rows;
}

double elapsedMs(QSqlDatabase db, const QList<Statement>& statements, int& rows)
{
    QElapsedTimer timer;
    timer.start();
    rows = runStatements(db, statements);
    return double(timer.nsecsElapsed()) / 1e6;
}

void dropConnection(QSqlDatabase& db)
{
    const QString name = db.connectionName();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

struct Connection
{
    Connection(const QString& p, const QString& pw, const QStringList& pr)
        : path(p)
        , password(pw)
        , pragmas(pr)
    {}

    QString path;
    QString password;
    QStringList pragmas;
    QSqlDatabase db;
    QVector<double> ms;
    int rows = 0;
};

// Every round opens a new connection for each file in turn.
void coldMs(QList<Connection>& connections, int rounds)
{
    const QList<Statement> statements = lookupStatements();
    for (int r = 0; r < rounds; ++r) {
        for (Connection& c : connections) {
            c.db = openDriver(QStringLiteral("cold"), c.path, QString(), c.password);
            c.ms.append(elapsedMs(c.db, statements, c.rows));
            dropConnection(c.db);
        }
    }
}

// One connection each, warmed by a first pass; then every round runs each connection once, in turn.
void warmMs(QList<Connection>& connections, int rounds)
{
    static int serial = 0;
    const QList<Statement> statements = lookupStatements();
    for (Connection& c : connections) {
        c.db = openDriver(QStringLiteral("warm%1").arg(++serial), c.path, QString(), c.password);
        for (const QString& pragma : qAsConst(c.pragmas))
            QSqlQuery(c.db).exec(pragma);
        runStatements(c.db, statements);
    }
    for (int r = 0; r < rounds; ++r) {
        for (Connection& c : connections)
            c.ms.append(elapsedMs(c.db, statements, c.rows));
    }
    for (Connection& c : connections)
        dropConnection(c.db);
}

QString literal(const QVariant& v)
{
    QString text = v.toString();
    text.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

// The same statements through the sqlite3 command: one process per round, less the start-up of an empty run.
Spread commandMs(const QString& program, const QString& path, int rounds)
{
    QString script;
    for (const Statement& s : lookupStatements()) {
        QString sql = s.sql;
        for (const QVariant& v : s.values)
            sql.replace(sql.indexOf(QLatin1Char('?')), 1, literal(v));
        script += sql + QStringLiteral(";\n");
    }
    auto runOnce = [&](const QString& input) {
        QProcess p;
        QElapsedTimer timer;
        timer.start();
        p.start(program, {path});
        p.waitForStarted();
        p.write(input.toUtf8());
        p.closeWriteChannel();
        p.waitForFinished(-1);
        p.readAllStandardOutput();
        return double(timer.nsecsElapsed()) / 1e6;
    };
    QVector<double> ms;
    for (int r = 0; r < rounds; ++r) {
        const double startup = runOnce(QStringLiteral("SELECT 1;\n"));
        ms.append(runOnce(script) - startup);
    }
    return spreadOf(ms);
}

Spread openMs(const QString& path, const QString& password, int rounds)
{
    QVector<double> ms;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer timer;
        timer.start();
        {
            QSqlDatabase db = openDriver(QStringLiteral("open"), path, QString(), password);
            ms.append(double(timer.nsecsElapsed()) / 1e6);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("open"));
    }
    return spreadOf(ms);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rows = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 400000;
    const int rounds = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 9;
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("plain.db"));
    const QString encrypted = dir.filePath(QStringLiteral("tpms.bin"));

    QElapsedTimer timer;
    timer.start();
    if (!generate(plain, rows))
        return 1;
    const double generateMs = double(timer.nsecsElapsed()) / 1e6;
    QFile::copy(plain, encrypted);
    timer.restart();
    {
        QSqlDatabase db =
            openDriver(QStringLiteral("encrypt"), encrypted, QStringLiteral("QSQLITE_CREATE_KEY"), Password);
        if (!db.isOpen())
            return 1;
    }
    QSqlDatabase::removeDatabase(QStringLiteral("encrypt"));
    const double encryptMs = double(timer.nsecsElapsed()) / 1e6;

    std::printf("vehicle table: %d rows, %.1f MB plain; generated in %.0f ms, encrypted (chacha20) in %.0f ms\n", rows,
                QFile(plain).size() / 1048576.0, generateMs, encryptMs);
    std::printf("%d look-up statements per round, %d rounds\n\n", int(lookupStatements().size()), rounds);

    QList<Connection> cold = {{plain, QString(), {}}, {encrypted, Password, {}}};
    coldMs(cold, rounds);
    const int plainRows = cold[0].rows;
    const int cipherRows = cold[1].rows;
    const Spread plainCold = spreadOf(cold[0].ms);
    const Spread cipherCold = spreadOf(cold[1].ms);

    // Warm: SQLite's default page cache (2 MB), then a cache that holds the table. Temporary data in memory is how
    // encrypted connections ran before their temporary files were encrypted.
    QList<Connection> warm = {
        {plain, QString(), {}},
        {encrypted, Password, {}},
        {plain, QString(), {TableCache}},
        {encrypted, Password, {TableCache}},
        {encrypted, Password, {TableCache, TempInMemory}},
        {plain, QString(), {TableCache, TempInMemory}},
    };
    warmMs(warm, rounds);
    for (const Connection& c : qAsConst(warm)) {
        if (c.rows != plainRows || cipherRows != plainRows)
            std::printf("warning: %d rows from the plain file, %d and %d from another connection\n", plainRows,
                        cipherRows, c.rows);
    }
    const Spread plainWarm = spreadOf(warm[0].ms);
    const Spread cipherWarm = spreadOf(warm[1].ms);
    const Spread plainCached = spreadOf(warm[2].ms);
    const Spread cipherCached = spreadOf(warm[3].ms);
    const Spread cipherCachedMemoryTemp = spreadOf(warm[4].ms);
    const Spread plainCachedMemoryTemp = spreadOf(warm[5].ms);

    std::printf("%-52s %26s %26s %7s\n", "median of the rounds (range)", "chacha20", "plain", "ratio");
    printRatio("driver, cold (new connection each round)", cipherCold, plainCold);
    printRatio("driver, warm, default page cache", cipherWarm, plainWarm);
    std::printf("\nwarm, page cache holding the table (%s), plain file with default settings:\n",
                qPrintable(TableCache));
    printRatio("  encrypted, temporary files encrypted (now)", cipherCached, plainCached, "(goal <= 1.15)");
    printRatio("  encrypted, temporary data in memory (before)", cipherCachedMemoryTemp, plainCached);
    printRatio("  both with temporary data in memory", cipherCachedMemoryTemp, plainCachedMemoryTemp);

    const QString sqlite3 = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (!sqlite3.isEmpty()) {
        const Spread command = commandMs(sqlite3, plain, rounds);
        std::printf("\n");
        printRatio("chacha20 driver warm vs sqlite3 command (plain)", cipherWarm, command);
        printRatio("plain driver warm vs sqlite3 command", plainWarm, command);
    } else {
        std::printf("sqlite3 command not found: no command baseline\n");
    }

    const Spread openCipher = openMs(encrypted, Password, rounds);
    const Spread openPlain = openMs(plain, QString(), rounds);
    std::printf("\n%-52s %26s %26s\n", "open (key derivation, 64007 iterations)", qPrintable(range(openCipher)),
                qPrintable(range(openPlain)));
    return 0;
}
