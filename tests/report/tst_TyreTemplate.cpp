/*
 * Loads the tyre-report template from the resource file into a DOM document once and reads its
 * single Report element into one RepPageObject. It then checks the page settings, the three bands,
 * the three lines and every text field against fixed values. initTestCase runs before the other
 * slots and fills m_doc and m_page, which they all read; cleanupTestCase frees the page. Fields
 * are found by name through field(), and noOtherFields checks that no field exists beyond those
 * listed, so the tables here describe the whole template.
 */
#include "RepBand.h"
#include "RepFieldObject.h"
#include "RepPageObject.h"
#include "RepTemplateFormat.h"

#include <QDomDocument>
#include <QFile>
#include <QtTest>

// The shipped tyre-report template read into its page, bands, lines and fields.
class TestTyreTemplate : public QObject
{
    Q_OBJECT

private:
    // Kept for the whole run so that scriptIsAnEmptyCdataSection can inspect raw nodes the page
    // object does not hold.
    QDomDocument m_doc;
    // Owned by the test object: created in initTestCase, deleted in cleanupTestCase.
    RepPageObject* m_page = nullptr;

    // Walks every band's fields in list order and returns the first with the name, or null when
    // none has it; noOtherFields checks names are unique, so the first match is the only one.
    const RepFieldObject* field(const QString& name) const
    {
        for (const RepBand* band : m_page->bands) {
            for (const RepFieldObject* f : band->fields) {
                if (f->name == name) {
                    return f;
                }
            }
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        QFile file(QStringLiteral(":/other/5.xml"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString error;
        // QVERIFY2 shows the parser's error text on failure; the next two checks make sure item(0)
        // below is the one and only Report element.
        QVERIFY2(m_doc.setContent(&file, &error), qPrintable(error));
        QCOMPARE(m_doc.documentElement().tagName(), QStringLiteral("Reports"));
        QCOMPARE(m_doc.elementsByTagName(QStringLiteral("Report")).size(), 1);
        m_page = new RepPageObject;
        // The engine argument is null here; bands and fields are read into m_page from that Report
        // element.
        m_page->readXml(nullptr, m_doc.elementsByTagName(QStringLiteral("Report")).item(0).toElement());
    }
    void cleanupTestCase() { delete m_page; }

    // The Script element may be empty or hold one CDATA section, but its text must be empty, and
    // the template declares no DataSource at all.
    void scriptIsAnEmptyCdataSection()
    {
        const QDomElement script = m_doc.documentElement().firstChildElement(QStringLiteral("Script"));
        QVERIFY(!script.isNull());
        QVERIFY(script.firstChild().isNull() || script.firstChild().isCDATASection());
        QCOMPARE(script.text(), QString());
        QVERIFY(m_doc.elementsByTagName(QStringLiteral("DataSource")).isEmpty());
    }

    // Page size and margins come straight from the template; the border is off yet still carries a
    // width, colour and style, and the watermark is on with no picture loaded.
    void page()
    {
        QCOMPARE(m_page->pageWidth, 840);
        QCOMPARE(m_page->pageHeight, 1188);
        QCOMPARE(m_page->marginsLeft, 40);
        QCOMPARE(m_page->marginsRight, 40);
        QCOMPARE(m_page->marginsTop, 40);
        QCOMPARE(m_page->marginsBottom, 40);
        QCOMPARE(m_page->orientation, 0);
        QCOMPARE(m_page->pageNo, 1);
        QCOMPARE(m_page->border, false);
        QCOMPARE(m_page->borderWidth, 1);
        QCOMPARE(m_page->borderColor, QColor(0, 0, 0, 255));
        QCOMPARE(m_page->borderStyle, QStringLiteral("solid"));
        QCOMPARE(m_page->watermark, true);
        QCOMPARE(m_page->watermarkOpacity, 0.5f);
        QVERIFY(m_page->watermarkPixmap.isNull());
    }

    // Bands are checked by their position in m_page->bands, where the master data band comes
    // before the master header band; getBand by type must then return these same objects.
    void bands()
    {
        QCOMPARE(m_page->bands.size(), 3);
        const RepBand* title = m_page->bands.at(0);
        QCOMPARE(title->name, QStringLiteral("RepTitleBand"));
        QCOMPARE(title->type, int(ReportTitle));
        QCOMPARE(title->height, 397);
        QCOMPARE(title->realHeight, 397);
        QCOMPARE(title->width, 760);
        QCOMPARE(title->bandNo, 1);
        // The title band holds the 3 lines and 25 text fields; 3 + 25 + 7 + 7 = 42, the total
        // noOtherFields expects.
        QCOMPARE(title->fields.size(), 3 + 25);
        const RepBand* data = m_page->bands.at(1);
        QCOMPARE(data->name, QStringLiteral("MasterDataBand1"));
        QCOMPARE(data->type, int(MasterData));
        QCOMPARE(data->height, 23);
        QCOMPARE(data->width, 760);
        QCOMPARE(data->bandNo, 1);
        QCOMPARE(data->startNewPage, false);
        QCOMPARE(data->startNewNumeration, false);
        QCOMPARE(data->groupingField, QString());
        QCOMPARE(data->dataSourceName, QString());
        QCOMPARE(data->fields.size(), 7);
        const RepBand* header = m_page->bands.at(2);
        QCOMPARE(header->name, QStringLiteral("MasterHeaderBand1"));
        QCOMPARE(header->type, int(MasterHeader));
        QCOMPARE(header->height, 23);
        QCOMPARE(header->width, 760);
        QCOMPARE(header->bandNo, 1);
        QCOMPARE(header->showInGroup, false);
        QCOMPARE(header->fields.size(), 7);
        // getBand is asked by type and band number 1 and must return the very pointer held in the
        // list.
        QCOMPARE(m_page->getBand(MasterData, 1, 0), data);
        QCOMPARE(m_page->getBand(MasterHeader, 1, 0), header);
        QCOMPARE(m_page->getBand(ReportTitle, 1, 0), title);
        // There is a single master data band, so the highest band number of that type is 1.
        QCOMPARE(m_page->maxBandNo(MasterData), 1);
    }

    // All three lines lie in the title band; each row gives a line name and the y it is drawn at.
    void lines_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("y");
        QTest::newRow("line1") << "line1" << 87;
        QTest::newRow("line2") << "line2" << 354;
        QTest::newRow("line3") << "line3" << 206;
    }
    void lines()
    {
        QFETCH(QString, name);
        QFETCH(int, y);
        const RepFieldObject* f = field(name);
        QVERIFY(f);
        QCOMPARE(f->parentBand, m_page->bands.at(0));
        QCOMPARE(f->fieldType, int(FieldLine));
        // Each line runs from x 0 to 761 with equal start and end y, so every line is horizontal.
        QCOMPARE(f->lineStartX, 0);
        QCOMPARE(f->lineEndX, 761);
        QCOMPARE(f->lineStartY, y);
        QCOMPARE(f->lineEndY, y);
        QCOMPARE(f->borderColor, QColor(167, 167, 167, 255));
        QCOMPARE(f->borderWidth, 1);
        QCOMPARE(f->borderStyle, QStringLiteral("solid"));
        QCOMPARE(f->arrowStart, false);
        QCOMPARE(f->arrowEnd, false);
        // The printing condition is the text 1, which evaluates as always printed.
        QCOMPARE(f->printing, QStringLiteral("1"));
    }

    // Each row describes one text field by band index (0 title, 1 master data, 2 master header),
    // name, value text, rectangle, point size, bold, horizontal alignment and which of two font
    // families it uses.
    void fields_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<int>("alignH");
        QTest::addColumn<bool>("shellFont");
        // The same flag values the alignment test reads from hLeft, hCenter and hRight.
        const int L = 0x01, C = 0x04, R = 0x02;
        struct Row
        {
            int band;
            const char* name;
            const char* value;
            int left, top, width, height, size;
            bool bold;
            int align;
            bool shell;
        };
        // Lookup is by name, so the order of rows does not matter, but each name must be unique
        // since it is also the row's data tag.
        const Row rows[] = {
            {0, "field5", "[ReportTitle]", 2, 52, 751, 25, 20, true, L, false},
            {0, "fieldDate", "[Operation Date]: [operationdate]", 600, 56, 150, 34, 10, false, R, true},
            {0, "fieldVehicleTitle", "[VehicleInfo]", 8, 95, 744, 20, 16, true, L, false},
            {0, "fieldBrandLabel", "[Brand]:", 14, 120, 86, 18, 10, false, L, false},
            {0, "fieldBrand", "[brand]", 116, 120, 103, 18, 10, false, L, false},
            {0, "fieldModelLabel", "[Model]:", 256, 120, 67, 18, 10, false, L, false},
            {0, "fieldModel", "[model]", 328, 120, 120, 18, 10, false, L, false},
            {0, "fieldYearLabel", "[Year]:", 480, 120, 52, 18, 10, false, L, false},
            {0, "fieldYear", "[year]", 532, 120, 60, 18, 10, false, L, false},
            {0, "fieldVINLabel", "VIN:", 482, 147, 43, 18, 10, false, L, false},
            {0, "fieldVIN", "[vin]", 525, 147, 150, 18, 10, false, L, false},
            {0, "fieldPlateLabel", "[PlateNumber]:", 13, 145, 99, 18, 10, false, L, false},
            {0, "fieldPlate", "[plateNumber]", 115, 145, 132, 18, 10, false, L, false},
            {0, "fieldMileageLabel", "[Mileage]:", 255, 145, 73, 18, 10, false, L, false},
            {0, "fieldMileage", "[mileage] km", 327, 145, 147, 18, 10, false, L, false},
            {0, "fieldVehicleNotesLabel", "[VehicleNotes]:", 13, 170, 107, 18, 10, false, L, false},
            {0, "fieldVehicleNotes", "[notes]", 114, 160, 636, 40, 10, false, L, false},
            {0, "field17", "[UserInfo]", 0, 220, 744, 20, 16, true, L, false},
            {0, "field6", "[Name]:[name]", 16, 245, 212, 20, 10, false, L, false},
            {0, "field1", "[Phone]:[phone]", 239, 245, 212, 20, 10, false, L, false},
            {0, "field3", "[Email]:[mail]", 457, 245, 244, 20, 10, false, L, false},
            {0, "field2", "[Address]:[address]", 16, 270, 703, 20, 10, false, L, false},
            {0, "field8", "[Remark]:", 16, 295, 212, 20, 10, false, L, false},
            {0, "field4", "[remark]", 51, 320, 703, 30, 10, false, L, false},
            {0, "field7", "[Tire pressure information]", 0, 365, 744, 27, 16, true, L, true},
            {1, "field9", "[battery]", 610, 0, 101, 23, 9, false, C, true},
            {1, "field10", "[temp] \u00b0C", 510, 0, 101, 23, 9, false, C, true},
            {1, "field11", "[pressure] kPa", 410, 0, 101, 23, 9, false, C, true},
            {1, "field12", "[obd]", 310, 0, 101, 23, 9, false, C, true},
            {1, "field13", "[id]", 210, 0, 101, 23, 9, false, C, true},
            {1, "field14", "[status]", 110, 0, 101, 23, 9, false, C, true},
            {1, "field15", "[pos]", 10, 0, 101, 23, 9, false, C, true},
            {2, "field23", "[Pos]", 10, 0, 101, 23, 10, true, C, true},
            {2, "field22", "[Status]", 110, 0, 101, 23, 10, true, C, true},
            {2, "field21", "[Id]", 210, 0, 101, 23, 10, true, C, true},
            {2, "field20", "[Obd]", 310, 0, 101, 23, 10, true, C, true},
            {2, "field19", "[Pressure]", 410, 0, 101, 23, 10, true, C, true},
            {2, "field18", "[Temp]", 510, 0, 101, 23, 10, true, C, true},
            {2, "field16", "[Battery]", 610, 0, 101, 23, 10, true, C, true},
        };
        // Values are read as UTF-8 so that the degree sign in field10 comes through; names are
        // plain ASCII, so Latin-1 is enough for them.
        for (const Row& row : rows) {
            QTest::newRow(row.name) << row.band << QString::fromLatin1(row.name) << QString::fromUtf8(row.value)
                                    << QRect(row.left, row.top, row.width, row.height) << row.size << row.bold
                                    << row.align << row.shell;
        }
    }
    // Checks the per-row values first, then what every text field shares; only the border colour
    // and the fill depend on the row's band.
    void fields()
    {
        QFETCH(int, band);
        QFETCH(QString, name);
        QFETCH(int, alignH);
        QFETCH(bool, shellFont);
        const RepFieldObject* f = field(name);
        QVERIFY(f);
        QCOMPARE(f->parentBand, m_page->bands.at(band));
        QTEST(f->value, "value");
        QTEST(f->rect, "rect");
        QTEST(f->font.pointSize(), "size");
        QTEST(f->font.weight() == QFont::Bold, "bold");
        // The vertical part is top (0x20) for field4 alone and vertical centre (0x80) for all
        // others, so field4 expects 0x01 | 0x20 = 0x21 and field9 expects 0x04 | 0x80 = 0x84.
        QCOMPARE(f->alignment, alignH | (name == QLatin1String("field4") ? 0x20 : 0x80));
        // shellFont picks which of the two family names the field must carry.
        QCOMPARE(f->font.family(), shellFont ? QStringLiteral("MS Shell Dlg 2") : QStringLiteral("宋体"));

        QCOMPARE(f->fieldType, int(FieldLabel));
        QCOMPARE(f->rotate, 0);
        QCOMPARE(f->font.italic(), false);
        QCOMPARE(f->font.underline(), false);
        QCOMPARE(f->font.strikeOut(), false);
        QCOMPARE(f->autoHeight, false);
        QCOMPARE(f->textWrap, true);
        QCOMPARE(f->format, QString());
        QCOMPARE(f->highlighting, QString());
        QCOMPARE(f->borderWidth, 1);
        QCOMPARE(f->borderStyle, QStringLiteral("solid"));
        QCOMPARE(f->borderColor, QColor(0, 0, 0, 255));
        QCOMPARE(f->fontColor, QColor(0, 0, 0, 255));
        QCOMPARE(f->printing, QStringLiteral("1"));
        QCOMPARE(f->renderingMode, 0);
        // Title band fields have white borders on all four sides; fields in the data and header
        // bands have black ones.
        const QColor edge = band == 0 ? QColor(255, 255, 255, 255) : QColor(0, 0, 0, 255);
        QCOMPARE(f->borderTop, edge);
        QCOMPARE(f->borderBottom, edge);
        QCOMPARE(f->borderLeft, edge);
        QCOMPARE(f->borderRight, edge);
        // Only the header band's fields get an opaque light grey fill; the others have white with
        // alpha 0, which shows no fill.
        QCOMPARE(f->backgroundColor, band == 2 ? QColor(238, 238, 238, 255) : QColor(255, 255, 255, 0));
    }

    // Collects every field name across all bands, so a field added to the template without a row
    // above breaks the count.
    void noOtherFields()
    {
        // 3 lines and 39 text fields, each name once.
        QStringList names;
        for (const RepBand* band : m_page->bands) {
            for (const RepFieldObject* f : band->fields) {
                names << f->name;
            }
        }
        QCOMPARE(names.size(), 42);
        // removeDuplicates returns how many names it dropped, so 0 means every field name is
        // unique, which field() relies on.
        QCOMPARE(names.removeDuplicates(), 0);
    }
};

QTEST_MAIN(TestTyreTemplate)
#include "tst_TyreTemplate.moc"
