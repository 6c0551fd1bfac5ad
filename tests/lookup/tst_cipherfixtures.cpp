#include "SQLiteCipherDriver.h"

#include <QtSql>
#include <QtTest>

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

private:
    void addFixtureRows();
    QString copyFixture(const QString& name);
    QSqlDatabase openDriver(const QString& path, const QString& options, const QString& password);
    QString runSqlcipher(const QString& path, const QString& script);

    QJsonArray m_files;
    QTemporaryDir m_dir;
    QString m_sqlcipher;
    int m_connection = 0;
};

void TestCipherFixtures::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_sqlcipher = QStandardPaths::findExecutable(QStringLiteral("sqlcipher"));
    const QString shared = QStringLiteral(CORVANE_SHARED_DIR);
    if (shared.isEmpty())
        return;
    QFile json(shared + QStringLiteral("/fixtures/cipher/fixtures.json"));
    QVERIFY(json.open(QIODevice::ReadOnly));
    m_files = QJsonDocument::fromJson(json.readAll()).object().value(QStringLiteral("files")).toArray();
    QVERIFY(!m_files.isEmpty());
}

void TestCipherFixtures::cleanup()
{
    for (const QString& name : QSqlDatabase::connectionNames())
        QSqlDatabase::removeDatabase(name);
}

QString TestCipherFixtures::copyFixture(const QString& name)
{
    const QString source = QStringLiteral(CORVANE_SHARED_DIR "/fixtures/cipher/") + name;
    const QString target = m_dir.filePath(QStringLiteral("%1-%2").arg(++m_connection).arg(name));
    if (!QFile::copy(source, target))
        return QString();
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
        QVERIFY(f.putChar(char(c ^ 0x10)));
    }
    QSqlDatabase db = openDriver(path, options, password);
    QCOMPARE(db.isOpen(), opens);
    if (!opens) {
        QCOMPARE(db.lastError().driverText(), QStringLiteral("Invalid password. Maybe cipher not match?"));
        return;
    }
    QSqlQuery query(db);
    const bool ran = query.exec(QStringLiteral("SELECT * FROM data"));
    QVERIFY(!ran || !query.next());
    QVERIFY(query.lastError().isValid());
}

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

QTEST_GUILESS_MAIN(TestCipherFixtures)
#include "tst_cipherfixtures.moc"
