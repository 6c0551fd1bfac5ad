#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QString>

// One fetch of the release notes, off the calling thread: the transfer runs on the global thread pool and ends
// as a failure after TransferLimits::releaseNotesTimeoutSeconds in all, however slowly the notes come. The
// outcome comes back through a watcher this object owns, so it reaches only a living owner; a transfer still
// running when the owner goes ends on its own, at the latest about a second after the application starts to quit.
class ReleaseNotesFetch : public QObject
{
    Q_OBJECT

public:
    explicit ReleaseNotesFetch(QObject* parent = nullptr);
    ~ReleaseNotesFetch() override;

    // Fetches the notes at `address` (releaseNotesAddress()); a second call while one runs is ignored.
    void Start(const QString& address);

signals:
    // The notes as UTF-8 text; empty when the transfer failed or was cut off by the limit. Emitted on this
    // object's thread.
    void Fetched(const QString& notes);

private:
    QFutureWatcher<QString> watcher;
};
