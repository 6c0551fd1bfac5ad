/*
 * Runs the report render program as a child process and checks its standard output, one line per
 * text field in the form name, tab, "printed", tab, text. render starts the binary with its own
 * runtime and temporary folder, waits up to a minute and collects the exit code, the output lines
 * and the standard error text. expanded keeps one run per record file, so every data row for the
 * same fixture shares a single process. The tests check the line count and selected fields for a
 * plain and a hostile record, and that a run with failing steps names each failure on standard
 * error yet still prints the last template's fields and exits with 1.
 */
#include <QProcess>
#include <QtTest>

// corvane-report-render as a process: the shipped tyre template's text fields for a record, a hostile record
// printed exactly, and a failing step that does not stop the later ones.
class TestReportRender : public QObject
{
    Q_OBJECT

private:
    // exitCode stays -1 when the process timed out or did not exit normally, so a crash never
    // reads as success.
    struct Result
    {
        int exitCode = -1;
        QStringList lines;
        QString errors;
    };

    static Result render(const QStringList& arguments)
    {
        QProcess process;
        // Without a runtime folder the platform plug-in complains on standard error.
        QTemporaryDir runtime;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        environment.insert(QStringLiteral("TMPDIR"), runtime.path());
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(CORVANE_REPORT_RENDER), arguments);
        Result result;
        // On timeout the process is killed and awaited so QProcess is not destroyed while it runs;
        // the result keeps exit code -1 and no lines.
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            return result;
        }
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        // Output ending in a newline splits into a trailing empty element: "a\nb\n" gives "a",
        // "b", "" and becomes two lines once that element is removed. Empty output gives one empty
        // element and becomes an empty list.
        result.lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
        if (result.lines.last().isEmpty()) {
            result.lines.removeLast();
        }
        result.errors = QString::fromUtf8(process.readAllStandardError());
        return result;
    }

    static QString fixture(const QString& name)
    {
        return QStringLiteral(CORVANE_SOURCE_DIR "/tests/report/fixtures/") + name;
    }
    static QString tyreTemplate() { return QStringLiteral(CORVANE_SOURCE_DIR "/resources/report/5.xml"); }

    // The tab after the field name keeps "field1" from matching "field15"; a missing field yields
    // an empty string, so the comparison fails and shows what was expected.
    static QString lineOf(const QStringList& lines, const QString& field)
    {
        for (const QString& line : lines) {
            if (line.startsWith(field + QLatin1Char('\t'))) {
                return line;
            }
        }
        return QString();
    }

    // The shipped template expanded once per record, with the process's outcome.
    const Result& expanded(const QString& record)
    {
        // Keyed by record file name: the first data row for a fixture renders, and later rows
        // reuse the stored result.
        if (!m_expanded.contains(record)) {
            m_expanded.insert(record, render({QStringLiteral("--template"), tyreTemplate(), QStringLiteral("--record"),
                                              fixture(record), QStringLiteral("--expand")}));
        }
        return m_expanded[record];
    }

    QHash<QString, Result> m_expanded;

private slots:
    void expandsEveryTextField_data()
    {
        QTest::addColumn<QString>("record");
        QTest::newRow("tyre record") << "tyre-record.json";
        QTest::newRow("hostile record") << "tyre-record-hostile.json";
    }
    void expandsEveryTextField()
    {
        QFETCH(QString, record);
        const Result& result = expanded(record);
        QCOMPARE(result.exitCode, 0);
        // Both records expand to the same 39 text fields.
        QCOMPARE(result.lines.size(), 39);
        QCOMPARE(result.lines.first(), QStringLiteral("field5\tprinted\t车辆诊断报告"));
    }

    void fieldLines_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        const QString plain = QStringLiteral("tyre-record.json");
        const QString hostile = QStringLiteral("tyre-record-hostile.json");
        QTest::newRow("date is the record's date") << plain << "fieldDate"
                                                   << "操作日期: 2026-12-16";
        QTest::newRow("value and unit") << plain << "fieldMileage"
                                        << "181000 km";
        QTest::newRow("caption and value") << plain << "field1"
                                           << "手机号码:0123456789";
        QTest::newRow("first tyre") << plain << "field15"
                                    << "FL";
        QTest::newRow("tyre pressure") << plain << "field11"
                                       << "230 kPa";
        QTest::newRow("fixed text") << plain << "fieldVINLabel"
                                    << "VIN:";
        // The hostile rows expect markup-like values printed as they stand, not evaluated or
        // replaced.
        QTest::newRow("remark") << hostile << "field4"
                                << "<ReportEngine.deleteLater()> [phone]";
        QTest::newRow("endless loop") << hostile << "fieldBrand"
                                      << "<while(true){}>";
        // The expected text holds a backslash followed by n, not a newline, so the field stays on
        // one output line.
        QTest::newRow("line break") << hostile << "field2"
                                    << "地址:line one\\nline two";
        QTest::newRow("variable") << hostile << "fieldMileage"
                                  << "<Page> km";
        QTest::newRow("variable as date") << hostile << "fieldDate"
                                          << "操作日期: <Date>";
        // The leading zero is kept: "010", not "10".
        QTest::newRow("leading zero") << hostile << "field11"
                                      << "010 kPa";
        QTest::newRow("reference as tyre value") << hostile << "field15"
                                                 << "[pos]";
    }
    void fieldLines()
    {
        QFETCH(QString, record);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QCOMPARE(lineOf(expanded(record).lines, field), field + QStringLiteral("\tprinted\t") + text);
    }

    void failingStepDoesNotStopTheRest()
    {
        // Three steps run in order: a missing template, a broken template with a good record, then
        // the tyre template with a missing record and --expand.
        const Result result = render({QStringLiteral("--template"), fixture(QStringLiteral("no-such-template.xml")),
                                      QStringLiteral("--template"), fixture(QStringLiteral("engine-broken.xml")),
                                      QStringLiteral("--record"), fixture(QStringLiteral("tyre-record.json")),
                                      QStringLiteral("--template"), tyreTemplate(), QStringLiteral("--record"),
                                      fixture(QStringLiteral("no-such-record.json")), QStringLiteral("--expand")});
        // Exit code 1 reports that some step failed, even though the last step still printed.
        QCOMPARE(result.exitCode, 1);
        QVERIFY(result.errors.contains(QLatin1String("no-such-template.xml")));
        QVERIFY(result.errors.contains(QLatin1String("engine-broken.xml")));
        QVERIFY(result.errors.contains(QLatin1String("no-such-record.json")));
        // The last template still expands to all 39 fields even though its own record file is
        // missing.
        QCOMPARE(result.lines.size(), 39);
        QCOMPARE(lineOf(result.lines, QStringLiteral("fieldBrand")), QStringLiteral("fieldBrand\tprinted\tVolvo"));
    }
};

QTEST_MAIN(TestReportRender)
#include "tst_reportrender.moc"
