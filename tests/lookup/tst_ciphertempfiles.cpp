#include "SQLiteCipherDriver.h"
#include "TempFileCipher.h"

#include <QtSql>
#include <QtTest>

#include <sqlite3.h>

// SQLite's temporary files (sort spills, transient tables, the temporary database, its journal, statement
// journals) of an encrypted connection hold no plain text, and queries that spill give the plain file's results.
class TestCipherTempFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void spillsHoldNoPlainText_data();
    void spillsHoldNoPlainText();
    void rewrittenPlacesReadBack();

private:
    struct Scan
    {
        qint64 bytes = 0;
        bool marker = false;
    };
    Scan scanTemporaryFolder() const;
    QString runStatements(sqlite3* db, const QStringList& setup, const QString& probe, Scan& scan, QString& error);

    QTemporaryDir m_dir;
    QTemporaryDir m_temporary;
    QString m_plain;
    QString m_encrypted;
};

namespace {
const char Marker[] = "PLAINMARKER-5c91";
const int Rows = 40000;
} // namespace

void TestCipherTempFiles::initTestCase()
{
    QVERIFY(m_dir.isValid() && m_temporary.isValid());
    // Read by SQLite when it initialises, which has not happened yet in this process.
    qputenv("SQLITE_TMPDIR", QFile::encodeName(m_temporary.path()));

    m_plain = m_dir.filePath(QStringLiteral("plain.db"));
    m_encrypted = m_dir.filePath(QStringLiteral("encrypted.db"));
    const QString fill =
        QStringLiteral(
            "CREATE TABLE data(n INTEGER PRIMARY KEY, text TEXT);"
            "WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < %1) "
            "INSERT INTO data SELECT i, printf('%2 %08d %08x %04x', (i * 7919) % %1, (i * 2654435761) % 4294967296, "
            "(i * 40503) % 65536) "
            "FROM c;")
            .arg(Rows)
            .arg(QLatin1String(Marker));
    for (const QString& path : {m_plain, m_encrypted}) {
        QSqlDatabase db = QSqlDatabase::addDatabase(new SQLiteCipherDriver, path);
        db.setDatabaseName(path);
        db.setPassword(path == m_encrypted ? QStringLiteral("key") : QString());
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
        auto* handle = *static_cast<sqlite3* const*>(db.driver()->handle().constData());
        QCOMPARE(sqlite3_exec(handle, fill.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        db.close();
    }
    QFile encrypted(m_encrypted);
    QVERIFY(encrypted.open(QIODevice::ReadOnly));
    QVERIFY(!encrypted.readAll().contains(Marker));
}

void TestCipherTempFiles::cleanup()
{
    for (const QString& name : QSqlDatabase::connectionNames())
        QSqlDatabase::removeDatabase(name);
}

// SQLite removes a temporary file from its folder as soon as it has opened it; the file lives on, on disk, until
// it is closed. Its contents are read through the process's open descriptors.
TestCipherTempFiles::Scan TestCipherTempFiles::scanTemporaryFolder() const
{
    Scan scan;
    const QString folder = QFileInfo(m_temporary.path()).canonicalFilePath() + QLatin1Char('/');
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : descriptors.entryList(QDir::Files | QDir::System)) {
        const QString target = QFile::symLinkTarget(descriptors.filePath(fd));
        if (!target.startsWith(folder))
            continue;
        QFile file(descriptors.filePath(fd));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray contents = file.readAll();
        scan.bytes += contents.size();
        scan.marker = scan.marker || contents.contains(Marker);
    }
    for (const QFileInfo& left : QDir(folder).entryInfoList(QDir::Files)) {
        QFile file(left.filePath());
        if (file.open(QIODevice::ReadOnly))
            scan.marker = scan.marker || file.readAll().contains(Marker);
    }
    return scan;
}

// Runs the set-up statements, then steps the probe to its first row (SQLite's temporary files of the statement
// are open then), scans the temporary folder, and reads the rest; returns a digest of the probe's rows.
QString TestCipherTempFiles::runStatements(sqlite3* db, const QStringList& setup, const QString& probe, Scan& scan,
                                           QString& error)
{
    auto addScan = [this, &scan] {
        const Scan now = scanTemporaryFolder();
        scan.bytes = qMax(scan.bytes, now.bytes);
        scan.marker = scan.marker || now.marker;
    };
    for (const QString& sql : setup) {
        if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            error = sql + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(db));
            return QString();
        }
        addScan();
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, probe.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK) {
        error = QString::fromUtf8(sqlite3_errmsg(db));
        return QString();
    }
    QCryptographicHash digest(QCryptographicHash::Sha256);
    int rows = 0;
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        if (rows++ == 0)
            addScan();
        for (int i = 0; i < sqlite3_column_count(statement); ++i) {
            digest.addData(reinterpret_cast<const char*>(sqlite3_column_text(statement, i)),
                           sqlite3_column_bytes(statement, i));
            digest.addData("|", 1);
        }
    }
    if (rc != SQLITE_DONE)
        error = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(statement);
    return QStringLiteral("%1 rows %2").arg(rows).arg(QString::fromLatin1(digest.result().toHex()));
}

void TestCipherTempFiles::spillsHoldNoPlainText_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("probe");
    // A page cache of a few pages makes SQLite spill what does not fit into temporary files.
    const QString small = QStringLiteral("PRAGMA cache_size=10");
    const QString smallTemp = QStringLiteral("PRAGMA temp.cache_size=10");
    QTest::newRow("order by, sort spill") << QStringList{small} << "SELECT text, n FROM data ORDER BY text DESC";
    QTest::newRow("group by, sort spill")
        << QStringList{small} << "SELECT substr(text, 1, 30), count(*), max(n) FROM data GROUP BY 1 ORDER BY 3";
    QTest::newRow("distinct, transient table") << QStringList{small} << "SELECT count(DISTINCT text || text) FROM data";
    QTest::newRow("temporary database and its journals")
        << QStringList{small,
                       smallTemp,
                       "PRAGMA temp_store=FILE",
                       "CREATE TEMP TABLE t AS SELECT n, text FROM data",
                       "BEGIN",
                       "UPDATE t SET text = text || ' changed' WHERE n % 3 = 0",
                       "SAVEPOINT s",
                       "UPDATE t SET text = text || ' again' WHERE n % 5 = 0"}
        << "SELECT count(*), max(text) FROM t";
}

void TestCipherTempFiles::spillsHoldNoPlainText()
{
    QFETCH(QStringList, setup);
    QFETCH(QString, probe);

    // The same statements on a plain file through SQLite's own file layer: proof that the scan finds plain spills.
    sqlite3* plain = nullptr;
    QCOMPARE(sqlite3_open_v2(QFile::encodeName(m_plain).constData(), &plain, SQLITE_OPEN_READWRITE, nullptr),
             SQLITE_OK);
    Scan plainScan;
    QString error;
    const QString expected = runStatements(plain, setup, probe, plainScan, error);
    sqlite3_close(plain);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(plainScan.marker);

    QSqlDatabase db = QSqlDatabase::addDatabase(new SQLiteCipherDriver, QStringLiteral("encrypted"));
    db.setDatabaseName(m_encrypted);
    db.setPassword(QStringLiteral("key"));
    QVERIFY2(db.open(), qPrintable(db.lastError().text()));
    Scan scan;
    const QString result =
        runStatements(*static_cast<sqlite3* const*>(db.driver()->handle().constData()), setup, probe, scan, error);
    db.close();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(scan.bytes > 64 * 1024, qPrintable(QStringLiteral("%1 bytes in temporary files").arg(scan.bytes)));
    QVERIFY2(!scan.marker, "plain text in a temporary file of the encrypted connection");
    QCOMPARE(result, expected);
}

void TestCipherTempFiles::rewrittenPlacesReadBack()
{
    // A model file of plain bytes beside the encrypted one, under writes that overlap, continue one another and
    // rewrite places with the same bytes, and a truncation; reads of any range must give the model's bytes.
    using corvane::codec::TempFileCipher;
    TempFileCipher cipher;
    QVERIFY(cipher.valid());
    QByteArray plain(64 * 1024, '\0');
    QByteArray disk(plain.size(), '\0');
    QRandomGenerator random(11);
    auto write = [&](int offset, const QByteArray& bytes) {
        QByteArray out(bytes.size(), '\0');
        QVERIFY(cipher.encrypt(reinterpret_cast<const uint8_t*>(bytes.constData()),
                               reinterpret_cast<uint8_t*>(out.data()), size_t(out.size()), offset));
        plain.replace(offset, bytes.size(), bytes);
        disk.replace(offset, out.size(), out);
    };
    auto check = [&](int offset, int n) {
        QByteArray read = disk.mid(offset, n);
        QVERIFY(cipher.decrypt(reinterpret_cast<uint8_t*>(read.data()), size_t(n), offset));
        QCOMPARE(read, plain.mid(offset, n));
    };
    const QByteArray page(4096, 'p');
    write(0, page);
    const QByteArray first = disk.left(4096);
    write(0, page);
    QVERIFY2(disk.left(4096) != first, "a rewrite must not use the same key stream");
    int end = 4096;
    for (int i = 0; i < 400; ++i) {
        const int n = 1 + int(random.bounded(5000));
        // Half the writes continue the last one, as journals and sort spills do.
        const int offset = i % 2 ? end : int(random.bounded(plain.size() - n));
        if (offset + n > plain.size())
            continue;
        QByteArray bytes(n, '\0');
        for (char& c : bytes)
            c = char(random.bounded(256));
        write(offset, bytes);
        end = offset + n;
        const int at = int(random.bounded(plain.size() - 1));
        check(at, 1 + int(random.bounded(plain.size() - at - 1)));
    }
    check(0, plain.size());
    // After a truncation the bytes past the end are zeros again (as the file system gives them), not decrypted.
    cipher.truncate(10000);
    check(0, 10000);
    QByteArray tail(disk.size() - 10000, '\0');
    QVERIFY(cipher.decrypt(reinterpret_cast<uint8_t*>(tail.data()), size_t(tail.size()), 10000));
    QCOMPARE(tail, QByteArray(tail.size(), '\0'));
}

QTEST_GUILESS_MAIN(TestCipherTempFiles)
#include "tst_ciphertempfiles.moc"
