/*
 * Opens one SQLite file twice, once through Qt's stock QSQLITE driver and once through
 * SQLiteCipherDriver without a password, and checks that both answer alike. initTestCase builds
 * the schema and rows through the stock connection before the second connection is opened, and
 * both stay open for the whole run. Each data-driven slot runs the same call or query on both
 * connections and compares the text that describe and describeRows render from the results.
 * cleanupTestCase drops the member handles before removing the named connections.
 */
#include "SQLiteCipherDriver.h"

#include <QtSql>
#include <QtTest>

// The same catalog calls and queries on one plain file through SQLiteCipherDriver and through Qt's stock
// "QSQLITE" driver give the same records, values and value types.
class TestDriverDifferential : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void catalog_data();
    void catalog();
    void query_data();
    void query();
    void boundQuery_data();
    void boundQuery();

private:
    // Renders a record or index as one line per field, so any difference in field metadata shows
    // up as a string mismatch.
    static QString describe(const QSqlRecord& record);
    static QString describeRows(QSqlQuery& query);

    // Holds diff.db, which both connections share, for the whole run.
    QTemporaryDir m_dir;
    QSqlDatabase m_ours;
    QSqlDatabase m_stock;
};

void TestDriverDifferential::initTestCase()
{
    QVERIFY(m_dir.isValid());
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        QSKIP("Qt's QSQLITE driver is not installed");
    const QString path = m_dir.filePath(QStringLiteral("diff.db"));
    // The stock driver creates the file and the schema, so this driver is only ever compared as a
    // reader and writer of an existing file.
    m_stock = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("stock"));
    m_stock.setDatabaseName(path);
    QVERIFY(m_stock.open());
    QSqlQuery q(m_stock);
    // tire_data declares assorted type names so each driver's mapping of a declared type to a
    // QVariant type is compared, and its second row stores values whose storage class differs from
    // the declared type ('hot' in a double column, '4' in an int column). The pair value
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so any conversion through double
    // would change its hex dump.
    const QStringList schema = {
        "CREATE TABLE data(area TEXT, platform TEXT, model TEXT, year TEXT, dev TEXT, printingnumber TEXT, "
        "partnumber TEXT, Frequency TEXT, Type TEXT, Manufacturer TEXT)",
        "CREATE TABLE tire_data(id INTEGER PRIMARY KEY AUTOINCREMENT, name VARCHAR(20) NOT NULL DEFAULT 'x', "
        "pressure REAL, temp double, count int, raw BLOB, ok boolean, price NUMERIC(8,2), stamp DATETIME, other)",
        "CREATE TABLE pair(a TEXT, b INTEGER, c BIGINT, PRIMARY KEY(a, b))",
        "CREATE VIEW models AS SELECT DISTINCT platform, model FROM data",
        "INSERT INTO data VALUES('中国','奥迪','A4','2016','T1','PN-001','4F0907275B','433MHz','A','Maker one')",
        "INSERT INTO data VALUES('欧洲','BMW','X5 (E70)','2012','T2','PN-002','36106856209','315MHz','O','Maker two')",
        "INSERT INTO data VALUES('美国','Ford','F-150','2019','T1',NULL,'9L3T1A180AF','315MHz','S','Maker three')",
        "INSERT INTO tire_data(name, pressure, temp, count, raw, ok, price, stamp, other) VALUES('a', 2.5, 30, 4, "
        "x'00ff', 1, 12.5, '2020-01-02T03:04:05', 7)",
        "INSERT INTO tire_data(name, pressure, temp, count, raw, ok, price, stamp, other) VALUES('b', NULL, 'hot', "
        "'4', NULL, 0, 3, NULL, 'text')",
        "INSERT INTO pair VALUES('k', 1, 9007199254740993)",
    };
    for (const QString& sql : schema)
        QVERIFY2(q.exec(sql), qPrintable(sql + q.lastError().text()));
    m_ours = QSqlDatabase::addDatabase(new SQLiteCipherDriver, QStringLiteral("ours"));
    m_ours.setDatabaseName(path);
    QVERIFY(m_ours.open());
}

void TestDriverDifferential::cleanupTestCase()
{
    // The members hold the connections; removeDatabase warns while a QSqlDatabase copy is still
    // alive, so they are reset first.
    m_ours = QSqlDatabase();
    m_stock = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("ours"));
    QSqlDatabase::removeDatabase(QStringLiteral("stock"));
}

// Names, types, required flags, default and auto values of every field. The stock driver also fills in the
// source table's name from SQLite's column metadata; this driver does not, so that is left out.
QString TestDriverDifferential::describe(const QSqlRecord& record)
{
    QStringList parts;
    for (int i = 0; i < record.count(); ++i) {
        const QSqlField f = record.field(i);
        // The fields are name:type:required:default:default-type:auto. For example, tire_data's
        // name column (NOT NULL DEFAULT 'x') yields a default of 'x' from this driver and x from
        // the stock one, which catalog reconciles.
        parts << QStringLiteral("%1:%2:%3:%4:%5:%6")
                     .arg(f.name(), QLatin1String(QVariant::typeToName(f.type())))
                     .arg(int(f.requiredStatus()))
                     .arg(f.defaultValue().toString(), QLatin1String(f.defaultValue().typeName()))
                     .arg(f.isAutoValue());
    }
    return parts.join(QLatin1Char('|'));
}

QString TestDriverDifferential::describeRows(QSqlQuery& query)
{
    QStringList rows;
    // The first line is the record description, taken before any row is fetched, so column names
    // and types are compared even for an empty result.
    rows << describe(query.record());
    while (query.next()) {
        QStringList values;
        for (int i = 0; i < query.record().count(); ++i) {
            const QVariant v = query.value(i);
            // Each value is written as its type name, a null flag and the hex of its bytes; for
            // example, 5 held as qlonglong becomes qlonglong(35), so the same digits under another
            // type still differ.
            values << QStringLiteral("%1(%2%3)")
                          .arg(QLatin1String(v.typeName()), v.isNull() ? QStringLiteral("null") : QString(),
                               v.toByteArray().toHex());
        }
        rows << values.join(QLatin1Char(','));
    }
    // Also compares the drivers' feature answers: size() gives -1 from a driver that does not
    // report query sizes.
    rows << QStringLiteral("size %1 active %2 select %3").arg(query.size()).arg(query.isActive()).arg(query.isSelect());
    return rows.join(QLatin1Char('\n'));
}

void TestDriverDifferential::catalog_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("argument");
    // TableType values travel as number strings and are turned back into the enum when the call
    // runs.
    QTest::newRow("tables") << "tables" << QString::number(QSql::Tables);
    QTest::newRow("views") << "tables" << QString::number(QSql::Views);
    QTest::newRow("system") << "tables" << QString::number(QSql::SystemTables);
    QTest::newRow("all") << "tables" << QString::number(QSql::AllTables);
    // Besides plain tables, a view, a schema-qualified name, a quoted name and a table that does
    // not exist show how each driver resolves names.
    for (const char* table : {"data", "tire_data", "pair", "models", "main.tire_data", "\"pair\"", "missing"}) {
        QTest::newRow(qPrintable(QStringLiteral("record %1").arg(QLatin1String(table)))) << "record" << table;
        QTest::newRow(qPrintable(QStringLiteral("primary %1").arg(QLatin1String(table)))) << "primary" << table;
    }
    QTest::newRow("escape plain") << "escape"
                                  << "name";
    QTest::newRow("escape dotted") << "escape"
                                   << "main.t";
    QTest::newRow("escape quote") << "escape"
                                  << "a\"b";
}

void TestDriverDifferential::catalog()
{
    QFETCH(QString, call);
    QFETCH(QString, argument);
    // One lambda serves both connections; any call name other than tables, record or primary falls
    // through to identifier escaping.
    auto run = [&](QSqlDatabase db) -> QString {
        if (call == QLatin1String("tables"))
            return db.tables(QSql::TableType(argument.toInt())).join(QLatin1Char(','));
        if (call == QLatin1String("record"))
            return describe(db.record(argument));
        if (call == QLatin1String("primary")) {
            const QSqlIndex index = db.primaryIndex(argument);
            return index.name() + QLatin1Char('/') + describe(index);
        }
        return db.driver()->escapeIdentifier(argument, QSqlDriver::FieldName);
    };
    // Not const, because the quoted default is rewritten below before comparing.
    QString ours = run(m_ours);
    const QString stock = run(m_stock);
    // Where this driver differs from Qt 5.15's on purpose: a default value is given as SQLite returns it (Qt
    // strips its quotes), and each dotted part of an identifier is quoted on its own (Qt quotes the whole).
    if (call == QLatin1String("record") && ours.contains(QLatin1String(":'x':"))) {
        // Confirms first that the stock driver gives the unquoted form, so the rewrite hides only
        // that one difference.
        QVERIFY(stock.contains(QLatin1String(":x:")));
        ours.replace(QLatin1String(":'x':"), QLatin1String(":x:"));
    }
    // Dotted names are checked against both exact forms and then leave early, since they are known
    // to differ.
    if (call == QLatin1String("escape") && argument.contains(QLatin1Char('.'))) {
        QCOMPARE(ours, QStringLiteral("\"main\".\"t\""));
        QCOMPARE(stock, QStringLiteral("\"main.t\""));
        return;
    }
    QCOMPARE(ours, stock);
}

void TestDriverDifferential::query_data()
{
    QTest::addColumn<QString>("sql");
    QTest::newRow("whole table") << "SELECT * FROM data";
    QTest::newRow("grouped list") << "SELECT DISTINCT area FROM data ORDER BY area";
    QTest::newRow("filtered") << "SELECT platform, model, year FROM data WHERE area = '中国' AND dev = 'T1'";
    QTest::newRow("like") << "SELECT partnumber FROM data WHERE partnumber LIKE '%1%' LIMIT 10";
    QTest::newRow("typed columns") << "SELECT * FROM tire_data ORDER BY id";
    QTest::newRow("view") << "SELECT * FROM models";
    QTest::newRow("expressions") << "SELECT 1, 1.5, 'x', x'01', NULL, 2 + 3, count(*) FROM data";
    QTest::newRow("aggregates") << "SELECT sum(pressure), avg(count), max(name), group_concat(name) FROM tire_data";
    QTest::newRow("empty result") << "SELECT * FROM tire_data WHERE id < 0";
    QTest::newRow("empty expression result") << "SELECT 1 AS one, NULL AS n FROM tire_data WHERE 0";
    QTest::newRow("big integer") << "SELECT * FROM pair";
    QTest::newRow("alias with quotes") << "SELECT name AS \"the name\" FROM tire_data";
    // SQLite counts each row the UPDATE matches as changed, so id = 1 gives one change without
    // altering any stored value, and later rows see the same data.
    QTest::newRow("update") << "UPDATE tire_data SET count = count WHERE id = 1";
    QTest::newRow("pragma") << "PRAGMA table_info(data)";
}

void TestDriverDifferential::query()
{
    QFETCH(QString, sql);
    QSqlQuery ours(m_ours);
    QSqlQuery stock(m_stock);
    // Both exec results must agree before their rows are compared; a failure in both still passes
    // this line.
    QCOMPARE(ours.exec(sql), stock.exec(sql));
    QCOMPARE(describeRows(ours), describeRows(stock));
    // sqlite3_changes belongs to the connection: only a change made by the statement itself compares.
    if (!ours.isSelect())
        QCOMPARE(ours.numRowsAffected(), stock.numRowsAffected());
}

void TestDriverDifferential::boundQuery_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QVariantList>("positional");
    QTest::newRow("positional") << "SELECT * FROM data WHERE area = ? AND platform = ?"
                                << QVariantList{QString::fromUtf8("欧洲"), "BMW"};
    // :p appears twice in the statement but is bound once by name, comparing how each driver fills
    // repeated named placeholders.
    QTest::newRow("named twice") << "SELECT :p, * FROM data WHERE platform = :p" << QVariantList{"Ford"};
    // qint64(1) << 40 is 1099511627776, beyond 32 bits; QVariant(QVariant::String) is a null
    // string and should bind as SQL NULL.
    QTest::newRow("types") << "SELECT ?, ?, ?, ?, ?"
                           << QVariantList{1, qint64(1) << 40, 2.5, QByteArray("ab"), QVariant(QVariant::String)};
    QTest::newRow("like prefix") << "SELECT partnumber FROM data WHERE partnumber LIKE ? || '%'" << QVariantList{"4F"};
}

void TestDriverDifferential::boundQuery()
{
    QFETCH(QString, sql);
    QFETCH(QVariantList, positional);
    auto run = [&](QSqlDatabase db) -> QString {
        QSqlQuery q(db);
        if (!q.prepare(sql))
            return QStringLiteral("prepare failed");
        // Any colon in the statement selects named binding; among these rows only "named twice"
        // contains one.
        if (sql.contains(QLatin1Char(':'))) {
            // value(0) gives an invalid QVariant if the list is empty, rather than failing.
            q.bindValue(QStringLiteral(":p"), positional.value(0));
        } else {
            for (const QVariant& v : positional)
                q.addBindValue(v);
        }
        if (!q.exec())
            return QStringLiteral("exec failed: ") + q.lastError().text();
        return describeRows(q);
    };
    // Failures render as fixed strings, so both drivers must fail in the same step, with the same
    // error text on exec, to compare equal.
    QCOMPARE(run(m_ours), run(m_stock));
}

QTEST_GUILESS_MAIN(TestDriverDifferential)
#include "tst_driverdifferential.moc"
