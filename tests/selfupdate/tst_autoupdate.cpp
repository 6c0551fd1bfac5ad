// The self-update without the updater, against manifests served by the fake maker services.
#include "AutoUpdate.h"
#include "FakeMaker.h"
#include "UpdaterTestFolder.h"

#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

using namespace UpdaterTestFolder;

// Runs AutoUpdate against the fake server with a fresh temporary folder as the install folder in
// each test. The served copies live inside that same folder, under served/files/.
class TestAutoUpdate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void manifestCases_data();
    void manifestCases();
    void runningProgramRunsOn();
    void downloadNeverWritesThroughALink();

private:
    QString base() const { return dir->path(); }
    void serve(const QByteArray& manifest);

    // Started once in initTestCase and reset in init before each test, so answers and rules from
    // one test never reach the next.
    FakeMaker fake;
    std::unique_ptr<QTemporaryDir> dir;
};

void TestAutoUpdate::initTestCase()
{
    QString error;
    QVERIFY2(fake.start(&error), qPrintable(error));
}

void TestAutoUpdate::init()
{
    QVERIFY(fake.reset());
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

// Answers the manifest URL with the given JSON and sends requests under /files/ to the served
// folder. Each test writes its files there under served/files/, following the URL path.
void TestAutoUpdate::serve(const QByteArray& manifest)
{
    QVERIFY(fake.answer(fake.url(QStringLiteral("/applist.json")), FakeMaker::reply(200, manifest)));
    QVERIFY(fake.addRule(QJsonObject{
        {QStringLiteral("prefix"), fake.url(QStringLiteral("/files/"))},
        {QStringLiteral("answer"), QJsonObject{{QStringLiteral("dir"), dir->filePath(QStringLiteral("served"))}}}}));
}

void TestAutoUpdate::manifestCases_data()
{
    QTest::addColumn<QByteArray>("manifest");
    QTest::addColumn<QByteArray>("served");     // what the server holds for /files/app.bin
    QTest::addColumn<QByteArray>("afterwards"); // app.bin of the base folder afterwards
    // Counts downloads even when the file is then rejected, as the MD5 mismatch row shows with 1
    // download and the old contents kept.
    QTest::addColumn<int>("downloads");
    const QByteArray local = "old contents";
    const QByteArray fresh = "new contents";
    const QString root = QStringLiteral("ROOT");
    // The entry holds the hash of the local contents, in upper case as the row name says, so it
    // must match regardless of case and nothing is downloaded.
    QTest::newRow("same, upper-case hash")
        << manifestJson(root, {entryJson("/app.bin", local, true)}) << fresh << local << 0;
    QTest::newRow("changed") << manifestJson(root, {entryJson("/app.bin", fresh)}) << fresh << fresh << 1;
    QTest::newRow("MD5 mismatch") << manifestJson(root, {entryJson("/app.bin", fresh)}) << QByteArray("tampered")
                                  << local << 1;
    QTest::newRow("not JSON") << QByteArray("<html>404</html>") << fresh << local << 0;
    // One bad entry refuses the whole manifest, the good one beside it included.
    QTest::newRow("path out of the folder")
        << manifestJson(root, {entryJson("/app.bin", fresh), entryJson("/../escape.bin", fresh)}) << fresh << local
        << 0;
}

void TestAutoUpdate::manifestCases()
{
    QFETCH(QByteArray, manifest);
    QFETCH(QByteArray, served);
    QFETCH(QByteArray, afterwards);
    QFETCH(int, downloads);
    writeFile(base() + QStringLiteral("/app.bin"), "old contents");
    writeFile(dir->filePath(QStringLiteral("served/files/app.bin")), served);
    // The rows carry ROOT in place of the base URL, and it is swapped here for the fake's /files
    // URL.
    manifest.replace("ROOT", fake.url(QStringLiteral("/files")).toUtf8());
    serve(manifest);

    AutoUpdate update(base());
    update.AutoUpdateFile(fake.url(QStringLiteral("/applist.json")));
    QCOMPARE(update.DownloadList().size(), downloads);
    QCOMPARE(readFile(base() + QStringLiteral("/app.bin")), afterwards);
    // No temporary copy may stay behind, whether the download succeeded or was rejected, and the
    // escaping entry must have created nothing in the folder or beside it.
    QVERIFY(!QFile::exists(base() + QStringLiteral("/app.bin.~tmp")));
    QVERIFY(!QFile::exists(base() + QStringLiteral("/escape.bin")));
    QVERIFY(!QFile::exists(dir->filePath(QStringLiteral("../escape.bin"))));
    // A second run starts with an empty list: nothing left over from the first.
    update.AutoUpdateFile(fake.url(QStringLiteral("/applist.json")));
    // After the first run of the changed row, app.bin already matches the manifest, so the second
    // run downloads nothing. No row's second run may download more than its first.
    QVERIFY(update.DownloadList().size() <= downloads);
}

void TestAutoUpdate::runningProgramRunsOn()
{
    // A running program, and a new file in a folder that does not exist yet.
    const QString program = base() + QStringLiteral("/sleeper");
    QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), program));
    QFile::setPermissions(program,
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
    // Read back after setPermissions, so the comparison after the update uses the bits the file
    // really has.
    const QFile::Permissions mode = QFile::permissions(program);
    QProcess running;
    running.start(program, {QStringLiteral("30")});
    QVERIFY(running.waitForStarted());
    // Stopped on every way out of the test, a failed comparison included.
    const auto stop = qScopeGuard([&running] {
        running.kill();
        running.waitForFinished();
    });
    const QByteArray next = "#!/bin/sh\necho next\n";
    writeFile(dir->filePath(QStringLiteral("served/files/sleeper")), next);
    writeFile(dir->filePath(QStringLiteral("served/files/plugins/extra.so")), "extra");
    serve(manifestJson(fake.url(QStringLiteral("/files")),
                       {entryJson("/sleeper", next), entryJson("/plugins/extra.so", "extra")}));

    AutoUpdate update(base());
    update.AutoUpdateFile(fake.url(QStringLiteral("/applist.json")));
    // The running program's file is replaced with its permission bits kept, the missing plugins
    // folder is made, and no _Old copy may remain.
    QCOMPARE(readFile(program), next);
    QCOMPARE(QFile::permissions(program), mode);
    QCOMPARE(readFile(base() + QStringLiteral("/plugins/extra.so")), QByteArray("extra"));
    QVERIFY(!QFile::exists(program + QStringLiteral("_Old")));
    // The process started from the old file must still be running.
    QCOMPARE(running.state(), QProcess::Running);
}

void TestAutoUpdate::downloadNeverWritesThroughALink()
{
    // A link left where the temporary file goes, pointing out of the folder.
    QTemporaryDir outside;
    const QString victim = outside.filePath(QStringLiteral("victim"));
    writeFile(victim, "keep me");
    // The temporary name app.bin.~tmp already exists as a link to a file outside the folder. The
    // update must still install app.bin and leave the link's target unchanged.
    QVERIFY(QFile::link(victim, base() + QStringLiteral("/app.bin.~tmp")));
    writeFile(dir->filePath(QStringLiteral("served/files/app.bin")), "new contents");
    serve(manifestJson(fake.url(QStringLiteral("/files")), {entryJson("/app.bin", "new contents")}));

    AutoUpdate update(base());
    update.AutoUpdateFile(fake.url(QStringLiteral("/applist.json")));
    QCOMPARE(readFile(victim), QByteArray("keep me"));
    QCOMPARE(readFile(base() + QStringLiteral("/app.bin")), QByteArray("new contents"));
}

QTEST_GUILESS_MAIN(TestAutoUpdate)
#include "tst_autoupdate.moc"
