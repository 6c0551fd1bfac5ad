/*
 * Tests for cross-tab grids read from the crosstab.xml fixture. Each grid belongs to a field of
 * the band and builds its cells in row-major order on buildCells. The tests check cell names,
 * geometry and kinds (header, total, both or data), the sums that computeTotal writes for row,
 * column, subtotal and grand-total cells, and block counts derived from the field and row heights.
 * They also check that grids beyond the column, row or cell bounds are refused and left empty.
 * init re-reads the document for every test, so changes such as rowCount edits do not leak between
 * tests.
 */
#include "RepBand.h"
#include "RepCrossTabObject.h"
#include "RepFieldObject.h"
#include "RepTemplateFormat.h"

#include "ReportFixtures.h"

#include <QtTest>

// Cross-tab grids: cells, kinds, totals and subtotals, blocks and the bounds on what a template can ask for.
class TestRepCrossTabObject : public QObject
{
    Q_OBJECT

private:
    QDomDocument m_doc;
    RepBand* m_band = nullptr;

    // Returns the grid of the first field with this name, or null if no field has the name; a
    // field that is no cross-tab gives its null crossTab.
    RepCrossTabObject* grid(const QString& name) const
    {
        for (RepFieldObject* f : m_band->fields) {
            if (f->name == name) {
                return f->crossTab;
            }
        }
        return nullptr;
    }

    static QString kinds(const RepCrossTabObject* grid)
    {
        // One letter per cell, rows separated by "|": H header, T total, B both, D data.
        QString result;
        for (int i = 0; i < grid->cells.size(); ++i) {
            // Cells are stored row by row, so with colCount 3, indices 3 and 6 start the second
            // and third rows.
            if (i > 0 && i % grid->colCount == 0) {
                result += QLatin1Char('|');
            }
            const bool header = grid->isHeader(grid->cells.at(i));
            const bool total = grid->isTotal(grid->cells.at(i));
            result += QLatin1Char(header && total ? 'B' : header ? 'H' : total ? 'T' : 'D');
        }
        return result;
    }

private slots:
    void init()
    {
        m_doc = ReportFixtures::document(QStringLiteral("crosstab.xml"));
        // A fresh band per test, deleted in cleanup, because several tests rebuild cells or change
        // counts on the grid.
        m_band = new RepBand;
        m_band->readXml(nullptr, ReportFixtures::element(m_doc, QStringLiteral("ReportBand")));
    }
    void cleanup() { delete m_band; }

    void readSettings()
    {
        const RepCrossTabObject* g = grid(QStringLiteral("header"));
        QVERIFY(g);
        QCOMPARE(g->headerIsVisible, true);
        QCOMPARE(g->headerBackgroundColor, QColor(238, 238, 238));
        QCOMPARE(g->totalBackgroundColor, QColor(200, 200, 200));
        QCOMPARE(g->dataSourceName, QStringLiteral("tyres"));
        QCOMPARE(g->columns.size(), 3);
        QCOMPARE(g->columns.at(0).caption, QStringLiteral("Pos"));
        QCOMPARE(g->columns.at(0).value, QStringLiteral("[pos]"));
        // A column with no value expression reads as an empty string.
        QCOMPARE(g->columns.at(2).value, QString());
        QCOMPARE(g->rowCount, 3);
        // Reading the settings alone creates no cells.
        QVERIFY(!g->isBuilt());
    }

    void defaultGrid()
    {
        RepCrossTabObject* g = grid(QStringLiteral("defaults"));
        g->buildCells();
        QVERIFY(g->isBuilt());
        QStringList names;
        for (const RepFieldObject* cell : g->cells) {
            names << cell->name;
            QCOMPARE(cell->objectName(), cell->name);
            QCOMPARE(cell->rect.width(), 200);
            QCOMPARE(cell->rect.height(), 20);
            QCOMPARE(cell->parentCrossTab, g);
            QVERIFY(cell->isCrossTabCell());
            QCOMPARE(cell->fieldType, 0);
        }
        // Each name is "f" followed by the column and then the row, so index 1 is f10 (column 1,
        // row 0).
        QCOMPARE(names, QStringList({"f00", "f10", "f20", "f01", "f11", "f21", "f02", "f12", "f22"}));
        // With the defaults, the last column and the last row are totals, and the corner cell is
        // both.
        QCOMPARE(kinds(g), QStringLiteral("DDT|DDT|TTT"));
        QCOMPARE(g->rowsPerBlock(), 10);
        QCOMPARE(g->pageCount(), 1);
        // Index 4 is column 1, row 1, so its position is 1 × 200 across and 1 × 20 down.
        QCOMPARE(g->cells.at(4)->rect, QRect(200, 20, 200, 20));
        // Index 5 is column 2, row 1 of a three-column grid.
        QCOMPARE(g->colIndex(g->cells.at(5)), 2);
        QCOMPARE(g->rowIndex(g->cells.at(5)), 1);
        RepFieldObject stranger;
        // A field that is no cell of this grid gets -1 from both index lookups.
        QCOMPARE(g->colIndex(&stranger), -1);
        QCOMPARE(g->rowIndex(&stranger), -1);
        QVERIFY(!g->isTotal(&stranger));
        // Data cells keep the constructor's look; totals are filled and centred.
        const RepFieldObject* data = g->cells.at(0);
        QCOMPARE(data->alignment, 0x01);
        QCOMPARE(data->backgroundColor, QColor(Qt::white));
        QCOMPARE(data->borderTop, QColor(Qt::black));
        QCOMPARE(data->font.pointSize(), 12);
        QCOMPARE(data->printing, QStringLiteral("1"));
        QCOMPARE(data->borderWidth, 1);
        QVERIFY(data->borderStyle.isNull());
        // Total cells are centred: 0x84 is horizontal and vertical centring.
        QCOMPARE(g->cells.at(2)->alignment, 0x84);
    }

    void totals_data()
    {
        QTest::addColumn<QStringList>("data");
        QTest::addColumn<QStringList>("totals");
        // Row sums 1+2 = 3 and 3+4 = 7, column sums 1+3 = 4 and 2+4 = 6, and the grand total is
        // 10.
        QTest::newRow("numbers") << QStringList({"1", "2", "3", "4"}) << QStringList({"3", "7", "4", "6", "10"});
        QTest::newRow("not numbers count 0")
            << QStringList({"1,5", "abc", "2.5", ""}) << QStringList({"0", "2.5", "2.5", "0", "2.5"});
        QTest::newRow("six significant digits")
            << QStringList({"1234567", "0", "0.5", "123"})
            << QStringList({"1.23457e+06", "123.5", "1.23457e+06", "123", "1.23469e+06"});
    }
    void totals()
    {
        QFETCH(QStringList, data);
        QFETCH(QStringList, totals);
        RepCrossTabObject* g = grid(QStringLiteral("defaults"));
        g->buildCells();
        // f00, f10, f01, f11 are the data cells.
        const int dataCells[] = {0, 1, 3, 4};
        for (int i = 0; i < 4; ++i) {
            g->cells.at(dataCells[i])->value = data.at(i);
        }
        // Painting order: row by row, so f20 before f21 before the last row.
        const int totalCells[] = {2, 5, 6, 7, 8};
        QStringList sums;
        for (int at : totalCells) {
            g->computeTotal(g->cells.at(at));
            sums << g->cells.at(at)->value;
        }
        QCOMPARE(sums, totals);
    }

    void headerRow()
    {
        RepCrossTabObject* g = grid(QStringLiteral("header"));
        g->buildCells();
        // With the header visible, row 0 holds captions and its last cell is both header and
        // total.
        QCOMPARE(kinds(g), QStringLiteral("HHB|DDT|TTT"));
        QCOMPARE(g->cells.at(0)->value, QStringLiteral("Pos"));
        QCOMPARE(g->cells.at(1)->value, QStringLiteral("Status"));
        QCOMPARE(g->cells.at(0)->backgroundColor, QColor(238, 238, 238));
        // Header cells take the header colour and are centred.
        QCOMPARE(g->cells.at(0)->alignment, 0x84);
        // Header and total at once: coloured as a total, no caption, no sum.
        RepFieldObject* both = g->cells.at(2);
        QCOMPARE(both->name, QStringLiteral("f20"));
        QCOMPARE(both->backgroundColor, QColor(200, 200, 200));
        QVERIFY(both->value.isEmpty());
        g->computeTotal(both);
        QVERIFY(both->value.isEmpty());
        // Header captions are no numbers: the column total adds only the data row.
        g->cells.at(3)->value = QStringLiteral("5");
        g->computeTotal(g->cells.at(6));
        // The column-0 total covers f00 ("Pos") and f01 ("5"); the caption counts for nothing, so
        // the sum is 5.
        QCOMPARE(g->cells.at(6)->value, QStringLiteral("5"));
    }

    void columnWidths()
    {
        RepCrossTabObject* g = grid(QStringLiteral("widths"));
        g->buildCells();
        // Two columns by three rows.
        QCOMPARE(g->cells.size(), 6);
        // The first column starts at x 0 of the band, whatever the field's own left (200).
        QCOMPARE(g->cells.at(0)->rect, QRect(0, 30, 100, 20));
        QCOMPARE(g->cells.at(1)->rect, QRect(100, 30, 150, 20));
        // Index 3 is column 1, row 1: x 100 after the first column's width, y 30 + 20.
        QCOMPARE(g->cells.at(3)->rect, QRect(100, 50, 150, 20));
        // This grid shows no totals, so every cell is data.
        QCOMPARE(kinds(g), QStringLiteral("DD|DD|DD"));
    }

    void subtotalBlocks()
    {
        RepCrossTabObject* g = grid(QStringLiteral("blocks"));
        g->rowCount = 5;
        g->buildCells();
        // Two rows per block and three pages for the five rows with this grid's heights.
        QCOMPARE(g->rowsPerBlock(), 2);
        QCOMPARE(g->pageCount(), 3);
        // Rows 1 and 3 are subtotal rows (row 3 also as the last data row); row 4 is the total row.
        QCOMPARE(kinds(g), QStringLiteral("DDD|TTT|DDD|TTT|TTT"));
        for (int r : {0, 2}) {
            for (int c = 0; c < 3; ++c) {
                // Rows 0 and 2 get 10, 11, 12 and 30, 31, 32.
                g->cells.at(r * 3 + c)->value = QString::number((r + 1) * 10 + c);
            }
        }
        g->computeTotal(g->cells.at(3));
        // The subtotal in row 1 covers only row 0 of its block: 10.
        QCOMPARE(g->cells.at(3)->value, QStringLiteral("10"));
        g->computeTotal(g->cells.at(9));
        // The subtotal in row 3 covers only row 2: 30.
        QCOMPARE(g->cells.at(9)->value, QStringLiteral("30"));
        // The last row adds every data cell of its column.
        g->computeTotal(g->cells.at(13));
        // Index 13 is row 4, column 1, which sums 11 + 31 from the two data rows.
        QCOMPARE(g->cells.at(13)->value, QStringLiteral("42"));
    }

    void rowsPerBlockWithoutRoom_data()
    {
        QTest::addColumn<int>("fieldHeight");
        QTest::addColumn<int>("rowHeight");
        QTest::newRow("field shorter than a row") << 10 << 20;
        QTest::newRow("row height 0") << 200 << 0;
        QTest::newRow("negative row height") << 200 << -20;
    }
    void rowsPerBlockWithoutRoom()
    {
        QFETCH(int, fieldHeight);
        QFETCH(int, rowHeight);
        RepCrossTabObject* g = grid(QStringLiteral("defaults"));
        // The field's height bounds how many rows fit in a block.
        g->parentField->rect.setHeight(fieldHeight);
        g->rowHeight = rowHeight;
        g->buildCells();
        // If no row fits, or the row height is 0 or less, there are no blocks and one page, and
        // the kinds match an unblocked grid.
        QCOMPARE(g->rowsPerBlock(), 0);
        QCOMPARE(g->pageCount(), 1);
        QCOMPARE(kinds(g), QStringLiteral("DDT|DDT|TTT"));
    }

    void noCellsForEmptyGrids_data()
    {
        QTest::addColumn<int>("colCount");
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<bool>("refusedMessage");
        QTest::newRow("no columns") << 0 << 3 << false;
        QTest::newRow("negative rows") << 3 << -1 << false;
        QTest::newRow("too many columns") << RepCrossTabObject::maxColumns + 1 << 3 << true;
        QTest::newRow("too many rows") << 3 << RepCrossTabObject::maxRows + 1 << true;
        // 200 columns by 5000 rows make a million cells.
        QTest::newRow("too many cells") << 200 << 5000 << true;
        QTest::newRow("host sets a huge row count") << 3 << 2000000000 << true;
    }
    void noCellsForEmptyGrids()
    {
        QFETCH(int, colCount);
        QFETCH(int, rowCount);
        QFETCH(bool, refusedMessage);
        RepCrossTabObject* g = grid(QStringLiteral("defaults"));
        // A built grid with a current index set first, so the test shows that a refused or empty
        // rebuild drops the old cells and resets the index to 0.
        g->buildCells();
        g->setCurrentIndex(4);
        g->colCount = colCount;
        g->rowCount = rowCount;
        if (refusedMessage) {
            // Only grids past a bound log a refusal; zero columns or negative rows just give no
            // cells.
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Cross-tab refused")));
        }
        g->buildCells();
        QVERIFY(!g->isBuilt());
        QVERIFY(g->cells.isEmpty());
        QCOMPARE(g->getCurrentIndex(), 0);
    }

    void hostileTemplateGrid()
    {
        RepCrossTabObject* g = grid(QStringLiteral("hostile"));
        // The column count is kept as the template gives it, while the row height is clamped to
        // the template length bound.
        QCOMPARE(g->colCount, 2000000000);
        QCOMPARE(g->getRowHeight(), RepTemplate::maxLength);
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Cross-tab refused")));
        g->buildCells();
        QVERIFY(g->cells.isEmpty());
    }

    void largestGridWithinTheBounds()
    {
        // The largest rows within the bounds, with the largest row height: every row top stays in range.
        RepCrossTabObject* g = grid(QStringLiteral("defaults"));
        g->colCount = 6;
        g->rowCount = RepCrossTabObject::maxRows;
        g->rowHeight = RepTemplate::maxLength;
        g->buildCells();
        QVERIFY(g->isBuilt());
        QCOMPARE(g->cells.size(), 6 * RepCrossTabObject::maxRows);
        // The last of maxRows rows starts at (maxRows - 1) × maxLength.
        QCOMPARE(g->cells.last()->rect.top(), (RepCrossTabObject::maxRows - 1) * RepTemplate::maxLength);
        QCOMPARE(g->rowIndex(g->cells.last()), RepCrossTabObject::maxRows - 1);
    }

    void collidingNamesStillIndexed()
    {
        RepCrossTabObject* g = grid(QStringLiteral("defaults"));
        g->colCount = 12;
        g->rowCount = 12;
        g->buildCells();
        const RepFieldObject* a = g->cells.at(11 * 12 + 1);
        const RepFieldObject* b = g->cells.at(1 * 12 + 11);
        // In a 12 × 12 grid, "f" + "1" + "11" and "f" + "11" + "1" give the same name.
        QCOMPARE(a->name, QStringLiteral("f111"));
        QCOMPARE(b->name, QStringLiteral("f111"));
        // Both index lookups go by position, not by name, so the two cells still resolve to
        // different columns and rows.
        QCOMPARE(g->colIndex(a), 1);
        QCOMPARE(g->rowIndex(a), 11);
        QCOMPARE(g->colIndex(b), 11);
        QCOMPARE(g->rowIndex(b), 1);
    }
};

QTEST_MAIN(TestRepCrossTabObject)
#include "tst_RepCrossTabObject.moc"
