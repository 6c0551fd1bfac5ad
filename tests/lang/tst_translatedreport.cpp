// The tyre report in every language, printed through the engine as the report window prints it (values too long
// for their fields fitted), once with the sample record and once with each of a few records of a workshop's ordinary
// longer values. Every text the printer is given is kept with the field that drew it, its font and where it lies on
// the sheet, and then every row checks: a field's text lies inside its box horizontally and within the lines of its
// room vertically (its box less what other text fields of the band cover at its top or bottom edge; a single line
// may stand taller), a caption with its value ("[Name]:[name]", the date) prints on one line, no two fields' texts
// run into each other and none sits on a rule, nothing prints below 7 points, and every text prints whole or cut: a
// prefix of its whole text (a line break read as a space on a single line) followed by an ellipsis, ending between
// two characters' clusters, its last line holding all that fits (measured as printed, a tab as a space), so that the
// next character would not fit with the ellipsis; where no field's text wraps, none wraps onto more lines than its own.
// Each page 1 is saved as <build>/screenshots/report-<lang>.png (sample record), report-<lang>-<record>.png and, with
// no text wrapping, report-<lang>-<record>-unwrapped.png.

#include "FontSubstitutes.h"
#include "RepBand.h"
#include "RepFieldObject.h"
#include "RepPageObject.h"
#include "RepTemplateFormat.h"
#include "ReportAnswers.h"
#include "ReportEngine.h"
#include "ReportRenderHost.h"

#include <QFile>
#include <QFontMetricsF>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTextBoundaryFinder>
#include <QTranslator>
#include <QtTest>
#include <private/qprintengine_pdf_p.h>

Q_LOGGING_CATEGORY(lcReportFit, "corvane.test.reportfit", QtInfoMsg)

namespace {

const char* const languageCodes[] = {"cn", "tc", "en", "ru", "fr", "es", "de", "it", "pl", "cs", "nl"};
const char* const sampleRecord = CORVANE_SOURCE_DIR "/tests/report/fixtures/tyre-record.json";
const QChar ellipsis(0x2026);

const char vehicleRemark[] =
    "Front left sensor replaced (PX-U433), relearn by OBD done, rear right valve core changed, "
    "all four pressures set to 240 kPa cold. Spare without sensor. Next check at 100 000 km "
    "or in the spring, whichever first.";
// A vehicle remark pasted from a spreadsheet row, a tab between its cells.
const char spreadsheetRow[] =
    "Reifen\tgewechselt\tVentile\tneu\tRDKS\tangelernt\tDruck\t2,4 bar\tProfil\t7 mm\tMontage\t"
    "Satz 2\tLager\tRegal 14\tPr\u00fcfung\tHerbst\tAuswuchten\tja\tAchse\tvermessen";
const char customerRemark[] = "Customer asks to be called before any extra work; the winter set is stored with us, "
                              "rack 14, collected in April with the invoice sent by e-mail.";

// Customers as a workshop enters them, each replacing some of the sample's values: a long Polish name with a
// phone number and a street address; names and e-mail addresses that need a smaller size with their captions, a
// model of 17 characters, a vehicle remark of three lines and a customer remark of two; remarks that do not fit
// even at the smallest size; an e-mail address and a name of one word that do not fit at any size; a name and an
// address pasted with a line break into the print page's one-line boxes, which print whole at their template size;
// a vehicle remark of two lines at its template size, in its box whose top the line above covers; and values pasted
// from a spreadsheet row with tabs between their cells: a vehicle remark, an address and a year that begins with a tab
// in a box narrower than a tab stop.
struct WorkshopRecord
{
    const char* tag;
    QVector<QPair<const char*, QString>> values;
    // Fields that print whole at their template size.
    QStringList whole = {};
};

QString repeated(const char* text, int characters)
{
    QString result;
    while (result.size() < characters)
        result += QString::fromUtf8(text) + QLatin1Char(' ');
    return result.left(characters).trimmed();
}

QVector<WorkshopRecord> workshopRecords()
{
    return {
        {"workshop",
         {{"name", QStringLiteral("Małgorzata Wiśniewska")},
          {"phone", QStringLiteral("+48 601 234 567")},
          {"mail", QStringLiteral("m.wisniewska@example.com")},
          {"address", QStringLiteral("ul. Marszałkowska 104/122, 00-017 Warszawa")}}},
        {"long",
         {{"name", QStringLiteral("Christopher Montgomery-Smith")},
          {"mail", QStringLiteral("jean-baptiste.lefebvre@orange.fr")},
          {"model", QStringLiteral("GLE 350 de 4MATIC")},
          {"notes", QString::fromUtf8(vehicleRemark)},
          {"remark", QString::fromUtf8(customerRemark)}}},
        {"longer",
         {{"name", QStringLiteral("Hans-Joachim Schmidt-Bergmann")},
          {"mail", QStringLiteral("hans-joachim.schmidt-bergmann@autohaus-nord.de")},
          {"model", QStringLiteral("GLE 350 de 4MATIC")}}},
        {"accents",
         {{"name", QStringLiteral("María José García Fernández")},
          {"mail", QStringLiteral("jean-baptiste.lefebvre@orange.fr")},
          {"phone", QStringLiteral("+34 612 345 678")}}},
        {"overlong", {{"notes", repeated(vehicleRemark, 500)}, {"remark", repeated(customerRemark, 500)}}},
        {"unbroken",
         {{"name", QStringLiteral("Wolfeschlegelsteinhausenbergerdorffvoralternwaren")},
          {"mail", QStringLiteral("christopher.montgomery.fitzwilliam@btinternet.com")}}},
        {"breaks",
         {{"name", QStringLiteral("Anna\nBerg")}, {"address", QStringLiteral("Hafenstra\u00dfe 4\n20459 Hamburg")}},
         {QStringLiteral("field6"), QStringLiteral("field2")}},
        {"remark",
         {{"notes", QStringLiteral("Front left sensor replaced (PX-U433), relearnt by OBD, rear right valve core "
                                   "changed, all four pressures set to 240 kPa cold.")}},
         {QStringLiteral("fieldVehicleNotes")}},
        {"tabs",
         {{"notes", repeated(spreadsheetRow, 500)},
          {"address", QStringLiteral("Halle 4\tTor 3, Rampe 7\tGewerbepark S\u00fcd\tHeilbronner Stra\u00dfe 150\t"
                                     "70191 Stuttgart\tAnlieferung Mo\u2013Fr 7\u201316 Uhr\tAnsprechpartner Herr "
                                     "K\u00f6hler\tTelefon 0711 123456-78\tBitte an der Pforte melden")},
          {"year", QStringLiteral("\t2019 (Facelift 2021)")}}},
    };
}

// How many of a field's references are captions (answered without a record) and how many are values.
struct References
{
    int captions = 0;
    int values = 0;
};

References countReferences(const RepFieldObject* field)
{
    References counted;
    for (QString reference : ReportEngine::findFieldRefs(field->value)) {
        reference = reference.mid(1, reference.size() - 2);
        if (reportAnswer(QJsonObject(), QJsonArray(), -1, reference).toString().isEmpty())
            ++counted.values;
        else
            ++counted.captions;
    }
    return counted;
}

// One text the printer was given: the field painting it (its printing, told apart by its top on the sheet), the
// text, its size and where it lies on the sheet (from its ascent to its descent, device units).
struct DrawnText
{
    const RepFieldObject* field = nullptr;
    int printedTop = 0;
    int sheet = 0;
    QString text;
    qreal pointSize = 0;
    QRectF rect;
    QFont font;
};

// The PDF printer's own engine, keeping every text it draws with the field being painted at that moment.
class RecordingPdfEngine : public QPdfPrintEngine
{
public:
    RecordingPdfEngine()
        : QPdfPrintEngine(QPrinter::HighResolution)
    {}

    bool begin(QPaintDevice* device) override
    {
        sheet = 0;
        return QPdfPrintEngine::begin(device);
    }
    bool newPage() override
    {
        ++sheet;
        return QPdfPrintEngine::newPage();
    }
    void drawTextItem(const QPointF& at, const QTextItem& item) override
    {
        if (field) {
            const QRectF local(at.x(), at.y() - item.ascent(), item.width(), item.ascent() + item.descent());
            texts.append({field, field->printedTop, sheet, item.text(), item.font().pointSizeF(),
                          painter()->deviceTransform().mapRect(local), item.font()});
        }
        QPdfPrintEngine::drawTextItem(at, item);
    }

    const RepFieldObject* field = nullptr;
    int sheet = 0;
    QList<DrawnText> texts;
};

class RecordingPrinter : public QPrinter
{
public:
    RecordingPrinter()
        : QPrinter(QPrinter::HighResolution)
    {
        setOutputFormat(QPrinter::PdfFormat);
        setEngines(&pdf, &pdf);
    }

    RecordingPdfEngine pdf;
};

// Runs the report of `engine` on `printer` into `pdf`, each text kept with its field.
bool printRecorded(ReportEngine* engine, RecordingPrinter* printer, const QString& pdf)
{
    printer->pdf.texts.clear();
    printer->pdf.field = nullptr;
    printer->setOutputFileName(pdf);
    // The engine hands every field to its host just before it paints it.
    const QMetaObject::Connection painting = QObject::connect(
        engine, &ReportEngine::setField, engine, [printer](RepFieldObject& field) { printer->pdf.field = &field; });
    engine->printPreview(printer);
    QObject::disconnect(painting);
    return !printer->pdf.texts.isEmpty() && QFileInfo(pdf).size() > 0;
}

// A field's room in template units: its box less what other text fields of the band cover at its top or bottom
// edge.
QPair<int, int> roomOf(const RepFieldObject* field)
{
    const QRect& box = field->rect;
    int top = box.top();
    int bottom = box.top() + box.height();
    for (const RepFieldObject* other : field->parentBand->fields) {
        const QRect& o = other->rect;
        if (other == field || other->fieldType != FieldLabel || o.left() >= box.left() + box.width() ||
            box.left() >= o.left() + o.width())
            continue;
        const bool coversTop = o.top() <= box.top() && o.top() + o.height() > box.top();
        const bool coversBottom =
            o.top() < box.top() + box.height() && o.top() + o.height() >= box.top() + box.height();
        if (coversTop && !coversBottom)
            top = qMax(top, o.top() + o.height());
        else if (coversBottom && !coversTop)
            bottom = qMin(bottom, o.top());
    }
    return {top, bottom};
}

// One printing of a field: its texts, in the order drawn.
struct Printing
{
    const RepFieldObject* field = nullptr;
    int printedTop = 0;
    int sheet = 0;
    QList<DrawnText> texts;
    QRectF extent;
    int lines = 0;
};

QList<Printing> printingsOf(const QList<DrawnText>& texts)
{
    QList<Printing> printings;
    for (const DrawnText& text : texts) {
        if (printings.isEmpty() || printings.last().field != text.field ||
            printings.last().printedTop != text.printedTop || printings.last().sheet != text.sheet)
            printings.append({text.field, text.printedTop, text.sheet, {}, QRectF(), 0});
        Printing& printing = printings.last();
        printing.texts << text;
        printing.extent = printing.extent.isNull() ? text.rect : printing.extent.united(text.rect);
    }
    for (Printing& printing : printings) {
        QList<qreal> baselines;
        for (const DrawnText& text : qAsConst(printing.texts)) {
            bool known = false;
            for (qreal baseline : qAsConst(baselines))
                known = known || qAbs(baseline - text.rect.bottom()) < text.rect.height() / 2;
            if (!known)
                baselines << text.rect.bottom();
        }
        printing.lines = baselines.size();
    }
    return printings;
}

QString withoutSpaces(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

bool isLineBreak(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator;
}

// What a cut printing of `whole` in a box `width` device units wide breaks, or an empty text: `printed` is the
// printing's text without white space and ends in the ellipsis; `lastLine` is its last line as drawn, at `font` on
// `device`.
QString cutProblem(const QString& whole, const QString& printed, const QString& lastLine, const QFont& font,
                   const QPaintDevice* device, qreal width)
{
    // Where the kept text ends in the whole text.
    const int kept = printed.size() - 1;
    int end = 0;
    for (int counted = 0; counted < kept && end < whole.size(); ++end) {
        if (!whole.at(end).isSpace())
            ++counted;
    }
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, whole);
    clusters.setPosition(end);
    if (!clusters.isAtBoundary())
        return QStringLiteral("is cut inside a cluster, after \"%1\"").arg(whole.left(end));
    int next = end;
    while (next < whole.size() && whole.at(next).isSpace() && !isLineBreak(whole.at(next)))
        ++next;
    // A cut before a line break ends its line there.
    if (next >= whole.size() || isLineBreak(whole.at(next)))
        return QString();
    clusters.setPosition(next);
    const int nextEnd = clusters.toNextBoundary();
    const QString longer = lastLine.chopped(1) + whole.mid(end, nextEnd - end) + ellipsis;
    if (QFontMetricsF(font, device).horizontalAdvance(longer) <= width)
        return QStringLiteral("leaves room on its last line: \"%1\" fits").arg(longer);
    return QString();
}

} // namespace

class TestTranslatedReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void valuesStayInsideTheirFields_data();
    void valuesStayInsideTheirFields();
    void fittedSizesDoNotStay();

private:
    QString writeRecord(const QString& tag, const QVector<QPair<const char*, QString>>& values,
                        const QJsonArray& tyres = QJsonArray());

    QTemporaryDir folder;
    QJsonObject sample;
};

void TestTranslatedReport::initTestCase()
{
    QVERIFY(folder.isValid());
    installFontSubstitutions();
    QDir().mkpath(QStringLiteral(CORVANE_SCREENSHOT_DIR));
    QFile file(QString::fromUtf8(sampleRecord));
    QVERIFY(file.open(QIODevice::ReadOnly));
    sample = QJsonDocument::fromJson(file.readAll()).object();
    QVERIFY(!sample.isEmpty());
    for (const WorkshopRecord& record : workshopRecords())
        QVERIFY(!writeRecord(QLatin1String(record.tag), record.values).isEmpty());
    QFile tyreTemplate(QStringLiteral(":/other/5.xml"));
    QVERIFY(tyreTemplate.open(QIODevice::ReadOnly));
    QFile unwrapped(folder.filePath(QStringLiteral("unwrapped.xml")));
    QVERIFY(unwrapped.open(QIODevice::WriteOnly));
    QVERIFY(unwrapped.write(tyreTemplate.readAll().replace("textWrap=\"1\"", "textWrap=\"0\"")) > 0);
}

QString TestTranslatedReport::writeRecord(const QString& tag, const QVector<QPair<const char*, QString>>& values,
                                          const QJsonArray& tyres)
{
    QJsonObject record = sample;
    for (const auto& [key, value] : values)
        record.insert(QLatin1String(key), value);
    if (!tyres.isEmpty())
        record.insert(QStringLiteral("tire"), tyres);
    const QString name = folder.filePath(tag + QStringLiteral("-record.json"));
    QFile written(name);
    if (!written.open(QIODevice::WriteOnly) || written.write(QJsonDocument(record).toJson()) <= 0)
        return QString();
    return name;
}

// Every language with every record, through the tyre report, and with a few records through the same report with
// no field's text wrapping (a template of the test's own), whose texts are then cut on their lines.
void TestTranslatedReport::valuesStayInsideTheirFields_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("record");
    QTest::addColumn<bool>("unwrapped");
    for (const char* code : languageCodes) {
        QTest::newRow(code) << QString::fromLatin1(code) << QString() << false;
        for (const WorkshopRecord& record : workshopRecords())
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(code), QLatin1String(record.tag))))
                << QString::fromLatin1(code) << QString::fromLatin1(record.tag) << false;
        for (const char* tag : {"long", "overlong", "unbroken", "tabs"})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2 unwrapped").arg(QLatin1String(code), QLatin1String(tag))))
                << QString::fromLatin1(code) << QString::fromLatin1(tag) << true;
    }
}

void TestTranslatedReport::valuesStayInsideTheirFields()
{
    QFETCH(QString, language);
    QFETCH(QString, record);
    QFETCH(bool, unwrapped);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(CORVANE_DIST_DIR "/lang/%1.qm").arg(language)));
    QCoreApplication::installTranslator(&translator);
    const auto removeTranslator = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });

    ReportEngine engine;
    engine.setTextFitting(true);
    ReportRenderHost host(&engine);
    QString error;
    const QString recordFile =
        record.isEmpty() ? QString::fromUtf8(sampleRecord) : folder.filePath(record + QStringLiteral("-record.json"));
    QVERIFY2(host.loadRecord(recordFile, &error), qPrintable(error));
    QVERIFY(engine.openTemplate(unwrapped ? folder.filePath(QStringLiteral("unwrapped.xml"))
                                          : QStringLiteral(":/other/5.xml")));
    QString name = record.isEmpty() ? language : language + QLatin1Char('-') + record;
    if (unwrapped)
        name += QStringLiteral("-unwrapped");
    const QString pdf = folder.filePath(name + QStringLiteral(".pdf"));
    RecordingPrinter printer;
    QVERIFY(printRecorded(&engine, &printer, pdf));

    const QString picture = QStringLiteral(CORVANE_SCREENSHOT_DIR "/report-") + name;
    QProcess raster;
    raster.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("110"),
                                              QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                              QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, picture});
    QVERIFY(raster.waitForFinished(60000));
    QVERIFY2(QFileInfo::exists(picture + QStringLiteral(".png")), qPrintable(raster.readAllStandardError()));

    QCOMPARE(engine.pageList.size(), 1);
    const double scaleX = engine.scaleX;
    const double scaleY = engine.scaleY;
    QVERIFY(scaleX > 0 && scaleY > 0);
    // In template units, as the template gives the fields.
    const auto units = [scaleX](double device) { return QString::number(device / scaleX, 'f', 1); };
    // The field's top on the sheet is kept in whole template units: a quarter of a millimetre of slack.
    const double slack = scaleY;

    const QList<Printing> printings = printingsOf(printer.pdf.texts);
    QStringList wholeFields;
    for (const WorkshopRecord& workshop : workshopRecords()) {
        if (record == QLatin1String(workshop.tag))
            wholeFields = workshop.whole;
    }
    QStringList problems;
    QSet<QString> printed;
    for (int i = 0; i < printings.size(); ++i) {
        const Printing& printing = printings.at(i);
        const RepFieldObject* field = printing.field;
        RepBand* band = field->parentBand;
        QString text;
        for (const DrawnText& drawn : printing.texts)
            text += drawn.text;
        const QString where = QStringLiteral("%1\t%2\t\"%3\"\t").arg(language, field->name, text);
        printed << field->name;

        // Where the field lies on its sheet, as the painter computes it.
        const double bandTop = printing.printedTop - field->rect.top();
        const double left = int(field->rect.left() * scaleX);
        const double right = left + int((field->rect.width() - 1) * scaleX);
        if (printing.extent.left() < left - 1 || printing.extent.right() > right + 1)
            problems << where + QStringLiteral("runs %1 to %2, the field %3 to %4")
                                    .arg(units(printing.extent.left()), units(printing.extent.right()), units(left),
                                         units(right));
        const QPair<int, int> room = roomOf(field);
        const double roomTop = (bandTop + room.first) * scaleY;
        const double roomBottom = (bandTop + room.second) * scaleY;
        if (printing.lines > 1 &&
            (printing.extent.top() < roomTop - slack || printing.extent.bottom() > roomBottom + slack))
            problems << where + QStringLiteral("%1 lines from %2 to %3, its room %4 to %5")
                                    .arg(printing.lines)
                                    .arg(units(printing.extent.top()), units(printing.extent.bottom()), units(roomTop),
                                         units(roomBottom));
        const References references = countReferences(field);
        if (references.captions > 0 && references.values > 0 && printing.lines > 1)
            problems << where + QStringLiteral("its value leaves the caption's line (%1 lines)").arg(printing.lines);
        if (printing.extent.top() < 0 || printing.extent.left() < 0)
            problems << where + QStringLiteral("leaves the sheet's printable area");

        for (const DrawnText& drawn : printing.texts) {
            if (drawn.pointSize < 7 - 1e-6)
                problems << where + QStringLiteral("prints at %1 pt").arg(drawn.pointSize);
        }
        // Record 0's texts for the title, the row's own for a tyre row.
        engine.recNo = qMax(0, int(std::count_if(printings.begin(), printings.begin() + i,
                                                 [&](const Printing& p) { return p.field == field; })));
        const QString full = engine.expandFieldExpression(band, field->value, false, false, field->format);
        const QString expected = withoutSpaces(full);
        const QString got = withoutSpaces(text);
        if (!field->textWrap && printing.lines > 1 + std::count_if(full.begin(), full.end(), isLineBreak))
            problems << where + QStringLiteral("wraps onto %1 lines, its text does not wrap").arg(printing.lines);
        if (got != expected && !(got.endsWith(ellipsis) && expected.startsWith(got.chopped(1)))) {
            problems << where + QStringLiteral("is neither \"%1\" nor cut from it").arg(expected);
        } else if (got != expected) {
            QString lastLine;
            for (const DrawnText& drawn : printing.texts) {
                if (qAbs(drawn.rect.bottom() - printing.texts.last().rect.bottom()) < drawn.rect.height() / 2)
                    lastLine += drawn.text;
            }
            QString whole = full;
            if (printing.lines == 1)
                std::replace_if(whole.begin(), whole.end(), isLineBreak, QLatin1Char(' '));
            // The painter expands no tabs: a tab prints as a space.
            std::replace(whole.begin(), whole.end(), QLatin1Char('\t'), QLatin1Char(' '));
            const QString cut = cutProblem(whole, got, lastLine, printing.texts.last().font, &printer, right - left);
            if (!cut.isEmpty())
                problems << where + cut;
        }
        if (wholeFields.contains(field->name) &&
            (got != expected || printing.texts.first().pointSize != field->font.pointSizeF()))
            problems << where + QStringLiteral("does not print whole at %1 pt").arg(field->font.pointSizeF());

        for (const RepFieldObject* line : band->fields) {
            if (line->fieldType != FieldLine)
                continue;
            const QRectF span = QRectF(QPointF(line->lineStartX * scaleX, (bandTop + line->lineStartY) * scaleY),
                                       QPointF(line->lineEndX * scaleX, (bandTop + line->lineEndY) * scaleY))
                                    .normalized()
                                    .adjusted(0, 0, 1, 1);
            for (const DrawnText& drawn : printing.texts) {
                if (drawn.rect.intersects(span)) {
                    problems << where + QStringLiteral("sits on the rule %1").arg(line->name);
                    break;
                }
            }
        }
        for (int j = i + 1; j < printings.size(); ++j) {
            if (printings.at(j).sheet != printing.sheet)
                continue;
            bool overlap = false;
            for (const DrawnText& a : printing.texts) {
                for (const DrawnText& b : printings.at(j).texts)
                    overlap = overlap || a.rect.intersects(b.rect);
            }
            if (overlap) {
                QString other;
                for (const DrawnText& drawn : printings.at(j).texts)
                    other += drawn.text;
                problems << where + QStringLiteral("runs into %1 \"%2\"").arg(printings.at(j).field->name, other);
            }
        }
        if (printing.texts.first().pointSize != field->font.pointSizeF())
            qCDebug(lcReportFit).noquote() << where + QStringLiteral("printed at %1 pt (template %2 pt)")
                                                          .arg(printing.texts.first().pointSize)
                                                          .arg(field->font.pointSizeF());
    }
    QVERIFY(printed.size() > 30);
    QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("\nTexts that do not fit (language, field, text, "
                                                           "where in template units):\n") +
                                            problems.join(QLatin1Char('\n'))));
}

// The size a text is fitted to is that drawing's only: a repaint of the same record, and the next tyre row after a
// fitted one, print at the template's sizes again.
void TestTranslatedReport::fittedSizesDoNotStay()
{
    QJsonObject longStatus;
    longStatus.insert(QStringLiteral("pos"), QStringLiteral("FL"));
    longStatus.insert(QStringLiteral("status"), QStringLiteral("replaced, relearnt by OBD"));
    QJsonObject shortStatus;
    shortStatus.insert(QStringLiteral("pos"), QStringLiteral("FR"));
    shortStatus.insert(QStringLiteral("status"), QStringLiteral("ok"));
    const QString recordFile =
        writeRecord(QStringLiteral("rows"), {{"name", QStringLiteral("Christopher Montgomery-Smith")}},
                    QJsonArray{longStatus, shortStatus});
    QVERIFY(!recordFile.isEmpty());

    ReportEngine engine;
    engine.setTextFitting(true);
    ReportRenderHost host(&engine);
    QString error;
    QVERIFY2(host.loadRecord(recordFile, &error), qPrintable(error));
    QVERIFY(engine.openTemplate(QStringLiteral(":/other/5.xml")));
    QHash<QString, qreal> templateSizes;
    for (const RepBand* band : engine.pageList.first()->bands) {
        for (const RepFieldObject* field : band->fields)
            templateSizes.insert(field->name, field->font.pointSizeF());
    }
    RecordingPrinter printer;

    QList<QPair<QString, qreal>> sizes[2];
    for (auto& run : sizes) {
        QVERIFY(printRecorded(&engine, &printer, folder.filePath(QStringLiteral("rows.pdf"))));
        for (const Printing& printing : printingsOf(printer.pdf.texts)) {
            run.append({printing.texts.first().text, printing.texts.first().pointSize});
            // The field object keeps the template's size.
            QCOMPARE(printing.field->font.pointSizeF(), templateSizes.value(printing.field->name));
        }
    }
    QCOMPARE(sizes[1], sizes[0]);
    const auto sizeOf = [&sizes](const QString& text) {
        for (const auto& [drawn, size] : sizes[0]) {
            if (drawn.startsWith(text))
                return size;
        }
        return 0.0;
    };
    QVERIFY2(sizeOf(QStringLiteral("replaced")) < 9, "the long status is fitted");
    QCOMPARE(sizeOf(QStringLiteral("ok")), 9.0);
    QVERIFY2(sizeOf(QStringLiteral("姓名")) < 10, "the long name is fitted");
    QCOMPARE(sizeOf(QStringLiteral("FR")), 9.0);
}

QTEST_MAIN(TestTranslatedReport)
#include "tst_translatedreport.moc"
