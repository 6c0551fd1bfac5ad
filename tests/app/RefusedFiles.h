#pragma once

// What can stand under the name of a file that a user or another program puts into a folder, and that a reader
// must refuse without blocking or reading on for ever: a pipe (opening it waits for a writer), a folder, a link
// to /dev/zero (endless) and a regular file one byte over the reader's limit. Every place that reads such a
// file runs the same table.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

enum class RefusedKind { Pipe, Folder, DevZeroLink, Oversized };
Q_DECLARE_METATYPE(RefusedKind)

// Every kind with the name of its row.
inline QList<QPair<QString, RefusedKind>> refusedKinds()
{
    return {{QStringLiteral("pipe"), RefusedKind::Pipe},
            {QStringLiteral("folder"), RefusedKind::Folder},
            {QStringLiteral("link to /dev/zero"), RefusedKind::DevZeroLink},
            {QStringLiteral("one byte over the limit"), RefusedKind::Oversized}};
}

// The column "refused" and one row per kind.
inline void addRefusedFileRows()
{
    QTest::addColumn<RefusedKind>("refused");
    for (const auto& kind : refusedKinds())
        QTest::newRow(qPrintable(kind.first)) << kind.second;
}

// Makes the kind at a path (its folder is made too) for a reader whose limit is `limit` bytes. A pipe is
// watched: a reader that opened it, or waits in open(), is let go after a few seconds by a writer that opens and
// closes it at once, so that a test that fails ends instead of hanging; pipeWasOpened() then says so. Keep the
// object alive longer than the reader's window or thread.
class RefusedFileAt
{
public:
    RefusedFileAt(RefusedKind kind, const QString& path, qint64 limit)
        : kind(kind)
        , path(path)
    {
        QDir().mkpath(QFileInfo(path).path());
        const QByteArray name = QFile::encodeName(path);
        switch (kind) {
        case RefusedKind::Pipe:
            made = ::mkfifo(name.constData(), 0600) == 0;
            if (made)
                watcher = std::thread([this] { watch(); });
            break;
        case RefusedKind::Folder:
            made = QDir().mkpath(path);
            break;
        case RefusedKind::DevZeroLink:
            made = ::symlink("/dev/zero", name.constData()) == 0;
            break;
        case RefusedKind::Oversized: {
            QFile file(path);
            made = file.open(QIODevice::WriteOnly) && file.resize(limit + 1);
            break;
        }
        }
    }
    ~RefusedFileAt()
    {
        if (watcher.joinable()) {
            {
                std::lock_guard<std::mutex> lock(mutex);
                ending = true;
            }
            wake.notify_all();
            watcher.join();
        }
    }
    RefusedFileAt(const RefusedFileAt&) = delete;
    RefusedFileAt& operator=(const RefusedFileAt&) = delete;

    bool isMade() const { return made; }

    // For a pipe: whether anyone held it open for reading (or waited to) up to now; false for the other kinds.
    bool pipeWasOpened() { return kind == RefusedKind::Pipe && (opened || releaseReader()); }

private:
    // A non-blocking open for writing succeeds only while some process has the pipe open for reading, and
    // completes a reader's waiting open, which then reads the end of the stream.
    bool releaseReader()
    {
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return false;
        ::close(fd);
        opened = true;
        return true;
    }

    void watch()
    {
        std::unique_lock<std::mutex> lock(mutex);
        while (!ending) {
            wake.wait_for(lock, std::chrono::seconds(3));
            if (!ending)
                releaseReader();
        }
    }

    const RefusedKind kind;
    const QString path;
    bool made = false;
    std::atomic<bool> opened{false};
    std::mutex mutex;
    std::condition_variable wake;
    bool ending = false;
    std::thread watcher;
};
