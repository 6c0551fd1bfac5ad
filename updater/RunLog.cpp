/*
 * Writes timestamped, escaped entries to the run log file, opening and closing it again for every
 * entry. The constructor sets the path and may truncate an oversized log once. writeRunLog()
 * reaches the log only through the global runLog, which stays null until something sets it.
 */
#include "RunLog.h"

#include "UpdaterGlobals.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

namespace Updater {

RunLog* runLog = nullptr;

namespace {

QByteArray entry(const QString& text)
{
    // Each entry reads "[<date> <time> <weekday>] <escaped text>" and ends with a newline; the
    // escaping keeps the text itself from adding line breaks.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss ddd"));
    return QStringLiteral("[%1] %2\n").arg(stamp, escapeControlCharacters(text)).toUtf8();
}

} // namespace

RunLog::RunLog()
{
    const QString folder = programFolder() + QStringLiteral("/log");
    QDir().mkpath(folder);
    m_path = QStringLiteral("%1/%2.%3").arg(folder, QGuiApplication::applicationDisplayName(), QStringLiteral("log"));

    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    // The size is checked only here. A log of 10 MiB or more is reopened with Truncate and starts
    // empty, and later entries of the same run are appended with no limit.
    if (file.size() >= maximumSize) {
        file.close();
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
    }
    file.write(entry(QStringLiteral("-----Start processing-----")));
}

RunLog::~RunLog()
{
    write(QStringLiteral("-----End processing-----"));
}

void RunLog::write(QString text)
{
    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    file.write(entry(text));
}

QString escapeControlCharacters(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        const ushort code = c.unicode();
        if (c.category() != QChar::Other_Control && code != 0x2028 && code != 0x2029) {
            escaped += c;
            continue;
        }
        switch (code) {
        case '\n':
            escaped += QLatin1String("\\n");
            break;
        case '\r':
            escaped += QLatin1String("\\r");
            break;
        case '\t':
            escaped += QLatin1String("\\t");
            break;
        default:
            escaped += QStringLiteral("\\u%1").arg(code, 4, 16, QLatin1Char('0'));
        }
    }
    return escaped;
}

void writeRunLog(const QString& text)
{
    if (runLog)
        runLog->write(text);
}

} // namespace Updater
