// The sync of the target's folder after a report file takes the target's name: a disk error fails the save with
// its reason, a folder this process may not read and a file system that does not sync folders do not.

#include "RepTargetFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// What the folder sync of the save under test was asked, and what it answers.
struct FolderSyncs
{
    int calls = 0;
    ino_t folder = 0;
    int answer = 0;
};
FolderSyncs syncs;

int fakeFolderSync(int fd)
{
    ++syncs.calls;
    struct stat info;
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode))
        syncs.folder = info.st_ino;
    if (syncs.answer == 0)
        return 0;
    errno = syncs.answer;
    return -1;
}

// While it lives, this thread cannot pass by a folder's permission bits, even as root: it reads a folder only
// when the bits let it. A process without those capabilities is unchanged.
class NoPermissionOverride
{
public:
    NoPermissionOverride()
    {
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        m_header.pid = 0;
        m_saved = ::syscall(SYS_capget, &m_header, m_before) == 0;
        if (!m_saved)
            return;
        __user_cap_data_struct reduced[2] = {m_before[0], m_before[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_saved = ::syscall(SYS_capset, &m_header, reduced) == 0;
    }
    ~NoPermissionOverride()
    {
        if (m_saved)
            ::syscall(SYS_capset, &m_header, m_before);
    }
    NoPermissionOverride(const NoPermissionOverride&) = delete;
    NoPermissionOverride& operator=(const NoPermissionOverride&) = delete;

    bool active() const { return m_saved; }

private:
    __user_cap_header_struct m_header{};
    __user_cap_data_struct m_before[2]{};
    bool m_saved = false;
};

QByteArray readFile(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestRepTargetFile : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        syncs = FolderSyncs();
        RepTargetFile::setFolderSync(&fakeFolderSync);
    }
    void cleanup() { RepTargetFile::setFolderSync(nullptr); }

    void folderSync_data()
    {
        QTest::addColumn<bool>("readableFolder");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("calls");
        QTest::addColumn<QString>("error");

        QTest::newRow("synced") << true << 0 << 1 << QString();
        QTest::newRow("disk error") << true << EIO << 1 << QStringLiteral("磁盘读写出错");
        QTest::newRow("disk full") << true << ENOSPC << 1 << QStringLiteral("磁盘空间已满");
        QTest::newRow("no folder sync: EINVAL") << true << EINVAL << 1 << QString();
        QTest::newRow("no folder sync: ENOTSUP") << true << ENOTSUP << 1 << QString();
        QTest::newRow("no folder sync: EOPNOTSUPP") << true << EOPNOTSUPP << 1 << QString();
        QTest::newRow("folder this process cannot read") << false << 0 << 0 << QString();
    }
    // The sync comes after the rename, on the target's own folder; the new file has the target's name whether the
    // save succeeds or fails there, and no file of the save's own is left.
    void folderSync()
    {
        QFETCH(bool, readableFolder);
        QFETCH(int, answer);
        QFETCH(int, calls);
        QFETCH(QString, error);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.filePath(QStringLiteral("reports"));
        QVERIFY(QDir().mkdir(folder));
        const QString target = folder + QStringLiteral("/report.pdf");
        {
            QFile old(target);
            QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old report\n") > 0);
        }
        struct stat info;
        QCOMPARE(::stat(QFile::encodeName(folder).constData(), &info), 0);
        syncs.answer = answer;

        // Write and search, no read: files are made and renamed in it, but it cannot be opened.
        std::unique_ptr<NoPermissionOverride> noOverride;
        if (!readableFolder) {
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0300), 0);
            noOverride = std::make_unique<NoPermissionOverride>();
            QVERIFY(noOverride->active());
            const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
            QVERIFY(fd < 0);
        }
        bool committed = false;
        QString reason;
        {
            RepTargetFile file(target);
            QVERIFY2(file.create(), qPrintable(file.errorString()));
            QVERIFY2(file.write("new report\n"), qPrintable(file.errorString()));
            committed = file.commit(RepTargetFile::Content::Any);
            reason = file.errorString();
        }
        noOverride.reset();
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0700), 0);

        QCOMPARE(committed, error.isEmpty());
        QCOMPARE(reason, error);
        QCOMPARE(syncs.calls, calls);
        if (calls > 0)
            QCOMPARE(syncs.folder, info.st_ino);
        QCOMPARE(readFile(target), QByteArray("new report\n"));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("report.pdf")});
    }
};

QTEST_GUILESS_MAIN(TestRepTargetFile)
#include "tst_reptargetfile.moc"
