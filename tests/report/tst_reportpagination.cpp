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

#include <sys/stat.h>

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

// The host of the cross-table templates: the table "table" is seven rows long, the table "first" three, and each
// cell reads "cell<row>.<column>" ("early<row>.<column>" in the table "first").
void answerCrossTables(ReportEngine* engine)
{
    QObject::connect(engine, &ReportEngine::setField, engine, [](RepFieldObject& field) {
        if (field.crossTab && !field.crossTab->isBuilt() && field.name == QLatin1String("table")) {
            field.crossTab->rowCount = 7;
        }
        if (field.crossTab && !field.crossTab->isBuilt() && field.name == QLatin1String("first")) {
            field.crossTab->rowCount = 3;
        }
        if (field.isCrossTabCell()) {
            const bool early = field.parentCrossTab->parentField->name == QLatin1String("first");
            field.value = QStringLiteral("%1%2.%3")
                              .arg(early ? QStringLiteral("early") : QStringLiteral("cell"))
                              .arg(field.parentCrossTab->rowIndex(&field))
                              .arg(field.parentCrossTab->colIndex(&field));
        }
    });
}

// The frame of a page object of pages-border.xml, with the watermark when asked.
QString frameAttributes(bool watermark)
{
    QString attributes =
        QStringLiteral("border=\"1\" borderWidth=\"4\" borderColor=\"rgba(0,0,0,255)\" borderStyle=\"solid\"");
    if (watermark) {
        attributes +=
            QStringLiteral(" watermark=\"1\" watermarkOpacity=\"0.5\" watermarkPixmap=\"%1\"").arg(watermarkBase64());
    }
    return attributes;
}

// Whether each sheet of the PDF is framed (nothing when a sheet is missing): along the middle of the sheet, left of the
// printable area (10 mm from the edge), where the frame's left edge lies 2 mm from the edge.
QList<bool> framedSheets(const QString& pdf, const QTemporaryDir& dir, int sheets)
{
    const QString prefix = dir.filePath(QFileInfo(pdf).baseName());
    PopplerTools::run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-gray"),
                                                   QStringLiteral("-png"), pdf, prefix});
    QList<bool> framed;
    for (int sheet = 1; sheet <= sheets; ++sheet) {
        const QImage image(prefix + QStringLiteral("-%1.png").arg(sheet));
        if (image.isNull()) {
            return {};
        }
        bool dark = false;
        for (int x = 0; x < 15; ++x) {
            dark = dark || qGray(image.pixel(x, image.height() / 2)) < 160;
        }
        framed.append(dark);
    }
    return framed;
}

// The rows of the table "table" on a sheet's text, by their first cells, joined by ",".
QString tableRowsOf(const QString& page)
{
    QStringList rows;
    for (auto it = QRegularExpression(QStringLiteral("cell(\\d)\\.0")).globalMatch(page); it.hasNext();) {
        rows.append(it.next().captured(1));
    }
    return rows.join(QLatin1Char(','));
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

    // A range that begins past the last sheet prints nothing: no success, no file.
    void rangePastTheLastSheetFails_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("sheets");
        QTest::newRow("one sheet past the end") << 5 << 5 << 0;
        QTest::newRow("far past the end") << 9 << 20 << 0;
        QTest::newRow("last sheet and beyond") << 4 << 9 << 1;
    }
    void rangePastTheLastSheetFails()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, sheets);
        QTemporaryDir dir;
        ReportEngine engine;
        QVERIFY(load(&engine, dir, QStringLiteral("pages-range.xml"), {{"WATERMARK", watermarkBase64()}}));
        auto* printer = new QPrinter(QPrinter::HighResolution);
        printer->setFromTo(from, to);
        QVERIFY(engine.setPrinter(printer));
        const QString pdf = dir.filePath(QStringLiteral("range.pdf"));
        const QStringList before = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        const bool written = engine.printToPdf(pdf, false);
        if (sheets == 0) {
            QVERIFY(!written);
            QCOMPARE(engine.outputError(), QStringLiteral("PDF文件 %1 未能写入: 所选页码范围内没有页面").arg(pdf));
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), before);
        } else {
            QVERIFY2(written, qPrintable(engine.outputError()));
            QCOMPARE(PopplerTools::pages(pdf), sheets);
        }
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
        QVERIFY(load(&engine, dir, QStringLiteral("pages-crosstab-header.xml"), {{"EARLIER", ""}, {"HEAD", ""}}));
        answerCrossTables(&engine);
        const QString pdf = dir.filePath(QStringLiteral("crosstab.pdf"));
        QVERIFY(engine.printToPdf(pdf, false));
        QCOMPARE(engine.totalPages, 3);
        const QStringList pages = PopplerTools::pageTexts(pdf);
        QCOMPARE(pages.size(), 3);
        // The rows of the table by sheet (its last column holds totals).
        QCOMPARE(tableRowsOf(pages.at(0)), QStringLiteral("0,1,2"));
        QCOMPARE(tableRowsOf(pages.at(1)), QStringLiteral("3,4,5"));
        // The seventh row, on the third sheet, holds the totals.
        QCOMPARE(tableRowsOf(pages.at(2)), QString());
        QVERIFY(pages.at(2).contains(QRegularExpression(QStringLiteral("^\\s*0\\s+0\\b"))));
        QVERIFY(pages.at(2).contains(QLatin1String("r1")));
        QVERIFY(pages.at(2).contains(QLatin1String("r2")));
        QVERIFY(!pages.at(0).contains(QLatin1String("r1")));
    }

    // A cross table longer than its field in the data row of one record: every row prints, three to a sheet, each
    // sheet with its page header and footer, and the sheets counted are the sheets printed.
    void crossTableInDataGoesOn_data()
    {
        QTest::addColumn<QString>("earlier");
        QTest::newRow("first cross table of the page") << QString();
        QTest::newRow("after a cross table of one block")
            << "<ReportBand name=\"title\" type=\"ReportTitle\" height=\"60\"><TContainerField name=\"first\" "
               "type=\"crossTab\" left=\"0\" top=\"0\" width=\"600\" height=\"60\" rowHeight=\"20\" colCount=\"3\" "
               "totalByRowVisible=\"0\" totalByColVisible=\"0\" printing=\"1\"/></ReportBand>";
    }
    void crossTableInDataGoesOn()
    {
        QFETCH(QString, earlier);
        QTemporaryDir dir;
        ReportEngine engine;
        QVERIFY(load(&engine, dir, QStringLiteral("pages-crosstab-data.xml"), {{"EARLIER", earlier}}));
        answerCrossTables(&engine);
        const QString pdf = dir.filePath(QStringLiteral("crosstab.pdf"));
        QVERIFY(engine.printToPdf(pdf, false));
        QCOMPARE(engine.totalPages, 3);
        const QStringList pages = PopplerTools::pageTexts(pdf);
        QCOMPARE(pages.size(), 3);
        const QStringList expectedRows = {QStringLiteral("0,1,2"), QStringLiteral("3,4,5"), QStringLiteral("6")};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(tableRowsOf(pages.at(i)), expectedRows.at(i));
            QVERIFY2(pages.at(i).contains(QStringLiteral("HEADER %1/3").arg(i + 1)), qPrintable(pages.at(i)));
            QVERIFY2(pages.at(i).contains(QStringLiteral("FOOTER %1").arg(i + 1)), qPrintable(pages.at(i)));
        }
        QCOMPARE(pages.at(0).contains(QLatin1String("early2.2")), !earlier.isEmpty());
    }

    // The frame of a page object is on each of its sheets and on no other: one, two and one sheets, the middle
    // page object framed.
    void pageFrameOnItsOwnSheets()
    {
        QTemporaryDir dir;
        ReportEngine engine;
        QVERIFY(load(&engine, dir, QStringLiteral("pages-border.xml"),
                     {{"FIRST", QString()}, {"MIDDLE", frameAttributes(false)}}));
        const QString pdf = dir.filePath(QStringLiteral("frames.pdf"));
        QVERIFY(engine.printToPdf(pdf, false));
        QCOMPARE(PopplerTools::pages(pdf), 4);
        QCOMPARE(framedSheets(pdf, dir, 4), QList<bool>({false, true, true, false}));
        const QStringList pages = PopplerTools::pageTexts(pdf);
        QCOMPARE(pages.size(), 4);
        QVERIFY(pages.at(1).contains(QLatin1String("framed one")));
        QVERIFY(pages.at(2).contains(QLatin1String("framed two")));
    }

    // A range of sheets: each printed sheet of the framed page object has its frame and its watermark, and no other
    // sheet has either. The page objects hold one ("plain first"), two and one ("plain last") sheets.
    void framedSheetsOfARange_data()
    {
        QTest::addColumn<QString>("framed");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<bool>>("frames");
        QTest::newRow("middle framed, sheet 2") << "MIDDLE" << 2 << 2 << QStringList{"framed one"} << QList<bool>{true};
        QTest::newRow("middle framed, sheets 2-3")
            << "MIDDLE" << 2 << 3 << QStringList{"framed one", "framed two"} << QList<bool>{true, true};
        QTest::newRow("middle framed, sheets 3-4")
            << "MIDDLE" << 3 << 4 << QStringList{"framed two", "plain last"} << QList<bool>{true, false};
        QTest::newRow("first framed, sheets 2-3")
            << "FIRST" << 2 << 3 << QStringList{"framed one", "framed two"} << QList<bool>{false, false};
    }
    void framedSheetsOfARange()
    {
        QFETCH(QString, framed);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, texts);
        QFETCH(QList<bool>, frames);
        QTemporaryDir dir;
        ReportEngine engine;
        const QString frame = frameAttributes(true);
        QVERIFY(load(
            &engine, dir, QStringLiteral("pages-border.xml"),
            {{"FIRST", framed == "FIRST" ? frame : QString()}, {"MIDDLE", framed == "MIDDLE" ? frame : QString()}}));
        QVERIFY(engine.printToPdf(dir.filePath(QStringLiteral("all.pdf")), false));
        engine.printer->setFromTo(from, to);
        const QString pdf = dir.filePath(QStringLiteral("range.pdf"));
        QVERIFY(engine.printToPdf(pdf, false));
        const QStringList pages = PopplerTools::pageTexts(pdf);
        QCOMPARE(pages.size(), texts.size());
        for (int i = 0; i < pages.size(); ++i) {
            QCOMPARE(pages.at(i).simplified(), texts.at(i));
        }
        QCOMPARE(framedSheets(pdf, dir, pages.size()), frames);
        QList<int> watermarks;
        for (const bool f : qAsConst(frames)) {
            watermarks.append(f ? 1 : 0);
        }
        QCOMPARE(imagesPerPage(pdf, pages.size()), watermarks);
    }

    // A data row's cross table that stops before its last block has ended: it begins no more sheets, and the rows
    // after it fill their sheets from the top, three to a sheet.
    void stoppedCrossTableEnds()
    {
        QTemporaryDir dir;
        ReportEngine engine;
        QVERIFY(load(&engine, dir, QStringLiteral("pages-crosstab-stopped.xml")));
        answerCrossTables(&engine);
        const QString pdf = dir.filePath(QStringLiteral("stopped.pdf"));
        QVERIFY(engine.printToPdf(pdf, false));
        QStringList rows;
        for (const QString& page : PopplerTools::pageTexts(pdf)) {
            QStringList found;
            for (auto it = QRegularExpression(QStringLiteral("r\\d|cell\\d\\.0")).globalMatch(page); it.hasNext();) {
                found.append(it.next().captured());
            }
            rows.append(found.join(QLatin1Char(' ')));
        }
        // The table's first two blocks, its rows 0 and 1 with the first row and its rows 2 and 3 on a sheet of their
        // own.
        QCOMPARE(rows, QStringList({"cell0.0 r1 cell1.0", "cell2.0 cell3.0", "r2 r3 r4", "r5 r6 r7"}));
    }

    // <TotalPages> counts the sheets of the whole report, whichever cross table goes on over them and whichever
    // sheets print: a report title's table of one block is listed before the page header's table of three blocks.
    void totalPagesCountsEveryCrossTable_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("heads");
        QTest::addColumn<QStringList>("tableRows");
        QTest::newRow("whole report") << 0 << 0 << QStringList{"HEADER 1/3", "HEADER 2/3", "HEADER 3/3"}
                                      << QStringList{"0,1,2", "3,4,5", ""};
        QTest::newRow("sheets 2-3") << 2 << 3 << QStringList{"HEADER 2/3", "HEADER 3/3"} << QStringList{"3,4,5", ""};
    }
    void totalPagesCountsEveryCrossTable()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, heads);
        QFETCH(QStringList, tableRows);
        QTemporaryDir dir;
        ReportEngine engine;
        const QString title = QStringLiteral(
            "<ReportBand name=\"title\" type=\"ReportTitle\" height=\"60\"><TContainerField name=\"first\" "
            "type=\"crossTab\" left=\"0\" top=\"0\" width=\"400\" height=\"60\" rowHeight=\"20\" colCount=\"2\" "
            "printing=\"1\"/></ReportBand>");
        const QString head = QStringLiteral(
            "<TContainerField name=\"head\" type=\"label\" value=\"HEADER &lt;Page&gt;/&lt;TotalPages&gt;\" "
            "left=\"500\" top=\"0\" width=\"300\" height=\"40\" fontFamily=\"宋体\" fontSize=\"12\" printing=\"1\"/>");
        QVERIFY(load(&engine, dir, QStringLiteral("pages-crosstab-header.xml"), {{"EARLIER", title}, {"HEAD", head}}));
        answerCrossTables(&engine);
        QVERIFY(engine.printToPdf(dir.filePath(QStringLiteral("all.pdf")), false));
        engine.printer->setFromTo(from, to);
        const QString pdf = dir.filePath(QStringLiteral("counted.pdf"));
        QVERIFY(engine.printToPdf(pdf, false));
        QCOMPARE(engine.totalPages, 3);
        const QStringList pages = PopplerTools::pageTexts(pdf);
        QCOMPARE(pages.size(), heads.size());
        for (int i = 0; i < pages.size(); ++i) {
            QVERIFY2(pages.at(i).contains(heads.at(i)), qPrintable(pages.at(i)));
            QCOMPARE(tableRowsOf(pages.at(i)), tableRows.at(i));
        }
        QCOMPARE(pages.at(0).contains(QLatin1String("early1.0")), from <= 1);
    }

    // The whole text a small template prints: "Pressure < [pressure] kPa" prints the reference's value after the
    // lone "<" and adds it up, with or without a tag later in the text; a grouped data band over no records prints
    // nothing of its own (no master header or footer, no group).
    void printedText_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("later");
        QTest::addColumn<QString>("text");
        QTest::newRow("reference after a lone angle") << "pages-open-angle.xml"
                                                      << ""
                                                      << "Pressure < 230 kPa Pressure < 210 kPa TOTAL 440";
        QTest::newRow("reference after a lone angle, tag later")
            << "pages-open-angle.xml"
            << " (max &lt;250+0&gt;)"
            << "Pressure < 230 kPa (max 250) Pressure < 210 kPa (max 250) TOTAL 440";
        QTest::newRow("grouped band over no records") << "pages-group-empty.xml"
                                                      << ""
                                                      << "TITLE";
    }
    void printedText()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, later);
        QTemporaryDir dir;
        ReportEngine engine;
        QVERIFY(load(&engine, dir, fixture, {{"LATER", later}}));
        const QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
        QVERIFY(engine.printToPdf(pdf, false));
        QTEST(PopplerTools::pageTexts(pdf).join(QString()).simplified(), "text");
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
        const bool written = engine.printToPdf(pdf, false);
        // Only a hang fails here: the runaway hook ends at its limits.
        QVERIFY(watchdog.elapsed() < 60000);
        QCOMPARE(written, sheets > 0);
        if (sheets == 0) {
            // Nothing printed is no success: no file, and the reason.
            QVERIFY(!QFile::exists(pdf));
            QVERIFY(!engine.outputError().isEmpty());
            QCOMPARE(newSheets.count(), 0);
        } else {
            QCOMPARE(PopplerTools::pages(pdf), sheets);
            const QString text = PopplerTools::pageTexts(pdf).join(QString());
            QVERIFY(text.contains(QLatin1String("r3")));
            QVERIFY(!text.contains(QLatin1String("never")));
        }
    }

    // A run that fails leaves the file under the target's name as it was, whatever the run before it painted; the
    // next run that succeeds replaces it with the same permission bits. No file of either is left beside it.
    void failingRunKeepsTheTarget_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("page");
        QTest::newRow("no page object") << QString() << QString();
        QTest::newRow("nothing to print") << "hostile-layout.xml"
                                          << "pageWidth=\"840\"";
    }
    void failingRunKeepsTheTarget()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, page);
        QTemporaryDir dir;
        const auto files = [&dir] { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System); };
        // The file's own bits, without the "User" flags (what this process may do).
        const auto bits = [](const QString& file) { return QFile::permissions(file) & 0x7077; };
        const QFile::Permissions ownerWrites = QFile::ReadOwner | QFile::WriteOwner;
        ReportEngine engine;
        engine.setEvaluationLimits(200, 2000);
        QVERIFY(load(&engine, dir, QStringLiteral("pages-summary.xml")));
        // A new file gets what the umask leaves, as any file the user makes.
        const QString first = dir.filePath(QStringLiteral("first.pdf"));
        const mode_t umaskBefore = ::umask(027);
        const bool firstWritten = engine.printToPdf(first, false);
        ::umask(umaskBefore);
        QVERIFY2(firstWritten, qPrintable(engine.outputError()));
        QCOMPARE(bits(first), ownerWrites | QFile::ReadGroup);

        const QString target = dir.filePath(QStringLiteral("keep.pdf"));
        QFile keep(target);
        QVERIFY(keep.open(QIODevice::WriteOnly));
        keep.write("KEEP\n");
        keep.close();
        QVERIFY(keep.setPermissions(ownerWrites | QFile::ReadOther));
        if (fixture.isEmpty()) {
            QFile empty(dir.filePath(QStringLiteral("empty.xml")));
            QVERIFY(empty.open(QIODevice::WriteOnly));
            empty.write("<Reports/>");
            empty.close();
            QVERIFY(engine.openTemplate(empty.fileName()));
        } else {
            QVERIFY(load(&engine, dir, fixture, {{"PAGE", page}, {"ROW", "40"}}));
        }
        const QStringList before = files();
        QVERIFY(!engine.printToPdf(target, false));
        QVERIFY2(engine.outputError().contains(target), qPrintable(engine.outputError()));
        QVERIFY(keep.open(QIODevice::ReadOnly));
        QCOMPARE(keep.readAll(), QByteArray("KEEP\n"));
        keep.close();
        QCOMPARE(bits(target), ownerWrites | QFile::ReadOther);
        QCOMPARE(files(), before);

        QVERIFY(load(&engine, dir, QStringLiteral("pages-summary.xml")));
        QVERIFY2(engine.printToPdf(target, false), qPrintable(engine.outputError()));
        QCOMPARE(PopplerTools::pageTexts(target), PopplerTools::pageTexts(first));
        QCOMPARE(bits(target), ownerWrites | QFile::ReadOther);
        QCOMPARE(engine.printer->outputFileName(), target);
        QCOMPARE(files(), before);
    }
};

QTEST_MAIN(TestReportPagination)
#include "tst_reportpagination.moc"
