#pragma once

// Helpers of the look-up suites: vehicle databases made by the project's generator, the sqlite3 command as an
// outside reader, and a guard that fails a test on Qt warnings.

#include <QByteArray>
#include <QProcess>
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
