// Whole runs over small templates written as PDF: print ranges, the footer kept clear, grouping with page breaks and
// numbering, page objects turned and hidden, and hostile geometry that must end.

#include "FontSubstitutes.h"
#include "PopplerTools.h"
#include "RepCrossTabObject.h"
#include "RepFieldObject.h"
#include "ReportEngine.h"
#include "ReportFixtures.h"

#include "PopplerTools.h"
#include <QBuffer>
#include <QElapsedTimer>
#include <QPainter>

#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Images per page, by pdfimages' list.
QList<int> imagesPerPage(const QString& pdf, int pages)
{
    QList<int> counts;
    for (int i = 0; i < pages; ++i) {
        counts.append(0);
    }
    const QStringList lines =
        PopplerTools::run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split('\n');
    for (const QString& line : lines.mid(2)) {
        const int page = line.simplified().section(QLatin1Char(' '), 0, 0).toInt();
        if (page >= 1 && page <= pages) {
            ++counts[page - 1];
        }
    }
    return counts;
}

QString watermarkBase64()
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::cyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

// Writes the fixture with its replacements to a file of the temporary folder and loads it.
bool load(ReportEngine* engine, const QTemporaryDir& dir, const QString& name,
          const QList<QPair<QString, QString>>& replacements = {})
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    file.write(ReportFixtures::text(name, replacements).toUtf8());
    file.close();
    return engine->openTemplate(path);
}

QList<int> spied(const QSignalSpy& spy)
{
    QList<int> values;
    for (const QList<QVariant>& arguments : spy) {
        values.append(arguments.at(0).toInt());
    }
    return values;
}

} // namespace

class TestReportPagination : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutions(); }

    void printRange()
    {
        QTemporaryDir dir;
        ReportEngine engine;
        QVERIFY(load(&engine, dir, QStringLiteral("pages-range.xml"), {{"WATERMARK", watermarkBase64()}}));
        const QString all = dir.filePath(QStringLiteral("all.pdf"));
        QVERIFY(engine.printToPdf(all, false));
        QCOMPARE(PopplerTools::pages(all), 4);
        QCOMPARE(imagesPerPage(all, 4), QList<int>({1, 1, 1, 1}));

        engine.printer->setFromTo(2, 3);
        QSignalSpy sheets(&engine, &ReportEngine::newPage);
        const QString range = dir.filePath(QStringLiteral("range.pdf"));
        QVERIFY(engine.printToPdf(range, false));
        QCOMPARE(spied(sheets), QList<int>({2, 3, 4}));
        QCOMPARE(PopplerTools::pages(range), 2);
        QCOMPARE(imagesPerPage(range, 2), QList<int>({1, 1}));
        const QStringList pages = PopplerTools::pageTexts(range);
        QCOMPARE(pages.size(), 2);
        QCOMPARE(pages.at(0).simplified(), QStringLiteral("r04 r05 r06"));
        QCOMPARE(pages.at(1).simplified(), QStringLiteral("r07 r08 r09"));
    }

    void summaryKeepsClearOfTheFooter()
    {
        QTemporaryDir dir;
        ReportEngine engine;
        QVERIFY(load(&engine, dir, QStringLiteral("pages-summary.xml")));
        const QString pdf = dir.filePath(QStringLiteral("summary.pdf"));
        QVERIFY(engine.printToPdf(pdf, false));
        const QStringList pages = PopplerTools::pageTexts(pdf);
        QCOMPARE(pages.size(), 2);
        QVERIFY(pages.at(0).contains(QLatin1String("r9")));
        QVERIFY(!pages.at(0).contains(QLatin1String("SUMMARY")));
        QVERIFY(pages.at(1).contains(QLatin1String("SUMMARY")));
        QVERIFY(pages.at(0).contains(QLatin1String("FOOTER 1")));
        QVERIFY(pages.at(1).contains(QLatin1String("FOOTER 2")));
    }

    void groupingBreaksAndNumbers()
    {
        QTemporaryDir dir;
        ReportEngine engine;
        QVERIFY(load(&engine, dir, QStringLiteral("pages-grouping.xml")));
        const QString pdf = dir.filePath(QStringLiteral("groups.pdf"));
        QVERIFY(engine.printToPdf(pdf, false));
        const QStringList pages = PopplerTools::pageTexts(pdf);
        QCOMPARE(pages.size(), 2);
        QCOMPARE(pages.at(0).simplified(), QStringLiteral("GROUP A line 1 A second"));
        QCOMPARE(pages.at(1).simplified(), QStringLiteral("GROUP B line 1 B first line 2 B third"));
    }

    void everyPageObjectIsTurned()
    {
        QTemporaryDir dir;
        ReportEngine engine;
        QVERIFY(load(&engine, dir, QStringLiteral("pages-two-landscape.xml"), {{"HIDE", "0"}}));
        QStringList turned;
        connect(&engine, &ReportEngine::setField, &engine, [&engine, &turned](RepFieldObject& field) {
            if (engine.painter && engine.painter->isActive() && engine.painter->transform().m12() != 0) {
                turned.append(field.name);
            }
        });
        const QString pdf = dir.filePath(QStringLiteral("landscape.pdf"));
        QVERIFY(engine.printToPdf(pdf, false));
        QCOMPARE(PopplerTools::pages(pdf), 2);
        // The layout pass turns nothing it paints; the drawing pass turns both page objects.
        QVERIFY2(turned.count(QStringLiteral("first")) >= 1 && turned.count(QStringLiteral("second")) >= 1,
                 qPrintable(turned.join(',')));
    }

    void firstPageObjectHiddenByScript()
    {
        QTemporaryDir dir;
        ReportEngine engine;
        QVERIFY(load(&engine, dir, QStringLiteral("pages-two-landscape.xml"), {{"HIDE", "1"}}));
        QSignalSpy sheets(&engine, &ReportEngine::newPage);
        const QString pdf = dir.filePath(QStringLiteral("hidden.pdf"));
        QVERIFY(engine.printToPdf(pdf, false));
        QCOMPARE(PopplerTools::pages(pdf), 1);
        QCOMPARE(sheets.count(), 0);
        const QString text = PopplerTools::pageTexts(pdf).join(QString());
        QVERIFY(text.contains(QLatin1String("SECOND PAGE")));
        QVERIFY(!text.contains(QLatin1String("FIRST PAGE")));
    }

    void htmlGolden()
    {
        QTemporaryDir dir;
        ReportEngine engine;
        QVERIFY(load(&engine, dir, QStringLiteral("html-golden.xml")));
        connect(&engine, &ReportEngine::setValue, &engine, [](int recNo, const QString&, QVariant& value, int) {
            value = recNo == 0 ? QStringLiteral("O'Brien <x> & \"y\"") : QStringLiteral("Zoë");
        });
        connect(&engine, &ReportEngine::setDSInfo, &engine, [](DataSetInfo& info) { info.recordCount = 2; });
        const QString html = dir.filePath(QStringLiteral("golden.html"));
        QVERIFY(engine.printToHtml(html, false));
        QFile written(html);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QFile golden(ReportFixtures::path(QStringLiteral("html-golden.html")));
        QVERIFY(golden.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(written.readAll()), QString::fromUtf8(golden.readAll()));
    }

    void crossTableInHeaderGoesOn()
    {
        QTemporaryDir dir;
        ReportEngine engine;
        QVERIFY(load(&engine, dir, QStringLiteral("pages-crosstab-header.xml")));
        connect(&engine, &ReportEngine::setField, &engine, [](RepFieldObject& field) {
            if (field.crossTab && !field.crossTab->isBuilt()) {
                field.crossTab->rowCount = 7;
            }
            if (field.isCrossTabCell()) {
                field.value = QStringLiteral("cell%1.%2")
                                  .arg(field.parentCrossTab->rowIndex(&field))
                                  .arg(field.parentCrossTab->colIndex(&field));
            }
        });
        const QString pdf = dir.filePath(QStringLiteral("crosstab.pdf"));
        QVERIFY(engine.printToPdf(pdf, false));
        QCOMPARE(engine.totalPages, 3);
        const QStringList pages = PopplerTools::pageTexts(pdf);
        QCOMPARE(pages.size(), 3);
        // The rows of the table by sheet (its last column holds totals).
        const auto rowsOf = [](const QString& page) {
            QStringList rows;
            for (auto it = QRegularExpression(QStringLiteral("cell(\\d)\\.0")).globalMatch(page); it.hasNext();) {
                rows.append(it.next().captured(1));
            }
            return rows.join(QLatin1Char(','));
        };
        QCOMPARE(rowsOf(pages.at(0)), QStringLiteral("0,1,2"));
        QCOMPARE(rowsOf(pages.at(1)), QStringLiteral("3,4,5"));
        // The seventh row, on the third sheet, holds the totals.
        QCOMPARE(rowsOf(pages.at(2)), QString());
        QVERIFY(pages.at(2).contains(QRegularExpression(QStringLiteral("^\\s*0\\s+0\\b"))));
        QVERIFY(pages.at(2).contains(QLatin1String("r1")));
        QVERIFY(pages.at(2).contains(QLatin1String("r2")));
        QVERIFY(!pages.at(0).contains(QLatin1String("r1")));
    }

    void runInsideARunDoesNothing()
    {
        QTemporaryDir dir;
        ReportEngine engine;
        QVERIFY(load(&engine, dir, QStringLiteral("pages-summary.xml")));
        const QString inner = dir.filePath(QStringLiteral("inner.pdf"));
        int refused = 0;
        connect(&engine, &ReportEngine::setDSInfo, &engine,
                [&](DataSetInfo&) { refused += engine.printToHtml(inner, false) ? 0 : 1; });
        QVERIFY(engine.printToPdf(dir.filePath(QStringLiteral("outer.pdf")), false));
        QVERIFY(refused > 0);
        QVERIFY(!QFile::exists(inner));
    }

    void hostileLayoutEnds_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("sheets");
        QTest::newRow("no page height") << "pageWidth=\"840\""
                                        << "40" << 0;
        QTest::newRow("margins as large as the sheet")
            << "pageWidth=\"840\" pageHeight=\"1188\" marginsTop=\"600\" marginsBottom=\"600\""
            << "40" << 0;
        QTest::newRow("band taller than the sheet") << "pageWidth=\"840\" pageHeight=\"1188\""
                                                    << "3000" << 3;
        QTest::newRow("ordinary rows") << "pageWidth=\"840\" pageHeight=\"1188\""
                                       << "40" << 1;
    }
    void hostileLayoutEnds()
    {
        QFETCH(QString, page);
        QFETCH(QString, row);
        QFETCH(int, sheets);
        QTemporaryDir dir;
        ReportEngine engine;
        engine.setEvaluationLimits(200, 2000);
        QVERIFY(load(&engine, dir, QStringLiteral("hostile-layout.xml"), {{"PAGE", page}, {"ROW", row}}));
        QSignalSpy newSheets(&engine, &ReportEngine::newPage);
        QElapsedTimer watchdog;
        watchdog.start();
        const QString pdf = dir.filePath(QStringLiteral("hostile.pdf"));
        QVERIFY(engine.printToPdf(pdf, false));
        // Only a hang fails here: the runaway hook ends at its limits.
        QVERIFY(watchdog.elapsed() < 60000);
        if (sheets == 0) {
            QVERIFY(!PopplerTools::pageTexts(pdf).join(QString()).contains(QLatin1String("r1")));
            QCOMPARE(newSheets.count(), 0);
        } else {
            QCOMPARE(PopplerTools::pages(pdf), sheets);
            const QString text = PopplerTools::pageTexts(pdf).join(QString());
            QVERIFY(text.contains(QLatin1String("r3")));
            QVERIFY(!text.contains(QLatin1String("never")));
        }
    }
};

QTEST_MAIN(TestReportPagination)
#include "tst_reportpagination.moc"
