/*
 * Tests for inline data sources, which are tables written in the template. loadXML reads the
 * source's name, its column names and its rows, where rows[0] holds the names. getValue reads
 * record n from rows[n + 1] by column name. The record count comes only from the rowCount
 * attribute, bounded below by 0 and above by maxRecords.
 */
#include "RepDsInline.h"

#include "ReportFixtures.h"

#include <QtTest>

// Inline data sources: a table written in the template.
class TestRepDsInline : public QObject
{
    Q_OBJECT

private:
    QDomDocument m_doc;

    // Returns the n-th DataSource element of the fixture.
    QDomElement source(int n) const { return ReportFixtures::element(m_doc, QStringLiteral("DataSource"), n); }

private slots:
    // The document is read once and each test loads its own data source from it.
    void initTestCase() { m_doc = ReportFixtures::document(QStringLiteral("datasource-inline.xml")); }

    void readsNamesAndRows()
    {
        RepDsInline ds;
        ds.loadXML(source(0));
        QCOMPARE(ds.name(), QStringLiteral("colours"));
        QCOMPARE(ds.fieldNames, QStringList({"id", "colour"}));
        QCOMPARE(ds.columnCount, 2);
        // The column names are rows[0]; a "Note" child is no row.
        QCOMPARE(ds.rows.size(), 4);
        QCOMPARE(ds.rows.at(0), QStringList({"id", "colour"}));
        // A row may be shorter than the column list.
        QCOMPARE(ds.rows.at(3), QStringList({"3"}));
        // The record count is what "rowCount" says.
        QCOMPARE(ds.getRecordCount(), 5);
    }

    void values_data()
    {
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<int>("recNo");
        QTest::addColumn<QString>("value");
        QTest::newRow("first") << "colour" << 0 << "red";
        QTest::newRow("second") << "colour" << 1 << "blue";
        // Record 2 is rows[3], which holds only the id, so its colour is empty.
        QTest::newRow("short row") << "colour" << 2 << "";
        QTest::newRow("short row first column") << "id" << 2 << "3";
        // rowCount says 5, but record 3 would be rows[4], which does not exist, so the value is
        // empty.
        QTest::newRow("past the rows") << "colour" << 3 << "";
        QTest::newRow("not a column") << "size" << 0 << "";
        QTest::newRow("case matters") << "Colour" << 0 << "";
        // Negative records return an empty string, never the names row.
        QTest::newRow("negative record") << "colour" << -1 << "";
        QTest::newRow("very negative record") << "colour" << -5 << "";
    }
    void values()
    {
        QFETCH(QString, fieldName);
        QFETCH(int, recNo);
        RepDsInline ds;
        ds.loadXML(source(0));
        QTEST(ds.getValue(fieldName, recNo), "value");
    }

    void withoutRowCount()
    {
        RepDsInline ds;
        ds.loadXML(source(1));
        // Without rowCount the count is 0, yet getValue still reads the rows.
        QCOMPARE(ds.getRecordCount(), 0);
        // Column "b" exists, but its value in record 0 is the empty middle part.
        QCOMPARE(ds.getValue(QStringLiteral("b"), 0), QString());
        QCOMPARE(ds.getValue(QStringLiteral("a"), 0), QStringLiteral("1"));
        // Empty parts are kept.
        QCOMPARE(ds.rows.at(1), QStringList({"1", "", "3"}));
    }

    void recordCountBound_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("count");
        // A huge rowCount is cut to maxRecords and a negative one is raised to 0.
        QTest::newRow("huge") << 2 << RepDsInline::maxRecords;
        QTest::newRow("negative") << 3 << 0;
    }
    void recordCountBound()
    {
        QFETCH(int, index);
        RepDsInline ds;
        ds.loadXML(source(index));
        QTEST(ds.getRecordCount(), "count");
    }
};

QTEST_MAIN(TestRepDsInline)
#include "tst_RepDsInline.moc"
