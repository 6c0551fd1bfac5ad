/*
 * Fetches the release notes on a pool thread and delivers them as one Fetched signal on the
 * owner's thread. Start launches the transfer, and the watcher's finished handler reports the
 * outcome.
 */
#include "ReleaseNotesFetch.h"

#include "HttpFunctions.h"
#include "SelfUpdateLog.h"

#include <QtConcurrent>

ReleaseNotesFetch::ReleaseNotesFetch(QObject* parent)
    : QObject(parent)
{
    connect(&watcher, &QFutureWatcher<QString>::finished, this, [this] {
        // A future that holds no result reports empty notes, the same as a failed transfer.
        const QString notes = watcher.future().resultCount() > 0 ? watcher.result() : QString();
        qCDebug(lcSelfUpdate) << "release notes" << notes.size() << "characters";
        emit Fetched(notes);
    });
}

ReleaseNotesFetch::~ReleaseNotesFetch() = default;

void ReleaseNotesFetch::Start(const QString& address)
{
    if (watcher.isRunning())
        return;
    // The limit is read on the calling thread and captured by value into the task.
    const long timeoutSeconds = transferLimits().releaseNotesTimeoutSeconds;
    watcher.setFuture(QtConcurrent::run([address, timeoutSeconds] {
        const ThreadStateRelease release;
        return QString::fromUtf8(httpGet(address, nullptr, nullptr, timeoutSeconds));
    }));
}
