/*
 * Checks how template text becomes values, using Qt Test data tables. It covers colour texts to
 * QColor and back, attribute texts to integers, flags, decimals and clamped lengths, element
 * attributes to field types and alignment flags, band names to type codes, and picture bytes to
 * images. Each _data slot fills a table whose rows QTest feeds one by one to the slot of the same
 * name, which reads the row with QFETCH and compares with QTEST. Rows that hold XML go through
 * elementFrom. The picture check builds PNG bytes in memory and patches them with the help of
 * crc32.
 */
#include "RepBand.h"
#include "RepFieldObject.h"
#include "RepTemplateFormat.h"

#include <QDomDocument>
#include <QtTest>

// Reading of template values: colour texts, value kinds, the field type rule, alignments and band types.
class TestRepTemplateFormat : public QObject
{
    Q_OBJECT

private:
    // The document is function-static so that it outlives the element it returns; each call
    // replaces its content, so only the element from the latest call belongs to it.
    static QDomElement elementFrom(const QString& xml)
    {
        static QDomDocument doc;
        doc.setContent(xml);
        return doc.documentElement();
    }

private slots:
    // The rows fix the parser's rules: parts are taken by position between commas, a missing alpha
    // reads as 0, a part that is not a number reads as 0, and every non-empty row gives a valid
    // colour; only the empty text gives an invalid one.
    void colourFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::addColumn<int>("alpha");
        QTest::newRow("transparent white") << "rgba(255,255,255,0)" << true << 255 << 255 << 255 << 0;
        QTest::newRow("opaque black") << "rgba(0,0,0,255)" << true << 0 << 0 << 0 << 255;
        QTest::newRow("three parts") << "rgba(10,20,30)" << true << 10 << 20 << 30 << 0;
        QTest::newRow("rgb word") << "rgb(10,20,30)" << true << 10 << 20 << 30 << 0;
        // A hash colour is not read as hexadecimal: it yields valid black with alpha 0, the same
        // as text without numbers.
        QTest::newRow("hash text") << "#ff0000" << true << 0 << 0 << 0 << 0;
        // The rgba( or rgb( prefix and the closing parenthesis are optional, so bare numbers read
        // the same as a full colour text.
        QTest::newRow("no parenthesis") << "1,2,3,4" << true << 1 << 2 << 3 << 4;
        QTest::newRow("no closing") << "rgba(5,6,7,8" << true << 5 << 6 << 7 << 8;
        // Only the first parenthesised group counts; text after its closing parenthesis, even a
        // second group, is ignored.
        QTest::newRow("text after") << "rgba(5,6,7,8)junk(9)" << true << 5 << 6 << 7 << 8;
        QTest::newRow("not numbers") << "rgba(a,b,c,d)" << true << 0 << 0 << 0 << 0;
        // Each part is clamped to 0..255 on its own: 300 gives 255, -5 gives 0, 999 gives 255.
        QTest::newRow("out of range clamped") << "rgba(300,-5,128,999)" << true << 255 << 0 << 128 << 255;
        // No colour: invalid, whose components read as opaque black.
        QTest::newRow("empty") << "" << false << 0 << 0 << 0 << 255;
    }
    void colourFromText()
    {
        QFETCH(QString, text);
        const QColor colour = colorFromRgbaText(text);
        QTEST(colour.isValid(), "valid");
        QTEST(colour.red(), "red");
        QTEST(colour.green(), "green");
        QTEST(colour.blue(), "blue");
        QTEST(colour.alpha(), "alpha");
    }

    // The writer gives four parts, alpha last and no spaces; a colour made in another model, as in
    // the HSV row, is written by its RGB values, and an invalid colour gives the empty text, which
    // in turn reads back as an invalid colour.
    void colourToText_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("text");
        QTest::newRow("opaque red") << QColor(255, 0, 0) << "rgba(255,0,0,255)";
        QTest::newRow("half blue") << QColor(0, 0, 255, 128) << "rgba(0,0,255,128)";
        QTest::newRow("hsv") << QColor::fromHsv(0, 255, 255) << "rgba(255,0,0,255)";
        QTest::newRow("no colour") << QColor() << "";
    }
    void colourToText()
    {
        QFETCH(QColor, colour);
        QTEST(colorToRgbaText(colour), "text");
    }

    // Each row gives one attribute text and what the integer, flag and decimal readers make of it:
    // integers take an optional sign and digits only, the flag is true for the nonzero integers
    // here and false for words such as true or yes, and decimals use a dot.
    void valueKinds_data()
    {
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<int>("integer");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<double>("decimal");
        QTest::newRow("digits") << "12" << 12 << true << 12.0;
        QTest::newRow("sign") << "-7" << -7 << true << -7.0;
        QTest::newRow("plus") << "+3" << 3 << true << 3.0;
        QTest::newRow("two") << "2" << 2 << true << 2.0;
        QTest::newRow("zero") << "0" << 0 << false << 0.0;
        // A unit suffix makes the whole text unreadable: 12px is 0 to all three readers, not 12.
        QTest::newRow("px") << "12px" << 0 << false << 0.0;
        QTest::newRow("fraction") << "1.5" << 0 << false << 1.5;
        // A decimal comma is not accepted, so 1,5 reads as 0.0 rather than 1.5.
        QTest::newRow("comma") << "1,5" << 0 << false << 0.0;
        QTest::newRow("word") << "abc" << 0 << false << 0.0;
        QTest::newRow("true") << "true" << 0 << false << 0.0;
        QTest::newRow("yes") << "yes" << 0 << false << 0.0;
        QTest::newRow("empty") << "" << 0 << false << 0.0;
        // 99999999999 does not fit a 32-bit int, so the integer and the flag read 0 while the
        // decimal reader still returns the full value.
        QTest::newRow("past int") << "99999999999" << 0 << false << 99999999999.0;
    }
    void valueKinds()
    {
        QFETCH(QString, attribute);
        QDomDocument doc;
        QDomElement element = doc.createElement(QStringLiteral("e"));
        element.setAttribute(QStringLiteral("a"), attribute);
        QTEST(RepTemplate::readInt(element, QStringLiteral("a")), "integer");
        QTEST(RepTemplate::readFlag(element, QStringLiteral("a")), "flag");
        QTEST(RepTemplate::readDecimal(element, QStringLiteral("a")), "decimal");
    }

    // The third argument is the default, given as text and returned in the reader's own type when
    // the attribute is absent: "13" becomes 13, "1" becomes true, "0.5" becomes 0.5; readColor
    // gets no default and gives an invalid colour.
    void absentValuesTakeTheirDefault()
    {
        QDomDocument doc;
        const QDomElement element = doc.createElement(QStringLiteral("e"));
        QCOMPARE(RepTemplate::readInt(element, QStringLiteral("a"), QStringLiteral("13")), 13);
        QCOMPARE(RepTemplate::readFlag(element, QStringLiteral("a"), QStringLiteral("1")), true);
        QCOMPARE(RepTemplate::readDecimal(element, QStringLiteral("a"), QStringLiteral("0.5")), 0.5);
        QCOMPARE(RepTemplate::readText(element, QStringLiteral("a"), QStringLiteral("solid")), QStringLiteral("solid"));
        QVERIFY(!RepTemplate::readColor(element, QStringLiteral("a")).isValid());
        // A null element (a comment node taken as an element) reads as one without attributes.
        QCOMPARE(RepTemplate::readInt(QDomElement(), QStringLiteral("a"), QStringLiteral("20")), 20);
    }

    // readLength reads an integer and clamps it to plus or minus maxLength; the text 100000
    // already reads as maxLength.
    void lengthsAreClamped_data()
    {
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<int>("length");
        QTest::newRow("sheet") << "1188" << 1188;
        QTest::newRow("bound") << "100000" << RepTemplate::maxLength;
        // 2000000000 still fits a 32-bit int, so this row checks the clamp itself rather than an
        // overflow; the negative row checks the lower bound.
        QTest::newRow("past bound") << "2000000000" << RepTemplate::maxLength;
        QTest::newRow("negative past bound") << "-2000000000" << -RepTemplate::maxLength;
        // An unreadable length is 0, as with readInt.
        QTest::newRow("not a number") << "12px" << 0;
    }
    void lengthsAreClamped()
    {
        QFETCH(QString, attribute);
        QDomDocument doc;
        QDomElement element = doc.createElement(QStringLiteral("e"));
        element.setAttribute(QStringLiteral("a"), attribute);
        QTEST(RepTemplate::readLength(element, QStringLiteral("a")), "length");
    }

    // Each row gives an element and the field type code expected from readFieldType; a missing,
    // unknown or differently cased type gives FieldLabel, and a picture attribute turns some types
    // into FieldImage but not others.
    void fieldType_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<int>("type");
        QTest::newRow("absent") << "<f/>" << int(FieldLabel);
        const char* names[] = {"label",      "labelImage",        "textRich",      "image",    "diagram",
                               "reactangle", "roundedReactangle", "circle",        "triangle", "rhombus",
                               "line",       "barcode",           "DatabaseImage", "crossTab"};
        // The expected code of each name is its index, 0 to 13, so reordering names changes what
        // every row expects; the bound 14 is the array's length.
        for (int code = 0; code < 14; ++code) {
            QTest::newRow(names[code]) << QStringLiteral("<f type='%1'/>").arg(QLatin1String(names[code])) << code;
        }
        // Type names are matched with case: Label and Circle are unknown and fall back to
        // FieldLabel, not to their lower-case types.
        QTest::newRow("capital Label") << "<f type='Label'/>" << int(FieldLabel);
        QTest::newRow("capital Circle") << "<f type='Circle'/>" << int(FieldLabel);
        QTest::newRow("unknown") << "<f type='gauge'/>" << int(FieldLabel);
        // With a picture attribute, line, diagram, crossTab and an unknown type all read as
        // FieldImage; in these rows any non-empty picture, even x, does it.
        QTest::newRow("line with picture") << "<f type='line' picture='iVBORw0KGgo='/>" << int(FieldImage);
        QTest::newRow("diagram with picture") << "<f type='diagram' picture='x'/>" << int(FieldImage);
        QTest::newRow("crossTab with picture") << "<f type='crossTab' picture='x'/>" << int(FieldImage);
        QTest::newRow("unknown with picture") << "<f type='gauge' picture='x'/>" << int(FieldImage);
        // Without a type attribute, and for label or circle, a picture leaves the type as written.
        QTest::newRow("absent type with picture") << "<f picture='x'/>" << int(FieldLabel);
        QTest::newRow("label with picture") << "<f type='label' picture='x'/>" << int(FieldLabel);
        QTest::newRow("circle with picture") << "<f type='circle' picture='x'/>" << int(FieldCircle);
        // The picture value text leaves a line a line, while an empty picture still makes it an
        // image, so apart from that one value the attribute's presence is what counts.
        QTest::newRow("line with marker picture") << "<f type='line' picture='text'/>" << int(FieldLine);
        QTest::newRow("line with empty picture") << "<f type='line' picture=''/>" << int(FieldImage);
    }
    void fieldType()
    {
        QFETCH(QString, xml);
        QTEST(RepFieldObject::readFieldType(elementFrom(xml)), "type");
    }

    // Expected values are Qt alignment flags, with the horizontal and vertical attributes combined
    // by OR: hCenter with vCenter gives 0x04 | 0x80 = 0x84, hRight with vBottom gives 0x02 | 0x40
    // = 0x42.
    void alignment_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<int>("alignment");
        QTest::newRow("none") << "<f/>" << 0;
        QTest::newRow("left") << "<f aligmentH='hLeft'/>" << 0x01;
        QTest::newRow("right") << "<f aligmentH='hRight'/>" << 0x02;
        QTest::newRow("centre") << "<f aligmentH='hCenter'/>" << 0x04;
        QTest::newRow("justify") << "<f aligmentH='hJustify'/>" << 0x08;
        QTest::newRow("top") << "<f aligmentV='vTop'/>" << 0x20;
        QTest::newRow("bottom") << "<f aligmentV='vBottom'/>" << 0x40;
        QTest::newRow("vcentre") << "<f aligmentV='vCenter'/>" << 0x80;
        QTest::newRow("both centred") << "<f aligmentH='hCenter' aligmentV='vCenter'/>" << 0x84;
        QTest::newRow("right bottom") << "<f aligmentH='hRight' aligmentV='vBottom'/>" << 0x42;
        // Only the attribute names aligmentH and aligmentV, spelled as here, are read; alignmentH
        // and alignmentV are ignored and give 0.
        QTest::newRow("correct spelling not read") << "<f alignmentH='hCenter' alignmentV='vCenter'/>" << 0;
        // Each attribute accepts only its own names: vTop in the horizontal attribute gives 0, not
        // the top flag.
        QTest::newRow("vertical name in horizontal") << "<f aligmentH='vTop'/>" << 0;
    }
    void alignment()
    {
        QFETCH(QString, xml);
        QTEST(RepFieldObject::readAlignment(elementFrom(xml)), "alignment");
    }

    // bandTypeFromName maps the nine band names, matched with case, to the codes 1 to 9; any other
    // name, the empty one included, gives 0, the same as Detail.
    void bandType_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::newRow("PageHeader") << "PageHeader" << 1;
        QTest::newRow("ReportTitle") << "ReportTitle" << 2;
        QTest::newRow("MasterHeader") << "MasterHeader" << 3;
        QTest::newRow("DataGroupHeader") << "DataGroupHeader" << 4;
        QTest::newRow("MasterData") << "MasterData" << 5;
        QTest::newRow("DataGroupFooter") << "DataGroupFooter" << 6;
        QTest::newRow("MasterFooter") << "MasterFooter" << 7;
        QTest::newRow("ReportSummary") << "ReportSummary" << 8;
        QTest::newRow("PageFooter") << "PageFooter" << 9;
        QTest::newRow("Detail") << "Detail" << 0;
        QTest::newRow("lower case") << "masterdata" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void bandType()
    {
        QFETCH(QString, name);
        QTEST(RepTemplate::bandTypeFromName(name), "type");
    }

    // A small valid PNG is loaded first, so a later null result comes from the changed header; the
    // same bytes are then patched to claim 30000 x 30000 pixels, and that picture must be refused
    // with a logged message.
    void picturesPastTheBoundAreRefused()
    {
        QImage small(4, 4, QImage::Format_ARGB32);
        small.fill(Qt::red);
        QByteArray png;
        // QImage::save writes into the byte array through this buffer, which has to be open for
        // writing first.
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        small.save(&buffer, "PNG");
        QVERIFY(!RepTemplate::imageFromBytes(png, "PNG").isNull());
        // The same file whose header claims 30000 x 30000 pixels: width and height follow the 8-byte signature,
        // the chunk length and the chunk name; the chunk's check sum covers its name and data.
        QByteArray huge = png;
        // QDataStream writes big-endian by default, the byte order PNG uses, and over the byte
        // array it overwrites bytes in place at the sought position.
        QDataStream stream(&huge, QIODevice::ReadWrite);
        stream.device()->seek(16);
        stream << quint32(30000) << quint32(30000);
        // The header data is 13 bytes from offset 16, so its check sum sits at 29; mid(12, 17) is
        // the 4-byte chunk name plus those 13 bytes, over which the sum is recomputed so the
        // patched header stays a well-formed chunk.
        stream.device()->seek(29);
        stream << crc32(huge.mid(12, 17));
        // ignoreMessage hides the expected debug line and also makes the check fail if no message
        // matching the pattern is logged.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Template picture refused")));
        QVERIFY(RepTemplate::imageFromBytes(huge, "PNG").isNull());
    }

private:
    // Computes the CRC-32 that PNG chunks carry, one bit at a time: the register starts at all
    // ones and is inverted at the end.
    static quint32 crc32(const QByteArray& bytes)
    {
        quint32 crc = 0xffffffffu;
        for (const char byte : bytes) {
            crc ^= quint8(byte);
            for (int bit = 0; bit < 8; ++bit) {
                // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
                // constant is XORed in only after a set bit is shifted out, without a branch.
                crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
            }
        }
        return ~crc;
    }
};

QTEST_MAIN(TestRepTemplateFormat)
#include "tst_RepTemplateFormat.moc"
