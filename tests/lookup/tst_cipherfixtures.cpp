/*
 * Checks the driver against files it did not write itself: fixture files listed in fixtures.json
 * under two folders of a shared directory, and files exchanged with an installed sqlcipher
 * command. initTestCase loads both lists into m_files and records each file's folder in
 * m_folderOf; the data functions skip when that list is empty, and every test works on a copy made
 * by copyFixture, so the shared originals stay untouched. Further checks compare raw bytes across
 * KDF settings and run an external Python decoder over a sqlcipher-default file, whose output
 * SQLite then reads directly.
 */
#include "CipherCodec.h"
#include "SQLiteCipherDriver.h"

#include <QtSql>
#include <QtTest>

#include <sqlite3.h>

// Files made by the maker's own tools and by Debian's sqlcipher command, read through the driver.
class TestCipherFixtures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void fixture_data();
    void fixture();
    void wrongKey_data();
    void wrongKey();
    void tamperedPage_data();
    void tamperedPage();
    void sqlcipherCommandReadsOurFile();
    void ourDriverReadsSqlcipherCommandFile();
    void aes256KdfSettingChangesNothing_data();
    void aes256KdfSettingChangesNothing();
    void sqlcipherDefaultDecodesIndependently_data();
    void sqlcipherDefaultDecodesIndependently();

private:
    void addFixtureRows();
    QString copyFixture(const QString& name);
    QSqlDatabase openDriver(const QString& path, const QString& options, const QString& password);
    QString runSqlcipher(const QString& path, const QString& script);
    void writeRows(const QString& path, const QString& options, int rows);
    static QByteArray contentsOf(const QString& path);

    // Entries of both fixtures.json files, in folder order.
    QJsonArray m_files;
    // File name to folder; insert overwrites, so a name present in both folders maps to the later
    // folder.
    QHash<QString, QString> m_folderOf;
    QTemporaryDir m_dir;
    // Empty when no sqlcipher executable is on the PATH; the tests that need it then skip.
    QString m_sqlcipher;
    // Counter shared by copy names and connection names, keeping both unique.
    int m_connection = 0;
};

void TestCipherFixtures::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_sqlcipher = QStandardPaths::findExecutable(QStringLiteral("sqlcipher"));
    // A compile-time string; when empty, m_files stays empty and every fixture-based test skips.
    const QString shared = QStringLiteral(CORVANE_SHARED_DIR);
    if (shared.isEmpty())
        return;
    // cipher-more holds files of layouts that were added later, in the same form.
    for (const QString& folder : {QStringLiteral("cipher"), QStringLiteral("cipher-more")}) {
        QFile json(shared + QStringLiteral("/fixtures/") + folder + QStringLiteral("/fixtures.json"));
        // Once a shared directory is configured, a missing or empty list fails setup rather than
        // skipping.
        QVERIFY2(json.open(QIODevice::ReadOnly), qPrintable(json.fileName()));
        const QJsonArray files =
            QJsonDocument::fromJson(json.readAll()).object().value(QStringLiteral("files")).toArray();
        QVERIFY(!files.isEmpty());
        for (const QJsonValue& file : files) {
            m_files.append(file);
            m_folderOf.insert(file.toObject().value(QStringLiteral("file")).toString(), folder);
        }
    }
}

void TestCipherFixtures::cleanup()
{
    for (const QString& name : QSqlDatabase::connectionNames())
        QSqlDatabase::removeDatabase(name);
}

// Prefixes the counter, so copying the same fixture twice gives distinct files such as
// "3-aes256cbc.db". Returns an empty string when the copy fails.
QString TestCipherFixtures::copyFixture(const QString& name)
{
    const QString source = QStringLiteral(CORVANE_SHARED_DIR "/fixtures/%1/%2").arg(m_folderOf.value(name), name);
    const QString target = m_dir.filePath(QStringLiteral("%1-%2").arg(++m_connection).arg(name));
    if (!QFile::copy(source, target))
        return QString();
    // Owner read-write, so the driver can open the copy for writing and tamperedPage can patch it.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    return target;
}

QSqlDatabase TestCipherFixtures::openDriver(const QString& path, const QString& options, const QString& password)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(new SQLiteCipherDriver, QStringLiteral("c%1").arg(++m_connection));
    db.setDatabaseName(path);
    db.setConnectOptions(options);
    db.setPassword(password);
    db.open();
    return db;
}

// One data row per fixture entry; key_utf8_hex is decoded from hex into raw bytes for the check in
// fixture().
void TestCipherFixtures::addFixtureRows()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("keyBytes");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QJsonArray>("firstRows");
    for (const QJsonValue& value : qAsConst(m_files)) {
        const QJsonObject f = value.toObject();
        const QString file = f.value(QStringLiteral("file")).toString();
        QTest::newRow(qPrintable(file)) << file << f.value(QStringLiteral("driver_options")).toString()
                                        << f.value(QStringLiteral("password_text")).toString()
                                        << QByteArray::fromHex(
                                               f.value(QStringLiteral("key_utf8_hex")).toString().toLatin1())
                                        << f.value(QStringLiteral("rows")).toInt()
                                        << f.value(QStringLiteral("first_rows")).toArray();
    }
}

void TestCipherFixtures::fixture_data()
{
    if (m_files.isEmpty())
        QSKIP("The shared fixtures are absent (CORVANE_SHARED_DIR is empty)");
    addFixtureRows();
}

void TestCipherFixtures::fixture()
{
    QFETCH(QString, file);
    QFETCH(QString, options);
    QFETCH(QString, password);
    QFETCH(QByteArray, keyBytes);
    QFETCH(int, rows);
    QFETCH(QJsonArray, firstRows);
    // The driver passes the UTF-8 of the text cut to its UTF-16 length.
    QCOMPARE(password.toUtf8().left(password.size()), keyBytes);

    const QString path = copyFixture(file);
    QVERIFY(!path.isEmpty());
    QSqlDatabase db = openDriver(path, options, password);
    QVERIFY2(db.isOpen(), qPrintable(db.lastError().text()));
    QSqlQuery query(db);
    QVERIFY2(query.exec(QStringLiteral("SELECT * FROM data ORDER BY rowid")), qPrintable(query.lastError().text()));
    int count = 0;
    // Only the first firstRows.size() rows are compared, column by column as text; every row is
    // counted against rows.
    while (query.next()) {
        if (count < firstRows.size()) {
            const QJsonArray expected = firstRows.at(count).toArray();
            QCOMPARE(query.record().count(), expected.size());
            for (int i = 0; i < expected.size(); ++i)
                QCOMPARE(query.value(i).toString(), expected.at(i).toString());
        }
        ++count;
    }
    QCOMPARE(count, rows);
}

void TestCipherFixtures::wrongKey_data()
{
    if (m_files.isEmpty())
        QSKIP("The shared fixtures are absent (CORVANE_SHARED_DIR is empty)");
    addFixtureRows();
}

// A wrong password must fail as a connection error with native code "-1" and the exact text,
// queries on the failed connection must not run, and the copy must stay byte for byte unchanged.
void TestCipherFixtures::wrongKey()
{
    QFETCH(QString, file);
    QFETCH(QString, options);
    const QString path = copyFixture(file);
    const QByteArray before = [&path] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    QSqlDatabase db = openDriver(path, options, QStringLiteral("not the key"));
    QVERIFY(!db.isOpen());
    QCOMPARE(db.lastError().driverText(), QStringLiteral("Invalid password. Maybe cipher not match?"));
    QCOMPARE(db.lastError().type(), QSqlError::ConnectionError);
    QCOMPARE(db.lastError().nativeErrorCode(), QStringLiteral("-1"));
    QSqlQuery query(db);
    QVERIFY(!query.exec(QStringLiteral("SELECT * FROM data")));
    QVERIFY(!query.next());
    QFile after(path);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), before);
}

void TestCipherFixtures::tamperedPage_data()
{
    if (m_files.isEmpty())
        QSKIP("The shared fixtures are absent (CORVANE_SHARED_DIR is empty)");
    // Each row names one byte to flip: damage on page 1 must stop the open with the wrong-password
    // message, while damage on page 2 lets the file open but makes reading fail. Offsets assume
    // 4096-byte chacha20 pages and 1024-byte legacy sqlcipher pages; the nonce and IV rows hit the
    // last 20 and 40 bytes of page 2.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("opens");
    const QString chacha = QString::fromUtf8("\xef\xbf\xbd;\x02\x0c");
    const QString sqlcipher = QStringLiteral("QSQLITE_USE_CIPHER=sqlcipher;SQLCIPHER_LEGACY=1");
    QTest::newRow("chacha20 page 2 body") << "chacha20-default.db"
                                          << "" << chacha << 4096 + 300 << true;
    QTest::newRow("chacha20 page 2 nonce") << "chacha20-default.db"
                                           << "" << chacha << 8192 - 20 << true;
    QTest::newRow("chacha20 page 1 body") << "chacha20-default.db"
                                          << "" << chacha << 200 << false;
    QTest::newRow("sqlcipher page 2 body") << "sqlcipher-v3-legacy.db" << sqlcipher << "secret" << 1024 + 100 << true;
    QTest::newRow("sqlcipher page 2 iv") << "sqlcipher-v3-legacy.db" << sqlcipher << "secret" << 2048 - 40 << true;
    QTest::newRow("sqlcipher page 1 body") << "sqlcipher-v3-legacy.db" << sqlcipher << "secret" << 300 << false;
    const QString sqlcipherDefault = QStringLiteral("QSQLITE_USE_CIPHER=sqlcipher");
    QTest::newRow("sqlcipher default page 1 first block")
        << "sqlcipher-default.db" << sqlcipherDefault << "secret" << 24 << false;
    // 4096 - 48 reserved bytes: the run from byte 24 ends in 8 bytes after its last whole block.
    QTest::newRow("sqlcipher default page 1 stolen fragment")
        << "sqlcipher-default.db" << sqlcipherDefault << "secret" << 4044 << false;
    QTest::newRow("sqlcipher default page 2 body")
        << "sqlcipher-default.db" << sqlcipherDefault << "secret" << 4096 + 100 << true;
}

void TestCipherFixtures::tamperedPage()
{
    QFETCH(QString, file);
    QFETCH(QString, options);
    QFETCH(QString, password);
    QFETCH(int, offset);
    QFETCH(bool, opens);
    const QString path = copyFixture(file);
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.seek(offset));
        char c = 0;
        QVERIFY(f.getChar(&c));
        QVERIFY(f.seek(offset));
        // Flips bit 0x10 of the byte in place; the file closes when f leaves scope, before the
        // driver opens it.
        QVERIFY(f.putChar(char(c ^ 0x10)));
    }
    QSqlDatabase db = openDriver(path, options, password);
    QCOMPARE(db.isOpen(), opens);
    if (!opens) {
        QCOMPARE(db.lastError().driverText(), QStringLiteral("Invalid password. Maybe cipher not match?"));
        return;
    }
    QSqlQuery query(db);
    // For a file that opens, the damage must surface on reading: the SELECT either fails or yields
    // no row, and either way leaves an error.
    const bool ran = query.exec(QStringLiteral("SELECT * FROM data"));
    QVERIFY(!ran || !query.next());
    QVERIFY(query.lastError().isValid());
}

// Feeds the script on stdin and waits up to 30 s; stdout and stderr are joined and trimmed, so
// success yields only query output while errors land in the same string. Returns "<not started>"
// when the program cannot be launched.
QString TestCipherFixtures::runSqlcipher(const QString& path, const QString& script)
{
    QProcess process;
    process.start(m_sqlcipher, {path});
    if (!process.waitForStarted())
        return QStringLiteral("<not started>");
    process.write(script.toUtf8());
    process.closeWriteChannel();
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError()).trimmed();
}

void TestCipherFixtures::sqlcipherCommandReadsOurFile()
{
    if (m_sqlcipher.isEmpty())
        QSKIP("Debian's sqlcipher command is not installed");
    const QString path = m_dir.filePath(QStringLiteral("ours.db"));
    {
        // Written with the legacy sqlcipher layout, which the command is expected to read with its
        // own defaults.
        QSqlDatabase db = openDriver(path, QStringLiteral("QSQLITE_USE_CIPHER=sqlcipher;SQLCIPHER_LEGACY=1"),
                                     QStringLiteral("secret"));
        QVERIFY2(db.isOpen(), qPrintable(db.lastError().text()));
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE data(area TEXT, model TEXT, n INTEGER)")));
        QVERIFY(query.prepare(QStringLiteral("INSERT INTO data VALUES(?, ?, ?)")));
        for (int i = 0; i < 300; ++i) {
            query.addBindValue(QString::fromUtf8("中国"));
            query.addBindValue(QStringLiteral("model %1").arg(i));
            query.addBindValue(i);
            QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
        }
        db.close();
    }
    const QString out = runSqlcipher(
        path, QStringLiteral("PRAGMA key='secret';\nSELECT count(*), sum(n) FROM data;\nSELECT area, model FROM data "
                             "WHERE n = 299;\nPRAGMA cipher_integrity_check;\n"));
    QCOMPARE(out, QString::fromUtf8("300|44850\n中国|model 299"));
    const QString wrong = runSqlcipher(path, QStringLiteral("PRAGMA key='other';\nSELECT count(*) FROM data;\n"));
    QVERIFY2(wrong.contains(QStringLiteral("not a database")), qPrintable(wrong));
}

void TestCipherFixtures::ourDriverReadsSqlcipherCommandFile()
{
    if (m_sqlcipher.isEmpty())
        QSKIP("Debian's sqlcipher command is not installed");
    const QString path = m_dir.filePath(QStringLiteral("theirs.db"));
    // The command creates 500 rows; sum of 1..500 is 125250, and max(area) compares text, so "欧洲
    // 99" sorts above "欧洲 500".
    const QString out = runSqlcipher(
        path, QString::fromUtf8("PRAGMA key='secret';\nCREATE TABLE data(area TEXT, n INTEGER);\nWITH RECURSIVE "
                                "c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < 500) INSERT INTO data "
                                "SELECT '欧洲 ' || i, i FROM c;\n"));
    QVERIFY2(out.isEmpty(), qPrintable(out));
    QSqlDatabase db =
        openDriver(path, QStringLiteral("QSQLITE_USE_CIPHER=sqlcipher;SQLCIPHER_LEGACY=1"), QStringLiteral("secret"));
    QVERIFY2(db.isOpen(), qPrintable(db.lastError().text()));
    QSqlQuery query(db);
    QVERIFY(query.exec(QStringLiteral("SELECT count(*), sum(n), max(area) FROM data")));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), 500);
    QCOMPARE(query.value(1).toInt(), 125250);
    QCOMPARE(query.value(2).toString(), QString::fromUtf8("欧洲 99"));
    // A change written by the driver reads back in the other peer.
    QVERIFY(query.exec(QStringLiteral("DELETE FROM data WHERE n > 10")));
    db.close();
    QCOMPARE(runSqlcipher(path, QStringLiteral("PRAGMA key='secret';\nSELECT count(*) FROM data;\n")),
             QStringLiteral("10"));
}

QByteArray TestCipherFixtures::contentsOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Fills n from 0 to rows - 1: for rows 200 the CTE runs while i < 199, giving 0..199, 200 rows.
// Always uses the password "secret".
void TestCipherFixtures::writeRows(const QString& path, const QString& options, int rows)
{
    QSqlDatabase db = openDriver(path, options, QStringLiteral("secret"));
    QVERIFY2(db.isOpen(), qPrintable(db.lastError().text()));
    QSqlQuery query(db);
    QVERIFY(query.exec(QStringLiteral("CREATE TABLE data(area TEXT, model TEXT, n INTEGER)")));
    QVERIFY(query.exec(QStringLiteral("WITH RECURSIVE c(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM c WHERE i < %1) "
                                      "INSERT INTO data SELECT '中国', 'model ' || i, i FROM c")
                           .arg(rows - 1)));
    db.close();
}

void TestCipherFixtures::aes256KdfSettingChangesNothing_data()
{
    if (m_files.isEmpty())
        QSKIP("The shared fixtures are absent (CORVANE_SHARED_DIR is empty)");
    QTest::addColumn<int>("kdfIter");
    QTest::newRow("1") << 1;
    QTest::newRow("10") << 10;
    QTest::newRow("64000") << 64000;
}

void TestCipherFixtures::aes256KdfSettingChangesNothing()
{
    QFETCH(int, kdfIter);
    const QString options = QStringLiteral("QSQLITE_USE_CIPHER=aes256cbc;AES256CBC_KDF_ITER=%1").arg(kdfIter);
    // The maker's file was written with 4001 and opens with any setting, which is still taken and reported.
    QSqlDatabase db = openDriver(copyFixture(QStringLiteral("aes256cbc.db")), options, QStringLiteral("secret"));
    QVERIFY2(db.isOpen(), qPrintable(db.lastError().text()));
    auto* handle = *static_cast<sqlite3* const*>(db.driver()->handle().constData());
    QCOMPARE(corvane::codec::codecConfigCipher(handle, "aes256cbc", "kdf_iter", kdfIter), kdfIter);
    QSqlQuery query(db);
    QVERIFY(query.exec(QStringLiteral("SELECT count(*) FROM data")) && query.next());
    QCOMPARE(query.value(0).toInt(), 3);
    db.close();

    // The pages carry no salt and no random IV: a file written with any setting is byte for byte the one written
    // with 4001.
    const QString ours = m_dir.filePath(QStringLiteral("aes256-%1.db").arg(kdfIter));
    const QString reference = m_dir.filePath(QStringLiteral("aes256-%1-4001.db").arg(kdfIter));
    writeRows(ours, options, 200);
    // Both files get the same 200 rows, so any difference in bytes would come from the KDF setting
    // alone.
    writeRows(reference, QStringLiteral("QSQLITE_USE_CIPHER=aes256cbc;AES256CBC_KDF_ITER=4001"), 200);
    // More than one 4096-byte page, so the comparison covers pages beyond the first.
    QVERIFY(QFileInfo(ours).size() > 4096);
    QCOMPARE(contentsOf(ours), contentsOf(reference));
}

void TestCipherFixtures::sqlcipherDefaultDecodesIndependently_data()
{
    if (m_files.isEmpty())
        QSKIP("The shared fixtures are absent (CORVANE_SHARED_DIR is empty)");
    // The decoder is a Python script and needs the openssl command, so the test skips when either
    // is missing.
    if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty())
        QSKIP("python3 or the openssl command is not installed");
    QTest::addColumn<bool>("writtenHere");
    QTest::addColumn<int>("rows");
    // The fixture shows that the decoder follows the maker's layout; the second file is the codec's.
    QTest::newRow("maker's file") << false << 43;
    QTest::newRow("written here") << true << 600;
}

void TestCipherFixtures::sqlcipherDefaultDecodesIndependently()
{
    QFETCH(bool, writtenHere);
    QFETCH(int, rows);
    QString encrypted;
    if (writtenHere) {
        encrypted = m_dir.filePath(QStringLiteral("sqlcipher-default-ours.db"));
        writeRows(encrypted, QStringLiteral("QSQLITE_USE_CIPHER=sqlcipher"), rows);
        // At least three 4096-byte pages, so the decoder handles pages after the first.
        QVERIFY(QFileInfo(encrypted).size() >= 3 * 4096);
        // Bytes 16..23 stay readable: 4096-byte pages and 48 reserved bytes.
        QCOMPARE(contentsOf(encrypted).mid(16, 8).toHex(), QByteArray("1000010130402020"));
    } else {
        encrypted = copyFixture(QStringLiteral("sqlcipher-default.db"));
    }
    const QString plain = encrypted + QStringLiteral(".plain");
    QProcess decoder;
    decoder.setProcessChannelMode(QProcess::ForwardedChannels);
    // SQLCIPHER_DECODER is the script path fixed at build time; it receives the encrypted file,
    // the output path and the password, and must exit with 0 within 60 s.
    decoder.start(QStringLiteral("python3"), {QStringLiteral(SQLCIPHER_DECODER), encrypted, plain, "secret"});
    QVERIFY(decoder.waitForFinished(60000));
    QCOMPARE(decoder.exitCode(), 0);

    // The decoded file is read by SQLite alone, past the cipher layer.
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open_v2(QFile::encodeName(plain).constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    // Returns the first column of the first row as text, or an empty string on any failure, so a
    // bad query shows up as a mismatch in the comparisons.
    auto scalar = [db](const char* sql) {
        sqlite3_stmt* statement = nullptr;
        QString value;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
            value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
        return value;
    };
    const QString integrity = scalar("PRAGMA integrity_check");
    const QString count = scalar("SELECT count(*) FROM data");
    const QString first = scalar("SELECT area FROM data ORDER BY rowid LIMIT 1");
    // Closed before the comparisons, since a failing QCOMPARE returns at once and would otherwise
    // leave the handle open.
    sqlite3_close(db);
    QCOMPARE(integrity, QStringLiteral("ok"));
    QCOMPARE(count.toInt(), rows);
    QCOMPARE(first, QString::fromUtf8("中国"));
}

QTEST_GUILESS_MAIN(TestCipherFixtures)
#include "tst_cipherfixtures.moc"
