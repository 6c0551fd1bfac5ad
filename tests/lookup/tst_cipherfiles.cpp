/*
 * Exercises the cipher-aware SQLite driver end to end through QtSql. Each slot opens files through
 * open(), which registers a new uniquely named connection backed by a fresh SQLiteCipherDriver,
 * and writes marked rows with fill(). Results are then checked two ways: back through the driver
 * (countRows, integrity_check) and straight against the bytes on disk (contentsOf,
 * plainSqliteFile), where Marker must not appear unless the file is meant to end up plain. newPath
 * gives each case its own folder, so journals and -rekey files from one case never meet another's,
 * and cleanup drops every connection after each slot. The last test builds a cipher object in
 * local storage to see whether its derived key survives destruction.
 */
#include "AesCbcCipher.h"
#include "ChaCha20Cipher.h"
#include "CipherCodec.h"
#include "SQLiteCipherDriver.h"
#include "SqlCipherCipher.h"

#include <QtSql>
#include <QtTest>

#include <openssl/evp.h>
#include <sqlite3.h>

#include <new>

// Files written by the cipher layer: read back, re-keyed, encrypted, decrypted, and never holding plain text.
class TestCipherFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void roundTrip_data();
    void roundTrip();
    void firstTransactionSpills();
    void rekey_data();
    void rekey();
    void rekeyKeepsPermissions();
    void rekeyReplacesStaleFile();
    void rekeyRefusedWhileFileIsShared();
    void createOnEncryptedFileFails();
    void keyModesWithoutPassword();
    void noPlainTextOnDisk();
    void journalOfKilledProcess_data();
    void journalOfKilledProcess();
    void refusedPragmas_data();
    void refusedPragmas();
    void plainFileAllowsWal();
    void noMappedPagesOnEncryptedFile();
    void derivedKeysGoWithTheCipher_data();
    void derivedKeysGoWithTheCipher();

private:
    QSqlDatabase open(const QString& path, const QString& options, const QString& password);
    QString newPath();
    void fill(QSqlDatabase db, int rows);
    int countRows(QSqlDatabase db, const QString& marker = QString());
    static QByteArray contentsOf(const QString& path);
    bool plainSqliteFile(const QString& path);

    // Temporary root for all case folders; it is removed together with the test object.
    QTemporaryDir m_dir;
    // One counter shared by newPath and open, so folder names and connection names never repeat
    // within a run.
    int m_serial = 0;
};

namespace {
// Written into every text and blob value by fill; finding these bytes in a raw file means
// unencrypted row data reached the disk.
const char Marker[] = "PLAINMARKER-7f3a";

// 32 bytes, so that the AES ciphers use it without padding.
const QByteArray KeyPassword = QByteArrayLiteral("a password of thirty-two bytes!!");
// 16 bytes, passed as the salt both to deriveKey and to the reference pbkdf2 computations.
const QByteArray KeySalt = QByteArrayLiteral("sixteen salt b.!");

// Always returns 32 bytes of PBKDF2-HMAC over the given digest, matching the key length compared
// against the cipher objects' memory.
QByteArray pbkdf2(const EVP_MD* md, const QByteArray& password, const QByteArray& salt, int iterations)
{
    QByteArray out(32, '\0');
    PKCS5_PBKDF2_HMAC(password.constData(), password.size(), reinterpret_cast<const unsigned char*>(salt.constData()),
                      salt.size(), iterations, md, out.size(), reinterpret_cast<unsigned char*>(out.data()));
    return out;
}
} // namespace

// A temporary directory that cannot be created fails the whole run before any case runs.
void TestCipherFiles::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

// Runs after every test function and closes and unregisters every connection the slot opened,
// including ones the slot left open, so no handle keeps a case's files busy.
void TestCipherFiles::cleanup()
{
    for (const QString& name : QSqlDatabase::connectionNames())
        QSqlDatabase::removeDatabase(name);
}

// For example, the third call yields <tmp>/case3/test.db; because open() advances the same
// counter, folder numbers are not consecutive.
QString TestCipherFiles::newPath()
{
    QDir dir(m_dir.path());
    const QString sub = QStringLiteral("case%1").arg(++m_serial);
    dir.mkdir(sub);
    return dir.filePath(sub + QStringLiteral("/test.db"));
}

QSqlDatabase TestCipherFiles::open(const QString& path, const QString& options, const QString& password)
{
    // The name comes from the shared counter, so each call adds a new connection instead of
    // replacing one. Failures to open are not reported here; callers check isOpen() and
    // lastError().
    QSqlDatabase db = QSqlDatabase::addDatabase(new SQLiteCipherDriver, QStringLiteral("c%1").arg(++m_serial));
    db.setDatabaseName(path);
    db.setConnectOptions(options);
    db.setPassword(password);
    db.open();
    return db;
}

// Creates the data table and inserts rows 1..rows inside one explicit transaction, so a large fill
// commits once and any cache spill happens mid-transaction.
void TestCipherFiles::fill(QSqlDatabase db, int rows)
{
    QSqlQuery query(db);
    QVERIFY2(query.exec(QStringLiteral("CREATE TABLE data(n INTEGER PRIMARY KEY, text TEXT, blob BLOB)")),
             qPrintable(query.lastError().text()));
    QVERIFY(db.transaction());
    QVERIFY(query.prepare(QStringLiteral("INSERT INTO data(n, text, blob) VALUES(?, ?, ?)")));
    for (int i = 1; i <= rows; ++i) {
        query.addBindValue(i);
        // The text reads like "<Marker> row 7 " followed by 40 'x', long enough that a few hundred
        // rows span many pages.
        query.addBindValue(QStringLiteral("%1 row %2 %3").arg(QLatin1String(Marker)).arg(i).arg(QString(40, 'x')));
        // The blob also starts with Marker, so leaks through blob storage are caught as well.
        query.addBindValue(QByteArray(Marker) + QByteArray::number(i));
        QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
    }
    QVERIFY(db.commit());
}

// Returns -1 when the query fails or yields no row, so an unusable connection shows as a count
// mismatch. A non-empty marker restricts the count to texts starting with it, via LIKE 'marker%'.
int TestCipherFiles::countRows(QSqlDatabase db, const QString& marker)
{
    QSqlQuery query(db);
    const QString where = marker.isEmpty() ? QString() : QStringLiteral(" WHERE text LIKE '%1%'").arg(marker);
    if (!query.exec(QStringLiteral("SELECT count(*) FROM data") + where) || !query.next())
        return -1;
    return query.value(0).toInt();
}

QByteArray TestCipherFiles::contentsOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Compares the 16-byte SQLite header, trailing NUL included; an unreadable file yields an empty
// array and therefore false.
bool TestCipherFiles::plainSqliteFile(const QString& path)
{
    return contentsOf(path).startsWith(QByteArray("SQLite format 3\0", 16));
}

// Each row is a connect-option string for the driver; the empty string selects the driver's
// default cipher, which the row name gives as chacha20. The LEGACY, HMAC and salt-mask keys select
// alternative page layouts of the same cipher.
void TestCipherFiles::roundTrip_data()
{
    QTest::addColumn<QString>("options");
    QTest::newRow("chacha20 default") << "";
    QTest::newRow("chacha20 legacy") << "QSQLITE_USE_CIPHER=chacha20;CHACHA20_LEGACY=1;CHACHA20_KDF_ITER=100";
    QTest::newRow("aes128cbc") << "QSQLITE_USE_CIPHER=aes128cbc";
    QTest::newRow("aes128cbc legacy") << "QSQLITE_USE_CIPHER=aes128cbc;AES128CBC_LEGACY=1";
    QTest::newRow("aes256cbc") << "QSQLITE_USE_CIPHER=aes256cbc;AES256CBC_KDF_ITER=10";
    QTest::newRow("aes256cbc legacy") << "QSQLITE_USE_CIPHER=aes256cbc;AES256CBC_LEGACY=1";
    QTest::newRow("sqlcipher") << "QSQLITE_USE_CIPHER=sqlcipher;SQLCIPHER_KDF_ITER=100";
    QTest::newRow("sqlcipher legacy") << "QSQLITE_USE_CIPHER=sqlcipher;SQLCIPHER_LEGACY=1;SQLCIPHER_KDF_ITER=100";
    QTest::newRow("sqlcipher without hmac")
        << "QSQLITE_USE_CIPHER=sqlcipher;SQLCIPHER_HMAC_USE=0;SQLCIPHER_KDF_ITER=100";
    QTest::newRow("sqlcipher legacy without hmac, big-endian page numbers")
        << "QSQLITE_USE_CIPHER=sqlcipher;SQLCIPHER_LEGACY=1;SQLCIPHER_HMAC_USE=0;SQLCIPHER_HMAC_PGNO=2";
    QTest::newRow("sqlcipher other salt mask") << "QSQLITE_USE_CIPHER=sqlcipher;SQLCIPHER_HMAC_SALT_MASK=7";
}

// Writes 600 rows under a non-ASCII password, proves the file holds neither Marker nor a plain
// header, reopens to check count and integrity, then requires a wrong password to fail.
void TestCipherFiles::roundTrip()
{
    QFETCH(QString, options);
    const QString path = newPath();
    {
        QSqlDatabase db = open(path, options, QString::fromUtf8("pässwörd"));
        QVERIFY2(db.isOpen(), qPrintable(db.lastError().text()));
        fill(db, 600);
        db.close();
    }
    QVERIFY(!contentsOf(path).contains(Marker));
    QVERIFY(!plainSqliteFile(path));
    QSqlDatabase again = open(path, options, QString::fromUtf8("pässwörd"));
    QVERIFY2(again.isOpen(), qPrintable(again.lastError().text()));
    QCOMPARE(countRows(again, QLatin1String(Marker)), 600);
    QSqlQuery check(again);
    QVERIFY(check.exec(QStringLiteral("PRAGMA integrity_check")) && check.next());
    QCOMPARE(check.value(0).toString(), QStringLiteral("ok"));
    again.close();

    // Same options, different password; the driver's message is compared verbatim, so rewording it
    // breaks this test.
    QSqlDatabase wrong = open(path, options, QStringLiteral("password"));
    QVERIFY(!wrong.isOpen());
    QCOMPARE(wrong.lastError().driverText(), QStringLiteral("Invalid password. Maybe cipher not match?"));
}

void TestCipherFiles::firstTransactionSpills()
{
    // A small page cache makes SQLite write pages of a new file before page 1.
    const QString path = newPath();
    {
        QSqlDatabase db =
            open(path, QStringLiteral("QSQLITE_USE_CIPHER=chacha20;CHACHA20_LEGACY=1"), QStringLiteral("k"));
        QSqlQuery query(db);
        // Set before fill, so the tiny cache applies to the whole 800-row insert transaction. The
        // reopen and count then check that pages written early still decrypt with the same key and
        // settings.
        QVERIFY(query.exec(QStringLiteral("PRAGMA cache_size=5")));
        fill(db, 800);
        db.close();
    }
    QSqlDatabase db = open(path, QStringLiteral("QSQLITE_USE_CIPHER=chacha20;CHACHA20_LEGACY=1"), QStringLiteral("k"));
    QVERIFY(db.isOpen());
    QCOMPARE(countRows(db, QLatin1String(Marker)), 800);
}

// Each row creates a file, reopens it once with rekeyOptions to rewrite it, then reads it with
// readOptions. QSQLITE_CREATE_KEY with a password encrypts a plain file; QSQLITE_UPDATE_KEY=two
// with the old password "one" changes the key; an empty UPDATE_KEY or QSQLITE_REMOVE_KEY leaves
// the file plain, hence plainAfter is true.
void TestCipherFiles::rekey_data()
{
    QTest::addColumn<QString>("createOptions");
    QTest::addColumn<QString>("createPassword");
    QTest::addColumn<QString>("rekeyOptions");
    QTest::addColumn<QString>("rekeyPassword");
    QTest::addColumn<QString>("readOptions");
    QTest::addColumn<QString>("readPassword");
    QTest::addColumn<bool>("plainAfter");
    const QString aes = QStringLiteral("QSQLITE_USE_CIPHER=aes256cbc");
    const QString legacy = QStringLiteral("QSQLITE_USE_CIPHER=sqlcipher;SQLCIPHER_LEGACY=1;SQLCIPHER_KDF_ITER=50");
    QTest::newRow("encrypt plain") << ""
                                   << ""
                                   << "QSQLITE_CREATE_KEY"
                                   << "one"
                                   << ""
                                   << "one" << false;
    QTest::newRow("encrypt plain as sqlcipher legacy") << ""
                                                       << "" << legacy + ";QSQLITE_CREATE_KEY"
                                                       << "one" << legacy << "one" << false;
    QTest::newRow("change key") << ""
                                << "one"
                                << "QSQLITE_UPDATE_KEY=two"
                                << "one"
                                << ""
                                << "two" << false;
    QTest::newRow("change key aes") << aes << "one" << aes + ";QSQLITE_UPDATE_KEY=two"
                                    << "one" << aes << "two" << false;
    QTest::newRow("change key legacy") << legacy << "one" << legacy + ";QSQLITE_UPDATE_KEY=two"
                                       << "one" << legacy << "two" << false;
    QTest::newRow("drop key by empty update") << ""
                                              << "one"
                                              << "QSQLITE_UPDATE_KEY="
                                              << "one"
                                              << ""
                                              << "" << true;
    QTest::newRow("remove key") << aes << "one" << aes + ";QSQLITE_REMOVE_KEY"
                                << "one"
                                << ""
                                << "" << true;
}

// After the rewrite the same connection must still see the 400 rows and accept one more insert, so
// every later check expects 401.
void TestCipherFiles::rekey()
{
    QFETCH(QString, createOptions);
    QFETCH(QString, createPassword);
    QFETCH(QString, rekeyOptions);
    QFETCH(QString, rekeyPassword);
    QFETCH(QString, readOptions);
    QFETCH(QString, readPassword);
    QFETCH(bool, plainAfter);
    const QString path = newPath();
    {
        QSqlDatabase db = open(path, createOptions, createPassword);
        QVERIFY2(db.isOpen(), qPrintable(db.lastError().text()));
        fill(db, 400);
        db.close();
    }
    {
        QSqlDatabase db = open(path, rekeyOptions, rekeyPassword);
        QVERIFY2(db.isOpen(), qPrintable(db.lastError().text()));
        // The connection goes on with the rewritten file.
        QCOMPARE(countRows(db, QLatin1String(Marker)), 400);
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("INSERT INTO data(n, text) VALUES(1000, 'after')")));
        db.close();
    }
    QCOMPARE(plainSqliteFile(path), plainAfter);
    QCOMPARE(contentsOf(path).contains(Marker), plainAfter);
    // The side file used during the rewrite must be gone once the connection closes.
    QVERIFY(!QFile::exists(path + QStringLiteral("-rekey")));
    QSqlDatabase db = open(path, readOptions, readPassword);
    QVERIFY2(db.isOpen(), qPrintable(db.lastError().text()));
    QCOMPARE(countRows(db), 401);
    QSqlQuery check(db);
    QVERIFY(check.exec(QStringLiteral("PRAGMA integrity_check")) && check.next());
    QCOMPARE(check.value(0).toString(), QStringLiteral("ok"));
    db.close();
    // Runs only when both an old and a new password exist and differ; for "change key" the old
    // "one" must then fail against a file now keyed with "two". "encrypt plain" has no old
    // password and skips this.
    if (!readPassword.isEmpty() && readPassword != createPassword && !createPassword.isEmpty()) {
        QSqlDatabase old = open(path, readOptions, createPassword);
        QVERIFY(!old.isOpen());
    }
    if (plainAfter) {
        // The stock QSQLITE driver opening the file shows the result is an ordinary SQLite
        // database.
        QSqlDatabase stock = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("stock"));
        stock.setDatabaseName(path);
        QVERIFY(stock.open());
        QCOMPARE(countRows(stock), 401);
    }
}

void TestCipherFiles::rekeyKeepsPermissions()
{
    const QString path = newPath();
    {
        QSqlDatabase db = open(path, QString(), QStringLiteral("one"));
        fill(db, 10);
        db.close();
    }
    // Owner read-write plus group read; the rewrite must leave exactly these bits, not the ones a
    // newly created file would get.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    const QFile::Permissions before = QFile::permissions(path);
    {
        QSqlDatabase db = open(path, QStringLiteral("QSQLITE_UPDATE_KEY=two"), QStringLiteral("one"));
        QVERIFY(db.isOpen());
        db.close();
    }
    QCOMPARE(QFile::permissions(path), before);
}

void TestCipherFiles::rekeyReplacesStaleFile()
{
    // A rewrite cut short by a crash leaves its new file beside the old one; the next re-key starts afresh.
    const QString path = newPath();
    {
        QSqlDatabase db = open(path, QString(), QStringLiteral("one"));
        fill(db, 20);
        db.close();
    }
    // 5000 bytes of 'z' stand in for the leftover; the re-key must discard it rather than reuse
    // it, leaving a file that opens with "two" and holds all 20 rows.
    QFile stale(path + QStringLiteral("-rekey"));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write(QByteArray(5000, 'z'));
    stale.close();
    {
        QSqlDatabase db = open(path, QStringLiteral("QSQLITE_UPDATE_KEY=two"), QStringLiteral("one"));
        QVERIFY(db.isOpen());
        db.close();
    }
    QVERIFY(!QFile::exists(path + QStringLiteral("-rekey")));
    QSqlDatabase db = open(path, QString(), QStringLiteral("two"));
    QCOMPARE(countRows(db), 20);
}

void TestCipherFiles::rekeyRefusedWhileFileIsShared()
{
    const QString path = newPath();
    // first stays open for the whole test, so the file is shared when second asks for a re-key.
    QSqlDatabase first = open(path, QString(), QStringLiteral("one"));
    fill(first, 20);
    {
        QSqlDatabase second = open(path, QStringLiteral("QSQLITE_UPDATE_KEY=two"), QStringLiteral("one"));
        QVERIFY(second.isOpen()); // a failed re-key is not reported; the key stays
    }
    // The still-open first connection keeps writing under key "one"; the final open with "one"
    // seeing 21 rows proves the key never changed.
    QSqlQuery query(first);
    QVERIFY(query.exec(QStringLiteral("INSERT INTO data(n, text) VALUES(100, 'more')")));
    first.close();
    QSqlDatabase db = open(path, QString(), QStringLiteral("one"));
    QCOMPARE(countRows(db), 21);
}

void TestCipherFiles::createOnEncryptedFileFails()
{
    const QString path = newPath();
    {
        QSqlDatabase db = open(path, QString(), QStringLiteral("one"));
        fill(db, 10);
        db.close();
    }
    const QByteArray before = contentsOf(path);
    // QSQLITE_CREATE_KEY on a file that is already encrypted must fail as a connection error with
    // this exact text, leave every byte as it was, and leave the original key working.
    QSqlDatabase db = open(path, QStringLiteral("QSQLITE_CREATE_KEY"), QStringLiteral("two"));
    QVERIFY(!db.isOpen());
    QCOMPARE(db.lastError().driverText(), QStringLiteral("Cannot create password. Maybe it is encrypted?"));
    QCOMPARE(db.lastError().type(), QSqlError::ConnectionError);
    QCOMPARE(contentsOf(path), before);
    QSqlDatabase again = open(path, QString(), QStringLiteral("one"));
    QCOMPARE(countRows(again), 10);
}

void TestCipherFiles::keyModesWithoutPassword()
{
    const QString path = newPath();
    {
        // With an empty password, QSQLITE_CREATE_KEY and later QSQLITE_REMOVE_KEY both just open
        // the file, which stays a plain SQLite file throughout.
        QSqlDatabase db = open(path, QStringLiteral("QSQLITE_CREATE_KEY"), QString());
        QVERIFY(db.isOpen());
        fill(db, 5);
        db.close();
    }
    QVERIFY(plainSqliteFile(path));
    QSqlDatabase db = open(path, QStringLiteral("QSQLITE_REMOVE_KEY"), QString());
    QVERIFY(db.isOpen());
    QCOMPARE(countRows(db), 5);
}

void TestCipherFiles::noPlainTextOnDisk()
{
    const QString path = newPath();
    QSqlDatabase db = open(path, QString(), QStringLiteral("key"));
    QVERIFY(db.isOpen());
    fill(db, 300);
    QSqlQuery query(db);
    // A two-page cache pushes changed pages of the UPDATE into the database file before commit,
    // and PERSIST keeps the journal file after commit, so old page images remain on disk to be
    // scanned.
    QVERIFY(query.exec(QStringLiteral("PRAGMA cache_size=2")));
    QVERIFY(query.exec(QStringLiteral("PRAGMA journal_mode=PERSIST")));
    QVERIFY(query.exec(QStringLiteral("UPDATE data SET text = 'changed' WHERE n % 2 = 0")));
    // Only this case's folder is listed, so every file found belongs to this connection: the
    // database and whatever journal it left.
    const QFileInfoList files = QFileInfo(path).dir().entryInfoList(QDir::Files);
    QVERIFY(files.size() >= 2); // the database and its persistent journal
    for (const QFileInfo& file : files)
        QVERIFY2(!contentsOf(file.filePath()).contains(Marker), qPrintable(file.fileName()));
}

void TestCipherFiles::journalOfKilledProcess_data()
{
    QTest::addColumn<QString>("options");
    // Row names give the page size each cipher setting produces.
    QTest::newRow("chacha20, 4096-byte pages") << "";
    QTest::newRow("sqlcipher legacy, 1024-byte pages")
        << "QSQLITE_USE_CIPHER=sqlcipher;SQLCIPHER_LEGACY=1;SQLCIPHER_KDF_ITER=50";
    QTest::newRow("aes128cbc legacy") << "QSQLITE_USE_CIPHER=aes128cbc;AES128CBC_LEGACY=1";
}

void TestCipherFiles::journalOfKilledProcess()
{
    QFETCH(QString, options);
    const QString path = newPath();
    {
        QSqlDatabase db = open(path, options, QStringLiteral("key"));
        fill(db, 500);
        db.close();
    }
    const QByteArray before = contentsOf(path);
    QProcess writer;
    writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // JOURNAL_WRITER is a helper program path fixed at build time; it gets the database path, the
    // options and the key, prints "ready" once it is mid-transaction, and is then killed so a hot
    // journal stays behind.
    writer.start(QStringLiteral(JOURNAL_WRITER), {path, options, QStringLiteral("key")});
    QVERIFY(writer.waitForStarted());
    QByteArray output;
    QTRY_VERIFY_WITH_TIMEOUT(
        (output += writer.readAllStandardOutput()).contains("ready") || writer.state() != QProcess::Running, 20000);
    QCOMPARE(writer.state(), QProcess::Running);
    writer.kill();
    QVERIFY(writer.waitForFinished());

    const QString journal = path + QStringLiteral("-journal");
    QVERIFY(QFile::exists(journal));
    // Larger than 8192 bytes, so the journal holds more than a header and a single page image.
    QVERIFY(QFileInfo(journal).size() > 8192);
    QVERIFY(!contentsOf(journal).contains(Marker));
    QVERIFY(!contentsOf(path).contains(Marker));
    // The writer's small cache spilled changed pages into the file: only the journal can restore it.
    QVERIFY(contentsOf(path) != before);

    // A wrong key must not roll the journal back, nor discard it.
    QSqlDatabase wrong = open(path, options, QStringLiteral("other"));
    // The failed open must leave the journal in place, so the correct key can still restore the
    // file.
    QVERIFY(!wrong.isOpen());
    QVERIFY(QFile::exists(journal));

    // With the right key the journal is rolled back: all 500 original rows, min(n) of 1, a clean
    // integrity check, and no journal left.
    QSqlDatabase db = open(path, options, QStringLiteral("key"));
    QVERIFY2(db.isOpen(), qPrintable(db.lastError().text()));
    QCOMPARE(countRows(db, QLatin1String(Marker)), 500);
    QSqlQuery query(db);
    QVERIFY(query.exec(QStringLiteral("SELECT min(n) FROM data")) && query.next());
    QCOMPARE(query.value(0).toInt(), 1);
    QVERIFY(query.exec(QStringLiteral("PRAGMA integrity_check")) && query.next());
    QCOMPARE(query.value(0).toString(), QStringLiteral("ok"));
    QVERIFY(!QFile::exists(journal));
}

void TestCipherFiles::refusedPragmas_data()
{
    QTest::addColumn<QString>("pragma");
    // Both WAL rows and the page_size change must be refused on an encrypted file, whatever the
    // schema prefix or letter case.
    QTest::newRow("wal") << "PRAGMA journal_mode=WAL";
    QTest::newRow("wal on main") << "PRAGMA main.journal_mode=wal";
    QTest::newRow("page size") << "PRAGMA page_size=8192";
}

void TestCipherFiles::refusedPragmas()
{
    QFETCH(QString, pragma);
    const QString path = newPath();
    QSqlDatabase db = open(path, QString(), QStringLiteral("key"));
    fill(db, 5);
    QSqlQuery query(db);
    // After the refusal the journal mode must still read "delete" and the data must be intact.
    QVERIFY(!query.exec(pragma));
    QVERIFY(query.exec(QStringLiteral("PRAGMA journal_mode")) && query.next());
    QCOMPARE(query.value(0).toString(), QStringLiteral("delete"));
    QCOMPARE(countRows(db), 5);
}

void TestCipherFiles::plainFileAllowsWal()
{
    const QString path = newPath();
    // An empty password gives a plain file, on which the same driver accepts WAL.
    QSqlDatabase db = open(path, QString(), QString());
    fill(db, 5);
    QSqlQuery query(db);
    QVERIFY(query.exec(QStringLiteral("PRAGMA journal_mode=WAL")) && query.next());
    QCOMPARE(query.value(0).toString(), QStringLiteral("wal"));
    QVERIFY(query.exec(QStringLiteral("INSERT INTO data(n, text) VALUES(99, 'x')")));
    QCOMPARE(countRows(db), 6);
    // The driver's handle() is a QVariant holding an sqlite3 pointer; constData points at that
    // pointer, so one dereference yields the connection.
    auto* handle = *static_cast<sqlite3* const*>(db.driver()->handle().constData());
    QVERIFY(!corvane::codec::codecIsEncrypted(handle));
}

void TestCipherFiles::noMappedPagesOnEncryptedFile()
{
    const QString path = newPath();
    QSqlDatabase db = open(path, QString(), QStringLiteral("key"));
    fill(db, 200);
    QSqlQuery query(db);
    QVERIFY(query.exec(QStringLiteral("PRAGMA mmap_size=268435456")) && query.next());
    QCOMPARE(query.value(0).toLongLong(), 0LL);
    QCOMPARE(countRows(db, QLatin1String(Marker)), 200);
}

// Computes the expected key bytes for each cipher from the same password and salt, using OpenSSL
// and QCryptographicHash with the iteration counts from a default CipherSettings.
void TestCipherFiles::derivedKeysGoWithTheCipher_data()
{
    using namespace corvane::codec;
    QTest::addColumn<int>("cipher");
    QTest::addColumn<QByteArrayList>("keys");
    const CipherSettings defaults;
    QTest::newRow("chacha20") << int(ChaCha20)
                              << QByteArrayList{pbkdf2(EVP_sha256(), KeyPassword, KeySalt, defaults.chacha20KdfIter)};
    // Key for the sqlcipher row: PBKDF2-HMAC-SHA1; its HMAC key is PBKDF2 again over that key,
    // with the masked salt and the fast iteration count.
    const QByteArray sqlKey = pbkdf2(EVP_sha1(), KeyPassword, KeySalt, defaults.sqlcipherKdfIter);
    QByteArray hmacSalt = KeySalt;
    // Each salt byte is XORed with the default mask to form the HMAC salt.
    for (char& c : hmacSalt)
        c = char(c ^ defaults.sqlcipherHmacSaltMask);
    QTest::newRow("sqlcipher") << int(SqlCipher)
                               << QByteArrayList{sqlKey,
                                                 pbkdf2(EVP_sha1(), sqlKey, hmacSalt, defaults.sqlcipherFastKdfIter)};
    QByteArray aesKey = KeyPassword;
    // 1 + 4001 = 4002 rounds of SHA-256 over the password, with no salt involved.
    for (int round = 0; round < 1 + 4001; ++round)
        aesKey = QCryptographicHash::hash(aesKey, QCryptographicHash::Sha256);
    QTest::newRow("aes256cbc") << int(Aes256Cbc) << QByteArrayList{aesKey};
}

// Builds the chosen cipher in local storage, derives a key, and requires every expected key to
// appear in that storage while the object lives and to be absent after its destructor has run.
void TestCipherFiles::derivedKeysGoWithTheCipher()
{
    using namespace corvane::codec;
    QFETCH(int, cipher);
    QFETCH(QByteArrayList, keys);
    // The object is built in storage of the test's own, which can be read once it is gone.
    alignas(std::max_align_t) unsigned char storage[512] = {};
    static_assert(sizeof(ChaCha20Cipher) <= sizeof storage && sizeof(SqlCipherCipher) <= sizeof storage &&
                      sizeof(AesCbcCipher) <= sizeof storage,
                  "storage too small");
    const CipherSettings defaults;
    PageCipher* object = nullptr;
    if (cipher == ChaCha20)
        object = new (storage) ChaCha20Cipher(false, defaults.chacha20KdfIter);
    else if (cipher == SqlCipher)
        object = new (storage) SqlCipherCipher(defaults);
    else
        object = new (storage) AesCbcCipher(256, false);
    QVERIFY(object->deriveKey(reinterpret_cast<const uint8_t*>(KeyPassword.constData()), size_t(KeyPassword.size()),
                              reinterpret_cast<const uint8_t*>(KeySalt.constData())));
    // fromRawData does not copy, so bytes keeps viewing storage and the second scan sees whatever
    // the destructor left there.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(storage), sizeof storage);
    for (const QByteArray& key : qAsConst(keys))
        QVERIFY2(bytes.contains(key), "the derived key is not where the test looks");
    // Destructor called explicitly through the base pointer; the storage itself belongs to the
    // stack frame and is not freed.
    object->~PageCipher();
    for (const QByteArray& key : qAsConst(keys))
        QVERIFY2(!bytes.contains(key), "the derived key outlived its cipher");
}

QTEST_GUILESS_MAIN(TestCipherFiles)
#include "tst_cipherfiles.moc"
