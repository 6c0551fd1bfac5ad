// The tyre report through the real output paths: corvane-report-render writing PDF and HTML files, looked at with
// poppler's pdfinfo, pdftotext and pdftoppm; output failures; and the HTML file's form.

#include "PopplerTools.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace {

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

Run run(const QString& program, const QStringList& arguments, const QProcessEnvironment& extra = {})
{
    QProcess process;
    QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("TMPDIR"), runtime.path());
    for (const QString& key : extra.keys()) {
        environment.insert(key, extra.value(key));
    }
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Run result;
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

QString tyreTemplate()
{
    return QStringLiteral(CORVANE_SOURCE_DIR "/resources/report/5.xml");
}

QString fixture(const QString& name)
{
    return QStringLiteral(CORVANE_SOURCE_DIR "/tests/report/fixtures/") + name;
}

// The sample record with `tyres` tyre entries, FL1, FL2, ... by position.
QString writeRecord(const QDir& dir, int tyres)
{
    QFile source(fixture(QStringLiteral("tyre-record.json")));
    source.open(QIODevice::ReadOnly);
    QJsonObject record = QJsonDocument::fromJson(source.readAll()).object();
    QJsonArray list;
    for (int i = 0; i < tyres; ++i) {
        list.append(QJsonObject{{"pos", QStringLiteral("P%1").arg(i + 1)},
                                {"status", "ok"},
                                {"id", QStringLiteral("ID%1").arg(i + 1, 4, 10, QLatin1Char('0'))},
                                {"battery", "good"},
                                {"pressure", "230"},
                                {"temp", "21"},
                                {"obd", "01"}});
    }
    record.insert(QStringLiteral("tire"), list);
    const QString name = dir.filePath(QStringLiteral("record-%1.json").arg(tyres));
    QFile file(name);
    file.open(QIODevice::WriteOnly);
    file.write(QJsonDocument(record).toJson());
    return name;
}

const QString renderProgram = QStringLiteral(CORVANE_REPORT_RENDER);

} // namespace

class TestReportOutput : public QObject
{
    Q_OBJECT

private slots:
    void tyreSheets_data()
    {
        QTest::addColumn<int>("tyres");
        QTest::addColumn<int>("sheets");
        QTest::newRow("0") << 0 << 1;
        QTest::newRow("6") << 6 << 1;
        QTest::newRow("29") << 29 << 1;
        QTest::newRow("30") << 30 << 2;
        QTest::newRow("76") << 76 << 2;
        QTest::newRow("77") << 77 << 3;
        QTest::newRow("100") << 100 << 3;
    }
    void tyreSheets()
    {
        QFETCH(int, tyres);
        QFETCH(int, sheets);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("tyres.pdf"));
        const Run result = run(renderProgram, {"--template", tyreTemplate(), "--record",
                                               writeRecord(QDir(dir.path()), tyres), "--pdf", pdf});
        QVERIFY2(result.exitCode == 0, qPrintable(result.err));
        QCOMPARE(PopplerTools::pages(pdf), sheets);
        QVERIFY(run(QStringLiteral("pdfinfo"), {pdf}).out.contains(QLatin1String("(A4)")));

        const QStringList pages = PopplerTools::pageTexts(pdf);
        QCOMPARE(pages.size(), sheets);
        // The header row tops every sheet; rows come in record order, each once.
        int next = 1;
        for (const QString& page : pages) {
            QVERIFY2(page.contains(QRegularExpression(QStringLiteral("位置\\s+状态\\s+ID\\(Hex\\)"))),
                     qPrintable(page));
            const QRegularExpression row(QStringLiteral("\\bP(\\d+)\\s+ok\\s+ID(\\d{4})"));
            for (auto it = row.globalMatch(page); it.hasNext();) {
                const QRegularExpressionMatch match = it.next();
                QCOMPARE(match.captured(1).toInt(), next);
                QCOMPARE(match.captured(2).toInt(), next);
                ++next;
            }
        }
        QCOMPARE(next - 1, tyres);
        QVERIFY(pages.first().contains(QStringLiteral("车辆诊断报告")));
        QVERIFY(pages.first().contains(QLatin1String("Volvo")));
        QVERIFY(pages.first().contains(QLatin1String("Anna Berg")));
    }

    void tyrePicture()
    {
        const QString out = QStringLiteral(CORVANE_TEST_BINARY_DIR "/tyre-report");
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("tyres.pdf"));
        const Run result = run(renderProgram, {"--template", tyreTemplate(), "--record",
                                               fixture(QStringLiteral("tyre-record.json")), "--pdf", pdf});
        QVERIFY2(result.exitCode == 0, qPrintable(result.err));
        // Kept beside the suite for a person to look at.
        QCOMPARE(run(QStringLiteral("pdftoppm"), {"-r", "50", "-png", "-singlefile", pdf, out}).exitCode, 0);
        const QImage image(out + QStringLiteral(".png"));
        QVERIFY(!image.isNull());
        // 50 dots per inch: a template unit is a quarter millimetre. Inside the first header cell, left of its
        // caption (template x 55, y 40 + 397 + 11), and in the white beneath the table.
        const auto pixel = [&image](double x, double y) {
            return QColor(image.pixel(qRound(x / 4 / 25.4 * 50), qRound(y / 4 / 25.4 * 50)));
        };
        QCOMPARE(pixel(40 + 16, 40 + 397 + 11).red(), 238);
        QCOMPARE(pixel(40 + 16, 40 + 397 + 11).green(), 238);
        QCOMPARE(pixel(40 + 300, 1000).red(), 255);
    }

    void fieldWithoutBackgroundIsWhite()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("plain.pdf"));
        const Run result =
            run(renderProgram, {"--template", fixture(QStringLiteral("pages-summary.xml")), "--pdf", pdf});
        QVERIFY2(result.exitCode == 0, qPrintable(result.err));
        const QString png = dir.filePath(QStringLiteral("plain"));
        QCOMPARE(run(QStringLiteral("pdftoppm"), {"-r", "50", "-png", "-singlefile", pdf, png}).exitCode, 0);
        const QImage image(png + QStringLiteral(".png"));
        QVERIFY(!image.isNull());
        // Inside the first row's label (no "backgroundColor", framed because its edges have no colour either),
        // right of its text.
        const QColor inside(image.pixel(qRound((40 + 250) / 4.0 / 25.4 * 50), qRound((40 + 20) / 4.0 / 25.4 * 50)));
        QCOMPARE(inside, QColor(Qt::white));
    }

    void hostileRecordPrintsAsTyped()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("hostile.pdf"));
        const Run result = run(renderProgram, {"--template", tyreTemplate(), "--record",
                                               fixture(QStringLiteral("tyre-record-hostile.json")), "--pdf", pdf});
        QVERIFY2(result.exitCode == 0, qPrintable(result.err));
        const QString text = PopplerTools::pageTexts(pdf).join(QString());
        QVERIFY2(text.contains(QLatin1String("<ReportEngine.deleteLater()> [phone]")), qPrintable(text));
        QVERIFY(text.contains(QLatin1String("<while(true){}>")));
        QVERIFY(text.contains(QLatin1String("<1+1>")));
        QVERIFY(text.contains(QLatin1String("[remark]")));
    }

    void html()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("first.pdf"));
        const QString html = dir.filePath(QStringLiteral("tyres#1.html"));
        QProcessEnvironment plainLocale;
        plainLocale.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        const Run result = run(renderProgram,
                               {"--template", tyreTemplate(), "--record", fixture(QStringLiteral("tyre-record.json")),
                                "--pdf", pdf, "--html", html},
                               plainLocale);
        QVERIFY2(result.exitCode == 0, qPrintable(result.err));
        QFile file(html);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const QString text = QString::fromUtf8(bytes);
        QVERIFY(text.startsWith(QLatin1String("<HTML><HEAD><meta charset=\"UTF-8\"></HEAD><BODY>")));
        QVERIFY(text.endsWith(QLatin1String("</BODY></HTML>")));
        QVERIFY(text.contains(QStringLiteral(">车辆诊断报告</div>")));
        QVERIFY(text.contains(QLatin1String(">Volvo</div>")));
        QVERIFY(text.contains(QLatin1String(">FR</div>")));
        // python3's parser takes it, and it holds the same number of opening and closing div elements.
        QProcess parser;
        parser.start(QStringLiteral("python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import sys,html.parser\n"
                                     "class P(html.parser.HTMLParser):\n"
                                     "  o=0;c=0\n"
                                     "  def handle_starttag(s,t,a):\n"
                                     "    s.o+=t=='div'\n"
                                     "  def handle_endtag(s,t):\n"
                                     "    s.c+=t=='div'\n"
                                     "p=P();p.feed(open(sys.argv[1],encoding='utf-8').read());print(p.o,p.c)\n"),
                      html});
        QVERIFY(parser.waitForFinished(30000));
        const QStringList counts = QString::fromUtf8(parser.readAllStandardOutput()).split(QLatin1Char(' '));
        QCOMPARE(counts.size(), 2);
        QVERIFY(counts.at(0).toInt() > 20);
        QCOMPARE(counts.at(0).toInt(), counts.at(1).trimmed().toInt());

        // The HTML run left the PDF written before it as it was.
        QFile before(pdf);
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray pdfBytes = before.readAll();
        before.close();
        const QString again = dir.filePath(QStringLiteral("again.pdf"));
        QVERIFY(QFile::copy(pdf, again));
        run(renderProgram,
            {"--template", tyreTemplate(), "--record", fixture(QStringLiteral("tyre-record.json")), "--html", html});
        QFile after(pdf);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), pdfBytes);
    }

    void failures_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("target");
        QTest::newRow("pdf") << "--pdf"
                             << "/nonexistent-folder/out.pdf";
        QTest::newRow("html") << "--html"
                              << "/nonexistent-folder/out.html";
        QTest::newRow("print without printer") << "--print"
                                               << "no-such-printer";
    }
    void failures()
    {
        QFETCH(QString, option);
        QFETCH(QString, target);
        QTemporaryDir dir;
        QStringList arguments = {"--template", tyreTemplate(), "--record", fixture(QStringLiteral("tyre-record.json"))};
        const QString earlier = dir.filePath(QStringLiteral("earlier.pdf"));
        if (target == QLatin1String("after-pdf")) {
            arguments << "--pdf" << earlier;
        }
        const Run result = run(renderProgram, arguments + QStringList{option, target});
        QCOMPARE(result.exitCode, 1);
        if (target == QLatin1String("after-pdf")) {
            // The PDF printer of the step before is no printer: nothing prints, and the file is not written again.
            QVERIFY(QFileInfo(earlier).size() > 0);
            QCOMPARE(PopplerTools::pages(earlier), 1);
        }
        QVERIFY2(result.err.startsWith(option + QLatin1Char(' ') + target + QStringLiteral(": ")),
                 qPrintable(result.err));
        QVERIFY(result.err.trimmed().size() > option.size() + target.size() + 3);
        QVERIFY(!QFile::exists(target));
    }
};

QTEST_GUILESS_MAIN(TestReportOutput)
#include "tst_reportoutput.moc"
