/*
 * Tests RepSql, a report data source that reads rows from a database, against three SQLite files
 * built in a temporary folder. initTestCase creates the files and opens connections like the
 * program's own, the default one and "printdb". It also installs a handler that copies every log
 * line into m_debug, which init clears before each test. Tests load sources from numbered
 * "DataSource" elements of a fixture read with DB mapped to the data file path. They then check
 * rows, values, images and log text, and check that a source's connection neither replaces nor
 * outlives the program's connections.
 */
#include "RepSql.h"

#include "ReportFixtures.h"

#include <QBuffer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

// SQL data sources over an SQLite file made by the test, beside the program's own connections.
class TestRepSql : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_dataFile;
    QString m_vehicleFile;
    QString m_printFile;
    QDomDocument m_doc;
    QStringList m_debug;

    // These members are static because a QtMessageHandler is a plain function pointer with no
    // object to carry state.
    static TestRepSql* s_current;
    static QtMessageHandler s_previous;
    static void collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        // A message is copied only while a test run is current, and it is then always handed to
        // the handler installed before, so output still reaches the usual log.
        if (s_current) {
            s_current->m_debug << message;
        }
        s_previous(type, context, message);
    }

    QDomElement source(int n) const { return ReportFixtures::element(m_doc, QStringLiteral("DataSource"), n); }

    static bool makeDatabase(const QString& file, const QStringList& statements)
    {
        // Builds a file on a temporary "maker" connection. The inner block destroys the query and
        // the database handle before removeDatabase; otherwise Qt warns that the connection is
        // still in use. With ok && exec, statements stop after the first failure, and a failed
        // open runs none; either way the result is false.
        bool ok = true;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("maker"));
            db.setDatabaseName(file);
            ok = db.open();
            QSqlQuery query(db);
            for (const QString& statement : statements) {
                ok = ok && query.exec(statement);
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("maker"));
        return ok;
    }

    // The program's connections: the default one on the vehicle database and "printdb" on the record database.
    void checkProgramConnections()
    {
        QSqlDatabase vehicle = QSqlDatabase::database();
        QVERIFY(vehicle.isOpen());
        QCOMPARE(vehicle.databaseName(), m_vehicleFile);
        QSqlQuery vehicleQuery(vehicle);
        // Running a query, rather than only checking that the connection is open, shows the
        // default connection still reads the vehicle file and its one row.
        QVERIFY(vehicleQuery.exec(QStringLiteral("SELECT make FROM data")));
        QVERIFY(vehicleQuery.next());
        QCOMPARE(vehicleQuery.value(0).toString(), QStringLiteral("Ford"));
        QSqlDatabase print = QSqlDatabase::database(QStringLiteral("printdb"));
        QVERIFY(print.isOpen());
        QCOMPARE(print.databaseName(), m_printFile);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_dataFile = m_dir.filePath(QStringLiteral("tyres.db"));
        m_vehicleFile = m_dir.filePath(QStringLiteral("tpms.db"));
        m_printFile = m_dir.filePath(QStringLiteral("print.db"));
        // A 3 by 2 PNG goes in as a hex BLOB literal, so FL holds a real image, FR a NULL and RL a
        // single zero byte: three cases for fieldImage.
        QImage image(3, 2, QImage::Format_ARGB32);
        image.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        QVERIFY(makeDatabase(m_dataFile,
                             {"CREATE TABLE tyres (pos TEXT, pressure REAL, photo BLOB)",
                              "INSERT INTO tyres VALUES ('FL', 230, x'" + QString::fromLatin1(png.toHex()) + "')",
                              "INSERT INTO tyres VALUES ('FR', 228.5, NULL)",
                              "INSERT INTO tyres VALUES ('RL', 240, x'00')"}));
        QVERIFY(makeDatabase(m_vehicleFile, {"CREATE TABLE data (make TEXT)", "INSERT INTO data VALUES ('Ford')"}));
        QVERIFY(makeDatabase(m_printFile, {"CREATE TABLE tire_data (name TEXT)"}));
        // The default connection takes no name; these two stand for the program's connections that
        // data sources must leave alone.
        QSqlDatabase vehicle = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        vehicle.setDatabaseName(m_vehicleFile);
        QVERIFY(vehicle.open());
        QSqlDatabase print = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("printdb"));
        print.setDatabaseName(m_printFile);
        QVERIFY(print.open());
        m_doc = ReportFixtures::document(QStringLiteral("datasource-sql.xml"), {{"DB", m_dataFile}});
        // The handler is installed last, so messages from setup are not collected.
        s_current = this;
        s_previous = qInstallMessageHandler(collect);
    }
    void cleanupTestCase()
    {
        // Undoes initTestCase: the handler is restored before s_current is cleared, and both
        // connections are closed before removeDatabase drops them.
        qInstallMessageHandler(s_previous);
        s_current = nullptr;
        QSqlDatabase::database().close();
        QSqlDatabase::database(QStringLiteral("printdb")).close();
        // removeDatabase needs a name, and the default connection's name is
        // QSqlDatabase::defaultConnection.
        QSqlDatabase::removeDatabase(QString::fromLatin1(QSqlDatabase::defaultConnection));
        QSqlDatabase::removeDatabase(QStringLiteral("printdb"));
    }
    // Clearing the log for each test keeps contains() checks from matching messages left by
    // earlier tests.
    void init() { m_debug.clear(); }

    void readsSettings()
    {
        RepSql ds;
        // loadXML alone fills the settings and prepares db with the file name and password without
        // running the query; active stays false, and the object name follows the source name.
        ds.loadXML(source(0));
        QCOMPARE(ds.name(), QStringLiteral("tyres"));
        QCOMPARE(ds.objectName(), QStringLiteral("tyres"));
        QCOMPARE(ds.settings.sourceName, QStringLiteral("tyres"));
        QCOMPARE(ds.settings.dbType, QStringLiteral("QSQLITE"));
        QCOMPARE(ds.settings.dbName, m_dataFile);
        QCOMPARE(ds.settings.dbPassword, QStringLiteral("s3cret-pw"));
        QCOMPARE(ds.settings.dbPort, 0);
        QCOMPARE(ds.settings.charsetCoding, QStringLiteral("Big5"));
        QCOMPARE(ds.settings.dbCoding, QStringLiteral("utf8"));
        QCOMPARE(ds.settings.queryText, QStringLiteral("SELECT pos, pressure, photo FROM tyres ORDER BY pos"));
        QCOMPARE(ds.settings.active, false);
        QCOMPARE(ds.db.databaseName(), m_dataFile);
        QCOMPARE(ds.db.password(), QStringLiteral("s3cret-pw"));
    }

    void deliversRecords()
    {
        QTextCodec* locale = QTextCodec::codecForLocale();
        RepSql ds;
        ds.loadXML(source(0));
        // openDb is expected to log "open DB" and load all three rows as strings, so the REAL
        // values read as "228.5" and "230".
        QVERIFY(ds.openDb());
        QVERIFY(m_debug.contains(QStringLiteral("open DB")));
        QCOMPARE(ds.getRecordCount(), 3);
        QCOMPARE(ds.fieldNames, QStringList({"pos", "pressure", "photo"}));
        QCOMPARE(ds.rows.size(), 3);
        QCOMPARE(ds.rows.at(1).mid(0, 2), QStringList({"FR", "228.5"}));
        QCOMPARE(ds.getValue(QStringLiteral("pos"), 2), QStringLiteral("RL"));
        QCOMPARE(ds.getValue(QStringLiteral("pressure"), 0), QStringLiteral("230"));
        // An unknown field gives an empty string. Record 3 is past the last index, 2, so it also
        // gives an empty string and logs the message checked next.
        QCOMPARE(ds.getValue(QStringLiteral("nothing"), 0), QString());
        QCOMPARE(ds.getValue(QStringLiteral("fieldName"), 1), QStringLiteral("as"));
        QCOMPARE(ds.getValue(QStringLiteral("pos"), 3), QString());
        QVERIFY(m_debug.contains(QStringLiteral("recNo more than recordCount")));
        // Only row 0 decodes to an image; the NULL, the single zero byte and the index past the
        // end each give a null image.
        QCOMPARE(ds.fieldImage(QStringLiteral("photo"), 0).size(), QSize(3, 2));
        QVERIFY(ds.fieldImage(QStringLiteral("photo"), 1).isNull());
        QVERIFY(ds.fieldImage(QStringLiteral("photo"), 2).isNull());
        QVERIFY(ds.fieldImage(QStringLiteral("photo"), 9).isNull());
        // The template's character set stays with the source.
        QCOMPARE(QTextCodec::codecForLocale(), locale);
        // The password never reaches the debug output.
        for (const QString& line : qAsConst(m_debug)) {
            QVERIFY2(!line.contains(QStringLiteral("s3cret-pw")), qPrintable(line));
        }
    }

    void noRows()
    {
        RepSql ds;
        // Source 2 returns no rows, and reading record 0 then yields an empty string.
        ds.loadXML(source(2));
        QVERIFY(ds.openDb());
        QCOMPARE(ds.getRecordCount(), 0);
        QVERIFY(ds.rows.isEmpty());
        QCOMPARE(ds.getValue(QStringLiteral("pos"), 0), QString());
    }

    void failingQuery()
    {
        RepSql ds;
        // Source 3 queries a table the file lacks. openDb returns false and SQLite's "no such
        // table" text reaches the log; later reads report an inactive query and return empty
        // values or null images.
        ds.loadXML(source(3));
        QVERIFY(!ds.openDb());
        QVERIFY(m_debug.join(QLatin1Char('\n')).contains(QStringLiteral("no such table")));
        QCOMPARE(ds.getValue(QStringLiteral("pos"), 0), QString());
        QVERIFY(m_debug.contains(QStringLiteral("Query is not active")));
        QVERIFY(ds.fieldImage(QStringLiteral("photo"), 0).isNull());
        for (const QString& line : qAsConst(m_debug)) {
            QVERIFY2(!line.contains(QStringLiteral("s3cret-pw")), qPrintable(line));
        }
    }

    void databaseThatDoesNotOpen()
    {
        // The settings are set with setConnection instead of loadXML. The folder in the path does
        // not exist, so SQLite cannot create the file, and openDb fails, logs the failure and
        // leaves no records.
        RepSqlSettings settings;
        settings.sourceName = QStringLiteral("missing");
        settings.dbType = QStringLiteral("QSQLITE");
        settings.dbName = m_dir.filePath(QStringLiteral("no/such/folder/x.db"));
        settings.dbPassword = QStringLiteral("s3cret-pw");
        settings.queryText = QStringLiteral("SELECT 1");
        RepSql ds;
        ds.setConnection(settings);
        QVERIFY(!ds.openDb());
        QVERIFY(m_debug.join(QLatin1Char('\n')).contains(QStringLiteral("Failed open DB")));
        QCOMPARE(ds.getRecordCount(), 0);
    }

    void programConnectionsStayUntouched_data()
    {
        // Source 0 names no connection and source 1 names the record database's connection; either
        // way the source must take a connection name of its own.
        QTest::addColumn<int>("index");
        QTest::newRow("no connection name: Qt's default") << 0;
        QTest::newRow("the record database's name") << 1;
    }
    void programConnectionsStayUntouched()
    {
        QFETCH(int, index);
        const QStringList before = QSqlDatabase::connectionNames();
        {
            RepSql ds;
            ds.loadXML(source(index));
            QVERIFY(ds.connectionName() != QLatin1String(QSqlDatabase::defaultConnection));
            QVERIFY(ds.connectionName() != QLatin1String("printdb"));
            QVERIFY(ds.openDb());
            QVERIFY(ds.getRecordCount() > 0);
            checkProgramConnections();
        }
        checkProgramConnections();
        // The source's own connection ends with it.
        QCOMPARE(QSqlDatabase::connectionNames(), before);
    }

    void everySourceHasItsOwnConnection()
    {
        // Two sources read from the same element still get distinct connection names, can be open
        // at the same time and return the same value.
        RepSql first;
        RepSql second;
        first.loadXML(source(1));
        second.loadXML(source(1));
        QVERIFY(first.connectionName() != second.connectionName());
        QVERIFY(first.openDb());
        QVERIFY(second.openDb());
        QCOMPARE(first.getValue(QStringLiteral("n"), 0), QStringLiteral("3"));
        QCOMPARE(second.getValue(QStringLiteral("n"), 0), QStringLiteral("3"));
    }
};

// s_current stays null until initTestCase, so messages logged before then are passed on without
// being collected.
TestRepSql* TestRepSql::s_current = nullptr;
QtMessageHandler TestRepSql::s_previous = nullptr;

// QTEST_MAIN supplies main and the application object; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestRepSql)
#include "tst_RepSql.moc"
