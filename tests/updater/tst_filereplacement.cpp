/*
 * Tests the two-step file swap. writeReplacement makes the side file named by replacementFileName
 * through createReplacementFile, then writes and syncs it, and replaceFile renames it over the
 * target. The cases cover kept permission bits, new files, a file held open, failures that must
 * leave the target alone, and a symbolic link already sitting at the side file's name.
 */
#include "FileReplacement.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

class TestFileReplacement : public QObject
{
    Q_OBJECT

private slots:
    void keepsPermissionBits_data();
    void keepsPermissionBits();
    void newFileGetsOrdinaryBits();
    void oldFileStaysOpenable();
    void failureLeavesTarget();
    void leftoverLinkIsNotFollowed();

private:
    // Returns an empty array if the file can't be opened, so a missing file reads the same as an
    // empty one.
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void write(const QString& path, const QByteArray& data)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(data);
    }
    static mode_t mode(const QString& path)
    {
        struct stat info;
        // The mask keeps the permission bits plus setuid, setgid and sticky, and a failed stat
        // gives 0.
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & 07777) : 0;
    }
    // Fails if the side file can't be created; otherwise the sync's result is returned.
    static bool writeReplacement(const QString& target, const QByteArray& data)
    {
        QFile file(replacementFileName(target));
        if (!createReplacementFile(file))
            return false;
        file.write(data);
        const bool synced = syncFile(file);
        file.close();
        return synced;
    }
};

void TestFileReplacement::keepsPermissionBits_data()
{
    QTest::addColumn<int>("bits");
    // The bits are written in octal and compared with mode() after the swap. Even 0444, a target
    // nobody may write, must pass its bits to the new file.
    QTest::newRow("executable") << 0755;
    QTest::newRow("owner only") << 0700;
    QTest::newRow("read only") << 0444;
    QTest::newRow("ordinary") << 0644;
}

void TestFileReplacement::keepsPermissionBits()
{
    QFETCH(int, bits);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("Corvane"));
    write(target, "old");
    QCOMPARE(::chmod(QFile::encodeName(target).constData(), static_cast<mode_t>(bits)), 0);

    QVERIFY(writeReplacement(target, "new"));
    QString error;
    QVERIFY2(replaceFile(replacementFileName(target), target, &error), qPrintable(error));
    QCOMPARE(read(target), QByteArray("new"));
    QCOMPARE(int(mode(target)), bits);
    // A successful swap uses up the side file.
    QVERIFY(!QFile::exists(replacementFileName(target)));
}

void TestFileReplacement::newFileGetsOrdinaryBits()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("new.bin"));
    // With the umask at 0, the 0644 result must come from the replacement code itself rather than
    // from a usual 022 umask; the old mask is restored straight after.
    const mode_t old = ::umask(0);
    QVERIFY(writeReplacement(target, "data"));
    ::umask(old);
    QVERIFY(replaceFile(replacementFileName(target), target));
    QCOMPARE(read(target), QByteArray("data"));
    QCOMPARE(int(mode(target)), 0644);
}

void TestFileReplacement::oldFileStaysOpenable()
{
    // A running program holds its file open; the rename leaves it the old contents, and the old file's inode is
    // never unlinked before the new one has its name.
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("lib.so"));
    write(target, "old contents");
    QFile running(target);
    QVERIFY(running.open(QIODevice::ReadOnly));
    const QString witness = dir.filePath(QStringLiteral("witness"));
    // The hard link keeps the old inode reachable under another name, so the check can show that
    // inode was never rewritten in place.
    QVERIFY(::link(QFile::encodeName(target).constData(), QFile::encodeName(witness).constData()) == 0);

    QVERIFY(writeReplacement(target, "new contents"));
    QVERIFY(replaceFile(replacementFileName(target), target));
    QCOMPARE(read(target), QByteArray("new contents"));
    // The handle opened before the swap still reads the old bytes.
    QCOMPARE(running.readAll(), QByteArray("old contents"));
    QCOMPARE(read(witness), QByteArray("old contents"));
}

void TestFileReplacement::failureLeavesTarget()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("keep"));
    write(target, "old");

    // No replacement file at all.
    QString error;
    // There is no side file at all, so the call must fail, give error text and leave the target as
    // it was.
    QVERIFY(!replaceFile(replacementFileName(target), target, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(read(target), QByteArray("old"));

    // A target that cannot be renamed over (a non-empty folder of that name).
    const QString folder = dir.filePath(QStringLiteral("folder"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/inner")));
    // The side file for "folder" is a regular file. Renaming it over the non-empty folder must
    // fail, and "inner" must survive.
    QVERIFY(writeReplacement(folder, "new"));
    QVERIFY(!replaceFile(replacementFileName(folder), folder, &error));
    QVERIFY(QFileInfo(folder + QStringLiteral("/inner")).isDir());

    // A folder the process may not write to: the target and its bits stay.
    if (::geteuid() != 0) {
        QVERIFY(writeReplacement(target, "new"));
        // The folder is made read-and-enter only, so no rename into it is allowed. Write access is
        // restored before the read, and so that QTemporaryDir can remove the folder.
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        QVERIFY(!replaceFile(replacementFileName(target), target, &error));
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QCOMPARE(read(target), QByteArray("old"));
    }
}

void TestFileReplacement::leftoverLinkIsNotFollowed()
{
    QTemporaryDir dir;
    QTemporaryDir outside;
    const QString victim = outside.filePath(QStringLiteral("victim"));
    write(victim, "precious");
    const QString target = dir.filePath(QStringLiteral("Corvane"));
    // A link at the side file's name points outside the folder, and creating the side file must
    // not write through it.
    QVERIFY(QFile::link(victim, replacementFileName(target)));

    QVERIFY(writeReplacement(target, "new"));
    QCOMPARE(read(victim), QByteArray("precious"));
    // After the write, the side file is a regular file rather than the link.
    QVERIFY(!QFileInfo(replacementFileName(target)).isSymLink());
    QVERIFY(replaceFile(replacementFileName(target), target));
    QCOMPARE(read(target), QByteArray("new"));
}

QTEST_GUILESS_MAIN(TestFileReplacement)
#include "tst_filereplacement.moc"
