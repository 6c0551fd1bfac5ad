// Field painting, shapes, lines, page set-up and text drawing, seen through a device that records what is drawn.

#include "FontSubstitutes.h"
#include "RecordingPaintDevice.h"
#include "RepBand.h"
#include "RepFieldObject.h"
#include "RepTemplateFormat.h"
#include "RepTextDrawing.h"
#include "ReportEngine.h"
#include "ReportTestHost.h"

#include <QPainter>
#include <QPdfWriter>
#include <QtTest>

namespace {

// Tests how the report engine paints fields, lines, shapes and text, and how it sets up pages.
// Each painting test builds a Painting fixture, adds labels to its band, and calls paintField,
// drawBand, drawLineField or paintShape. It then reads back the items the RecordingPaintDevice
// recorded, filtered by kind (Line, Rect, Text, Image, Polygon, Path), and the HTML the engine
// writes to engine.html. Some tests call the text helpers penStyleFromText, markedTextToHtml and
// markedPartsToHtml directly. The page tests prepare a PDF QPrinter through preparePage and read
// its layout.
const QColor opaqueWhite(255, 255, 255, 255);
// Same colour as opaqueWhite but with alpha 0; the frame tests tell the two apart by alpha alone.
const QColor transparentWhite(255, 255, 255, 0);

// An engine painting on the recorder at 5 device units per template unit.
struct Painting
{
    // Declared before engine and band, so it is destroyed last and outlives the painter that draws
    // on it.
    RecordingPaintDevice device;
    ReportEngine engine;
    RepBand band;

    // Every coordinate the tests expect is a template value times 5. A band of 20 units is 100
    // device units high.
    Painting()
    {
        engine.painter = new QPainter(&device);
        engine.scaleX = 5.0;
        engine.scaleY = 5.0;
        band.height = 20;
        band.realHeight = 20;
    }
    // The fixture owns every label made through label(), because each is appended to band.fields.
    // The painter is ended after the fields are deleted and while the device still exists.
    ~Painting()
    {
        qDeleteAll(band.fields);
        band.fields.clear();
        // Ends painting on the recording device before the members are destroyed. A QPainter must
        // not stay active on a device that goes away.
        engine.painter->end();
    }
    // A label with white edges, transparent white background and a literal text.
    RepFieldObject* label(const QString& value, const QRect& rect)
    {
        auto* field = new RepFieldObject;
        field->engine = &engine;
        field->fieldType = FieldLabel;
        field->value = value;
        field->printing = QStringLiteral("1");
        field->rect = rect;
        field->parentBand = &band;
        // All four edges start as opaque white. frameEdges shows that such edges draw no line, so
        // a plain label records only its text.
        field->borderTop = field->borderBottom = field->borderLeft = field->borderRight = opaqueWhite;
        // The saved copies are set as well. The tests that change the background set both fields
        // in the same way.
        field->backgroundColor = field->savedBackgroundColor = transparentWhite;
        field->borderColor = Qt::black;
        field->fontColor = field->savedFontColor = Qt::black;
        // The family and pixel size here are the defaults. paintFitted and the cut tests overwrite
        // the size with point sizes.
        field->font.setFamily(QStringLiteral("WenQuanYi Micro Hei"));
        field->font.setPixelSize(40);
        band.fields.append(field);
        return field;
    }
    // Paints `field` at 10 points with fitting on; answers the metrics of the 7 points a text is cut at.
    QFontMetricsF paintFitted(RepFieldObject* field)
    {
        // Fitting is an engine setting, not a field setting. It stays on for any later paint by
        // the same fixture.
        engine.setTextFitting(true);
        field->font.setPointSizeF(10);
        // Offset 0, so the field's own rect gives the device position: x times 5 and y times 5.
        engine.paintField(field, 0, true);
        // The returned metrics are built on the recording device, so widths measured with them
        // match the device units of the recorded items.
        QFont smallest = field->font;
        smallest.setPointSizeF(7);
        return QFontMetricsF(smallest, &device);
    }
};

} // namespace

class TestReportPainting : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before any test, so every painting below sees the substitutions it installs.
    void initTestCase() { installFontSubstitutions(); }

    // A single black top edge is drawn. It uses the field's borderColor and not the edge colour,
    // and its pen width is 5, which is one template unit at this scale.
    void fieldBox()
    {
        Painting p;
        RepFieldObject* field = p.label(QStringLiteral("x"), QRect(10, 4, 101, 20));
        field->borderTop = QColor(0, 0, 0, 255);
        field->borderColor = Qt::red;
        // The offset 6 is added to the field's top of 4. The recorded printedTop of 10 is 4 + 6.
        p.engine.paintField(field, 6, true);
        const auto lines = p.device.ofKind(RecordingPaintDevice::Item::Line);
        QCOMPARE(lines.size(), 1);
        // x 50, w 500; top at (4 + 6) * 5.
        QCOMPARE(lines.first().line, QLineF(50, 50, 550, 50));
        QCOMPARE(lines.first().pen.color(), QColor(Qt::red));
        QCOMPARE(lines.first().pen.width(), 5);
        QCOMPARE(field->printedTop, 10);
        // Transparent white fills nothing visible.
        for (const auto& fill : p.device.ofKind(RecordingPaintDevice::Item::Rect)) {
            QCOMPARE(fill.brush.color().alpha(), 0);
        }
    }

    // Rows cover both opaque and transparent white, a real edge colour and an invalid QColor. They
    // check which of these yield lines and which yield a fill.
    void frameEdges_data()
    {
        QTest::addColumn<QColor>("edge");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("filled");
        // Opaque white edges draw no line. A transparent white background is still recorded as a
        // fill; fieldBox shows it has alpha 0.
        QTest::newRow("white edges, transparent white") << opaqueWhite << transparentWhite << 0 << true;
        // Here the cases swap: transparent white edges draw nothing, and an opaque white
        // background is not filled at all.
        QTest::newRow("transparent white edges, opaque white") << transparentWhite << opaqueWhite << 0 << false;
        QTest::newRow("black edges, grey") << QColor(0, 0, 0, 255) << QColor(238, 238, 238, 255) << 4 << true;
        // An invalid QColor edge is still drawn as a line, while an invalid background gets no
        // fill.
        QTest::newRow("no colour: drawn, not filled") << QColor() << QColor() << 4 << false;
    }
    void frameEdges()
    {
        QFETCH(QColor, edge);
        QFETCH(QColor, background);
        Painting p;
        // A box of 41 x 20 units gives (41 - 1) * 5 = 200 by 20 * 5 = 100 device units.
        RepFieldObject* field = p.label(QString(), QRect(0, 0, 41, 20));
        field->borderTop = field->borderBottom = field->borderLeft = field->borderRight = edge;
        field->backgroundColor = field->savedBackgroundColor = background;
        p.engine.paintField(field, 0, true);
        const auto lines = p.device.ofKind(RecordingPaintDevice::Item::Line);
        QTEST(int(lines.size()), "lines");
        // Edges come in the order top, bottom, left, right.
        if (lines.size() == 4) {
            QCOMPARE(lines.at(0).line, QLineF(0, 0, 200, 0));
            QCOMPARE(lines.at(1).line, QLineF(0, 100, 200, 100));
            QCOMPARE(lines.at(2).line, QLineF(0, 0, 0, 100));
            QCOMPARE(lines.at(3).line, QLineF(200, 0, 200, 100));
        }
        const auto fills = p.device.ofKind(RecordingPaintDevice::Item::Rect);
        QTEST(fills.size() == 1, "filled");
        if (!fills.isEmpty()) {
            // The fill sits one device unit inside each edge: 200 - 2 = 198 wide and 100 - 2 = 98
            // high.
            QCOMPARE(fills.first().rect, QRectF(1, 1, 198, 98));
            QCOMPARE(fills.first().brush.color(), background);
        }
    }

    // Each value is a label's line count. A count of 0 leaves that label out, so "short only" has
    // one field.
    void autoHeight_data()
    {
        QTest::addColumn<int>("firstLines");
        QTest::addColumn<int>("secondLines");
        QTest::newRow("tall then short") << 8 << 4;
        QTest::newRow("short then tall") << 4 << 8;
        QTest::newRow("short only") << 0 << 4;
        QTest::newRow("both fit") << 1 << 1;
    }
    void autoHeight()
    {
        QFETCH(int, firstLines);
        QFETCH(int, secondLines);
        Painting p;
        // Builds a text of n lines of one word each, joined by line feeds.
        const auto text = [](int lines) {
            QStringList parts;
            for (int i = 0; i < lines; ++i) {
                parts.append(QStringLiteral("line"));
            }
            return parts.join(QLatin1Char('\n'));
        };
        QList<int> needed;
        for (int lines : {firstLines, secondLines}) {
            if (lines == 0) {
                continue;
            }
            // Each label present is placed 5 units below the previous one. The first sits at y 0
            // and a second at y 5.
            RepFieldObject* field = p.label(text(lines), QRect(0, needed.size() * 5, 100, 20));
            field->autoHeight = true;
            field->textWrap = true;
            // The painter must carry the field's font before boundingRect, or the measured height
            // would use whatever font it had before.
            p.engine.painter->setFont(field->font);
            // Measures the text in a box 99 * 5 - 15 = 480 device units wide and starting at x 10.
            // The height measured here is what drives the expected band height below.
            needed.append(
                p.engine.painter
                    ->boundingRect(QRect(10, 0, 99 * 5 - 15, 100), Qt::TextDontClip | Qt::TextWordWrap, field->value)
                    .height());
        }
        // Drawing the whole band is what lets auto-height fields change band.realHeight. Painting
        // a single field would not.
        p.engine.drawBand(&p.band, 0, false);
        // The band starts at 20 units, which is 100 device units. It only grows for a text whose
        // measured height exceeds 100. For example, a measured 160 gives qRound(160 / 5.0) = 32
        // units.
        int expected = 20;
        for (int height : needed) {
            if (height > 100) {
                expected = qMax(expected, qRound(height / 5.0));
            }
        }
        // The measured height may round either way by one unit.
        QVERIFY2(qAbs(p.band.realHeight - expected) <= 1, qPrintable(QString::number(p.band.realHeight)));
        // Only the "both fit" row starts with one line. Every other row has a label of at least
        // four lines, which must make the band grow.
        if (firstLines == 1) {
            QCOMPARE(p.band.realHeight, 20);
        } else {
            QVERIFY(p.band.realHeight > 20);
        }
    }

    // The box is 500 x 200 device units at (50, 100). Each quarter turn moves the text origin to a
    // different corner of that box.
    void rotation_data()
    {
        QTest::addColumn<int>("rotate");
        QTest::addColumn<QPointF>("origin");
        QTest::addColumn<qreal>("angle");
        QTest::newRow("upright") << 0 << QPointF(50, 100) << 0.0;
        // After a quarter turn the origin is the top-right corner, 50 + 500 = 550, and the text
        // runs downward at 90 degrees.
        QTest::newRow("quarter") << 1 << QPointF(50 + 500, 100) << 90.0;
        QTest::newRow("half") << 2 << QPointF(50 + 500, 100 + 200) << 180.0;
        // After three quarters the origin is the bottom-left corner, 100 + 200 = 300, and the
        // angle is -90 degrees.
        QTest::newRow("three quarters") << 3 << QPointF(50, 100 + 200) << -90.0;
    }
    void rotation()
    {
        QFETCH(int, rotate);
        QFETCH(QPointF, origin);
        QFETCH(qreal, angle);
        Painting p;
        RepFieldObject* field = p.label(QStringLiteral("AB"), QRect(10, 20, 101, 40));
        field->rotate = rotate;
        p.engine.paintField(field, 0, true);
        const auto texts = p.device.ofKind(RecordingPaintDevice::Item::Text);
        QCOMPARE(texts.size(), 1);
        // The transform recorded with the text item maps the text's own origin into device space.
        const QTransform& t = texts.first().transform;
        QCOMPARE(t.map(QPointF(0, 0)), origin);
        // The rotation angle is read from the matrix with atan2 and rounded to whole degrees.
        QCOMPARE(qRound(qRadiansToDegrees(std::atan2(t.m12(), t.m11()))), qRound(angle));
    }

    // Each row defines, or fails to define, a script function named after the field, "f", plus
    // "AfterData". The engine offers it the resolved text. Only a callable hook that returns a
    // value changes what is drawn.
    void afterDataHook_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("drawn");
        // The value holds an apostrophe, an angle mark and brackets. The drawn text shows it is
        // neither escaped nor resolved a second time as a reference.
        QTest::newRow("replaces") << "function fAfterData(t) { return '(' + t + ')'; }"
                                  << "(it's <b> [x])";
        QTest::newRow("undefined keeps") << "function fAfterData(t) { }"
                                         << "it's <b> [x]";
        // A hook that never returns is cut off by the evaluation limits. The text then prints as
        // if there were no hook.
        QTest::newRow("runaway keeps") << "function fAfterData(t) { while (true) {} }"
                                       << "it's <b> [x]";
        // An exception is not swallowed. Its string form is drawn in place of the value.
        QTest::newRow("thrown error prints its text") << "function fAfterData(t) { throw new Error('boom'); }"
                                                      << "Error: boom";
        QTest::newRow("no hook") << ""
                                 << "it's <b> [x]";
        // The hook is found through a getter as well as through a plain property.
        QTest::newRow("hook behind a getter") << "this.__defineGetter__('fAfterData', function () {"
                                                 "  return function (t) { return '(' + t + ')'; }; })"
                                              << "(it's <b> [x])";
        // A getter on Object.prototype is inherited by the global object, so it also counts as the
        // hook.
        QTest::newRow("inherited getter") << "Object.prototype.__defineGetter__('fAfterData', function () {"
                                             "  return function (t) { return t + '!'; }; })"
                                          << "it's <b> [x]!";
        QTest::newRow("runaway getter keeps") << "this.__defineGetter__('fAfterData', function () { while (true) {} })"
                                              << "it's <b> [x]";
        // A non-function value under the hook's name is ignored.
        QTest::newRow("no function") << "var fAfterData = 'text';"
                                     << "it's <b> [x]";
    }
    void afterDataHook()
    {
        QFETCH(QString, script);
        Painting p;
        // These limits are what let the runaway rows end instead of hanging the test.
        p.engine.setEvaluationLimits(100, 1000);
        ReportTestHost host(&p.engine);
        host.values.insert(QStringLiteral("v"), QStringLiteral("it's <b> [x]"));
        RepFieldObject* field = p.label(QStringLiteral("[v]"), QRect(0, 0, 201, 20));
        // The hook's name is built from this field name.
        field->name = QStringLiteral("f");
        p.engine.scriptEngine->evaluateScript(script);
        p.engine.paintField(field, 0, true);
        // Every recorded text item is joined, so the row sees the whole drawn string whatever the
        // runs are split into.
        QTEST(p.device.texts().join(QString()), "drawn");
    }

    // Rows check that entities in rich text are decoded, and that a reference's answer is inserted
    // as text. The answer is not parsed as markup and not resolved again, even when it reads like
    // a reference or a mark.
    void richTextReferencesEnd_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("drawn");
        QTest::newRow("comparison") << "<p>a &lt; b &gt; c</p>"
                                    << ""
                                    << "a < b > c";
        QTest::newRow("ampersand and value") << "<p>A&amp;B [v]</p>"
                                             << "[x]"
                                             << "A&B [x]";
        // The answer's own "<i>" and "[v]" print literally. Only the template's <b> formats.
        QTest::newRow("value reading as markup") << "<p><b>[v]</b> end</p>"
                                                 << "<i>y</i> & [v]"
                                                 << "<i>y</i> & [v] end";
    }
    void richTextReferencesEnd()
    {
        QFETCH(QString, html);
        QFETCH(QString, answer);
        Painting p;
        ReportTestHost host(&p.engine);
        host.values.insert(QStringLiteral("v"), answer);
        RepFieldObject* field = p.label(html, QRect(0, 0, 751, 40));
        field->fieldType = FieldTextRich;
        // Rich text is painted through drawBand here. simplified() below removes the layout's
        // spacing, so only the characters are compared.
        p.engine.drawBand(&p.band, 0, true);
        QTEST(p.device.texts().join(QString()).simplified(), "drawn");
    }

    // A value's characters that read as line breaks (paragraph and line separators, vertical tab, form feed, next
    // line) print as a line feed does: where the room holds several lines they break the line, where it holds one
    // they are a space, in plain text, marked text and rich text alike, and the HTML writes the same as for a line
    // feed. With fitting on, as the report window has it, a line feed of marked and rich text is a space in a room
    // of one line too.
    void valueLineBreaksPrintAsLineFeeds_data()
    {
        // Rows are every pair of six break characters and three kinds, plain, marked and rich: 36
        // rows. Each is run in a room tall enough for two lines (120 units) and in one of a single
        // line (60 units).
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QStringList>("lines");
        // The expected lines. In two lines the separator splits the text; in one line it becomes a
        // space.
        const QStringList two = {QStringLiteral("Winterreifen"), QStringLiteral("Profil 4 mm")};
        const QStringList one = {QStringLiteral("Winterreifen Profil 4 mm")};
        const char* const kinds[] = {"plain", "marked", "rich"};
        const struct
        {
            ushort code;
            const char* name;
        } breaks[] = {{0x2029, "paragraph separator"},
                      {0x2028, "line separator"},
                      {0x0B, "vertical tab"},
                      {0x0C, "form feed"},
                      {0x85, "next line"},
                      {0x0A, "line feed"}};
        // The code field holds each character as one UTF-16 unit. Each character builds a
        // one-character separator string.
        for (const auto& character : breaks) {
            for (int kind = 0; kind < 3; ++kind) {
                const QString separator(QChar(character.code));
                QTest::addRow("%s, %s, several lines", character.name, kinds[kind]) << kind << 120 << separator << two;
                QTest::addRow("%s, %s, one line", character.name, kinds[kind]) << kind << 60 << separator << one;
            }
        }
    }
    // The value is printed once with the separator and once with a line feed. Both the lines and
    // the HTML must match, so every separator is proven to act exactly as a line feed.
    void valueLineBreaksPrintAsLineFeeds()
    {
        QFETCH(int, kind);
        QFETCH(int, height);
        QFETCH(QString, separator);
        // The lines drawn, top to bottom, and the HTML written.
        const auto print = [kind, height](const QString& value) {
            Painting p;
            ReportTestHost host(&p.engine);
            host.values.insert(QStringLiteral("v"), value);
            RepFieldObject* field = p.label(QStringLiteral("[v]"), QRect(0, 0, 751, height));
            field->textWrap = true;
            field->alignment = Qt::AlignLeft | Qt::AlignTop;
            // Kind 1 is marked text, rendering mode 1. Kind 2 is rich text. Kind 0 is a plain
            // label.
            field->renderingMode = kind == 1 ? 1 : 0;
            field->fieldType = kind == 2 ? FieldTextRich : FieldLabel;
            // With outputKind 2 the engine also fills engine.html, which is compared between the
            // two prints.
            p.engine.outputKind = 2;
            p.paintFitted(field);
            QMap<int, QString> lines;
            for (const auto& item : p.device.ofKind(RecordingPaintDevice::Item::Text)) {
                // Items are grouped into lines by their rounded top edge. The QMap keeps them in
                // top-to-bottom order.
                lines[qRound(item.rect.top())] += item.text;
            }
            // A line drawn by a layout ends in the separator that breaks it; marked text writes its spaces as
            // no-break spaces.
            QStringList drawn;
            for (QString line : qAsConst(lines)) {
                line.remove(QChar::LineSeparator);
                line.replace(QChar(QChar::Nbsp), QLatin1Char(' '));
                while (line.endsWith(QLatin1Char(' '))) {
                    line.chop(1);
                }
                drawn.append(line);
            }
            return qMakePair(drawn, p.engine.html);
        };
        const QString before = QStringLiteral("Winterreifen");
        const QString after = QStringLiteral("Profil 4 mm");
        const auto printed = print(before + separator + after);
        QTEST(printed.first, "lines");
        const auto asLineFeed = print(before + QLatin1Char('\n') + after);
        QCOMPARE(printed.first, asLineFeed.first);
        QCOMPARE(printed.second, asLineFeed.second);
    }

    // A string terminator (U+009C, "œ" read as Latin-1) in a value prints as U+FFFD with the rest of the value,
    // drawn and in the HTML, in plain, marked and rich text; a terminator of the template's own still parts its
    // alternative texts, of which the first that fits is drawn.
    void valueStringTerminatorPrintsAsReplacement_data()
    {
        // "drawn" is what the painter shows, and "html" is the end of the HTML fragment. An empty
        // html means no fragment is expected at all.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("drawn");
        QTest::addColumn<QString>("html");
        const QString manoeuvre = QStringLiteral("Man\ufffduvre d\u00e9licate");
        const QString heart = QStringLiteral("c\ufffdur");
        QTest::newRow("inside a word") << 0 << "[v]" << QStringLiteral("Man\u009cuvre d\u00e9licate") << manoeuvre
                                       << manoeuvre;
        QTest::newRow("name ending with it")
            << 0 << "Nom:[v]" << QStringLiteral("Anna Berg\u009c") << QStringLiteral("Nom:Anna Berg\ufffd")
            << QStringLiteral("Nom:Anna Berg\ufffd");
        // The template's own U+009C splits "Remarque: [v]" from "R: [v]", and the first
        // alternative fits, so only it is drawn. The HTML keeps the template's separator and both
        // alternatives with the value replaced.
        QTest::newRow("template's own alternatives")
            << 0 << QStringLiteral("Remarque: [v]\u009cR: [v]") << QStringLiteral("c\u009cur")
            << QStringLiteral("Remarque: ") + heart << QStringLiteral("Remarque: c\ufffdur\u009cR: c\ufffdur");
        QTest::newRow("marked text") << 1 << "<b>[v]</b>" << QStringLiteral("c\u009cur") << heart
                                     << QStringLiteral("<b>c\ufffdur</b>");
        // Rich text writes no HTML fragment, so this row checks that engine.html stays empty.
        QTest::newRow("rich text") << 2 << "<p>[v]</p>" << QStringLiteral("c\u009cur") << heart << QString();
    }
    void valueStringTerminatorPrintsAsReplacement()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(QString, value);
        QFETCH(QString, html);
        Painting p;
        ReportTestHost host(&p.engine);
        host.values.insert(QStringLiteral("v"), value);
        RepFieldObject* field = p.label(text, QRect(0, 0, 751, 40));
        field->renderingMode = kind == 1 ? 1 : 0;
        field->fieldType = kind == 2 ? FieldTextRich : FieldLabel;
        p.engine.outputKind = 2;
        p.paintFitted(field);
        QTEST(p.device.texts().join(QString()).trimmed(), "drawn");
        // A non-empty row must match the fragment's end, after its opening tag's ">" and before
        // its closing div.
        if (html.isEmpty()) {
            QVERIFY(p.engine.html.isEmpty());
        } else {
            QVERIFY2(p.engine.html.endsWith(QLatin1Char('>') + html + QStringLiteral("</div>\n")),
                     qPrintable(p.engine.html));
        }
        // "&#156;" is the decimal numeric entity of U+009C. The terminator from a value must not
        // reach the HTML in that form either.
        QVERIFY(!p.engine.html.contains(QLatin1String("&#156;")));
    }

    // A rotate value outside the four quarter-turn cases draws no text on the painter, yet the
    // HTML fragment is still written with the text.
    void unknownRotationDrawsNothing()
    {
        Painting p;
        RepFieldObject* field = p.label(QStringLiteral("AB"), QRect(10, 20, 101, 40));
        field->rotate = 5;
        p.engine.outputKind = 2;
        p.engine.paintField(field, 0, true);
        QVERIFY(p.device.texts().isEmpty());
        QVERIFY(p.engine.html.contains(QLatin1String(">AB</div>\n")));
    }

    // The value column is the field's template text. The reference [v] resolves to "<i>&", which
    // must come out escaped in every row.
    void htmlFragmentIsEscaped_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("renderingMode");
        QTest::addColumn<QString>("content");
        QTest::newRow("plain text") << "A&B > C" << 0 << "A&amp;B &gt; C";
        // The template's marks are HTML marks, as the painter draws them; the value put in stays text.
        QTest::newRow("marks of rendering mode 1")
            << "H<sub>2</sub>O <b>[v]</b>" << 1 << "H<sub>2</sub>O <b>&lt;i&gt;&amp;</b>";
        QTest::newRow("lone angle before a reference and a mark")
            << "a < [v] <b>bold</b>" << 1 << "a &lt; &lt;i&gt;&amp; <b>bold</b>";
        // A mark the field leaves open ends with the field's content, innermost first.
        QTest::newRow("mark left open") << "Note: <b>see below" << 1 << "Note: <b>see below</b>";
        QTest::newRow("marks left open around a closed one")
            << "H<sub>2 <i>x</i> <u>[v]" << 1 << "H<sub>2 <i>x</i> <u>&lt;i&gt;&amp;</u></sub>";
    }
    void htmlFragmentIsEscaped()
    {
        QFETCH(QString, value);
        QFETCH(int, renderingMode);
        QFETCH(QString, content);
        Painting p;
        ReportTestHost host(&p.engine);
        host.values.insert(QStringLiteral("v"), QStringLiteral("<i>&"));
        // A small box of 41 x 20 units is enough. The test reads only the HTML and not the drawn
        // text.
        RepFieldObject* field = p.label(value, QRect(0, 0, 41, 20));
        field->renderingMode = renderingMode;
        p.engine.outputKind = 2;
        p.engine.paintField(field, 0, true);
        QVERIFY(p.engine.html.startsWith(QLatin1String("<div style='")));
        QVERIFY2(p.engine.html.endsWith(QLatin1Char('>') + content + QStringLiteral("</div>\n")),
                 qPrintable(p.engine.html));
    }

    // With fitting on, a text that does not fit its box even at 7 points is cut after as many of its clusters as
    // fit before the ellipsis, past the word boundary its line would break at; a letter with its combining marks, a
    // flag of two regional indicators, a syllable of three conjoining letters and a character of two code units are
    // each kept or dropped whole.
    void cutKeepsWholeClusters_data()
    {
        // Each row is one cluster, repeated 60 times after a caption, so the cut must fall inside
        // the run of clusters.
        QTest::addColumn<QString>("cluster");
        // The font gives this mark a width of its own, so that a cut between letter and mark would show.
        QTest::newRow("letter with combining marks that take width") << QStringLiteral("\u0430\u0483\u0486");
        QTest::newRow("flag of two regional indicators") << QStringLiteral("\U0001F1E9\U0001F1EA");
        QTest::newRow("syllable of three conjoining letters") << QStringLiteral("\u1112\u1161\u11AB");
        QTest::newRow("character of two code units") << QStringLiteral("\U00020000");
    }
    void cutKeepsWholeClusters()
    {
        QFETCH(QString, cluster);
        const QString caption = QStringLiteral("T\u00ean: ");
        // 60 clusters are far wider than any tested box, so the text never fits whole, as the
        // check after the loop requires.
        const int count = 60;
        const QString run = cluster.repeated(count);
        const QChar ellipsis(0x2026);
        int mostKept = 0;
        // Widths of 90, 106 up to 250, eleven in all, move the cut across different clusters of
        // the run.
        for (int width = 90; width <= 250; width += 16) {
            Painting p;
            RepFieldObject* field = p.label(caption + run, QRect(0, 0, width, 30));
            field->textWrap = true;
            const QFontMetricsF metrics = p.paintFitted(field);
            int kept = 0;
            // Computes the expected cut: it counts whole clusters while caption, clusters and
            // ellipsis fit in (width - 1) * 5 device units at 7 points. At width 90 the limit is
            // 445.
            while (kept < count &&
                   metrics.horizontalAdvance(caption + cluster.repeated(kept + 1) + ellipsis) <= (width - 1) * 5.0) {
                ++kept;
            }
            QVERIFY(kept < count);
            mostKept = qMax(mostKept, kept);
            // With no cluster kept, the space before the ellipsis goes.
            const QString expected = kept > 0 ? caption + cluster.repeated(kept) : caption.trimmed();
            QCOMPARE(p.device.texts().join(QString()), expected + ellipsis);
        }
        // Proves that at least one width kept more than one cluster. So the test checked cuts
        // between clusters, not only the empty case.
        QVERIFY(mostKept > 1);
    }

    // A text cut on a line of its room keeps the longest prefix that fits before the ellipsis, measured as the
    // painter prints it: a tab as a space, a text parted by string terminators as its last part, a paragraph separator
    // as the nothing it is drawn as. The HTML output carries the text's own characters.
    void cutMeasuresAsPrinted_data()
    {
        // "printed" is the value as the painter shows it. Tabs become spaces, and only the part
        // after the last U+009C is kept.
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("printed");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("wrap");
        QTest::newRow("remark pasted from a spreadsheet row")
            << QStringLiteral("Reifen\tgewechselt\tVentile\tneu\tDruck 2,4 bar\tRDKS angelernt\tHerbst")
            << QStringLiteral("Reifen gewechselt Ventile neu Druck 2,4 bar RDKS angelernt Herbst") << 300 << 30 << true;
        QTest::newRow("address pasted from a spreadsheet row")
            << QStringLiteral("Halle 4\tTor 3, Rampe 7\tGewerbepark S\u00fcd\t70565 Stuttgart")
            << QStringLiteral("Halle 4 Tor 3, Rampe 7 Gewerbepark S\u00fcd 70565 Stuttgart") << 220 << 30 << true;
        // The tab is printed as a space even when the box is narrower than one tab stop.
        QTest::newRow("leading tab in a box narrower than a tab stop")
            << QStringLiteral("\t2019 Facelift") << QStringLiteral(" 2019 Facelift") << 60 << 30 << true;
        QTest::newRow("unwrapped text with tabs")
            << QStringLiteral("Ventile\tneu\tReifen\tgewechselt\tDruck\tgepr\u00fcft")
            << QStringLiteral("Ventile neu Reifen gewechselt Druck gepr\u00fcft") << 150 << 30 << false;
        // Neither part fits, and the cut is taken from the last part, the one the painter prints.
        QTest::newRow("text parted by string terminators, no part fitting")
            << QStringLiteral(
                   "Ventile neu, Druck 2,4 bar\u009cReifen gewechselt, Ventile neu, Druck 2,4 bar, RDKS angelernt")
            << QStringLiteral("Reifen gewechselt, Ventile neu, Druck 2,4 bar, RDKS angelernt") << 200 << 30 << true;
        // In a room of two lines a text that does not wrap keeps its paragraph separator.
        QTest::newRow("unwrapped text with a paragraph separator")
            << QStringLiteral("Ventile\u2029neu, Druck 2,4 bar, RDKS angelernt")
            << QStringLiteral("Ventile\u2029neu, Druck 2,4 bar, RDKS angelernt") << 200 << 90 << false;
    }
    // Recomputes the cut from the printed form, with 7-point metrics and grapheme boundaries. It
    // then compares both the drawn text and the HTML fragment with it.
    void cutMeasuresAsPrinted()
    {
        QFETCH(QString, value);
        QFETCH(QString, printed);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, wrap);
        Painting p;
        p.engine.outputKind = 2;
        RepFieldObject* field = p.label(value, QRect(0, 0, width, height));
        field->textWrap = wrap;
        const QFontMetricsF metrics = p.paintFitted(field);
        const QChar ellipsis(0x2026);
        const auto withoutTrailingSpace = [](QString text) {
            while (!text.isEmpty() && text.back().isSpace()) {
                text.chop(1);
            }
            return text;
        };
        QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, printed);
        int kept = 0;
        // Only boundaries strictly inside the text are tried, so a cut that keeps the whole text
        // is never expected.
        for (int next = clusters.toNextBoundary(); next > 0 && next < printed.size();
             next = clusters.toNextBoundary()) {
            // Trailing spaces are removed before measuring, as the painter drops them before the
            // ellipsis. The last prefix that still fits wins.
            if (metrics.horizontalAdvance(withoutTrailingSpace(printed.left(next)) + ellipsis) <= (width - 1) * 5.0) {
                kept = next;
            }
        }
        const QString expected = withoutTrailingSpace(printed.left(kept));
        // Every row must keep some visible text, so an empty cut cannot pass by accident.
        QVERIFY(!expected.trimmed().isEmpty());
        QCOMPARE(p.device.texts().join(QString()), expected + ellipsis);
        // The HTML fragment holds as many of the value's characters, a tab as a tab.
        const QString source = value.mid(value.lastIndexOf(QChar(0x9C)) + 1).left(expected.size());
        QVERIFY2(
            p.engine.html.endsWith(QLatin1Char('>') + source.toHtmlEscaped() + ellipsis + QStringLiteral("</div>\n")),
            qPrintable(p.engine.html));
    }

    // A tab just before a tab stop would measure narrower than the space it prints as: the text is measured as
    // printed, and one wider as printed than its box is fitted.
    void tabIsMeasuredAsPrinted()
    {
        // Searches for a value whose tab, sitting just before a tab stop, measures more than 10
        // device units narrower than the space it prints as.
        const QString suffix = QStringLiteral("neu");
        Painting p;
        QFont font(QStringLiteral("WenQuanYi Micro Hei"));
        font.setPointSizeF(10);
        const QFontMetricsF metrics(font, &p.device);
        QString value;
        qreal asTabStop = 0;
        // Each 'i' moves the tab's position a little toward the next stop. The search stops after
        // 60 characters, and the check after the loop catches a font where no prefix qualifies.
        for (QString prefix = QStringLiteral("Reifen"); prefix.size() < 60; prefix += QLatin1Char('i')) {
            asTabStop = metrics.horizontalAdvance(prefix + QLatin1Char('\t') + suffix);
            if (metrics.horizontalAdvance(prefix + QLatin1Char(' ') + suffix) > asTabStop + 10) {
                value = prefix + QLatin1Char('\t') + suffix;
                break;
            }
        }
        QVERIFY(!value.isEmpty());
        // The inner box is (width - 1) * 5 device units. It holds the tab measurement but not the
        // 10-unit-wider printed text. For example, asTabStop 203.4 gives width 42 and room 205.
        const int width = int(asTabStop / 5) + 2;
        RepFieldObject* field = p.label(value, QRect(0, 0, width, 30));
        p.paintFitted(field);
        const auto texts = p.device.ofKind(RecordingPaintDevice::Item::Text);
        QCOMPARE(texts.size(), 1);
        QString printed = value;
        printed.replace(QLatin1Char('\t'), QLatin1Char(' '));
        QCOMPARE(texts.first().text, printed);
        // The text had to shrink below 10 points to fit. That shows it was measured with the
        // space, not the tab.
        QVERIFY(texts.first().font.pointSizeF() < 10);
        QVERIFY(QFontMetricsF(texts.first().font, &p.device).horizontalAdvance(printed) <= (width - 1) * 5.0);
    }

    // A line of a cut text broken at a soft hyphen shows the hyphen its line was measured with.
    void cutLinesShowTheirHyphens_data()
    {
        // Three widths move the soft-hyphen breaks to different syllables of the same word chain.
        QTest::addColumn<int>("width");
        for (const int width : {150, 200, 250}) {
            QTest::newRow(qPrintable(QString::number(width))) << width;
        }
    }
    // The value is one long word joined by soft hyphens (U+00AD). Its lines can only break at
    // those hyphens.
    void cutLinesShowTheirHyphens()
    {
        QFETCH(int, width);
        const QString value = QStringLiteral("Reifen\u00adwechsel\u00adprotokoll\u00adnummer\u00adzwei\u00adund\u00ad"
                                             "drei\u00dfig\u00adtausend\u00adf\u00fcnf\u00adhundert");
        Painting p;
        RepFieldObject* field = p.label(value, QRect(0, 0, width, 90));
        field->textWrap = true;
        p.paintFitted(field);
        // Text items are grouped into lines by their top edge.
        QMap<qreal, QString> lines;
        for (const RecordingPaintDevice::Item& item : p.device.ofKind(RecordingPaintDevice::Item::Text)) {
            lines[item.rect.y()] += item.text;
        }
        QVERIFY(lines.size() > 1);
        QVERIFY(lines.last().endsWith(QChar(0x2026)));
        // The last line ends in the ellipsis and is left out. Each remaining line must end in
        // exactly one visible hyphen and hold no other.
        lines.erase(std::prev(lines.end()));
        for (const QString& line : qAsConst(lines)) {
            QVERIFY2(line.endsWith(QLatin1Char('-')) && !line.chopped(1).contains(QLatin1Char('-')), qPrintable(line));
        }
    }

    // The box is 81 x 20 units, which is 400 x 100 device units. The 200 x 200 picture is scaled
    // to 100 x 100 to keep its ratio.
    void pictures_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QRectF>("drawn");
        // A 400 x 100 device box (80 x 20 template units and one for the width) holding a 200 x 200 picture.
        QTest::newRow("image, any alignment") << int(FieldImage) << int(Qt::AlignHCenter) << QRectF(0, 0, 100, 100);
        QTest::newRow("host image, left") << int(FieldLabelImage) << int(Qt::AlignLeft) << QRectF(0, 0, 100, 100);
        // Centring puts the 100-wide picture at (400 - 100) / 2 = 150.
        QTest::newRow("host image, centred")
            << int(FieldLabelImage) << int(Qt::AlignHCenter) << QRectF(150, 0, 100, 100);
    }
    void pictures()
    {
        QFETCH(int, type);
        QFETCH(int, alignment);
        Painting p;
        QImage picture(200, 200, QImage::Format_ARGB32);
        picture.fill(Qt::blue);
        RepFieldObject* field = p.label(QStringLiteral("[photo]"), QRect(0, 0, 81, 20));
        field->fieldType = type;
        field->alignment = alignment;
        // The PNG is written into the field's picture bytes. The slot below hands out the same
        // picture, so either source draws the same image.
        QBuffer buffer(&field->picture);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        // The lambda writes the test picture into the image passed by reference, whatever the
        // other arguments are.
        connect(&p.engine, &ReportEngine::setValueImage, &p.engine,
                [&picture](int, const QString&, QImage& image, int) { image = picture; });
        p.engine.paintField(field, 0, true);
        const auto images = p.device.ofKind(RecordingPaintDevice::Item::Image);
        QCOMPARE(images.size(), 1);
        QTEST(images.first().rect, "drawn");
    }

    // Each row is a line from (0, 0) to a template end point, with a head at one end. The head's
    // points are given in device units.
    void arrowHeads_data()
    {
        QTest::addColumn<QPoint>("end");
        QTest::addColumn<bool>("atStart");
        QTest::addColumn<QPolygonF>("head");
        // Template units at scale 5; the head's size is 50 device units.
        QTest::newRow("right end") << QPoint(100, 0) << false
                                   << QPolygonF({QPointF(500, 0), QPointF(456.7, 25), QPointF(456.7, -25)});
        QTest::newRow("down, end") << QPoint(0, 100) << false
                                   << QPolygonF({QPointF(0, 500), QPointF(-25, 456.7), QPointF(25, 456.7)});
        QTest::newRow("right, start") << QPoint(100, 0) << true
                                      << QPolygonF({QPointF(0, 0), QPointF(43.3, 25), QPointF(43.3, -25)});
    }
    void arrowHeads()
    {
        QFETCH(QPoint, end);
        QFETCH(bool, atStart);
        QFETCH(QPolygonF, head);
        Painting p;
        RepFieldObject* field = p.label(QString(), QRect());
        field->fieldType = FieldLine;
        field->lineEndX = end.x();
        field->lineEndY = end.y();
        field->arrowStart = atStart;
        field->arrowEnd = !atStart;
        p.engine.drawLineField(field, 0);
        const auto heads = p.device.ofKind(RecordingPaintDevice::Item::Polygon);
        QCOMPARE(heads.size(), 1);
        const QPolygonF& drawn = heads.first().polygon;
        QCOMPARE(drawn.size(), 3);
        for (int i = 0; i < 3; ++i) {
            // Points are compared to one decimal place, as the expected values are rounded to
            // tenths.
            QCOMPARE(qRound(drawn.at(i).x() * 10), qRound(head.at(i).x() * 10));
            QCOMPARE(qRound(drawn.at(i).y() * 10), qRound(head.at(i).y() * 10));
        }
        QCOMPARE(heads.first().brush.style(), Qt::SolidPattern);
        // The line itself runs from the origin to the end point times the scale of 5.
        QCOMPARE(p.device.ofKind(RecordingPaintDevice::Item::Line).first().line,
                 QLineF(0, 0, end.x() * 5, end.y() * 5));
    }

    // Start and end coincide, so the line has no direction and neither head is drawn, even with
    // both requested.
    void zeroLengthLineHasNoArrowHeads()
    {
        Painting p;
        RepFieldObject* field = p.label(QString(), QRect());
        field->fieldType = FieldLine;
        field->lineStartX = field->lineEndX = 30;
        field->arrowStart = field->arrowEnd = true;
        p.engine.drawLineField(field, 0);
        QVERIFY(p.device.ofKind(RecordingPaintDevice::Item::Polygon).isEmpty());
    }

    // paintShape receives device coordinates directly, a 100 x 60 box at the origin, so no scaling
    // applies here.
    void rhombus()
    {
        Painting p;
        RepFieldObject* field = p.label(QString(), QRect());
        field->fieldType = FieldRhombus;
        field->backgroundColor = Qt::yellow;
        p.engine.paintShape(field, 0, 0, 100, 60, QPen());
        const auto paths = p.device.ofKind(RecordingPaintDevice::Item::Path);
        QVERIFY(!paths.isEmpty());
        const QPolygonF outline = paths.first().polygon;
        // The path's outline must pass through the midpoint of each side of the box: top, right,
        // bottom, left.
        for (const QPointF& corner : {QPointF(50, 59), QPointF(100, 30), QPointF(50, 1), QPointF(1, 30)}) {
            QVERIFY2(outline.contains(corner),
                     qPrintable(QStringLiteral("corner %1,%2").arg(corner.x()).arg(corner.y())));
        }
    }

    // A rectangle whose background is an invalid QColor is still drawn, once, with no brush.
    void shapeWithoutColourHasNoBrush()
    {
        Painting p;
        RepFieldObject* field = p.label(QString(), QRect(0, 0, 21, 20));
        field->fieldType = FieldRectangle;
        field->backgroundColor = field->savedBackgroundColor = QColor();
        p.engine.paintField(field, 0, true);
        const auto rects = p.device.ofKind(RecordingPaintDevice::Item::Rect);
        QCOMPARE(rects.size(), 1);
        QCOMPARE(rects.first().brush.style(), Qt::NoBrush);
    }

    // A zero-sized field records nothing at all, neither its edge, its fill nor its text.
    void zeroSizeFieldPaintsNothing()
    {
        Painting p;
        RepFieldObject* field = p.label(QStringLiteral("text"), QRect(0, 0, 0, 0));
        field->borderTop = QColor(0, 0, 0, 255);
        field->backgroundColor = Qt::red;
        p.engine.paintField(field, 0, true);
        QVERIFY(p.device.items.isEmpty());
    }

    // Only the exact lower-case names map to a dashed or dotted style. Any other text, including
    // another case or an empty name, gives a solid line.
    void penStyles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("style");
        QTest::newRow("dashed") << "dashed" << int(Qt::DashLine);
        QTest::newRow("dotted") << "dotted" << int(Qt::DotLine);
        QTest::newRow("dot-dash") << "dot-dash" << int(Qt::DashDotLine);
        QTest::newRow("dot-dot-dash") << "dot-dot-dash" << int(Qt::DashDotDotLine);
        QTest::newRow("solid") << "solid" << int(Qt::SolidLine);
        QTest::newRow("capital") << "Dashed" << int(Qt::SolidLine);
        QTest::newRow("empty") << "" << int(Qt::SolidLine);
    }
    void penStyles()
    {
        QFETCH(QString, name);
        QTEST(int(penStyleFromText(name)), "style");
    }

    // Rows pass the flags as raw integers. The expected valign and align attributes show how each
    // value is read.
    void markedTextToHtml_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("rotate");
        QTest::addColumn<QString>("html");
        // The table's width and height come from the 500 x 100 rect. The span carries the font
        // size, family and colour.
        const QString head = QStringLiteral("<table cellpadding='0' width='500' height='100'><tr><td%1><span "
                                            "style='font-size:10pt;font-family:Arial;color:#ff0000;'>");
        const QString tail = QStringLiteral("</span></td></tr></table>");
        QTest::newRow("subscript") << "H<sub>2</sub>O" << 0x81 << 0
                                   << head.arg(" valign='middle'") + "<p align='left'>H<sub>2</sub>O</p>" + tail;
        QTest::newRow("superscript") << "x<sup>2</sup>" << 0x84 << 0
                                     << head.arg(" valign='middle'") + "<p align='center'>x<sup>2</sup></p>" + tail;
        QTest::newRow("literal angle") << "a < b" << 0x22 << 0
                                       << head.arg(" valign='top'") + "<p align='right'>a\u00A0&lt;\u00A0b</p>" + tail;
        QTest::newRow("unknown mark stays text")
            << "<q>A&B</q>" << 0 << 0 << head.arg("") + "<p >&lt;q&gt;A&amp;B&lt;/q&gt;</p>" + tail;
        QTest::newRow("quarter turn")
            << "x" << 0 << 1
            << QString(head).replace("width='500' height='100'", "width='100' height='500'").arg("") + "<p >x</p>" +
                   tail;
    }
    void markedTextToHtml()
    {
        QFETCH(QString, text);
        QFETCH(int, flags);
        QFETCH(int, rotate);
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(10);
        QTEST(::markedTextToHtml(text, QRectF(0, 0, 500, 100), flags, font, QColor(255, 0, 0), rotate), "html");
    }

    // Bold, italic and underline of the font wrap the paragraph inside the span, with <u>
    // outermost and <b> innermost.
    void markedTextFontStyles()
    {
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(10);
        font.setBold(true);
        font.setItalic(true);
        font.setUnderline(true);
        const QString html = ::markedTextToHtml(QStringLiteral("t"), QRectF(0, 0, 50, 10), 0, font, Qt::red, 0);
        QVERIFY2(html.contains(QLatin1String("color:#ff0000;'><u><i><b><p >t</p></b></i></u></span>")),
                 qPrintable(html));
    }

    // Builds the parts by hand: two Mark parts and, between them, a part left at its default kind.
    void valueMarksStayText()
    {
        // A value that reads like a mark is a literal part: only the template's own marks format.
        QList<RepExpression::Part> parts;
        RepExpression::Part mark;
        mark.kind = RepExpression::Part::Mark;
        mark.text = QStringLiteral("<b>");
        RepExpression::Part value;
        value.text = QStringLiteral("<i>x</i>");
        RepExpression::Part close = mark;
        close.text = QStringLiteral("</b>");
        parts << mark << value << close;
        // Only the Mark parts pass through as HTML. The middle part's markup is escaped.
        const QString html = markedPartsToHtml(parts, QRectF(0, 0, 50, 10), 0, QFont(), Qt::black, 0);
        QVERIFY2(html.contains(QLatin1String("<b>&lt;i&gt;x&lt;/i&gt;</b>")), qPrintable(html));
    }

    // Rows set the page's orientation and width and check the paper size the printer ends up with,
    // in millimetres.
    void preparePage_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("width");
        QTest::addColumn<QSizeF>("paper");
        QTest::newRow("portrait") << 0 << 840 << QSizeF(210, 297);
        QTest::newRow("landscape") << 1 << 840 << QSizeF(297, 210);
        // A width of 843 instead of 840 still gives portrait paper of 210 x 297 mm.
        QTest::newRow("width 843") << 0 << 843 << QSizeF(210, 297);
    }
    void preparePage()
    {
        QFETCH(int, orientation);
        QFETCH(int, width);
        QFETCH(QSizeF, paper);
        ReportEngine engine;
        auto* page = new RepPageObject;
        page->orientation = orientation;
        page->pageWidth = width;
        engine.pageList.append(page);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        // preparePage configures the printer for page 0 of the engine's pageList and sets the
        // engine's scale.
        engine.preparePage(&printer, 0);
        const QSizeF size = printer.pageLayout().fullRect(QPageLayout::Millimeter).size();
        QCOMPARE(qRound(size.width()), qRound(paper.width()));
        QCOMPARE(qRound(size.height()), qRound(paper.height()));
        const QMarginsF margins = printer.pageLayout().margins(QPageLayout::Millimeter);
        // The left margin is compared in hundredths of a millimetre: 10.01 mm.
        QCOMPARE(qRound(margins.left() * 100), 1001);
        QVERIFY(engine.pageUsable());
        QVERIFY(engine.scaleX > 0);
    }

    // A page with a height of 0 is prepared like any other, but the engine then reports it as
    // unusable.
    void pageWithoutHeightIsUnusable()
    {
        ReportEngine engine;
        auto* page = new RepPageObject;
        page->pageHeight = 0;
        engine.pageList.append(page);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        engine.preparePage(&printer, 0);
        QVERIFY(!engine.pageUsable());
    }
};

QTEST_MAIN(TestReportPainting)
#include "tst_reportpainting.moc"
