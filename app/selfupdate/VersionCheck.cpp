#include "VersionCheck.h"

#include "AppGlobals.h"
#include "HttpFunctions.h"
#include "VersionHelpers.h"
#include "corvane_hosts.h"

#include <QRegularExpression>
#include <QtConcurrent>

bool announcesNewerVersion(const QByteArray& body)
{
    static const QRegularExpression digitGroups(QStringLiteral("^[0-9]+(\\.[0-9]+)*$"));
    const QString text = QString::fromUtf8(body).trimmed();
    if (!digitGroups.match(text).hasMatch())
        return false;
    return compareVersions(text, QString::fromLatin1(programVersionText)) > 0;
}

QString webHostAddress(const QString& path)
{
    return QStringLiteral(CORVANE_WEB_HOST) + path;
}

QString versionFileAddress()
{
    return webHostAddress(QStringLiteral("/vavezoz/update/ver/ver.ini"));
}

VersionCheck::VersionCheck(QObject* parent)
    : QObject(parent)
{
    connect(&watcher, &QFutureWatcher<bool>::finished, this, [this] {
        if (watcher.future().resultCount() > 0 && watcher.result())
            emit NewerVersion();
    });
}

VersionCheck::~VersionCheck() = default;

void VersionCheck::Start(const QString& address)
{
    if (watcher.isRunning())
        return;
    watcher.setFuture(QtConcurrent::run([address] {
        const ThreadStateRelease release;
        return announcesNewerVersion(httpGet(address));
    }));
}
