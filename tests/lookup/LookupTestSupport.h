#pragma once

// Helpers of the look-up suites: vehicle databases made by the project's generator, the sqlite3 command as an
// outside reader, and a guard that fails a test on Qt warnings.

#include <QByteArray>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QtTest>

namespace lookuptest {

// Runs the generator; returns its standard error, empty on success (a failure adds its exit code).
inline QString runGenerator(const QStringList& arguments)
{
    QProcess p;
    p.start(QStringLiteral(VEHICLEDB_PROGRAM), arguments);
    if (!p.waitForFinished(120000))
        return QStringLiteral("the generator did not finish");
    const QString error = QString::fromUtf8(p.readAllStandardError());
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return error + QStringLiteral(" (exit %1)").arg(p.exitCode());
    return QString();
}

// Writes `csv` beside `output` and turns it into a vehicle database there.
inline QString makeDatabase(const QString& output, const QByteArray& csv, const QStringList& options = {})
{
    const QString source = output + QStringLiteral(".csv");
    QFile file(source);
    if (!file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size())
        return QStringLiteral("cannot write ") + source;
    file.close();
    return runGenerator(options + QStringList{QStringLiteral("--csv"), source, output});
}

// The sqlite3 command's output lines for a script on a file, or its error text with `error` set.
inline QStringList sqlite3(const QString& path, const QString& script, QString* error = nullptr)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (program.isEmpty()) {
        if (error)
            *error = QStringLiteral("no sqlite3 command");
        return {};
    }
    QProcess p;
    p.start(program, {QStringLiteral("-batch"), path});
    p.write(script.toUtf8());
    p.closeWriteChannel();
    p.waitForFinished();
    if (error)
        *error = QString::fromUtf8(p.readAllStandardError());
    return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The page size of an open database, 0 when it cannot be read.
inline int pageSize(const QSqlDatabase& db)
{
    QSqlQuery query(db);
    return query.exec(QStringLiteral("PRAGMA page_size")) && query.next() ? query.value(0).toInt() : 0;
}

// The leaf page in the middle of the index or table that a statement (with `values` bound) reads first as SQLite
// plans it, through an open connection; 0 when the plan or the pages cannot be read.
inline int middleLeafPage(const QSqlDatabase& db, const QString& sql, const QStringList& values = {})
{
    QSqlQuery query(db);
    if (!query.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + sql))
        return 0;
    for (const QString& value : values)
        query.addBindValue(value);
    if (!query.exec() || !query.next())
        return 0;
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("(?:SCAN|SEARCH) (\\w+)(?: USING (?:COVERING )?INDEX (\\w+))?"))
            .match(query.value(3).toString());
    if (!match.hasMatch())
        return 0;
    const QString tree = match.captured(2).isEmpty() ? match.captured(1) : match.captured(2);
    // dbstat's paths sort in the order a scan visits the pages.
    if (!query.prepare(QStringLiteral("SELECT pageno FROM dbstat WHERE name = ? AND pagetype = 'leaf' ORDER BY path")))
        return 0;
    query.addBindValue(tree);
    QList<int> leaves;
    if (query.exec()) {
        while (query.next())
            leaves.append(query.value(0).toInt());
    }
    return leaves.size() < 3 ? 0 : leaves.at(leaves.size() / 2);
}

// Overwrites 2000 bytes in the middle of page `pageno` (counted from 1) of the file, as a bad sector would: the
// page no longer passes the cipher's check.
inline bool damagePage(const QString& path, int pageno, int pageSize)
{
    QFile file(path);
    if (pageno < 1 || pageSize < 3000 || !file.open(QIODevice::ReadWrite) ||
        !file.seek(qint64(pageno - 1) * pageSize + 1000))
        return false;
    return file.write(QByteArray(2000, '\x5a')) == 2000;
}

// Collects Qt warnings while it lives (the offscreen platform's notices aside); a test checks `warnings` is
// empty.
class WarningGuard
{
public:
    WarningGuard() { s_previous = qInstallMessageHandler(collect); }
    ~WarningGuard() { qInstallMessageHandler(s_previous); }
    static QStringList take()
    {
        const QStringList taken = s_warnings;
        s_warnings.clear();
        return taken;
    }

private:
    static void collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        // The offscreen platform's notices about what it cannot do are not faults of ours.
        if (type != QtDebugMsg && type != QtInfoMsg && !message.contains(QLatin1String("offscreen")) &&
            !message.startsWith(QLatin1String("This plugin does not support")) &&
            !message.contains(QLatin1String("propagateSizeHints")))
            s_warnings.append(message);
        if (s_previous)
            s_previous(type, context, message);
    }
    static inline QtMessageHandler s_previous = nullptr;
    static inline QStringList s_warnings;
};

} // namespace lookuptest
