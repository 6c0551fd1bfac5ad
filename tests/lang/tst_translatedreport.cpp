// The tyre report in every language, printed through the engine as the report window saves it, once with the sample
// record and once with a workshop's ordinary longer values: every field that holds a caption paints its text inside
// its own box and short of the field to its right, a caption with its value ("[Name]:[name]", the date) prints on
// one line, no two texts of a band run into each other and none sits on a rule. Texts are measured with the
// field's font on the PDF printer the engine wrote with. Each page is saved as
// <build>/screenshots/report-<lang>.png (sample record) and report-<lang>-workshop.png.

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
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

Q_LOGGING_CATEGORY(lcReportFit, "corvane.test.reportfit", QtInfoMsg)

namespace {

const char* const languageCodes[] = {"cn", "tc", "en", "ru", "fr", "es", "de", "it", "pl", "cs", "nl"};
const char* const sampleRecord = CORVANE_SOURCE_DIR "/tests/report/fixtures/tyre-record.json";

// A customer as a workshop enters one: a long Polish name, a phone number with its country code and spaces, a
// long e-mail address and a street address; the vehicle and tyres stay the sample's.
const char* const workshopValues[][2] = {{"name", "Małgorzata Wiśniewska"},
                                         {"phone", "+48 601 234 567"},
                                         {"mail", "m.wisniewska@example.com"},
                                         {"address", "ul. Marszałkowska 104/122, 00-017 Warszawa"}};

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

// A field holds a caption when one of its references is a caption, or when it refers to nothing at all (a fixed
// caption such as "VIN:").
bool holdsCaption(const RepFieldObject* field)
{
    if (ReportEngine::findFieldRefs(field->value).isEmpty())
        return !field->value.trimmed().isEmpty();
    return countReferences(field).captions > 0;
}

bool overlapsVertically(const RepFieldObject* a, const RepFieldObject* b)
{
    return a->rect.top() < b->rect.bottom() && b->rect.top() < a->rect.bottom();
}

// The nearest field of the band that starts to the right of `field` on the same line; null when none.
const RepFieldObject* nextField(const RepBand* band, const RepFieldObject* field)
{
    const RepFieldObject* next = nullptr;
    for (const RepFieldObject* other : band->fields) {
        if (other == field || other->fieldType != FieldLabel || other->rect.left() <= field->rect.left() ||
            !overlapsVertically(field, other))
            continue;
        if (!next || other->rect.left() < next->rect.left())
            next = other;
    }
    return next;
}

// A text field as it was painted: where its text lies in the band (device units, from the band's top left) and
// how many lines it took.
struct PaintedText
{
    const RepFieldObject* field = nullptr;
    QString text;
    QRectF painted;
    QRectF inBand;
    int lines = 0;
    int room = 0;
    int width = 0;
};

} // namespace

class TestTranslatedReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void captionsFitTheirFields_data();
    void captionsFitTheirFields();

private:
    QTemporaryDir folder;
    QString workshopRecord;
};

void TestTranslatedReport::initTestCase()
{
    QVERIFY(folder.isValid());
    installFontSubstitutions();
    QDir().mkpath(QStringLiteral(CORVANE_SCREENSHOT_DIR));

    QFile sample(QString::fromUtf8(sampleRecord));
    QVERIFY(sample.open(QIODevice::ReadOnly));
    QJsonObject record = QJsonDocument::fromJson(sample.readAll()).object();
    QVERIFY(!record.isEmpty());
    for (const auto& [key, value] : workshopValues)
        record.insert(QLatin1String(key), QString::fromUtf8(value));
    workshopRecord = folder.filePath(QStringLiteral("workshop-record.json"));
    QFile written(workshopRecord);
    QVERIFY(written.open(QIODevice::WriteOnly));
    QVERIFY(written.write(QJsonDocument(record).toJson()) > 0);
}

void TestTranslatedReport::captionsFitTheirFields_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("workshop");
    for (const char* code : languageCodes) {
        QTest::newRow(code) << QString::fromLatin1(code) << false;
        QTest::newRow(qPrintable(QStringLiteral("%1 workshop").arg(QLatin1String(code))))
            << QString::fromLatin1(code) << true;
    }
}

void TestTranslatedReport::captionsFitTheirFields()
{
    QFETCH(QString, language);
    QFETCH(bool, workshop);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(CORVANE_DIST_DIR "/lang/%1.qm").arg(language)));
    QCoreApplication::installTranslator(&translator);
    const auto removeTranslator = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });

    ReportEngine engine;
    ReportRenderHost host(&engine);
    QString error;
    const QString record = workshop ? workshopRecord : QString::fromUtf8(sampleRecord);
    QVERIFY2(host.loadRecord(record, &error), qPrintable(error));
    QVERIFY(engine.openTemplate(QStringLiteral(":/other/5.xml")));
    const QString name = workshop ? language + QStringLiteral("-workshop") : language;
    const QString pdf = folder.filePath(name + QStringLiteral(".pdf"));
    QVERIFY2(engine.printToPdf(pdf, false), qPrintable(engine.outputError()));

    const QString picture = QStringLiteral(CORVANE_SCREENSHOT_DIR "/report-") + name;
    QProcess raster;
    raster.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("110"),
                                              QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                              QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, picture});
    QVERIFY(raster.waitForFinished(60000));
    QVERIFY2(QFileInfo::exists(picture + QStringLiteral(".png")), qPrintable(raster.readAllStandardError()));

    // The engine keeps the printer and the scale of the page it wrote last: the template has one page object.
    QPaintDevice* device = engine.printer;
    QVERIFY(device);
    QCOMPARE(engine.pageList.size(), 1);
    const double scaleX = engine.scaleX;
    const double scaleY = engine.scaleY;
    QVERIFY(scaleX > 0 && scaleY > 0);
    // In template units, as the template gives the fields.
    const auto units = [scaleX](double device) { return QString::number(device / scaleX, 'f', 1); };

    QStringList problems;
    double widest = 0;
    QString widestCaption;
    int measured = 0;
    for (RepBand* band : engine.pageList.first()->bands) {
        QList<PaintedText> texts;
        for (RepFieldObject* field : band->fields) {
            if (field->fieldType != FieldLabel)
                continue;
            PaintedText text;
            text.field = field;
            text.text = engine.expandFieldExpression(band, field->value, false, false, field->format);
            if (text.text.trimmed().isEmpty())
                continue;
            // The box and the flags the field is painted with.
            text.width = int((field->rect.width() - 1) * scaleX);
            const int h = int(field->rect.height() * scaleY);
            int flags = field->alignment;
            if (field->textWrap)
                flags |= Qt::TextWordWrap;
            const QFontMetricsF metrics(field->font, device);
            text.painted = metrics.boundingRect(QRectF(0, 0, text.width, h), flags, text.text);
            text.inBand = text.painted.translated(int(field->rect.left() * scaleX), int(field->rect.top() * scaleY));
            text.lines = qRound(text.painted.height() / metrics.lineSpacing());
            // The template's titles are a little lower than one line of their font; a caption may take as many
            // lines as its field holds, and one line always.
            text.room = qMax(1, int(h / metrics.lineSpacing()));
            texts << text;
        }

        for (int i = 0; i < texts.size(); ++i) {
            const PaintedText& text = texts.at(i);
            const RepFieldObject* field = text.field;
            const QString where = QStringLiteral("%1\t%2\t\"%3\"\t").arg(language, field->name, text.text);
            const References references = countReferences(field);
            // A caption followed by its value reads as one line, whatever room the field has below.
            if (references.captions > 0 && references.values > 0) {
                qCDebug(lcReportFit).noquote()
                    << where + QStringLiteral("box %1,%2 %3x%4 of %5, %6 lines")
                                   .arg(units(text.inBand.left()), units(text.inBand.top()),
                                        units(text.painted.width()), units(text.painted.height()), units(text.width))
                                   .arg(text.lines);
                if (text.lines > 1)
                    problems << where +
                                    QStringLiteral("its value leaves the caption's line (%1 lines)").arg(text.lines);
            }
            for (const RepFieldObject* line : band->fields) {
                if (line->fieldType != FieldLine)
                    continue;
                const QRectF span = QRectF(QPointF(line->lineStartX * scaleX, line->lineStartY * scaleY),
                                           QPointF(line->lineEndX * scaleX, line->lineEndY * scaleY))
                                        .normalized()
                                        .adjusted(0, 0, 1, 1);
                if (text.inBand.intersects(span))
                    problems << where + QStringLiteral("sits on the rule %1").arg(line->name);
            }
            for (int j = i + 1; j < texts.size(); ++j) {
                if (text.inBand.intersects(texts.at(j).inBand))
                    problems
                        << where + QStringLiteral("runs into %1 \"%2\"").arg(texts.at(j).field->name, texts.at(j).text);
            }
            if (!holdsCaption(field))
                continue;
            ++measured;
            if (text.painted.left() < 0 || text.painted.right() > text.width)
                problems << where + QStringLiteral("painted %1 wide, the field has %2")
                                        .arg(units(text.painted.width()), units(text.width));
            if (text.lines > text.room)
                problems
                    << where + QStringLiteral("wraps onto %1 lines, the field holds %2").arg(text.lines).arg(text.room);
            if (const RepFieldObject* next = nextField(band, field)) {
                const double end = int(field->rect.left() * scaleX) + text.painted.right();
                if (end > int(next->rect.left() * scaleX))
                    problems << where + QStringLiteral("reaches %1 into %2")
                                            .arg(units(end - next->rect.left() * scaleX), next->name);
            }
            if (text.painted.width() / text.width > widest) {
                widest = text.painted.width() / text.width;
                widestCaption = QStringLiteral("%1 \"%2\" %3 of %4")
                                    .arg(field->name, text.text, units(text.painted.width()), units(text.width));
            }
        }
    }
    qCDebug(lcReportFit).noquote() << name << "widest:" << widestCaption;
    QVERIFY(measured > 20);
    QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("\nTexts that do not fit (language, field, text, "
                                                           "room in template units):\n") +
                                            problems.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestTranslatedReport)
#include "tst_translatedreport.moc"
