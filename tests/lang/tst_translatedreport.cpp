// The tyre report in every language, printed through the engine as the report window saves it: every field that
// holds a caption paints its text inside its own box and short of the field to its right, measured with the
// field's font on the PDF printer the engine wrote with. Each language's page is saved as
// <build>/screenshots/report-<lang>.png.

#include "FontSubstitutes.h"
#include "RepBand.h"
#include "RepFieldObject.h"
#include "RepPageObject.h"
#include "RepTemplateFormat.h"
#include "ReportAnswers.h"
#include "ReportEngine.h"
#include "ReportRenderHost.h"

#include <QFontMetricsF>
#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

Q_LOGGING_CATEGORY(lcReportFit, "corvane.test.reportfit", QtInfoMsg)

namespace {

const char* const languageCodes[] = {"cn", "tc", "en", "ru", "fr", "es", "de", "it", "pl", "cs", "nl"};

// A field holds a caption when one of its references is answered without a record, or when it refers to nothing
// at all (a fixed caption such as "VIN:").
bool holdsCaption(const RepFieldObject* field)
{
    const QStringList references = ReportEngine::findFieldRefs(field->value);
    if (references.isEmpty())
        return !field->value.trimmed().isEmpty();
    for (QString reference : references) {
        reference = reference.mid(1, reference.size() - 2);
        if (!reportAnswer(QJsonObject(), QJsonArray(), -1, reference).toString().isEmpty())
            return true;
    }
    return false;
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
};

void TestTranslatedReport::initTestCase()
{
    QVERIFY(folder.isValid());
    installFontSubstitutions();
    QDir().mkpath(QStringLiteral(CORVANE_SCREENSHOT_DIR));
}

void TestTranslatedReport::captionsFitTheirFields_data()
{
    QTest::addColumn<QString>("language");
    for (const char* code : languageCodes)
        QTest::newRow(code) << QString::fromLatin1(code);
}

void TestTranslatedReport::captionsFitTheirFields()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(CORVANE_DIST_DIR "/lang/%1.qm").arg(language)));
    QCoreApplication::installTranslator(&translator);

    ReportEngine engine;
    ReportRenderHost host(&engine);
    QString error;
    QVERIFY2(host.loadRecord(QStringLiteral(CORVANE_SOURCE_DIR "/tests/report/fixtures/tyre-record.json"), &error),
             qPrintable(error));
    QVERIFY(engine.openTemplate(QStringLiteral(":/other/5.xml")));
    const QString pdf = folder.filePath(language + QStringLiteral(".pdf"));
    QVERIFY2(engine.printToPdf(pdf, false), qPrintable(engine.outputError()));

    const QString picture = QStringLiteral(CORVANE_SCREENSHOT_DIR "/report-") + language;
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

    QStringList problems;
    double widest = 0;
    QString widestCaption;
    int measured = 0;
    for (RepBand* band : engine.pageList.first()->bands) {
        for (RepFieldObject* field : band->fields) {
            if (field->fieldType != FieldLabel || !holdsCaption(field))
                continue;
            ++measured;
            const QString text = engine.expandFieldExpression(band, field->value, false, false, field->format);
            // The box and the flags the field is painted with.
            const int w = int((field->rect.width() - 1) * scaleX);
            const int h = int(field->rect.height() * scaleY);
            int flags = field->alignment;
            if (field->textWrap)
                flags |= Qt::TextWordWrap;
            const QFontMetricsF metrics(field->font, device);
            const QRectF painted = metrics.boundingRect(QRectF(0, 0, w, h), flags, text);
            const QString where = QStringLiteral("%1\t%2\t\"%3\"\t").arg(language, field->name, text);
            // In template units, as the template gives the fields.
            const auto units = [scaleX](double device) { return QString::number(device / scaleX, 'f', 1); };
            if (painted.left() < 0 || painted.right() > w)
                problems << where + QStringLiteral("painted %1 wide, the field has %2")
                                        .arg(units(painted.width()), units(w));
            // The template's titles are a little lower than one line of their font; a caption may take as many
            // lines as its field holds, and one line always.
            const int lines = qRound(painted.height() / metrics.lineSpacing());
            const int room = qMax(1, int(h / metrics.lineSpacing()));
            if (lines > room)
                problems << where + QStringLiteral("wraps onto %1 lines, the field holds %2").arg(lines).arg(room);
            if (const RepFieldObject* next = nextField(band, field)) {
                const double end = int(field->rect.left() * scaleX) + painted.right();
                if (end > int(next->rect.left() * scaleX))
                    problems << where + QStringLiteral("reaches %1 into %2")
                                            .arg(units(end - next->rect.left() * scaleX), next->name);
            }
            if (painted.width() / w > widest) {
                widest = painted.width() / w;
                widestCaption =
                    QStringLiteral("%1 \"%2\" %3 of %4").arg(field->name, text, units(painted.width()), units(w));
            }
        }
    }
    qCDebug(lcReportFit).noquote() << language << "widest:" << widestCaption;
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(measured > 20);
    QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("\nCaptions that do not fit (language, field, text, "
                                                           "room in template units):\n") +
                                            problems.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestTranslatedReport)
#include "tst_translatedreport.moc"
