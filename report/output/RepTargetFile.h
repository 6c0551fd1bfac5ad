#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// The file a PDF or HTML run writes into: a new file beside the target, made for that run alone, which takes the
// target's name in one rename only once the run has succeeded and the written file was read back whole. A run that
// fails leaves whatever stood under the target's name exactly as it was, and leaves no file of its own behind.
//
// The target is followed through its links, link by link, each relative to the folder it lies in; the file at the
// end is the one replaced. An existing target that is no regular file (a folder, a device, a pipe, a socket) is
// refused before anything opens it. The file written beside it has a short hidden name of its own,
// ".report-XXXXXXXX.part", so that a target name of any allowed length saves and a file left behind by a killed run
// says what it is; nothing removes such files by itself (two runs may write in one folder at the same time).
class RepTargetFile
{
    Q_DECLARE_TR_FUNCTIONS(RepTargetFile)

public:
    // What commit() checks of the written file before the rename.
    enum class Content { Any, Pdf };

    explicit RepTargetFile(const QString& target);
    // Removes the file it made unless commit() moved it over the target.
    ~RepTargetFile();
    RepTargetFile(const RepTargetFile&) = delete;
    RepTargetFile& operator=(const RepTargetFile&) = delete;

    // Makes the empty file to write into, with the permission bits of the target, or those the umask leaves to a
    // new file when there is no target yet. False, with errorString(), when the target is no regular file, its
    // links go round or too deep, it exists and cannot be written, or its folder takes no new file.
    bool create();
    // The name to write into; empty until create() succeeded and again after commit().
    QString fileName() const { return m_written; }
    // Writes all of `bytes` into the file made by create(); false, with errorString(), when fewer were written.
    bool write(const QByteArray& bytes);
    // Syncs the written file to its disk and checks it (for Content::Pdf: whole, see below), then renames it over
    // the target and syncs the target's folder, so that the new file is what a power loss leaves. False, with
    // errorString(), when any of that fails. Up to the rename the target is then as it was; when only the folder's
    // sync failed (a disk error), the new file stands under the target's name but may not outlast a power loss.
    // A folder that cannot be opened for reading, or whose file system does not sync folders, is not synced and
    // fails nothing.
    bool commit(Content content);
    QString errorString() const { return m_error; }

    // The program's own text for a failed write or file operation with this errno value.
    static QString writeErrorText(int error);

    // Test seam: the call that syncs the target's folder after the rename, ::fsync when none is set (nullptr sets
    // it back). Returns the call set before.
    using SyncCall = int (*)(int fd);
    static SyncCall setFolderSync(SyncCall sync);

private:
    bool fail(const QString& reason);
    bool resolveTarget();
    bool syncAndCheck(Content content);
    bool syncFolder();

    QString m_requested;
    // The file that is replaced: the target, or the file its links lead to.
    QString m_target;
    QString m_written;
    QString m_error;
};
