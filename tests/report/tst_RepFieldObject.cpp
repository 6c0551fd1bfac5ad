/*
 * Tests for field objects. A band reads its field elements into objects, with defaults for missing
 * or empty attributes, clamping for sizes past the template bounds and type rules for pictures and
 * cross-tabs. The tests also cover the properties and invokables that scripts use, which move
 * geometry while keeping the opposite edge, and the HTML fragment that htmlStyle builds for text
 * and picture fields. The band read in initTestCase is shared by every test, so the tests that use
 * it only read its fields. The constructor's defaults differ from those that reading an empty
 * element gives.
 */
#include "RepBand.h"
#include "RepCrossTabObject.h"
#include "RepFieldObject.h"
#include "RepTemplateFormat.h"

#include "ReportFixtures.h"

#include <QBuffer>
#include <QPointer>
#include <QtTest>

// Field elements read into field objects; the script-visible interface and the HTML fragment.
class TestRepFieldObject : public QObject
{
    Q_OBJECT

private:
    QDomDocument m_doc;
    RepBand* m_band = nullptr;

    // Returns the first field with this name, or null if none matches.
    RepFieldObject* field(const QString& name) const
    {
        for (RepFieldObject* f : m_band->fields) {
            if (f->name == name) {
                return f;
            }
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        m_doc = ReportFixtures::document(QStringLiteral("field-attributes.xml"));
        QVERIFY(!m_doc.isNull());
        m_band = new RepBand;
        m_band->readXml(nullptr, ReportFixtures::element(m_doc, QStringLiteral("ReportBand")));
    }
    void cleanupTestCase() { delete m_band; }

    void everyChildNodeBecomesAField()
    {
        // 11 field elements and the comment, in document order.
        QCOMPARE(m_band->fields.size(), 12);
        QCOMPARE(m_band->fields.at(1)->name, QStringLiteral("full"));
        QCOMPARE(m_band->fields.at(9)->name, QString());
        QCOMPARE(m_band->fields.at(10)->name, QStringLiteral("huge"));
        for (RepFieldObject* f : m_band->fields) {
            QCOMPARE(f->parentBand, m_band);
            QCOMPARE(f->objectName(), f->name);
            // Fields point back to their band but have no QObject parent.
            QVERIFY(!f->parent());
        }
    }

    void fieldWithoutAttributes_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("empty element") << 0;
        QTest::newRow("comment") << 9;
    }
    // An empty element and a comment get the same defaults from reading.
    void fieldWithoutAttributes()
    {
        QFETCH(int, index);
        const RepFieldObject* f = m_band->fields.at(index);
        QCOMPARE(f->fieldType, int(FieldLabel));
        QCOMPARE(f->name, QString());
        QCOMPARE(f->value, QString());
        QCOMPARE(f->rect, QRect(0, 0, 0, 0));
        QCOMPARE(f->printing, QStringLiteral("1"));
        QCOMPARE(f->borderWidth, 1);
        // Reading gives "solid", wrap on, alignment 0 and invalid colours, unlike the
        // constructor's null style, wrap off, 0x81 and black or white.
        QCOMPARE(f->borderStyle, QStringLiteral("solid"));
        QCOMPARE(f->textWrap, true);
        QCOMPARE(f->font.pointSize(), 12);
        QCOMPARE(f->font.family(), QFont().family());
        QCOMPARE(f->font.weight(), int(QFont::Normal));
        QCOMPARE(f->alignment, 0);
        QVERIFY(!f->borderTop.isValid());
        QVERIFY(!f->borderBottom.isValid());
        QVERIFY(!f->borderLeft.isValid());
        QVERIFY(!f->borderRight.isValid());
        QVERIFY(!f->borderColor.isValid());
        QVERIFY(!f->fontColor.isValid());
        QVERIFY(!f->backgroundColor.isValid());
        QVERIFY(!f->savedBackgroundColor.isValid());
        QCOMPARE(f->imgFormat, QStringLiteral("PNG"));
        QCOMPARE(f->barcodeType, 13);
        QCOMPARE(f->barcodeFrameType, 0);
        QCOMPARE(f->barcodeHeight, 50);
        QCOMPARE(f->ignoreAspectRatio, 1);
        QCOMPARE(f->picture, QByteArray::fromBase64("text"));
        QCOMPARE(f->highlighting, QString());
        QCOMPARE(f->format, QString());
        QCOMPARE(f->renderingMode, 0);
        QCOMPARE(f->rotate, 0);
        QCOMPARE(f->autoHeight, false);
        QCOMPARE(f->arrowStart, false);
        QVERIFY(!f->crossTab);
        QVERIFY(!f->parentCrossTab);
        QVERIFY(f->isVisible());
    }

    void everyAttributeIsRead()
    {
        const RepFieldObject* f = field(QStringLiteral("full"));
        QVERIFY(f);
        QCOMPARE(f->value, QStringLiteral("[price] EUR"));
        QCOMPARE(f->rect, QRect(12, 34, 56, 78));
        QCOMPARE(f->highlighting, QStringLiteral("[price] > 3; fontColor=rgba(255,0,0,255)"));
        QCOMPARE(f->printing, QStringLiteral("[price] > 0"));
        QCOMPARE(f->renderingMode, 1);
        QCOMPARE(f->borderTop, QColor(1, 2, 3, 4));
        QCOMPARE(f->borderBottom, QColor(255, 255, 255, 255));
        // An alpha of 0 is kept, and a missing right border stays invalid.
        QCOMPARE(f->borderLeft, QColor(255, 255, 255, 0));
        QVERIFY(!f->borderRight.isValid());
        QCOMPARE(f->borderWidth, 3);
        QCOMPARE(f->borderStyle, QStringLiteral("dashed"));
        QCOMPARE(f->borderColor, QColor(10, 20, 30, 40));
        QCOMPARE(f->rotate, 2);
        QCOMPARE(f->alignment, 0x42);
        QCOMPARE(f->autoHeight, true);
        QCOMPARE(f->font.pointSize(), 9);
        QCOMPARE(f->font.family(), QStringLiteral("DejaVu Sans"));
        // Weight 75 is bold in Qt's scale.
        QCOMPARE(f->font.weight(), 75);
        QCOMPARE(f->font.italic(), true);
        QCOMPARE(f->font.underline(), true);
        QCOMPARE(f->font.strikeOut(), true);
        QCOMPARE(f->backgroundColor, QColor(238, 238, 238));
        // The saved colours equal the read ones, so highlighting can restore them later.
        QCOMPARE(f->savedBackgroundColor, QColor(238, 238, 238));
        QCOMPARE(f->fontColor, QColor(0, 0, 255));
        QCOMPARE(f->savedFontColor, QColor(0, 0, 255));
        QCOMPARE(f->imgFormat, QStringLiteral("JPG"));
        QCOMPARE(f->textWrap, false);
        QCOMPARE(f->fieldType, int(FieldLabel));
        QCOMPARE(f->format, QStringLiteral("%.2f"));
        QCOMPARE(f->barcodeType, 7);
        QCOMPARE(f->barcodeFrameType, 2);
        QCOMPARE(f->barcodeHeight, 60);
        QCOMPARE(f->ignoreAspectRatio, 0);
        QCOMPARE(f->lineStartX, 1);
        QCOMPARE(f->lineEndX, 2);
        QCOMPARE(f->lineStartY, 3);
        QCOMPARE(f->lineEndY, 4);
        QCOMPARE(f->arrowStart, true);
        QCOMPARE(f->arrowEnd, true);
    }

    void presentButEmptyAttributes()
    {
        const RepFieldObject* f = field(QStringLiteral("emptyValues"));
        QVERIFY(f);
        QCOMPARE(f->value, QString(""));
        // A present but empty attribute reads as 0 for sizes and widths, while the font size falls
        // back to 12.
        QCOMPARE(f->rect.width(), 0);
        QCOMPARE(f->font.pointSize(), 12);
        QCOMPARE(f->font.weight(), int(QFont::Normal));
        QCOMPARE(f->textWrap, false);
        QCOMPARE(f->borderWidth, 0);
        // A printing text of at most one character is a flag; the empty text does not print.
        QCOMPARE(f->printing, QString(""));
        QVERIFY(!f->backgroundColor.isValid());
        // An empty type is no name of the table.
        QCOMPARE(f->fieldType, int(FieldLabel));
    }

    void flagsAndWidthsAreReadAsIntegers()
    {
        const RepFieldObject* f = field(QStringLiteral("boldWord"));
        QVERIFY(f);
        // Text that is no integer leaves the weight and point size at their defaults and gives a
        // border width of 0.
        QCOMPARE(f->font.weight(), int(QFont::Normal));
        QCOMPARE(f->font.pointSize(), 12);
        QCOMPARE(f->borderWidth, 0);
    }

    void typeRuleOnFields_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        // A line that carries a picture is read as an image, while a label keeps its type.
        QTest::newRow("line with picture") << "linePicture" << int(FieldImage);
        QTest::newRow("label with picture") << "labelPicture" << int(FieldLabel);
        // Type names are matched case-sensitively, so capitalised names fall back to label.
        QTest::newRow("capital Label") << "capitalLabel" << int(FieldLabel);
        QTest::newRow("capital Circle") << "capitalCircle" << int(FieldLabel);
        QTest::newRow("cross-tab") << "crossTab" << int(FieldCrossTab);
    }
    void typeRuleOnFields()
    {
        QFETCH(QString, name);
        QVERIFY(field(name));
        QTEST(field(name)->fieldType, "type");
    }

    // Alignment given under a name other than the one the reader looks up stays 0.
    void misspeltAlignmentIsTheOneRead() { QCOMPARE(field(QStringLiteral("wrongAlignmentName"))->alignment, 0); }

    void sizesPastTheBoundAreClamped()
    {
        const RepFieldObject* f = field(QStringLiteral("huge"));
        QVERIFY(f);
        QCOMPARE(f->rect.left(), RepTemplate::maxLength);
        // The top is clamped on the negative side too.
        QCOMPARE(f->rect.top(), -RepTemplate::maxLength);
        QCOMPARE(f->rect.width(), RepTemplate::maxLength);
        QCOMPARE(f->rect.height(), RepTemplate::maxLength);
        QCOMPARE(f->font.pointSize(), RepTemplate::maxFontSize);
        QCOMPARE(f->lineEndX, RepTemplate::maxLength);
    }

    void crossTabFieldMakesItsGrid()
    {
        const RepFieldObject* f = field(QStringLiteral("crossTab"));
        QVERIFY(f && f->crossTab);
        // The grid takes the field's rectangle.
        QCOMPARE(f->crossTab->rect, QRect(200, 10, 600, 200));
        QCOMPARE(f->crossTab->parentField, f);
        QCOMPARE(f->crossTab->colCount, 3);
        // Three columns of 20-high rows, totals on, header and subtotals off: the defaults when
        // the template gives none.
        QCOMPARE(f->crossTab->rowHeight, 20);
        QCOMPARE(f->crossTab->totalByRowVisible, true);
        QCOMPARE(f->crossTab->totalByColVisible, true);
        QCOMPARE(f->crossTab->headerIsVisible, false);
        QCOMPARE(f->crossTab->subtotalIsVisible, false);
        QCOMPARE(f->crossTab->totalBackgroundColor, QColor(Qt::white));
        QCOMPARE(f->crossTab->headerBackgroundColor, QColor(Qt::white));
    }

    void constructedValues()
    {
        RepFieldObject f;
        QCOMPARE(f.name, QString());
        QVERIFY(f.name.isNull());
        QCOMPARE(f.borderTop, QColor(Qt::black));
        QCOMPARE(f.borderColor, QColor(Qt::black));
        QCOMPARE(f.backgroundColor, QColor(Qt::white));
        QCOMPARE(f.savedBackgroundColor, QColor(Qt::white));
        QCOMPARE(f.alignment, 0x81);
        QCOMPARE(f.font.pointSize(), 12);
        QCOMPARE(f.borderWidth, 1);
        QCOMPARE(f.printing, QStringLiteral("1"));
        QVERIFY(f.borderStyle.isNull());
        QCOMPARE(f.textWrap, false);
        QCOMPARE(f.barcodeType, 0);
        QCOMPARE(f.ignoreAspectRatio, 0);
        QVERIFY(f.isVisible());
        // The GraphDataList type must be registered with the meta-type system.
        QVERIFY(QMetaType::type("GraphDataList") != QMetaType::UnknownType);
    }

    void geometryInvokables_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<int>("argument");
        QTest::addColumn<QRect>("result");
        // Start: left 20, top 30, width 100, height 50.
        QTest::newRow("setLeft keeps right") << "setLeft" << 10 << QRect(10, 30, 110, 50);
        // The bottom edge is 80; moving the top edge to 40 leaves a height of 40.
        QTest::newRow("setTop keeps bottom") << "setTop" << 40 << QRect(20, 40, 100, 40);
        QTest::newRow("setWidth keeps left") << "setWidth" << 70 << QRect(20, 30, 70, 50);
        QTest::newRow("setHeight keeps top") << "setHeight" << 5 << QRect(20, 30, 100, 5);
        // A script-given width is clamped like a template one.
        QTest::newRow("huge width clamped") << "setWidth" << 2000000000 << QRect(20, 30, RepTemplate::maxLength, 50);
    }
    void geometryInvokables()
    {
        QFETCH(QString, method);
        QFETCH(int, argument);
        RepFieldObject f;
        f.rect = QRect(20, 30, 100, 50);
        // Calls the invokable by name, as a script would.
        QVERIFY(QMetaObject::invokeMethod(&f, method.toLatin1().constData(), Q_ARG(int, argument)));
        QTEST(f.rect, "result");
    }

    void scriptProperties()
    {
        RepFieldObject f;
        f.rect = QRect(20, 30, 100, 50);
        // recNo is an invokable that returns m_recNo.
        f.m_recNo = 4;
        int recNo = -1;
        QVERIFY(QMetaObject::invokeMethod(&f, "recNo", Q_RETURN_ARG(int, recNo)));
        QCOMPARE(recNo, 4);
        QCOMPARE(f.property("width").toInt(), 100);
        QCOMPARE(f.property("height").toInt(), 50);
        QCOMPARE(f.property("top").toInt(), 30);
        QCOMPARE(f.property("left").toInt(), 20);
        QVERIFY(f.setProperty("left", 10));
        // Setting the left property moves the left edge and keeps the right, as setLeft does.
        QCOMPARE(f.rect, QRect(10, 30, 110, 50));

        f.value = QStringLiteral("text");
        QVERIFY(f.setProperty("value", QStringLiteral("other")));
        QCOMPARE(f.value, QStringLiteral("other"));
        QVERIFY(f.setProperty("visible", false));
        QVERIFY(!f.isVisible());
        // The visible flag can be set either through the property or through the invokable.
        QVERIFY(QMetaObject::invokeMethod(&f, "setVisible", Q_ARG(bool, true)));
        QVERIFY(f.isVisible());
        QVERIFY(f.setProperty("rotate", 3));
        QCOMPARE(f.rotate, 3);
        QVERIFY(f.setProperty("fontColor", QColor(Qt::red)));
        QCOMPARE(f.fontColor, QColor(Qt::red));
        QVERIFY(f.setProperty("backgroundColor", QColor(Qt::green)));
        QCOMPARE(f.property("backgroundColor").value<QColor>(), QColor(Qt::green));
        // The template's colours stay for conditional highlighting.
        QCOMPARE(f.savedBackgroundColor, QColor(Qt::white));
    }

    void htmlOfTextField_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QString>("word");
        // The alignment flags map to CSS: 0x84 centres, 0x82 aligns right, and 0 leaves the value
        // empty.
        QTest::newRow("centred") << 0x84 << "text-align:center;";
        QTest::newRow("none") << 0 << "text-align:;";
        QTest::newRow("right") << 0x82 << "text-align:right;";
        // 0x0c holds both horizontal centring and justification, and justification is written.
        QTest::newRow("justify wins") << 0x0c << "text-align:justify;";
    }
    void htmlOfTextField()
    {
        QFETCH(int, alignment);
        QFETCH(QString, word);
        RepFieldObject f;
        f.alignment = alignment;
        QVERIFY(f.htmlStyle().contains(word));
    }

    void htmlOfTextFieldInFull()
    {
        RepBand band;
        // With autoHeight on, the band's printed height replaces the field's height.
        band.realHeight = 66;
        RepFieldObject f;
        f.parentBand = &band;
        f.rect = QRect(12, 34, 56, 78);
        // The top written is the printed top, not the template top of 34.
        f.printedTop = 400;
        f.fontColor = QColor(1, 2, 3);
        f.backgroundColor = QColor(0xaa, 0xbb, 0xcc);
        f.borderLeft = QColor(Qt::red);
        f.borderRight = QColor(Qt::green);
        f.borderTop = QColor(Qt::blue);
        f.borderBottom = QColor(Qt::white);
        f.font.setPointSize(10);
        f.font.setWeight(75);
        f.font.setItalic(true);
        f.autoHeight = true;
        // A 10-point font is written as 15px here, and weight 75 and italic add bold and italic.
        QCOMPARE(f.htmlStyle(),
                 QStringLiteral("style='color:#010203;background:#aabbcc;border-left: solid thin #ff0000;"
                                "border-right: solid thin #00ff00;border-top: solid thin #0000ff;"
                                "border-bottom: solid thin #ffffff;text-align:left;font-size:15px;"
                                "position: absolute; left: 12;top: 400;width: 56;height: 66;"
                                "font-weight: bold;font-style: italic;'"));
        // The band's printed height stays in the field.
        QCOMPARE(f.rect.height(), 66);
    }

    void htmlOfPictureField()
    {
        // A 40 × 20 picture placed in a 100 × 30 field.
        QImage image(40, 20, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        RepFieldObject f;
        f.fieldType = FieldImage;
        f.picture = png;
        f.rect = QRect(5, 6, 100, 30);
        f.printedTop = 70;
        f.alignment = 0x84;
        const QString html = f.htmlStyle();
        // The picture is scaled to the field's height with its aspect kept: 30 high, so 60 wide,
        // centred by alignment 0x84.
        QVERIFY(html.startsWith(QStringLiteral("<div style='position: absolute; left: 5;top: 70;width: 100;"
                                               "height: 30;text-align:center;'><img width=60 height=30 "
                                               "src=\"data:image/png;base64,")));
        // The PNG bytes are embedded as a base64 data URL.
        QVERIFY(html.contains(QString::fromLatin1(png.toBase64())));
        QVERIFY(html.endsWith(QStringLiteral("\" /></div>\n")));
    }

    void htmlOfOtherKindsIsEmpty_data()
    {
        QTest::addColumn<int>("type");
        for (int type : {FieldTextRich, FieldDiagram, FieldRectangle, FieldRoundedRectangle, FieldCircle, FieldTriangle,
                         FieldRhombus, FieldLine, FieldBarcode, FieldCrossTab}) {
            QTest::newRow(qPrintable(QString::number(type))) << type;
        }
    }
    // Only text and picture fields produce HTML; every other kind listed gives an empty string.
    void htmlOfOtherKindsIsEmpty()
    {
        QFETCH(int, type);
        RepFieldObject f;
        f.fieldType = type;
        QCOMPARE(f.htmlStyle(), QString());
    }

    void crossTabFieldDeletesItsGridAndCells()
    {
        QDomDocument doc;
        doc.setContent(QStringLiteral("<f type='crossTab' width='300' height='100'/>"));
        auto* f = new RepFieldObject;
        // Reading a crossTab element creates the grid; with no counts given it builds 3 × 3 = 9
        // cells.
        f->readXml(nullptr, doc.documentElement());
        QVERIFY(f->crossTab);
        f->crossTab->buildCells();
        QCOMPARE(f->crossTab->cells.size(), 9);
        // The guarded pointer becomes null when the cell is deleted, which shows that deleting the
        // field also deletes its grid's cells.
        QPointer<RepFieldObject> cell = f->crossTab->cells.first();
        delete f;
        QVERIFY(cell.isNull());
    }
};

QTEST_MAIN(TestRepFieldObject)
#include "tst_RepFieldObject.moc"
