/*
 * Asks the web host whether a newer version exists. Start runs httpGet on a pool thread,
 * announcesNewerVersion reads the body there, and the watcher's finished handler emits
 * NewerVersion only on a yes.
 */
#include "VersionCheck.h"

#include "AppGlobals.h"
#include "HttpFunctions.h"
#include "corvane_hosts.h"

#include <QtConcurrent>

bool announcesNewerVersion(const QByteArray& body)
{
    bool ok = false;
    float version = QString::fromUtf8(body).trimmed().toFloat(&ok);
    if (!ok)
        version = 0;
    // An empty body, as a failed transfer gives, reads as 0, so it never announces a newer version
    // while programVersion is positive.
    return version > programVersion;
}

QString webHostAddress(const QString& path)
{
    // Plain concatenation, so the path must begin with "/".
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
        // The resultCount check covers a future that ended without a result, since there is
        // nothing to read then.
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
