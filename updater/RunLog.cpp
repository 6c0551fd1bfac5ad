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
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss ddd"));
    return QStringLiteral("[%1] %2\n").arg(stamp, text).toUtf8();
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

void writeRunLog(const QString& text)
{
    if (runLog)
        runLog->write(text);
}

} // namespace Updater
