/*
 * Reads a file in two checks: stat on the name before opening, so no device or pipe is ever
 * opened, then fstat on the descriptor, so a swap between the two is caught. The read loop still
 * stops at `limit` for a file that grows. Descriptor closes the file on every return path.
 */
#include "FolderFile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class Descriptor
{
public:
    explicit Descriptor(int fd)
        : fd(fd)
    {}
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    const int fd;
};

// A non-regular file is Unreadable before its size is looked at; a regular file of exactly `limit`
// bytes is Ok.
FolderFileRead check(const struct stat& info, qint64 limit)
{
    if (!S_ISREG(info.st_mode))
        return FolderFileRead::Unreadable;
    return info.st_size > limit ? FolderFileRead::TooLarge : FolderFileRead::Ok;
}

} // namespace

FolderFileRead readFolderFile(const QString& path, qint64 limit, QByteArray* data)
{
    if (path.isEmpty())
        return FolderFileRead::Missing;
    const QByteArray name = QFile::encodeName(path);
    // Checked before the open, so that no device is ever opened (opening some has effects of its own).
    struct stat named = {};
    if (::stat(name.constData(), &named) != 0)
        return errno == ENOENT || errno == ENOTDIR ? FolderFileRead::Missing : FolderFileRead::Unreadable;
    FolderFileRead result = check(named, limit);
    if (result != FolderFileRead::Ok)
        return result;

    // O_NONBLOCK keeps the open from waiting on a fifo; O_NOCTTY keeps a terminal from becoming
    // the controlling one.
    const Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.fd < 0)
        return errno == ENOENT ? FolderFileRead::Missing : FolderFileRead::Unreadable;
    struct stat opened = {};
    if (::fstat(file.fd, &opened) != 0)
        return FolderFileRead::Unreadable;
    result = check(opened, limit);
    if (result != FolderFileRead::Ok)
        return result;

    QByteArray bytes;
    bytes.reserve(static_cast<int>(opened.st_size));
    char chunk[16384];
    for (;;) {
        const ssize_t got = ::read(file.fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return FolderFileRead::Unreadable;
        if (got == 0)
            break;
        // With limit 100 and 80 bytes read, a 30-byte chunk gives TooLarge, and `data` stays
        // untouched.
        if (bytes.size() + got > limit)
            return FolderFileRead::TooLarge;
        bytes.append(chunk, static_cast<int>(got));
    }
    *data = std::move(bytes);
    return FolderFileRead::Ok;
}
