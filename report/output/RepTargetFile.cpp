#include "RepTargetFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

constexpr int nameAttempts = 16;
// As many links as the system itself follows in one path.
constexpr int maxLinks = 40;
// The end of a PDF file holds "startxref", the offset of the cross-reference table and "%%EOF" well within this.
constexpr qint64 pdfTailBytes = 1024;

QByteArray encoded(const QString& name)
{
    return QFile::encodeName(name);
}

// Opens without following a link and without waiting on a pipe; a new file gets 0666 less the umask. -1 with
// errno.
int openFile(const QString& name, int flags)
{
    int fd;
    do {
        fd = ::open(encoded(name).constData(), flags | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

RepTargetFile::SyncCall folderSync = &::fsync;

// Syncs fd with `sync`, again when a signal broke in: 0 when done, or when the file system cannot sync (EINVAL,
// ENOTSUP, EOPNOTSUPP), which is no failure of the write; else the errno.
int syncError(int fd, RepTargetFile::SyncCall sync)
{
    int synced;
    do {
        synced = sync(fd);
    } while (synced != 0 && errno == EINTR);
    if (synced == 0 || errno == EINVAL || errno == ENOTSUP || errno == EOPNOTSUPP) {
        return 0;
    }
    return errno;
}

bool readAt(int fd, char* data, qint64 size, qint64 offset)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, data + done, size_t(size - done), off_t(offset + done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += n;
    }
    return true;
}

// Whether the file's last bytes end in "%%EOF" and a line end, and the number after its last "startxref" points at
// "xref": the last things a PDF writer writes, so a file cut short anywhere fails here.
bool pdfIsWhole(int fd, qint64 size)
{
    if (size <= 0) {
        return false;
    }
    const qint64 tailSize = qMin(size, pdfTailBytes);
    QByteArray tail(int(tailSize), '\0');
    if (!readAt(fd, tail.data(), tailSize, size - tailSize)) {
        return false;
    }
    if (!tail.endsWith("%%EOF\n") && !tail.endsWith("%%EOF\r\n") && !tail.endsWith("%%EOF\r")) {
        return false;
    }
    const int at = tail.lastIndexOf("startxref");
    if (at < 0) {
        return false;
    }
    int pos = at + int(qstrlen("startxref"));
    while (pos < tail.size() && (tail.at(pos) == ' ' || tail.at(pos) == '\r' || tail.at(pos) == '\n')) {
        ++pos;
    }
    const int digits = pos;
    qint64 offset = 0;
    while (pos < tail.size() && tail.at(pos) >= '0' && tail.at(pos) <= '9' && pos - digits < 18) {
        offset = offset * 10 + (tail.at(pos) - '0');
        ++pos;
    }
    if (pos == digits || offset + 4 > size) {
        return false;
    }
    char word[4];
    return readAt(fd, word, 4, offset) && memcmp(word, "xref", 4) == 0;
}

} // namespace

RepTargetFile::RepTargetFile(const QString& target)
    : m_requested(target)
    , m_target(target)
{}

RepTargetFile::~RepTargetFile()
{
    if (!m_written.isEmpty()) {
        ::unlink(encoded(m_written).constData());
    }
}

bool RepTargetFile::fail(const QString& reason)
{
    m_error = reason;
    return false;
}

QString RepTargetFile::writeErrorText(int error)
{
    switch (error) {
    case ENOSPC:
        return tr("磁盘空间已满");
    case EDQUOT:
        return tr("超出磁盘配额");
    case EFBIG:
        return tr("文件超出允许的大小");
    case EIO:
        return tr("磁盘读写出错");
    case EACCES:
    case EPERM:
        return tr("没有写入权限");
    case EROFS:
        return tr("磁盘是只读的");
    case ENOENT:
    case ENOTDIR:
        return tr("文件夹不存在");
    case ENAMETOOLONG:
        return tr("文件名太长");
    case EISDIR:
        return tr("是一个文件夹");
    case ELOOP:
        return tr("链接层数过多或链接成环");
    default:
        return tr("写入出错(错误码 %1)").arg(error);
    }
}

// Follows the target's links one at a time, each read relative to the folder of the link itself, until a name that
// is no link: an existing regular file, or a name that does not exist yet (the file a dangling link names is
// created).
bool RepTargetFile::resolveTarget()
{
    QString path = m_requested;
    for (int links = 0;; ++links) {
        struct stat info;
        if (::lstat(encoded(path).constData(), &info) != 0) {
            if (errno == ENOENT) {
                m_target = path;
                return true;
            }
            return fail(writeErrorText(errno));
        }
        if (S_ISDIR(info.st_mode)) {
            return fail(tr("是一个文件夹"));
        }
        if (!S_ISLNK(info.st_mode)) {
            if (!S_ISREG(info.st_mode)) {
                return fail(tr("不是普通文件"));
            }
            m_target = path;
            return true;
        }
        if (links == maxLinks) {
            return fail(writeErrorText(ELOOP));
        }
        char link[PATH_MAX];
        const ssize_t length = ::readlink(encoded(path).constData(), link, sizeof link);
        if (length < 0) {
            return fail(writeErrorText(errno));
        }
        if (length == 0 || size_t(length) == sizeof link) {
            return fail(writeErrorText(ENAMETOOLONG));
        }
        const QString next = QFile::decodeName(QByteArray(link, int(length)));
        path = next.startsWith(QLatin1Char('/')) ? next : QFileInfo(path).path() + QLatin1Char('/') + next;
    }
}

bool RepTargetFile::create()
{
    if (!resolveTarget()) {
        return false;
    }
    // An existing target must be writable by this user, though the rename needs only the folder: a file the user
    // may not change is not replaced behind their back. resolveTarget() found a regular file; opened without waiting
    // and without following a link, in case it was swapped since.
    mode_t mode = 0;
    bool exists = false;
    const int targetFd = openFile(m_target, O_WRONLY | O_APPEND);
    if (targetFd >= 0) {
        struct stat info;
        const bool regular = ::fstat(targetFd, &info) == 0 && S_ISREG(info.st_mode);
        ::close(targetFd);
        if (!regular) {
            return fail(tr("不是普通文件"));
        }
        exists = true;
        mode = info.st_mode & 0777;
    } else if (errno != ENOENT) {
        return fail(errno == ENXIO || errno == ELOOP ? tr("不是普通文件") : writeErrorText(errno));
    }
    // A folder that takes no new file fails the output here, with the reason, even when the target itself could
    // be written: writing the target in place would hand it to a run that may still fail, and a failing run must
    // leave the target as it was.
    const QString folder = QFileInfo(m_target).path();
    for (int attempt = 0; attempt < nameAttempts; ++attempt) {
        const QString name = QStringLiteral("%1/.report-%2.part")
                                 .arg(folder)
                                 .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        // Made as any new file is (0666 less the umask), and never through a name that is there already.
        const int fd = openFile(name, O_WRONLY | O_CREAT | O_EXCL);
        if (fd < 0) {
            if (errno == EEXIST) {
                continue;
            }
            return fail(writeErrorText(errno));
        }
        m_written = name;
        const bool moded = !exists || ::fchmod(fd, mode) == 0;
        const int error = errno;
        ::close(fd);
        if (!moded) {
            return fail(writeErrorText(error));
        }
        return true;
    }
    return fail(writeErrorText(EEXIST));
}

bool RepTargetFile::write(const QByteArray& bytes)
{
    if (m_written.isEmpty()) {
        return fail(tr("文件未完整写入"));
    }
    const int fd = openFile(m_written, O_WRONLY | O_TRUNC);
    if (fd < 0) {
        return fail(writeErrorText(errno));
    }
    // A write may take fewer bytes than asked (the disk fills, a size limit is reached); the next one says why.
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            const int error = n < 0 ? errno : 0;
            ::close(fd);
            return fail(error ? writeErrorText(error) : tr("文件未完整写入"));
        }
        done += n;
    }
    if (::close(fd) != 0 && errno != EINTR) {
        return fail(writeErrorText(errno));
    }
    return true;
}

bool RepTargetFile::syncAndCheck(Content content)
{
    const int fd = openFile(m_written, O_RDONLY);
    if (fd < 0) {
        return fail(writeErrorText(errno));
    }
    // Data the disk could not take may show only now.
    if (const int error = syncError(fd, &::fsync)) {
        ::close(fd);
        return fail(writeErrorText(error));
    }
    struct stat info;
    const qint64 size = ::fstat(fd, &info) == 0 ? qint64(info.st_size) : -1;
    const bool whole = content == Content::Any ? size >= 0 : pdfIsWhole(fd, size);
    ::close(fd);
    if (whole) {
        return true;
    }
    // The PDF printer does not say why its writes failed; what is likely is said when the file stopped at the
    // process's size limit or the disk has no room left.
    struct rlimit limit;
    if (size >= 0 && ::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        quint64(size) >= quint64(limit.rlim_cur)) {
        return fail(writeErrorText(EFBIG));
    }
    struct statvfs disk;
    if (::statvfs(encoded(QFileInfo(m_written).path()).constData(), &disk) == 0 && disk.f_bavail == 0) {
        return fail(writeErrorText(ENOSPC));
    }
    return fail(tr("文件未完整写入"));
}

bool RepTargetFile::commit(Content content)
{
    if (m_written.isEmpty()) {
        return fail(tr("文件未完整写入"));
    }
    if (!syncAndCheck(content)) {
        return false;
    }
    // On this system a rename replaces an existing target in one step; the old file is never removed first.
    if (std::rename(encoded(m_written).constData(), encoded(m_target).constData()) != 0) {
        return fail(writeErrorText(errno));
    }
    m_written.clear();
    return syncFolder();
}

RepTargetFile::SyncCall RepTargetFile::setFolderSync(SyncCall sync)
{
    const SyncCall before = folderSync;
    folderSync = sync ? sync : &::fsync;
    return before;
}

// The rename lives in the folder: until the folder reaches the disk, a power loss may bring the old file back.
// A folder this process may not open for reading, or a file system that does not sync folders (EINVAL, ENOTSUP),
// cannot be helped and is no failure of the save.
bool RepTargetFile::syncFolder()
{
    int fd;
    do {
        fd = ::open(encoded(QFileInfo(m_target).path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        return true;
    }
    const int error = syncError(fd, folderSync);
    ::close(fd);
    if (error) {
        return fail(writeErrorText(error));
    }
    return true;
}
