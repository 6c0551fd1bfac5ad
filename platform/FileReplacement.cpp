/*
 * Writes a program file by way of a sibling file: createReplacementFile opens it fresh, syncFile
 * and startWriteBack push its bytes toward the disk, and replaceFile renames it over the target. A
 * target held open on Windows is first moved aside. `error` is written only on a failure path.
 */
#include "FileReplacement.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_WIN
#include <QDir>
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

#ifndef Q_OS_WIN
QString errnoText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

bool syncPath(const QByteArray& path)
{
    // Opens the file read-only just to fsync it; a file that does not open counts as not synced.
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}
#endif

} // namespace

QString replacementFileName(const QString& target)
{
    return target + QStringLiteral(".~tmp");
}

bool createReplacementFile(QFile& file)
{
    if (file.isOpen())
        file.close();
    const QString name = file.fileName();
    // QFile::remove unlinks a symbolic link itself, never what it points to.
    if (QFileInfo(name).isSymLink() || QFileInfo::exists(name))
        QFile::remove(name);
    // NewOnly fails when something is under the name again after the removal, so the file opened
    // is one this call created.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return true;
}

bool syncFile(QFile& file)
{
    if (!file.flush())
        return false;
#ifdef Q_OS_WIN
    // file.handle() is a C runtime descriptor; _get_osfhandle gives the Win32 handle that
    // FlushFileBuffers takes.
    return FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()))) != 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

bool startWriteBack(QFile& file, qint64 offset)
{
    if (!file.flush())
        return false;
#ifdef Q_OS_LINUX
    ::sync_file_range(file.handle(), offset, 0, SYNC_FILE_RANGE_WRITE);
#else
    Q_UNUSED(offset);
#endif
    return true;
}

#ifdef Q_OS_WIN
bool replaceFile(const QString& replacement, const QString& target, QString* error)
{
    // A file in use cannot be replaced on Windows: move it aside and have it deleted at the next reboot.
    const std::wstring from = QDir::toNativeSeparators(replacement).toStdWString();
    const std::wstring to = QDir::toNativeSeparators(target).toStdWString();
    // When the direct move fails, the target goes to "<target>_Old" and the replacement takes its
    // name.
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    const QString aside = target + QStringLiteral("_Old");
    const std::wstring old = QDir::toNativeSeparators(aside).toStdWString();
    DeleteFileW(old.c_str());
    if (!MoveFileExW(to.c_str(), old.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        setError(error, QStringLiteral("target in use and cannot be moved aside"));
        return false;
    }
    MoveFileExW(old.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
    if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH)) {
        // Puts the old file back under the target name, so the target is as it was.
        MoveFileExW(old.c_str(), to.c_str(), 0);
        setError(error, QStringLiteral("rename failed"));
        return false;
    }
    return true;
}
#else
bool replaceFile(const QString& replacement, const QString& target, QString* error)
{
    const QByteArray from = QFile::encodeName(replacement);
    const QByteArray to = QFile::encodeName(target);

    struct stat replacementInfo;
    // lstat, not stat: a link under the replacement name is refused, as is anything but a regular
    // file.
    if (::lstat(from.constData(), &replacementInfo) != 0 || !S_ISREG(replacementInfo.st_mode)) {
        setError(error, QStringLiteral("no replacement file"));
        return false;
    }
    if (!syncPath(from)) {
        setError(error, QStringLiteral("flush failed: ") + errnoText());
        return false;
    }

    // An executable stays executable; a file that is new to the folder gets the ordinary bits.
    mode_t mode = S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH;
    struct stat targetInfo;
    // stat follows links, so a linked target gives the mode of what it points to; the mask 07777
    // drops the file-type bits and keeps the permission, setuid, setgid and sticky bits.
    if (::stat(to.constData(), &targetInfo) == 0)
        mode = targetInfo.st_mode & 07777;
    if (::chmod(from.constData(), mode) != 0) {
        setError(error, QStringLiteral("chmod failed: ") + errnoText());
        return false;
    }

    // The replacement lies beside the target in the same folder, so this rename swaps the name in
    // one step.
    if (::rename(from.constData(), to.constData()) != 0) {
        setError(error, QStringLiteral("rename failed: ") + errnoText());
        return false;
    }

    // The folder's entry is not flushed here: after a crash it names either the old or the new file, both whole.
    return true;
}
#endif
