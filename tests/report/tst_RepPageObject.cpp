/*
 * Exercises RepPageObject both as a reader of XML templates and as a lookup table over its bands.
 * Each test builds a page in one of three ways: by default construction, from a numbered "Report"
 * element of a fixture file, or from inline XML. It then checks fields, bands and the values that
 * the lookup methods return. Pages made with new belong to the test, so most tests hold them in
 * QScopedPointer, and the last test deletes one by hand to watch its child objects go with it. The
 * cross-tab tests change the state of fields the page returned and then ask the page again.
 */
#include "RepBand.h"
#include "RepCrossTabObject.h"
#include "RepFieldObject.h"
#include "RepPageObject.h"
#include "RepTemplateFormat.h"

#include "ReportFixtures.h"

#include <QBuffer>
#include <QPointer>
#include <QtTest>

// "Report" and "ReportBand" elements read into page objects and band records, and the page's look-ups.
class TestRepPageObject : public QObject
{
    Q_OBJECT

private:
    // Reads the n-th "Report" element of a fixture into a fresh page, passing a null first
    // argument. The caller owns the result and must delete it. The QDomDocument is a local, so
    // readXml has to take everything it needs before this returns.
    static RepPageObject* readPage(const QString& fixture, int n)
    {
        const QDomDocument doc = ReportFixtures::document(fixture);
        auto* page = new RepPageObject;
        page->readXml(nullptr, ReportFixtures::element(doc, QStringLiteral("Report"), n));
        return page;
    }

    // Linear search that returns the first band whose name matches, or nullptr when none does;
    // with duplicate names, the later bands are never reached.
    static RepBand* bandNamed(const RepPageObject* page, const QString& name)
    {
        for (RepBand* band : page->bands) {
            if (band->name == name) {
                return band;
            }
        }
        return nullptr;
    }

private slots:
    // A constructed page has defaults that differ from a page read from a bare element: 1188 by
    // 840 with 40 on every margin and opacity 1.0 here, against zeros and 0.5 in the next test.
    void constructedPage()
    {
        RepPageObject page;
        QCOMPARE(page.pageHeight, 1188);
        QCOMPARE(page.pageWidth, 840);
        QCOMPARE(page.marginsLeft, 40);
        QCOMPARE(page.marginsRight, 40);
        QCOMPARE(page.marginsTop, 40);
        QCOMPARE(page.marginsBottom, 40);
        QCOMPARE(page.borderStyle, QStringLiteral("solid"));
        QCOMPARE(page.borderWidth, 1);
        QCOMPARE(page.watermarkOpacity, 1.0f);
        QVERIFY(page.isVisible());
        QVERIFY(!page.dataSource);
        QVERIFY(!page.sqlSource);
        QCOMPARE(page.pagesCount(), quint16(0));
        QCOMPARE(page.crossTabPageCount(), 0);
        QCOMPARE(page.maxBandNo(MasterData), 0);
    }

    // Element 0 is expected to carry no attributes, so readXml overwrites the constructor's
    // defaults with zeros and empty values; only watermarkOpacity falls back to a non-zero 0.5.
    void pageWithoutAttributes()
    {
        QScopedPointer<RepPageObject> page(readPage(QStringLiteral("page.xml"), 0));
        QCOMPARE(page->pageHeight, 0);
        QCOMPARE(page->pageWidth, 0);
        QCOMPARE(page->marginsLeft, 0);
        QCOMPARE(page->marginsRight, 0);
        QCOMPARE(page->marginsTop, 0);
        QCOMPARE(page->marginsBottom, 0);
        QCOMPARE(page->orientation, 0);
        QCOMPARE(page->pageNo, 0);
        QCOMPARE(page->border, false);
        QCOMPARE(page->borderWidth, 0);
        QVERIFY(!page->borderColor.isValid());
        QCOMPARE(page->borderStyle, QString());
        QCOMPARE(page->watermark, false);
        QCOMPARE(page->watermarkOpacity, 0.5f);
        QVERIFY(page->watermarkPixmap.isNull());
        QVERIFY(page->bands.isEmpty());
    }

    void pageWithEveryAttribute()
    {
        QScopedPointer<RepPageObject> page(readPage(QStringLiteral("page.xml"), 1));
        QCOMPARE(page->pageHeight, 800);
        QCOMPARE(page->pageWidth, 1100);
        QCOMPARE(page->marginsLeft, 10);
        QCOMPARE(page->marginsRight, 20);
        QCOMPARE(page->marginsTop, 30);
        QCOMPARE(page->marginsBottom, 50);
        QCOMPARE(page->orientation, 1);
        QCOMPARE(page->pageNo, 7);
        QCOMPARE(page->border, true);
        // The page keeps a "px" suffix, so "1px" reads 0.
        QCOMPARE(page->borderWidth, 0);
        QCOMPARE(page->borderColor, QColor(Qt::red));
        QCOMPARE(page->borderStyle, QStringLiteral("dotted"));
        QCOMPARE(page->watermark, true);
        QCOMPARE(page->watermarkOpacity, 0.25f);
        // "not a picture" decodes to bytes that hold no image.
        QVERIFY(page->watermarkPixmap.isNull());
        // Bands from the "ReportBand" children only, in document order.
        QCOMPARE(page->bands.size(), 2);
        QCOMPARE(page->bands.at(0)->name, QStringLiteral("first"));
        QCOMPARE(page->bands.at(1)->name, QStringLiteral("second"));
        // Each band keeps a back-pointer to the very page object that read it.
        QCOMPARE(page->bands.at(0)->page, page.data());
    }

    void watermarkPicture()
    {
        // An 8 by 6 PNG is encoded in memory and stored as base64 in the attribute, showing that
        // readXml decodes the attribute into a pixmap of the same size.
        QImage image(8, 6, QImage::Format_ARGB32);
        image.fill(Qt::green);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        QDomDocument doc;
        QDomElement element = doc.createElement(QStringLiteral("Report"));
        element.setAttribute(QStringLiteral("watermarkPixmap"), QString::fromLatin1(png.toBase64()));
        RepPageObject page;
        page.readXml(nullptr, element);
        QCOMPARE(page.watermarkPixmap.size(), QSize(8, 6));
    }

    void pageSizesPastTheBound()
    {
        // Element 2 holds sizes beyond RepTemplate::maxLength in both directions; reading clamps
        // them to the bound and keeps their sign, so an oversized negative width becomes
        // -maxLength.
        QScopedPointer<RepPageObject> page(readPage(QStringLiteral("page.xml"), 2));
        QCOMPARE(page->pageHeight, RepTemplate::maxLength);
        QCOMPARE(page->pageWidth, -RepTemplate::maxLength);
        QCOMPARE(page->marginsLeft, RepTemplate::maxLength);
        QCOMPARE(page->borderWidth, RepTemplate::maxLength);
    }

    void everyBandType_data()
    {
        // Each row names a band of bands.xml with the type and band number readXml should give it;
        // "detail" is expected to read as type 0 with band number 1.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("bandNo");
        QTest::newRow("page header") << "header1" << 1 << 4;
        QTest::newRow("title") << "title" << 2 << 1;
        QTest::newRow("master header") << "masterHeader" << 3 << 2;
        QTest::newRow("group header") << "groupHeader" << 4 << 1;
        QTest::newRow("master data") << "data3" << 5 << 3;
        QTest::newRow("group footer") << "groupFooter1" << 6 << 1;
        QTest::newRow("master footer") << "masterFooter" << 7 << 1;
        QTest::newRow("summary") << "summary" << 8 << 1;
        QTest::newRow("page footer") << "footer" << 9 << 1;
        QTest::newRow("not a type") << "detail" << 0 << 1;
    }
    void everyBandType()
    {
        QFETCH(QString, name);
        QScopedPointer<RepPageObject> page(readPage(QStringLiteral("bands.xml"), 0));
        const RepBand* band = bandNamed(page.data(), name);
        QVERIFY(band);
        QTEST(band->type, "type");
        QTEST(band->bandNo, "bandNo");
    }

    void bandAttributes()
    {
        QScopedPointer<RepPageObject> page(readPage(QStringLiteral("bands.xml"), 0));
        const RepBand* band = bandNamed(page.data(), QStringLiteral("data1"));
        QVERIFY(band);
        // The expected right, 765, equals left 5 plus width 760, and realHeight starts at the same
        // 40 as height.
        QCOMPARE(band->height, 40);
        QCOMPARE(band->realHeight, 40);
        QCOMPARE(band->width, 760);
        QCOMPARE(band->left, 5);
        QCOMPARE(band->right, 765);
        QCOMPARE(band->groupingField, QStringLiteral("[brand],[model]"));
        QCOMPARE(band->groupLevel, 1);
        QCOMPARE(band->showInGroup, true);
        QCOMPARE(band->startNewNumeration, true);
        QCOMPARE(band->startNewPage, true);
        QCOMPARE(band->dataSourceName, QStringLiteral("tyres"));
        // The title band sets none of these attributes, so they read as zero, empty or false.
        const RepBand* plain = bandNamed(page.data(), QStringLiteral("title"));
        QCOMPARE(plain->height, 0);
        QCOMPARE(plain->groupingField, QString());
        QCOMPARE(plain->showInGroup, false);
        QCOMPARE(plain->groupLevel, 0);
    }

    void commentAndTextInABandBecomeFields()
    {
        // The "withComment" band yields three fields in document order: the first has no name and
        // printing "1", and the third has field type 0.
        QScopedPointer<RepPageObject> page(readPage(QStringLiteral("bands.xml"), 0));
        const RepBand* band = bandNamed(page.data(), QStringLiteral("withComment"));
        QCOMPARE(band->fields.size(), 3);
        QCOMPARE(band->fields.at(0)->name, QString());
        QCOMPARE(band->fields.at(0)->printing, QStringLiteral("1"));
        QCOMPARE(band->fields.at(1)->name, QStringLiteral("real"));
        QCOMPARE(band->fields.at(2)->fieldType, 0);
    }

    void getBand_data()
    {
        // getBand always matches on type, but uses the number and the level only for some types.
        // Master data and master headers need the right number; master data ignores the level.
        // Page headers, titles and summaries are found whatever number and level are passed. Group
        // headers ignore the level, and group footers are chosen by level. Type 0 never matches,
        // although bands of that type exist.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("bandNo");
        QTest::addColumn<int>("groupLevel");
        QTest::addColumn<QString>("found");
        QTest::newRow("data 2 missing") << 5 << 2 << 0 << "";
        QTest::newRow("data 3") << 5 << 3 << 0 << "data3";
        QTest::newRow("data 1 any level") << 5 << 1 << 7 << "data1";
        QTest::newRow("first page header whatever number") << 1 << 7 << 7 << "header1";
        QTest::newRow("title") << 2 << 0 << 0 << "title";
        QTest::newRow("summary") << 8 << 5 << 5 << "summary";
        QTest::newRow("page footer") << 9 << 1 << 0 << "footer";
        QTest::newRow("master header by number") << 3 << 2 << 0 << "masterHeader";
        QTest::newRow("master header wrong number") << 3 << 1 << 0 << "";
        QTest::newRow("group header ignores level") << 4 << 1 << 0 << "groupHeader";
        QTest::newRow("group footer level 1") << 6 << 1 << 1 << "groupFooter1";
        QTest::newRow("group footer level 0") << 6 << 1 << 0 << "groupFooter0";
        QTest::newRow("group footer level 2 missing") << 6 << 1 << 2 << "";
        QTest::newRow("master footer") << 7 << 1 << 0 << "masterFooter";
        QTest::newRow("no type is never found") << 0 << 1 << 0 << "";
    }
    void getBand()
    {
        QFETCH(int, type);
        QFETCH(int, bandNo);
        QFETCH(int, groupLevel);
        QFETCH(QString, found);
        QScopedPointer<RepPageObject> page(readPage(QStringLiteral("bands.xml"), 0));
        const RepBand* band = page->getBand(type, bandNo, groupLevel);
        // A null result compares as an empty name, so rows that expect "" assert that no band
        // matched.
        QCOMPARE(band ? band->name : QString(), found);
    }

    void maxBandNo_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("max");
        // The maxima for bands.xml include type 0, whose bands give 1.
        QTest::newRow("master data 9") << 5 << 9;
        QTest::newRow("page headers") << 1 << 7;
        QTest::newRow("bands without a type") << 0 << 1;
        QTest::newRow("summary") << 8 << 1;
    }
    void maxBandNo()
    {
        QFETCH(int, type);
        QScopedPointer<RepPageObject> page(readPage(QStringLiteral("bands.xml"), 0));
        QTEST(page->maxBandNo(type), "max");
        // A page without bands gives 0 for every type.
        RepPageObject empty;
        QCOMPARE(empty.maxBandNo(type), 0);
    }

    void crossTabLookups()
    {
        QDomDocument doc;
        // Inline template with a plain field in the page header and two cross-tab fields in the
        // master data band; crossTabFields is expected to list only the two cross-tab fields, in
        // document order.
        doc.setContent(QStringLiteral("<Report>"
                                      "<ReportBand type='PageHeader'><f name='plain'/></ReportBand>"
                                      "<ReportBand type='ReportTitle'/>"
                                      "<ReportBand type='MasterData'>"
                                      "<f name='first' type='crossTab' height='50' rowHeight='20'/>"
                                      "<f name='second' type='crossTab' height='200'/></ReportBand>"
                                      "</Report>"));
        RepPageObject page;
        page.readXml(nullptr, doc.documentElement());
        const QList<RepFieldObject*> grids = page.crossTabFields();
        QCOMPARE(grids.size(), 2);
        QCOMPARE(grids.at(0)->name, QStringLiteral("first"));
        // Setting the row count directly on the first grid shows that crossTabPageCount reads the
        // grids' current state, not a value fixed at load: five rows in blocks of two take two
        // full blocks plus one for the fifth row.
        grids.at(0)->crossTab->rowCount = 5;
        // The first cross-tab's count: 5 rows, 2 per block.
        QCOMPARE(page.crossTabPageCount(), 3);
        // Both grids get cells and are moved off index 0, so the reset can be seen on each of them
        // and not only on the first.
        grids.at(0)->crossTab->buildCells();
        grids.at(1)->crossTab->buildCells();
        grids.at(0)->crossTab->setCurrentIndex(7);
        grids.at(1)->crossTab->setCurrentIndex(3);
        page.resetCrossTabs();
        QCOMPARE(grids.at(0)->crossTab->getCurrentIndex(), 0);
        QCOMPARE(grids.at(1)->crossTab->getCurrentIndex(), 0);
    }

    void visibilityAndCount()
    {
        RepPageObject page;
        // setVisible is called through the meta-object, so the test also fails if it stops being
        // invokable by name, because invokeMethod then returns false.
        QVERIFY(QMetaObject::invokeMethod(&page, "setVisible", Q_ARG(bool, false)));
        QVERIFY(!page.isVisible());
        page.setPagesCount(12);
        // pagesCount returns a quint16, hence the cast in the comparison.
        QCOMPARE(page.pagesCount(), quint16(12));
    }

    void deletingAPageDeletesEverything()
    {
        // The test watches objects through QPointer, which turns null when its QObject is
        // destroyed. It therefore proves that deleting the page alone destroys both the band's
        // field and a cell built inside a cross-tab. The page is a raw pointer so that the point
        // of deletion is explicit.
        QDomDocument doc;
        doc.setContent(QStringLiteral("<Report><ReportBand><f name='a'/><f type='crossTab'/></ReportBand></Report>"));
        auto* page = new RepPageObject;
        page->readXml(nullptr, doc.documentElement());
        QPointer<RepFieldObject> field = page->bands.at(0)->fields.at(0);
        RepCrossTabObject* grid = page->bands.at(0)->fields.at(1)->crossTab;
        grid->buildCells();
        // The test reads index 4, so it relies on buildCells making at least five cells for a
        // cross-tab with no other attributes.
        QPointer<RepFieldObject> cell = grid->cells.at(4);
        delete page;
        QVERIFY(field.isNull());
        QVERIFY(cell.isNull());
    }
};

// QTEST_MAIN supplies main and the application object; the moc include is needed because the
// Q_OBJECT class lives in this .cpp.
QTEST_MAIN(TestRepPageObject)
#include "tst_RepPageObject.moc"
