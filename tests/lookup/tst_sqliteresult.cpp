/*
 * Runs statements through the driver's results on an unkeyed file, r.db, covering preparation,
 * binding of each value type, column types, fetching, counts, errors and batches. init opens the
 * connection "result" and creates table t; cleanup removes the connection and deletes the file, so
 * every test and every data row starts with an empty t. The last test opens its own driver without
 * QSqlDatabase to see how a result behaves once that driver is gone.
 */
#include "SQLiteCipherDriver.h"

#include <QtSql>
#include <QtTest>

// Statements through SQLiteResult on a plain database file.
class TestSQLiteResult : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void trailingStatement_data();
    void trailingStatement();
    void repeatedNamedPlaceholder();
    void bindingTypes_data();
    void bindingTypes();
    void dateTimeBinding_data();
    void dateTimeBinding();
    void noRows();
    void columnTypeFromFirstRow_data();
    void columnTypeFromFirstRow();
    void fetchedValueTypes();
    void floatUnderPrecisionPolicy_data();
    void floatUnderPrecisionPolicy();
    void countsAndIds();
    void parameterCountMismatch();
    void constraintViolation();
    void batch();
    void reExecuteWithNewValues();
    void afterDriverClose();
    void prepareError();
    void resultOutlivesDriver();

private:
    QTemporaryDir m_dir;
    QSqlDatabase m_db;
};

void TestSQLiteResult::init()
{
    QVERIFY(m_dir.isValid());
    m_db = QSqlDatabase::addDatabase(new SQLiteCipherDriver, QStringLiteral("result"));
    m_db.setDatabaseName(m_dir.filePath(QStringLiteral("r.db")));
    QVERIFY(m_db.open());
    QSqlQuery q(m_db);
    // No IF NOT EXISTS is needed because cleanup deletes r.db, so the table never survives into
    // the next test. The declared types matter to noRows.
    QVERIFY(q.exec(QStringLiteral("CREATE TABLE t(id INTEGER PRIMARY KEY, name TEXT UNIQUE, score REAL, data BLOB, "
                                  "flag BOOLEAN, amount NUMERIC(10,2), stamp DATETIME)")));
}

void TestSQLiteResult::cleanup()
{
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("result"));
    QFile::remove(m_dir.filePath(QStringLiteral("r.db")));
}

void TestSQLiteResult::trailingStatement_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("ok");
    // Only white space may follow the first statement; a second statement makes prepare fail with
    // SQLite code 21 and a StatementError.
    QTest::newRow("trailing white space") << "SELECT 1; \n" << true;
    QTest::newRow("second statement") << "SELECT 1; SELECT 2" << false;
}

void TestSQLiteResult::trailingStatement()
{
    QFETCH(QString, sql);
    QFETCH(bool, ok);
    QSqlQuery q(m_db);
    QCOMPARE(q.prepare(sql), ok);
    if (!ok) {
        QCOMPARE(q.lastError().driverText(), QStringLiteral("Unable to execute multiple statements at a time"));
        QCOMPARE(q.lastError().nativeErrorCode(), QStringLiteral("21"));
        QCOMPARE(q.lastError().type(), QSqlError::StatementError);
    }
}

void TestSQLiteResult::repeatedNamedPlaceholder()
{
    QSqlQuery q(m_db);
    // :a appears twice but is bound once, and the value reaches both places, giving 5 and 6.
    QVERIFY(q.prepare(QStringLiteral("SELECT :a, :a + 1, :b")));
    q.bindValue(QStringLiteral(":a"), 5);
    q.bindValue(QStringLiteral(":b"), QStringLiteral("x"));
    QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 5);
    QCOMPARE(q.value(1).toInt(), 6);
    QCOMPARE(q.value(2).toString(), QStringLiteral("x"));
}

void TestSQLiteResult::bindingTypes_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("storage");
    QTest::addColumn<QString>("text");
    // typeof shows the storage class each QVariant type is bound as. A null value of any type
    // binds NULL, which CAST keeps as NULL and toString turns into an empty string.
    QTest::newRow("null int") << QVariant(QVariant::Int) << "null"
                              << "";
    QTest::newRow("null string") << QVariant(QString()) << "null"
                                 << "";
    QTest::newRow("bool") << QVariant(true) << "integer"
                          << "1";
    QTest::newRow("int") << QVariant(-7) << "integer"
                         << "-7";
    // 4000000000 is above the int range yet still binds as an integer. The largest quint64 does
    // not fit a signed 64-bit integer, so it is bound as its decimal text.
    QTest::newRow("uint") << QVariant(4000000000u) << "integer"
                          << "4000000000";
    QTest::newRow("int64") << QVariant(qint64(1) << 40) << "integer"
                           << "1099511627776";
    QTest::newRow("double") << QVariant(2.5) << "real"
                            << "2.5";
    QTest::newRow("string") << QVariant(QString::fromUtf8("奥迪 A4")) << "text" << QString::fromUtf8("奥迪 A4");
    QTest::newRow("bytes") << QVariant(QByteArray("\x01\x02", 2)) << "blob"
                           << "\x01\x02";
    // Times bind as text with milliseconds, and dates bind as ISO text.
    QTest::newRow("time") << QVariant(QTime(3, 4, 5, 6)) << "text"
                          << "03:04:05.006";
    QTest::newRow("date as text") << QVariant(QDate(2020, 1, 2)) << "text"
                                  << "2020-01-02";
    QTest::newRow("uint64 as text") << QVariant(quint64(18446744073709551615ull)) << "text"
                                    << "18446744073709551615";
}

void TestSQLiteResult::bindingTypes()
{
    QFETCH(QVariant, value);
    QFETCH(QString, storage);
    QFETCH(QString, text);
    QSqlQuery q(m_db);
    QVERIFY(q.prepare(QStringLiteral("SELECT typeof(:v), CAST(:v AS TEXT)")));
    q.bindValue(QStringLiteral(":v"), value);
    QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), storage);
    QCOMPARE(q.value(1).toString(), text);
}

void TestSQLiteResult::dateTimeBinding_data()
{
    QTest::addColumn<QDateTime>("value");
    QTest::addColumn<QString>("text");
    const QDate date(2020, 1, 2);
    const QTime time(3, 4, 5, 6);
    // Date-times bind as ISO text with milliseconds. Local time has no suffix, UTC and a zero
    // offset end in Z, and other offsets become ±hh:mm, so 19800 seconds gives +05:30 and -3600
    // gives -01:00.
    QTest::newRow("local") << QDateTime(date, time, Qt::LocalTime) << "2020-01-02T03:04:05.006";
    QTest::newRow("utc") << QDateTime(date, time, Qt::UTC) << "2020-01-02T03:04:05.006Z";
    QTest::newRow("offset") << QDateTime(date, time, Qt::OffsetFromUTC, 19800) << "2020-01-02T03:04:05.006+05:30";
    QTest::newRow("negative offset") << QDateTime(date, time, Qt::OffsetFromUTC, -3600)
                                     << "2020-01-02T03:04:05.006-01:00";
    QTest::newRow("zero offset") << QDateTime(date, time, Qt::OffsetFromUTC, 0) << "2020-01-02T03:04:05.006Z";
    // A named time zone is written as its offset at that moment.
    QTest::newRow("time zone") << QDateTime(date, time, QTimeZone(QByteArrayLiteral("UTC+09:00")))
                               << "2020-01-02T03:04:05.006+09:00";
}

void TestSQLiteResult::dateTimeBinding()
{
    QFETCH(QDateTime, value);
    QFETCH(QString, text);
    QSqlQuery q(m_db);
    QVERIFY(q.prepare(QStringLiteral("SELECT ?")));
    q.addBindValue(value);
    QVERIFY(q.exec());
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), text);
}

void TestSQLiteResult::noRows()
{
    QSqlQuery q(m_db);
    // With no rows to look at, field types come from the declared column types: BOOLEAN gives
    // Bool, NUMERIC(10,2) gives Double and DATETIME gives String. typeID stays -1 for every field.
    QVERIFY(q.exec(QStringLiteral("SELECT id, name, score, data, flag, amount, stamp FROM t")));
    QVERIFY(q.isSelect());
    QVERIFY(q.isActive());
    const QSqlRecord r = q.record();
    QCOMPARE(r.count(), 7);
    const QList<QVariant::Type> types = {QVariant::Int,  QVariant::String, QVariant::Double, QVariant::ByteArray,
                                         QVariant::Bool, QVariant::Double, QVariant::String};
    for (int i = 0; i < r.count(); ++i) {
        QCOMPARE(r.field(i).type(), types.at(i));
        QCOMPARE(r.field(i).typeID(), -1);
    }
    QVERIFY(!q.next());
    // size() is -1 because the driver does not claim QuerySize.
    QCOMPARE(q.size(), -1);
}

void TestSQLiteResult::columnTypeFromFirstRow_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<int>("type");
    // Without a declared type, the field type comes from the first row's value, which exec has
    // already fetched; NULL gives Invalid.
    QTest::newRow("integer") << "SELECT 1" << int(QVariant::Int);
    QTest::newRow("float") << "SELECT 1.5" << int(QVariant::Double);
    QTest::newRow("text") << "SELECT 'x'" << int(QVariant::String);
    QTest::newRow("blob") << "SELECT x'00'" << int(QVariant::ByteArray);
    QTest::newRow("null") << "SELECT NULL" << int(QVariant::Invalid);
    QTest::newRow("quotes removed") << "SELECT 1 AS \"a\"\"b\"" << int(QVariant::Int);
}

void TestSQLiteResult::columnTypeFromFirstRow()
{
    QFETCH(QString, sql);
    QFETCH(int, type);
    QSqlQuery q(m_db);
    QVERIFY(q.exec(sql));
    QCOMPARE(int(q.record().field(0).type()), type);
    // The name check covers every double quote, including the one that the doubled quote in the
    // alias stands for.
    QVERIFY(!q.record().fieldName(0).contains(QLatin1Char('"')));
}

void TestSQLiteResult::fetchedValueTypes()
{
    QSqlQuery q(m_db);
    QVERIFY(q.exec(QStringLiteral("SELECT 1, 1.5, 'x', x'0102', NULL")));
    QVERIFY(q.next());
    // Fetched integers come back as LongLong, and NULL comes back as a null QVariant of type
    // QString.
    QCOMPARE(q.value(0).userType(), int(QMetaType::LongLong));
    QCOMPARE(q.value(1).userType(), int(QMetaType::Double));
    QCOMPARE(q.value(2).userType(), int(QMetaType::QString));
    QCOMPARE(q.value(3).toByteArray(), QByteArray("\x01\x02"));
    QVERIFY(q.value(4).isNull());
    QCOMPARE(q.value(4).userType(), int(QMetaType::QString));
}

void TestSQLiteResult::floatUnderPrecisionPolicy_data()
{
    QTest::addColumn<int>("policy");
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("value");
    // Under the low-precision integer policies a fetched real is converted: 7.75 becomes 7 for
    // Int32 and Int64, cut off rather than rounded to 8. LowPrecisionDouble and HighPrecision both
    // keep 7.75 as a double.
    QTest::newRow("int32") << int(QSql::LowPrecisionInt32) << int(QMetaType::Int) << 7.0;
    QTest::newRow("int64") << int(QSql::LowPrecisionInt64) << int(QMetaType::LongLong) << 7.0;
    QTest::newRow("double") << int(QSql::LowPrecisionDouble) << int(QMetaType::Double) << 7.75;
    QTest::newRow("high") << int(QSql::HighPrecision) << int(QMetaType::Double) << 7.75;
}

void TestSQLiteResult::floatUnderPrecisionPolicy()
{
    QFETCH(int, policy);
    QFETCH(int, type);
    QFETCH(double, value);
    QSqlQuery q(m_db);
    q.setNumericalPrecisionPolicy(QSql::NumericalPrecisionPolicy(policy));
    QVERIFY(q.exec(QStringLiteral("SELECT 7.75")));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).userType(), type);
    QCOMPARE(q.value(0).toDouble(), value);
}

void TestSQLiteResult::countsAndIds()
{
    QSqlQuery q(m_db);
    QVERIFY(!q.lastInsertId().isValid());
    QVERIFY(q.exec(QStringLiteral("SELECT 1")));
    QVERIFY(!q.lastInsertId().isValid()); // no row inserted on this connection yet
    QVERIFY(q.exec(QStringLiteral("INSERT INTO t(name) VALUES('a'), ('b'), ('c')")));
    // A three-row insert reports the rowid of its last row, 3, and three affected rows; the update
    // then touches ids 2 and 3.
    QCOMPARE(q.lastInsertId(), QVariant(qint64(3)));
    QCOMPARE(q.numRowsAffected(), 3);
    QVERIFY(q.exec(QStringLiteral("UPDATE t SET score = 1 WHERE id > 1")));
    QCOMPARE(q.numRowsAffected(), 2);
    QVERIFY(!q.isSelect());
    // A statement that is not a SELECT has an empty record.
    QVERIFY(q.record().isEmpty());
    QVERIFY(q.exec(QStringLiteral("SELECT * FROM t")));
    while (q.next()) {
    }
    // size() stays -1 even after every row has been read.
    QCOMPARE(q.size(), -1);
}

void TestSQLiteResult::parameterCountMismatch()
{
    QSqlQuery q(m_db);
    QVERIFY(q.prepare(QStringLiteral("SELECT ?")));
    q.addBindValue(1);
    q.addBindValue(2);
    // Two values for one placeholder fail before anything runs, with no native code and the query
    // left inactive.
    QVERIFY(!q.exec());
    QCOMPARE(q.lastError().driverText(), QStringLiteral("Parameter count mismatch"));
    QVERIFY(q.lastError().nativeErrorCode().isEmpty());
    QVERIFY(!q.isActive());
}

void TestSQLiteResult::constraintViolation()
{
    QSqlQuery q(m_db);
    QVERIFY(q.exec(QStringLiteral("INSERT INTO t(name) VALUES('dup')")));
    // A UNIQUE failure shows up while stepping the statement, reported as "Unable to fetch row"
    // with SQLite code 19 and type ConnectionError.
    QVERIFY(!q.exec(QStringLiteral("INSERT INTO t(name) VALUES('dup')")));
    QCOMPARE(q.lastError().driverText(), QStringLiteral("Unable to fetch row"));
    QCOMPARE(q.lastError().type(), QSqlError::ConnectionError);
    QCOMPARE(q.lastError().nativeErrorCode(), QStringLiteral("19"));
    QVERIFY(q.lastError().databaseText().contains(QStringLiteral("UNIQUE")));
    QVERIFY(!q.isActive());
    QVERIFY(!q.isSelect());
}

void TestSQLiteResult::batch()
{
    QSqlQuery q(m_db);
    QVERIFY(q.prepare(QStringLiteral("INSERT INTO t(name, score) VALUES(:name, :score)")));
    // Each placeholder gets a list with one entry per row. The null double stores NULL, so sum is
    // 3 and count(score) is 2, and the bound lists are still there after execBatch.
    q.bindValue(QStringLiteral(":name"), QVariantList{"a", "b", "c"});
    q.bindValue(QStringLiteral(":score"), QVariantList{1.0, 2.0, QVariant(QVariant::Double)});
    QVERIFY2(q.execBatch(), qPrintable(q.lastError().text()));
    QCOMPARE(q.boundValue(QStringLiteral(":name")).toList().size(), 3);
    QVERIFY(q.exec(QStringLiteral("SELECT group_concat(name), sum(score), count(score) FROM t")));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("a,b,c"));
    QCOMPARE(q.value(1).toDouble(), 3.0);
    QCOMPARE(q.value(2).toInt(), 2);

    QSqlQuery failing(m_db);
    QVERIFY(failing.prepare(QStringLiteral("INSERT INTO t(name) VALUES(:name)")));
    // The name a is already in t from the first batch, so the second of these three rows breaks
    // the UNIQUE constraint.
    failing.bindValue(QStringLiteral(":name"), QVariantList{"d", "a", "e"});
    QVERIFY(!failing.execBatch());
    QVERIFY(q.exec(QStringLiteral("SELECT count(*) FROM t")) && q.next());
    QCOMPARE(q.value(0).toInt(), 4); // "d" went in, the batch stopped at the duplicate

    QSqlQuery empty(m_db);
    QVERIFY(empty.prepare(QStringLiteral("SELECT 1")));
    // With no list bound, execBatch fails.
    QVERIFY(!empty.execBatch());
}

void TestSQLiteResult::reExecuteWithNewValues()
{
    QSqlQuery q(m_db);
    QVERIFY(q.prepare(QStringLiteral("SELECT ? * 2")));
    for (int i = 1; i <= 3; ++i) {
        // Each round rebinds position 0 on the statement prepared once and runs it again with the
        // new value.
        q.bindValue(0, i);
        QVERIFY(q.exec());
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), i * 2);
    }
    // The first row is fetched by exec and handed out once; a forward-only query steps on from there.
    QSqlQuery rows(m_db);
    rows.setForwardOnly(true);
    QVERIFY(rows.exec(QStringLiteral("WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < 5) "
                                     "SELECT i FROM c")));
    QList<int> seen;
    while (rows.next())
        seen << rows.value(0).toInt();
    QCOMPARE(seen, QList<int>({1, 2, 3, 4, 5}));
}

void TestSQLiteResult::afterDriverClose()
{
    QSqlQuery withValue(m_db);
    QVERIFY(withValue.prepare(QStringLiteral("SELECT ?")));
    withValue.addBindValue(1);
    QSqlQuery without(m_db);
    QVERIFY(without.prepare(QStringLiteral("SELECT 1")));
    m_db.close();
    // After the close, the query with a bound value fails with a parameter count mismatch. The
    // query without one fails at fetching, with "No query" as the database text.
    QVERIFY(!withValue.exec());
    QCOMPARE(withValue.lastError().driverText(), QStringLiteral("Parameter count mismatch"));
    QVERIFY(!without.exec());
    QCOMPARE(without.lastError().driverText(), QStringLiteral("Unable to fetch row"));
    QCOMPARE(without.lastError().databaseText(), QStringLiteral("No query"));
}

void TestSQLiteResult::prepareError()
{
    QSqlQuery q(m_db);
    // A syntax error is caught at prepare with SQLite code 1; a missing table makes exec fail.
    QVERIFY(!q.prepare(QStringLiteral("SELEKT 1")));
    QCOMPARE(q.lastError().driverText(), QStringLiteral("Unable to execute statement"));
    QCOMPARE(q.lastError().nativeErrorCode(), QStringLiteral("1"));
    QVERIFY(q.lastError().databaseText().contains(QStringLiteral("syntax error")));
    QVERIFY(!q.exec(QStringLiteral("SELECT * FROM missing")));
    QVERIFY(q.lastError().databaseText().contains(QStringLiteral("no such table")));
}

void TestSQLiteResult::resultOutlivesDriver()
{
    auto* driver = new SQLiteCipherDriver;
    // The driver is opened directly with empty user, password and host, port 0 and no options. Its
    // result is wrapped by QSqlQuery without any QSqlDatabase.
    QVERIFY(driver->open(m_dir.filePath(QStringLiteral("own.db")), QString(), QString(), QString(), 0, QString()));
    QSqlQuery q(driver->createResult());
    QVERIFY(q.exec(QStringLiteral("SELECT 1")));
    // Once the driver is deleted, the result answers numRowsAffected with -1 and lastInsertId with
    // an invalid value.
    delete driver;
    QCOMPARE(q.numRowsAffected(), -1);
    QVERIFY(!q.lastInsertId().isValid());
}

QTEST_GUILESS_MAIN(TestSQLiteResult)
#include "tst_sqliteresult.moc"
