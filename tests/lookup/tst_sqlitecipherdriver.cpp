/*
 * Runs SQLiteCipherDriver through QSqlDatabase against files in one temporary folder that lasts
 * for the whole test object. init opens a fresh connection to d.db before each test and each data
 * row, and makes sure the tables tire_data and pair and the view v exist; cleanup drops every
 * connection afterwards. Tests that need other connect options, another file or a password open
 * extra connections through the open helper. keyBytesRule also reaches the cipher layer directly
 * through sqlite3 and the codec functions.
 */
#include "CipherCodec.h"
#include "SQLiteCipherDriver.h"

#include <QtSql>
#include <QtTest>

#include <sqlite3.h>

Q_DECLARE_METATYPE(QSqlDriver::NotificationSource)

// The driver's own operations on plain and keyed files: open errors, catalog, quoting, features, transactions,
// notifications and the "regexp" function.
class TestSQLiteCipherDriver : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void openError();
    void readOnly();
    void keyBytesRule();
    void features_data();
    void features();
    void handles();
    void tables_data();
    void tables();
    void tableDescription();
    void escapeIdentifier_data();
    void escapeIdentifier();
    void transactions();
    void notifications();
    void regexp_data();
    void regexp();
    void regexpOffByDefault();
    void closeFinalizesStatements();

private:
    QSqlDatabase open(const QString& name, const QString& options = QString(), const QString& password = QString());

    // Created once per test object, so d.db and its schema carry over from one test to the next.
    QTemporaryDir m_dir;
    QSqlDatabase m_db;
    int m_serial = 0;
};

QSqlDatabase TestSQLiteCipherDriver::open(const QString& name, const QString& options, const QString& password)
{
    // Names run d1, d2 and so on, so a second connection to the same file never replaces the one
    // from init. open's result is not checked here; callers inspect isOpen or lastError.
    QSqlDatabase db = QSqlDatabase::addDatabase(new SQLiteCipherDriver, QStringLiteral("d%1").arg(++m_serial));
    db.setDatabaseName(name);
    db.setConnectOptions(options);
    db.setPassword(password);
    db.open();
    return db;
}

void TestSQLiteCipherDriver::init()
{
    QVERIFY(m_dir.isValid());
    m_db = open(m_dir.filePath(QStringLiteral("d.db")));
    QVERIFY(m_db.isOpen());
    QSqlQuery q(m_db);
    // IF NOT EXISTS is needed because d.db outlives each test, so every init after the first finds
    // the tables already there.
    QVERIFY(q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS tire_data(id INTEGER PRIMARY KEY, name TEXT NOT NULL "
                                  "DEFAULT 'none', pressure REAL, code int, raw BLOB, ok bool)")));
    QVERIFY(q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS pair(a TEXT, b Integer, PRIMARY KEY(a, b))")));
    QVERIFY(q.exec(QStringLiteral("CREATE VIEW IF NOT EXISTS v AS SELECT name FROM tire_data")));
}

void TestSQLiteCipherDriver::cleanup()
{
    // The member handle is dropped first so that no copy of the connection is still alive when
    // removeDatabase runs for it.
    m_db = QSqlDatabase();
    for (const QString& name : QSqlDatabase::connectionNames())
        QSqlDatabase::removeDatabase(name);
}

void TestSQLiteCipherDriver::openError()
{
    // The folder does not exist, so SQLite cannot create the file. An unopened connection answers
    // transaction, tables and record with false or empty.
    QSqlDatabase db = open(m_dir.filePath(QStringLiteral("missing/folder/x.db")));
    QVERIFY(!db.isOpen());
    QVERIFY(db.isOpenError());
    QCOMPARE(db.lastError().driverText(), QStringLiteral("Error opening database"));
    QCOMPARE(db.lastError().type(), QSqlError::ConnectionError);
    QCOMPARE(db.lastError().nativeErrorCode(), QStringLiteral("-1"));
    QVERIFY(!db.lastError().databaseText().isEmpty());
    QVERIFY(!db.transaction());
    QVERIFY(db.tables().isEmpty());
    QVERIFY(db.record(QStringLiteral("t")).isEmpty());
}

void TestSQLiteCipherDriver::readOnly()
{
    // The read-only option lets reads through and makes writes fail with SQLite's readonly
    // message.
    QSqlDatabase db = open(m_dir.filePath(QStringLiteral("d.db")), QStringLiteral("QSQLITE_OPEN_READONLY"));
    QVERIFY(db.isOpen());
    QSqlQuery q(db);
    QVERIFY(q.exec(QStringLiteral("SELECT count(*) FROM tire_data")));
    QVERIFY(!q.exec(QStringLiteral("INSERT INTO tire_data(name) VALUES('x')")));
    QVERIFY(q.lastError().databaseText().contains(QStringLiteral("readonly")));
    // Opening read-only never creates the file, so a missing path stays missing and the open
    // fails.
    QSqlDatabase missing = open(m_dir.filePath(QStringLiteral("new.db")), QStringLiteral("QSQLITE_OPEN_READONLY"));
    QVERIFY(!missing.isOpen());
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("new.db"))));
}

void TestSQLiteCipherDriver::keyBytesRule()
{
    // "ü" is one UTF-16 unit and two UTF-8 bytes: "aü" passes only the first two bytes of its encoding.
    const QString path = m_dir.filePath(QStringLiteral("k.db"));
    {
        QSqlDatabase db = open(path, QString(), QString::fromUtf8("aü"));
        QVERIFY(db.isOpen());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE x(y)")));
    }
    sqlite3* raw = nullptr;
    // The raw connection needs the cipher VFS registered and its name passed to sqlite3_open_v2.
    // codecKey must then get exactly two bytes, 'a' and the first byte of the encoding of ü, for
    // the count query to read the table.
    corvane::codec::registerCipherVfs();
    QCOMPARE(sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, corvane::codec::cipherVfsName()),
             SQLITE_OK);
    const QByteArray bytes = QString::fromUtf8("aü").toUtf8().left(2);
    QCOMPARE(corvane::codec::codecKey(raw, bytes.constData(), bytes.size()), SQLITE_OK);
    QCOMPARE(sqlite3_exec(raw, "SELECT count(*) FROM x", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(raw);
    // Another text with the same cut encoding opens the file too.
    QSqlDatabase same = open(path, QString(), QString::fromUtf8("a\xc3\xa9"));
    QVERIFY(same.isOpen());
}

void TestSQLiteCipherDriver::features_data()
{
    QTest::addColumn<int>("feature");
    QTest::addColumn<bool>("answer");
    // These rows are the Qt feature flags the driver claims. QuerySize is false, which is why
    // size() reports -1 in the result tests.
    QTest::newRow("Transactions") << int(QSqlDriver::Transactions) << true;
    QTest::newRow("QuerySize") << int(QSqlDriver::QuerySize) << false;
    QTest::newRow("BLOB") << int(QSqlDriver::BLOB) << true;
    QTest::newRow("Unicode") << int(QSqlDriver::Unicode) << true;
    QTest::newRow("PreparedQueries") << int(QSqlDriver::PreparedQueries) << true;
    QTest::newRow("NamedPlaceholders") << int(QSqlDriver::NamedPlaceholders) << true;
    QTest::newRow("PositionalPlaceholders") << int(QSqlDriver::PositionalPlaceholders) << true;
    QTest::newRow("LastInsertId") << int(QSqlDriver::LastInsertId) << true;
    QTest::newRow("BatchOperations") << int(QSqlDriver::BatchOperations) << false;
    QTest::newRow("SimpleLocking") << int(QSqlDriver::SimpleLocking) << true;
    QTest::newRow("LowPrecisionNumbers") << int(QSqlDriver::LowPrecisionNumbers) << true;
    QTest::newRow("EventNotifications") << int(QSqlDriver::EventNotifications) << true;
    QTest::newRow("FinishQuery") << int(QSqlDriver::FinishQuery) << true;
    QTest::newRow("MultipleResultSets") << int(QSqlDriver::MultipleResultSets) << false;
    QTest::newRow("CancelQuery") << int(QSqlDriver::CancelQuery) << false;
}

void TestSQLiteCipherDriver::features()
{
    QFETCH(int, feature);
    QFETCH(bool, answer);
    QCOMPARE(m_db.driver()->hasFeature(QSqlDriver::DriverFeature(feature)), answer);
}

void TestSQLiteCipherDriver::handles()
{
    const QVariant connection = m_db.driver()->handle();
    // handle() wraps the open sqlite3 connection pointer under this type name, and the same call
    // gives a null pointer after close; each query result likewise exposes its statement pointer
    // as sqlite3_stmt*.
    QCOMPARE(connection.typeName(), "sqlite3*");
    QVERIFY(*static_cast<sqlite3* const*>(connection.constData()));
    QCOMPARE(m_db.driver()->dbmsType(), QSqlDriver::UnknownDbms);
    QSqlQuery q(m_db);
    QVERIFY(q.exec(QStringLiteral("SELECT 1")));
    QCOMPARE(q.result()->handle().typeName(), "sqlite3_stmt*");
    m_db.close();
    QVERIFY(!*static_cast<sqlite3* const*>(m_db.driver()->handle().constData()));
}

void TestSQLiteCipherDriver::tables_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("names");
    // The expected lists keep their order: main tables, then main views, each in creation order,
    // then the temporary table, with sqlite_master last and only when system tables are asked for.
    // Type 0 asks for nothing.
    QTest::newRow("tables") << int(QSql::Tables) << QStringList{"tire_data", "pair", "tmp"};
    QTest::newRow("views") << int(QSql::Views) << QStringList{"v"};
    QTest::newRow("both") << int(QSql::AllTables) << QStringList{"tire_data", "pair", "v", "tmp", "sqlite_master"};
    QTest::newRow("system only") << int(QSql::SystemTables) << QStringList{"sqlite_master"};
    QTest::newRow("none") << 0 << QStringList();
}

void TestSQLiteCipherDriver::tables()
{
    QFETCH(int, type);
    QFETCH(QStringList, names);
    QSqlQuery q(m_db);
    // A temporary table belongs to its connection, and init gives each data row a new connection,
    // so tmp can be created without IF NOT EXISTS.
    QVERIFY(q.exec(QStringLiteral("CREATE TEMP TABLE tmp(x)")));
    QCOMPARE(m_db.tables(QSql::TableType(type)), names);
}

void TestSQLiteCipherDriver::tableDescription()
{
    // Field types follow the declared column types regardless of letter case: INTEGER and int give
    // Int, REAL gives Double, BLOB gives ByteArray and bool gives Bool. The integer primary key is
    // an auto value, NOT NULL makes a field Required, and the default is kept as written, quotes
    // included.
    const QSqlRecord r = m_db.record(QStringLiteral("tire_data"));
    QCOMPARE(r.count(), 6);
    QCOMPARE(r.field(0).name(), QStringLiteral("id"));
    QCOMPARE(r.field(0).type(), QVariant::Int);
    QVERIFY(r.field(0).isAutoValue());
    QCOMPARE(r.field(1).type(), QVariant::String);
    QCOMPARE(r.field(1).requiredStatus(), QSqlField::Required);
    QCOMPARE(r.field(1).defaultValue().toString(), QStringLiteral("'none'"));
    QCOMPARE(r.field(2).type(), QVariant::Double);
    QCOMPARE(r.field(3).type(), QVariant::Int);
    QCOMPARE(r.field(4).type(), QVariant::ByteArray);
    QCOMPARE(r.field(5).type(), QVariant::Bool);
    QCOMPARE(r.field(2).requiredStatus(), QSqlField::Optional);

    // Schema-qualified and double-quoted table names reach the same table; an unknown table gives
    // an empty record.
    QCOMPARE(m_db.record(QStringLiteral("main.tire_data")).count(), 6);
    QCOMPARE(m_db.record(QStringLiteral("\"tire_data\"")).count(), 6);
    QVERIFY(m_db.record(QStringLiteral("nothing")).isEmpty());

    const QSqlIndex key = m_db.primaryIndex(QStringLiteral("tire_data"));
    QCOMPARE(key.count(), 1);
    QCOMPARE(key.fieldName(0), QStringLiteral("id"));
    QVERIFY(key.name().isEmpty());
    const QSqlIndex pair = m_db.primaryIndex(QStringLiteral("pair"));
    QCOMPARE(pair.count(), 2);
    // The auto-value rule looks at the declared type only, also in a key of two columns.
    QVERIFY(pair.field(1).isAutoValue());
    QVERIFY(!pair.field(0).isAutoValue());
    QCOMPARE(pair.field(1).type(), QVariant::Int);
}

void TestSQLiteCipherDriver::escapeIdentifier_data()
{
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<QString>("escaped");
    // Identifiers are wrapped in double quotes with inner quotes doubled, and each dot-separated
    // part is quoted on its own, so main.t becomes "main"."t". Empty text, and text that already
    // starts or ends with a quote, comes back unchanged.
    QTest::newRow("plain") << "name"
                           << "\"name\"";
    QTest::newRow("quote inside") << "a\"b"
                                  << "\"a\"\"b\"";
    QTest::newRow("dotted") << "main.t"
                            << "\"main\".\"t\"";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("begins with quote") << "\"x"
                                       << "\"x";
    QTest::newRow("ends with quote") << "x\""
                                     << "x\"";
}

void TestSQLiteCipherDriver::escapeIdentifier()
{
    QFETCH(QString, identifier);
    QFETCH(QString, escaped);
    QCOMPARE(m_db.driver()->escapeIdentifier(identifier, QSqlDriver::TableName), escaped);
    QCOMPARE(m_db.driver()->escapeIdentifier(identifier, QSqlDriver::FieldName), escaped);
}

void TestSQLiteCipherDriver::transactions()
{
    QVERIFY(m_db.transaction());
    QSqlQuery q(m_db);
    QVERIFY(q.exec(QStringLiteral("INSERT INTO tire_data(name) VALUES('x')")));
    // Rolling back drops the inserted row, so the count is 0 and the commit that follows has no
    // transaction to end.
    QVERIFY(m_db.rollback());
    QVERIFY(q.exec(QStringLiteral("SELECT count(*) FROM tire_data")) && q.next());
    QCOMPARE(q.value(0).toInt(), 0);
    QVERIFY(!m_db.commit());
    // The failed commit is a TransactionError carrying SQLite's message, but unlike the open error
    // it has no native code.
    QCOMPARE(m_db.lastError().driverText(), QStringLiteral("Unable to commit transaction"));
    QCOMPARE(m_db.lastError().type(), QSqlError::TransactionError);
    QVERIFY(m_db.lastError().databaseText().contains(QStringLiteral("no transaction")));
    QVERIFY(m_db.lastError().nativeErrorCode().isEmpty());
    QVERIFY(!m_db.rollback());
    QCOMPARE(m_db.lastError().driverText(), QStringLiteral("Unable to rollback transaction"));
    QVERIFY(m_db.transaction());
    // A BEGIN inside an open transaction fails while the outer transaction stays open, and the
    // commit that follows ends it.
    QVERIFY(!m_db.transaction());
    QCOMPARE(m_db.lastError().driverText(), QStringLiteral("Unable to begin transaction"));
    QVERIFY(m_db.commit());
}

void TestSQLiteCipherDriver::notifications()
{
    qRegisterMetaType<QSqlDriver::NotificationSource>();
    QSqlDriver* driver = m_db.driver();
    QSignalSpy names(
        driver, qOverload<const QString&, QSqlDriver::NotificationSource, const QVariant&>(&QSqlDriver::notification));
    // Subscribing twice, or unsubscribing a name never subscribed, returns false with a warning;
    // ignoreMessage expects the warning so the test does not fail on it.
    QVERIFY(driver->subscribeToNotification(QStringLiteral("tire_data")));
    QTest::ignoreMessage(QtWarningMsg, "Already subscribing to 'tire_data'.");
    QVERIFY(!driver->subscribeToNotification(QStringLiteral("tire_data")));
    QTest::ignoreMessage(QtWarningMsg, "Not subscribed to 'pair'.");
    QVERIFY(!driver->unsubscribeFromNotification(QStringLiteral("pair")));
    QCOMPARE(driver->subscribedToNotifications(), QStringList{"tire_data"});

    QSqlQuery q(m_db);
    // This insert goes into pair, which has no subscription, and must not add to the count.
    QVERIFY(q.exec(QStringLiteral("INSERT INTO pair VALUES('a', 1)")));
    QVERIFY(q.exec(QStringLiteral("INSERT INTO tire_data(id, name) VALUES(42, 'x')")));
    QCOMPARE(names.count(), 0); // queued: nothing during the statement
    // QTRY_COMPARE spins the event loop until the queued signal arrives. It carries the table
    // name, UnknownSource and the new row's id 42 as a qlonglong.
    QTRY_COMPARE(names.count(), 1);
    QCOMPARE(names.at(0).at(0).toString(), QStringLiteral("tire_data"));
    QCOMPARE(names.at(0).at(1).value<QSqlDriver::NotificationSource>(), QSqlDriver::UnknownSource);
    QCOMPARE(names.at(0).at(2), QVariant(qlonglong(42)));

    QVERIFY(driver->unsubscribeFromNotification(QStringLiteral("tire_data")));
    QVERIFY(q.exec(QStringLiteral("DELETE FROM tire_data")));
    // After unsubscribing, a DELETE followed by a full event pass leaves the count at 1.
    QCoreApplication::processEvents();
    QCOMPARE(names.count(), 1);
    m_db.close();
    QTest::ignoreMessage(QtWarningMsg, "Database not open.");
    QVERIFY(!driver->subscribeToNotification(QStringLiteral("tire_data")));
}

void TestSQLiteCipherDriver::regexp_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<int>("result");
    // A pattern matches anywhere unless it is anchored. An invalid pattern yields 0 rather than an
    // error, and a NULL subject matches ^$ as if it were empty.
    QTest::newRow("match") << "SELECT 'F-150' REGEXP '^F-\\d+$'" << 1;
    QTest::newRow("anywhere") << "SELECT 'X5 (E70)' REGEXP 'E7'" << 1;
    QTest::newRow("no match") << "SELECT 'A4' REGEXP '^B'" << 0;
    QTest::newRow("invalid pattern") << "SELECT 'abc' REGEXP '('" << 0;
    QTest::newRow("null subject") << "SELECT NULL REGEXP '^$'" << 1;
    QTest::newRow("chinese") << "SELECT '奥迪 A4' REGEXP '^奥'" << 1;
    // Calling regexp with three arguments finds no function to run, so the statement fails; a
    // result of -1 marks this case.
    QTest::newRow("three arguments") << "SELECT regexp('a', 'a', 'a')" << -1;
}

void TestSQLiteCipherDriver::regexp()
{
    QFETCH(QString, sql);
    QFETCH(int, result);
    // REGEXP exists only on connections opened with this option. m_db from init, opened without
    // it, stays open beside this second connection to d.db.
    QSqlDatabase db = open(m_dir.filePath(QStringLiteral("d.db")), QStringLiteral("QSQLITE_ENABLE_REGEXP=2"));
    QSqlQuery q(db);
    if (result < 0) {
        QVERIFY(!q.exec(sql)); // registered for two arguments only
        return;
    }
    QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), result);
    // More patterns than the cache holds, each used row after row.
    QVERIFY(q.exec(QStringLiteral("WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < 200) "
                                  "SELECT count(*) FROM c WHERE i REGEXP ('^' || (i % 5))")));
    QVERIFY(q.next());
    // The patterns '^0' to '^4' cycle with i % 5, and i matches when its first digit equals i % 5.
    // The numbers 1 to 4 give 4 matches, two-digit numbers give 8 (for example 16 with '^1'), and
    // 101 to 196 in steps of 5 give 20, making 32.
    QCOMPARE(q.value(0).toInt(), 32);
}

void TestSQLiteCipherDriver::regexpOffByDefault()
{
    QSqlQuery q(m_db);
    // Without the connect option, the REGEXP operator has no function behind it and the statement
    // fails.
    QVERIFY(!q.exec(QStringLiteral("SELECT 'a' REGEXP 'a'")));
}

void TestSQLiteCipherDriver::closeFinalizesStatements()
{
    QSqlQuery q(m_db);
    // Closing while a query is still active succeeds without an error and leaves that query's
    // statement pointer null.
    QVERIFY(q.exec(QStringLiteral("SELECT 1 UNION ALL SELECT 2")));
    m_db.close();
    QVERIFY(!m_db.isOpen());
    QVERIFY(!m_db.lastError().isValid());
    QVERIFY(!*static_cast<sqlite3_stmt* const*>(q.result()->handle().constData()));
}

QTEST_GUILESS_MAIN(TestSQLiteCipherDriver)
#include "tst_sqlitecipherdriver.moc"
