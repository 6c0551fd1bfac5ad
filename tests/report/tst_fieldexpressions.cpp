/*
 * Drives ReportEngine::expandFieldExpression and its helpers with field value texts and checks the
 * printed result. A text mixes literal text, [name] references answered by a ReportTestHost, <...>
 * formulas run by the script engine, report variables such as Page and Date, and aggregates over
 * values collected in the RepAggregateStore singleton. That store is shared by every test, so init
 * clears it before each test function and data row, and tests that collect values inspect it
 * directly. Several tables feed hostile values to show that a value enters a formula as a literal
 * and prints as it reads. failingFormulaLines captures the script log through a temporary filter
 * and message handler.
 */
#include "NumberToWords.h"
#include "RepAggregateStore.h"
#include "RepBand.h"
#include "RepExpressionText.h"
#include "RepFieldObject.h"
#include "ReportEngine.h"

#include "ReportTestHost.h"

#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QtTest>

// Field value texts turned into printed text: references, formulas, variables, aggregates, number formats and the
// report functions; and values that read like any of them, which must print exactly as they are.
class TestFieldExpressions : public QObject
{
    Q_OBJECT

private:
    // Adds one stored value for name at record recNo and report page page; appendUnlessPresent
    // adds it only when no matching entry is stored yet.
    static void seed(const QString& name, const QVariant& value, int recNo, int page = 0)
    {
        RepAggregateEntry entry;
        entry.paramName = name;
        entry.value = value;
        entry.recNo = recNo;
        entry.reportPage = page;
        RepAggregateStore::instance().aggregateEntries.appendUnlessPresent(entry);
    }

    // Function-static storage for the filter in place before enableScriptLines, so the plain
    // filter function can reach it without captures.
    static QLoggingCategory::CategoryFilter& previousFilter()
    {
        static QLoggingCategory::CategoryFilter filter = nullptr;
        return filter;
    }
    // Category filter: first lets the previous filter decide for the category, then turns debug
    // output on for the script category alone, so its lines reach collectScriptLines.
    static void enableScriptLines(QLoggingCategory* category)
    {
        // Called by installFilter itself before it returns the previous filter.
        if (previousFilter()) {
            previousFilter()(category);
        }
        if (qstrcmp(category->categoryName(), "corvane.report.script") == 0) {
            category->setEnabled(QtDebugMsg, true);
        }
    }
    // Holds the handlers replaced by qInstallMessageHandler; collectScriptLines passes on to the
    // last one.
    static QList<QtMessageHandler>& previousHandlers()
    {
        static QList<QtMessageHandler> handlers;
        return handlers;
    }
    static QStringList& scriptLines()
    {
        static QStringList lines;
        return lines;
    }
    // Message handler: keeps the script category's messages in scriptLines() and hands every other
    // message to the handler installed before it, so other output still appears.
    static void collectScriptLines(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (qstrcmp(context.category, "corvane.report.script") == 0) {
            scriptLines().append(message);
            return;
        }
        previousHandlers().last()(type, context, message);
    }

private slots:
    // The aggregate store is process-wide; clearing it before every test function, and so before
    // every data row, keeps values seeded or collected in one row out of the next.
    void init() { RepAggregateStore::instance().clearCollected(); }
    void cleanupTestCase()
    {
        RepAggregateStore::instance().clearCollected();
        // Also resets the default locale, which variables sets to French and leaves set if a
        // failing QTEST returns before its own reset.
        QLocale::setDefault(QLocale::c());
    }

    // Each row gives a field text, a number format, the record's values and the printed result;
    // the row names state the rule each row fixes.
    void expressions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<QString>("printed");

        const QVariantMap qtyPrice{{"qty", 3}, {"price", "2.5"}};
        QTest::newRow("references") << "[qty] x [price]"
                                    << "" << qtyPrice << "3 x 2.5";
        // A format is applied only when the whole result is one number, so a text with two
        // references stays unformatted.
        QTest::newRow("whole text not a number") << "[qty] x [price]"
                                                 << "N# ###.##2" << qtyPrice << "3 x 2.5";
        QTest::newRow("one number formatted") << "[price]"
                                              << "N# ###.##2" << qtyPrice << "2.50";
        // A reference inside a formula enters the script as a literal: the text 7 becomes the
        // number 7, so 7*2 gives 14.
        QTest::newRow("number in formula") << "<[qty]*2>"
                                           << "" << QVariantMap{{"qty", "7"}} << "14";
        // Quoted by the template, the reference becomes text inside the quotes, so .length counts
        // four letters; unquoted text enters as a string literal by itself, as the ToUpper row
        // shows.
        QTest::newRow("quoted by the author") << "<'[name]'.length>"
                                              << "" << QVariantMap{{"name", "Anna"}} << "4";
        QTest::newRow("unquoted text") << "<ToUpper([name])>"
                                       << "" << QVariantMap{{"name", "Anna"}} << "ANNA";
        QTest::newRow("if many") << "<if ([qty] > 5) 'many'; else 'few'>"
                                 << "" << QVariantMap{{"qty", "7"}} << "many";
        QTest::newRow("if few") << "<if ([qty] > 5) 'many'; else 'few'>"
                                << "" << QVariantMap{{"qty", "3"}} << "few";
        // if, parentheses and angle brackets outside a formula stay literal text.
        QTest::newRow("if outside a formula") << "if (a < b) and if (c > d)"
                                              << "" << QVariantMap() << "if (a < b) and if (c > d)";
        // A markup tag such as <b> ends formula evaluation for the rest of the text: <1+1> before
        // it is evaluated, <2+2> after it prints as written; references after the mark are still
        // replaced, as the next row shows.
        QTest::newRow("first mark ends formulas") << "<1+1> <b>bold</b> <2+2>"
                                                  << "" << QVariantMap() << "2 <b>bold</b> <2+2>";
        QTest::newRow("reference in a tag after a mark") << "<i>[qty]</i> <[qty]>"
                                                         << "" << QVariantMap{{"qty", 4}} << "<i>4</i> <4>";
        // Upper-case <B> is not taken as a mark, so it runs as a formula and the script's error
        // text is what prints.
        QTest::newRow("not a mark") << "<B>"
                                    << "" << QVariantMap() << "ReferenceError: Can't find variable: B";
        // Bracketed text starting with a digit is no reference and prints as written.
        QTest::newRow("no references") << "[1] and [2nd]"
                                       << "" << QVariantMap() << "[1] and [2nd]";
        // A reference name may span a line break, the line feed then being part of the name.
        QTest::newRow("reference over a line break") << "[\nname]"
                                                     << "" << QVariantMap{{"\nname", "x"}} << "x";
        // A reference with no value prints as nothing.
        QTest::newRow("unanswered") << "a[nobody]b"
                                    << "" << QVariantMap() << "ab";
        // A < with no > after it opens no formula, so the text prints as written.
        QTest::newRow("unclosed tag") << "total <1+1"
                                      << "" << QVariantMap() << "total <1+1";
        // A "<" opens a tag only when the next angle bracket after it is ">"; a reference is one part whatever it
        // holds.
        QTest::newRow("lone angle, reference, tag")
            << "Pressure < [pressure] kPa (max <250+0>)"
            << "" << QVariantMap{{"pressure", "230"}} << "Pressure < 230 kPa (max 250)";
        QTest::newRow("lone angle, reference, mark") << "a < [temp] <b>bold</b>"
                                                     << "" << QVariantMap{{"temp", "21"}} << "a < 21 <b>bold</b>";
        // The > inside a reference belongs to its name and closes no tag: [a>b] prints v and the
        // later <1+1> still evaluates to 2.
        QTest::newRow("angle bracket inside a reference") << "x < [a>b] <1+1>"
                                                          << "" << QVariantMap{{"a>b", "v"}} << "x < v 2";
        // The format applies to a formula's result as well: N, then a pattern with comma grouping
        // and dot decimals, then 2 decimals.
        QTest::newRow("formula formatted") << "<1234.5>"
                                           << "N#,###.##2" << QVariantMap() << "1,234.50";
        // A leading zero does not make the number octal: 010 enters as 10, giving 11.
        QTest::newRow("leading zero is decimal") << "<[n]+1>"
                                                 << "" << QVariantMap{{"n", "010"}} << "11";
        // Quoted by the template, the same value stays the text 010.
        QTest::newRow("quoted number stays text") << "<'[n]'>"
                                                  << "" << QVariantMap{{"n", "010"}} << "010";
        // Numbers enter in parentheses, so 10-[t] with t = -5 becomes 10-(-5) = 15 rather than
        // 10--5.
        QTest::newRow("negative after minus") << "<10-[t]>"
                                              << "" << QVariantMap{{"t", "-5"}} << "15";
        // The parentheses also let a method be called on the number, as (2.5).toFixed(2).
        QTest::newRow("method on a number") << "<[a].toFixed(2)>"
                                            << "" << QVariantMap{{"a", "2.5"}} << "2.50";
        // 1e400 is not a finite number, so it enters as a string and typeof gives string.
        QTest::newRow("infinite is text") << "<typeof [a]>"
                                          << "" << QVariantMap{{"a", "1e400"}} << "string";
        QTest::newRow("names compared exactly") << "<[Qty] * 10 + [qty]>"
                                                << "" << QVariantMap{{"Qty", 1}, {"qty", 2}} << "12";
        // Aggregate words are rewritten only inside formulas; outside, SUM([qty]) keeps its word
        // and only the reference is replaced.
        QTest::newRow("aggregate words outside formulas") << "Checksum(3) SUM([qty])"
                                                          << "" << QVariantMap{{"qty", 3}} << "Checksum(3) SUM(3)";
        // The value's own double quotes are escaped in its literal, so it sits whole inside the
        // template's double-quoted string.
        QTest::newRow("double-quoted string") << "<\"[name]\" + '!'>"
                                              << "" << QVariantMap{{"name", "say \"hi\""}} << "say \"hi\"!";
        // A reference inside a script comment does not end the comment whatever its value holds,
        // so the result is still 1 + 1.
        QTest::newRow("reference in a comment") << "<1 /* [name] */ + 1>"
                                                << "" << QVariantMap{{"name", "*/ x /*"}} << "2";
    }
    void expressions()
    {
        QFETCH(QString, text);
        QFETCH(QString, format);
        QFETCH(QVariantMap, values);
        ReportEngine engine;
        ReportTestHost host(&engine);
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            host.values.insert(it.key(), it.value());
        }
        QTEST(engine.expandFieldExpression(nullptr, text, false, false, format), "printed");
    }

    // Every value prints as it stands (a line separator as the line feed it prints as), reaches a formula as the
    // string it is, and starts nothing.
    void hostileValues_data()
    {
        // Values look like references, formulas, engine calls, an endless loop, quotes, marks,
        // aggregates, a variable and comment ends; each row expects the value back unchanged
        // except the line separator U+2028, which prints as a line feed.
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("printed");
        const auto asIs = [](const char* name, const QString& value) { QTest::newRow(name) << value << value; };
        asIs("reference", "[phone]");
        asIs("formula", "<1+1>");
        asIs("engine call", "<ReportEngine.deleteLater()>");
        // If this value were run as script, the check would hang rather than fail.
        asIs("endless loop", "<while(true){}>");
        asIs("quote", "O'Brien");
        asIs("escaped quote", "a\\'b");
        asIs("marks", "<b>x</b>");
        asIs("aggregate", "SUM([qty])");
        asIs("variable", "<Page>");
        asIs("line break", "one\ntwo");
        asIs("comparison escape", "&lt-;1&gt+;");
        QTest::newRow("line separator") << QString(QChar(0x2028)) << "\n";
        asIs("string break-out", "'+ReportEngine.x+'");
        asIs("comment end", "*/");
        asIs("slash", "/");
    }
    // Reads one value through seven routes: the engine is heap-allocated and watched by a QPointer
    // so a value calling deleteLater would show, and curPage is 7 so a value evaluating Page would
    // print 7 instead of itself.
    void hostileValues()
    {
        QFETCH(QString, value);
        QFETCH(QString, printed);
        auto* engine = new ReportEngine;
        QPointer<ReportEngine> alive(engine);
        ReportTestHost host(engine);
        host.values.insert(QStringLiteral("v"), value);
        engine->curPage = 7;

        // Collection is on only in this first call, so the store ends with one entry holding the
        // raw value.
        QCOMPARE(engine->expandFieldExpression(nullptr, QStringLiteral("[v]"), false, true, QString()), printed);
        QCOMPARE(engine->expandFieldExpression(nullptr, QStringLiteral("<[v]>"), false, false, QString()), printed);
        QCOMPARE(engine->expandFieldExpression(nullptr, QStringLiteral("<'[v]'>"), false, false, QString()), printed);
        // typeof must be string for every row, so not even <1+1> or <Page> reaches the script as
        // anything but a string.
        QCOMPARE(engine->expandFieldExpression(nullptr, QStringLiteral("<typeof [v]>"), false, false, QString()),
                 QStringLiteral("string"));
        QCOMPARE(engine->expandFieldExpression(nullptr, QStringLiteral("<b>[v]</b>"), true, false, QString()),
                 QStringLiteral("<b>") + printed + QStringLiteral("</b>"));
        // A rich-text painter sees the value as one literal part between the template's own marks.
        const QList<RepExpression::Part> parts =
            engine->expandFieldParts(nullptr, QStringLiteral("<b>[v]</b>"), true, false, QString());
        // Three parts: the template's <b>, the value as one Literal part, and </b>.
        QCOMPARE(parts.size(), 3);
        QCOMPARE(parts.at(1).kind, RepExpression::Part::Literal);
        QCOMPARE(parts.at(1).text, printed);

        const QString length = QString::number(value.size());
        RepFieldObject field;
        field.engine = engine;
        field.printing = QStringLiteral("[v].length == ") + length;
        // The condition passes only if [v] reaches the script as a string of the value's own
        // length, so a value altered or evaluated on the way fails it; U+2028 counts as one
        // character.
        QVERIFY(engine->evaluateFormula(&field));

        QStringList seven;
        // Five expansions, one expandFieldParts and one evaluateFormula each ask the host for v
        // once, seven in all.
        for (int i = 0; i < 7; ++i) {
            seven.append(QStringLiteral("v"));
        }
        QCOMPARE(host.asked, seven);
        QCOMPARE(RepAggregateStore::instance().aggregateEntries.size(), 1);
        QCOMPARE(RepAggregateStore::instance().aggregateEntries.at(0).value.toString(), value);
        // Runs any posted deleteLater, so a value that had reached the engine object would have
        // deleted it by now; alive then shows it did not.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(alive);
        delete engine;
    }

    // A value prints as it reads. A string terminator (U+009C, what "œ" becomes read as Latin-1), which the
    // painter takes as the boundary between alternative texts, prints as U+FFFD, whether it comes straight from a
    // reference, through a formula or in a tag printed as text; the template's own one still parts its alternatives.
    // The characters that read as line breaks print as line feeds. What is collected is the value as it came.
    void valuesPrintAsTheyRead_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("printed");
        const QString caption = QStringLiteral("Nom:");
        QTest::newRow("terminator inside a word")
            << "[v]" << QStringLiteral("Man\u009cuvre d\u00e9licate") << QStringLiteral("Man\ufffduvre d\u00e9licate");
        QTest::newRow("terminator in a short word")
            << "[v]" << QStringLiteral("c\u009cur") << QStringLiteral("c\ufffdur");
        QTest::newRow("terminator ending a name after a caption")
            << caption + "[v]" << QStringLiteral("Anna Berg\u009c") << caption + QStringLiteral("Anna Berg\ufffd");
        // The template's own U+009C between its two alternatives stays, while each copy of the
        // value has its U+009C replaced.
        QTest::newRow("template's own alternatives")
            << QStringLiteral("Remarque: [v]\u009cR: [v]") << QStringLiteral("c\u009cur")
            << QStringLiteral("Remarque: c\ufffdur\u009cR: c\ufffdur");
        QTest::newRow("terminator through a formula")
            << "<'[v]'.toUpperCase()>" << QStringLiteral("c\u009cur") << QStringLiteral("C\ufffdUR");
        QTest::newRow("terminator in a tag after a mark")
            << "<b>x</b> <[v]>" << QStringLiteral("c\u009cur") << QStringLiteral("<b>x</b> <c\ufffdur>");
        const QString before = QStringLiteral("Winterreifen");
        const QString after = QStringLiteral("Profil 4 mm");
        const QString broken = before + QLatin1Char('\n') + after;
        // Paragraph separator, line separator, vertical tab, form feed and next line each become a
        // line feed between the two words; addRow names each row by its code, such as U+2029.
        for (const ushort code : {0x2029, 0x2028, 0x0B, 0x0C, 0x85}) {
            QTest::addRow("U+%04X", code) << "[v]" << before + QChar(code) + after << broken;
        }
        QTest::newRow("paragraph separator through a formula")
            << "<'[v]'>" << before + QChar(QChar::ParagraphSeparator) + after << broken;
        // Line feed, CR LF and a lone carriage return are kept as they are.
        QTest::newRow("line feed and carriage return stay")
            << "[v]" << QStringLiteral("a\nb\r\nc\rd") << QStringLiteral("a\nb\r\nc\rd");
    }
    // Collection is on; the stored entry and the host's value both keep the original characters,
    // and only the printed text differs.
    void valuesPrintAsTheyRead()
    {
        QFETCH(QString, text);
        QFETCH(QString, value);
        ReportEngine engine;
        ReportTestHost host(&engine);
        host.values.insert(QStringLiteral("v"), value);
        QTEST(engine.expandFieldExpression(nullptr, text, false, true, QString()), "printed");
        const RepAggregateEntries& entries = RepAggregateStore::instance().aggregateEntries;
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.at(0).value.toString(), value);
        QCOMPARE(host.values.value(QStringLiteral("v")).toString(), value);
    }

    // A format is N, a pattern naming the grouping and decimal separators, and the number of
    // decimals as its last digit; any other format, or a value that is no number, leaves the text
    // unchanged.
    void numberFormats_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("formatted");
        const QString nbsp(QChar(0x00a0));
        // A space in the pattern groups with a no-break space, U+00A0, not a plain space.
        QTest::newRow("space comma") << "1234.5"
                                     << "N# ###,##1"
                                     << "1" + nbsp + "234,5";
        QTest::newRow("dot comma") << "1234.5"
                                   << "N#.###,##2"
                                   << "1.234,50";
        // Rounding is to the given decimals: 1234.56 with 1 gives 1.234,6.
        QTest::newRow("dot comma rounded") << "1234.56"
                                           << "N#.###,##1"
                                           << "1.234,6";
        QTest::newRow("comma dot") << "1234.5"
                                   << "N#,###.##2"
                                   << "1,234.50";
        QTest::newRow("space dot") << "1234567.891"
                                   << "N# ###.##2"
                                   << "1" + nbsp + "234" + nbsp + "567.89";
        QTest::newRow("negative") << "-1234.56"
                                  << "N#,###.##1"
                                  << "-1,234.6";
        QTest::newRow("no decimals") << "12"
                                     << "N# ###.##0"
                                     << "12";
        QTest::newRow("small") << "0.5"
                               << "N#.###,##2"
                               << "0,50";
        // Only patterns after the letter N are read; X, a bare N2, an empty format and a date
        // format all return the text as it came.
        QTest::newRow("unlisted pattern") << "1234"
                                          << "X#,###.##2"
                                          << "1234";
        QTest::newRow("no pattern") << "1234"
                                    << "N2"
                                    << "1234";
        QTest::newRow("not a number") << "abc"
                                      << "N#,###.##2"
                                      << "abc";
        QTest::newRow("empty format") << "1234"
                                      << ""
                                      << "1234";
        QTest::newRow("date format") << "1234"
                                     << "Ddd.MM.yyyy"
                                     << "1234";
    }
    void numberFormats()
    {
        QFETCH(QString, value);
        QFETCH(QString, format);
        QTEST(ReportEngine::formatNumber(value, format), "formatted");
    }

    // Date is formatted by D followed by a QDate pattern; the expected day name has its first
    // letter upper-cased, as the engine prints it, while the French locale writes it in lower
    // case.
    void variables_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("printed");
        QLocale french(QLocale::French, QLocale::France);
        const QDate today = QDate::currentDate();
        QString dayName = french.toString(today, QStringLiteral("dddd d MMMM"));
        dayName[0] = dayName.at(0).toUpper();
        QTest::newRow("pages") << "<Page>/<TotalPages>"
                               << ""
                               << "2/5";
        QTest::newRow("date format") << "<Date>"
                                     << "Ddd.MM.yyyy" << today.toString(QStringLiteral("dd.MM.yyyy"));
        QTest::newRow("date first letter") << "<Date>"
                                           << "Ddddd d MMMM" << dayName;
        // Without a format, Date uses the default locale's short date format, which variables sets
        // to French.
        QTest::newRow("short date") << "<Date>"
                                    << "" << french.toString(today, french.dateFormat(QLocale::ShortFormat));
        // LineNo is recNo + 1: recNo 4 prints 5.
        QTest::newRow("line number") << "<LineNo>"
                                     << ""
                                     << "5";
        // A variable inside a formula is replaced first: <Page> becomes 2 and the formula gives 4.
        QTest::newRow("in a formula") << "<<Page> * 2>"
                                      << ""
                                      << "4";
    }
    void variables()
    {
        QFETCH(QString, text);
        QFETCH(QString, format);
        // French is the default locale for this row only; the day name and short date above depend
        // on it.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        ReportEngine engine;
        engine.curPage = 2;
        engine.totalPages = 5;
        engine.recNo = 4;
        QTEST(engine.expandFieldExpression(nullptr, text, false, false, format), "printed");
        // Restores the C locale; cleanupTestCase does so too when a failing QTEST returns before
        // this line.
        QLocale::setDefault(QLocale::c());
    }

    // Rows print the same texts again, each time with the values and the variables of its own record and sheet.
    void repeatedTextTakesNewValues()
    {
        // Expands one text for two records: page 1 must give 10 20 1 and page 2 must give 20 40 2,
        // so nothing from the first expansion may carry over into the second.
        ReportEngine engine;
        ReportTestHost host(&engine);
        const QString text = QStringLiteral("[v] <[v] * 2> <Page>");
        for (int page : {1, 2}) {
            engine.curPage = page;
            host.values.insert(QStringLiteral("v"), page * 10);
            QCOMPARE(engine.expandFieldExpression(nullptr, text, false, false, {}),
                     QStringLiteral("%1 %2 %3").arg(page * 10).arg(page * 20).arg(page));
        }
    }

    void timeAndLines()
    {
        ReportEngine engine;
        engine.recNo = 2;
        engine.lineNo = 9;
        // Time prints the current time as hh:mm:ss; only its shape is checked.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$"))
                    .match(engine.expandFieldExpression(nullptr, QStringLiteral("<Time>"), false, false, {}))
                    .hasMatch());
        // With nothing collected, LineCount is 1.
        QCOMPARE(engine.expandFieldExpression(nullptr, QStringLiteral("<LineCount>"), false, false, {}),
                 QStringLiteral("1"));
        // Two entries at records 3 and 8, the second on report page 1; with them stored, LineCount
        // reads 4.
        seed(QStringLiteral("a"), 1, 3);
        seed(QStringLiteral("a"), 1, 8, 1);
        QCOMPARE(engine.expandFieldExpression(nullptr, QStringLiteral("<LineCount>"), false, false, {}),
                 QStringLiteral("4"));
        // With no group records, LineNo is recNo + 1, so 3, and lineNo 9 plays no part.
        QCOMPARE(engine.expandFieldExpression(nullptr, QStringLiteral("<LineNo>"), false, false, {}),
                 QStringLiteral("3"));
        // With recNo 2 listed in the level-0 group records, LineNo prints engine.lineNo, 9,
        // instead.
        RepAggregateStore::instance().groupRecordsLevel0 = {2};
        QCOMPARE(engine.expandFieldExpression(nullptr, QStringLiteral("<LineNo>"), false, false, {}),
                 QStringLiteral("9"));
    }

    // Aggregate calls become SUM(kind, argument) with kinds SUM 0, AVG 1, COUNT 2, MAX 3 and MIN
    // 4, matched without case; a [name] argument becomes the quoted name and any other argument
    // stays as written.
    void aggregateRewriting_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("rewritten");
        QTest::newRow("lower case") << "sum([qty])"
                                    << "SUM(0,'qty')";
        QTest::newRow("mixed case") << "Sum([qty])"
                                    << "SUM(0,'qty')";
        QTest::newRow("no bracket") << "avg(x)"
                                    << "SUM(1,x)";
        QTest::newRow("count") << "COUNT([a])"
                               << "SUM(2,'a')";
        QTest::newRow("max and min") << "MAX([t]) - min([t])"
                                     << "SUM(3,'t') - SUM(4,'t')";
        // Only whole words are rewritten: Checksum, a call already rewritten, a member such as
        // Math.max and names that merely start with an aggregate word are left alone.
        QTest::newRow("longer word") << "Checksum(3)"
                                     << "Checksum(3)";
        QTest::newRow("already rewritten") << "SUM(0,'qty')"
                                           << "SUM(0,'qty')";
        QTest::newRow("member") << "Math.max(1)"
                                << "Math.max(1)";
        QTest::newRow("own names") << "var sum_ = 1; maxValue(2)"
                                   << "var sum_ = 1; maxValue(2)";
    }
    void aggregateRewriting()
    {
        QFETCH(QString, text);
        QTEST(RepExpression::rewriteAggregates(text), "rewritten");
    }

    // Rows run against the entries seeded in aggregates: price has 10, an empty value and 2.5, so
    // SUM is 12.5, COUNT skips the empty value and gives 2, and AVG is 12.5 / 2 = 6.25.
    void aggregates_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("result");
        QTest::newRow("sum") << "<SUM([price])>"
                             << "12.5";
        QTest::newRow("count skips empty") << "<COUNT([price])>"
                                           << "2";
        QTest::newRow("average") << "<AVG([price])>"
                                 << "6.25";
        QTest::newRow("average of nothing") << "<AVG([nothing])>"
                                            << "0";
        // m has 5 and 7; entries of other names seeded before do not take part, so the minimum is
        // 5.
        QTest::newRow("min after another field") << "<MIN([m])>"
                                                 << "5";
        // t has only -5 and -3, so MAX gives -3 rather than starting from 0.
        QTest::newRow("max of negatives") << "<MAX([t])>"
                                          << "-3";
        QTest::newRow("min of negatives") << "<MIN([t])>"
                                          << "-5";
        QTest::newRow("max mixed") << "<MAX([u])>"
                                   << "4";
        // A name with no entries gives 0 for AVG and MAX alike.
        QTest::newRow("max of nothing") << "<MAX([nothing])>"
                                        << "0";
        // Kinds outside 0 to 4 give 0.
        QTest::newRow("kind 7") << "<SUM(7,'price')>"
                                << "0";
        QTest::newRow("kind -1") << "<SUM(-1,'price')>"
                                 << "0";
        QTest::newRow("already rewritten") << "<SUM(0,'qty')>"
                                           << "3";
        // A quoted name works like a rewritten reference: SUM('price') is 12.5, plus 1 makes 13.5.
        QTest::newRow("aggregate of a quoted value") << "<SUM('price') + 1>"
                                                     << "13.5";
    }
    void aggregates()
    {
        QFETCH(QString, formula);
        // Seeded afresh for each row, since init has emptied the store before it.
        seed(QStringLiteral("z"), 1, 0);
        seed(QStringLiteral("price"), 10, 0);
        seed(QStringLiteral("price"), QString(), 1);
        seed(QStringLiteral("qty"), 3, 2);
        seed(QStringLiteral("price"), 2.5, 3);
        seed(QStringLiteral("m"), 5, 4);
        seed(QStringLiteral("m"), 7, 5);
        seed(QStringLiteral("t"), -5, 0);
        seed(QStringLiteral("t"), -3, 1);
        seed(QStringLiteral("u"), -5, 0);
        seed(QStringLiteral("u"), 4, 1);
        ReportEngine engine;
        QTEST(engine.expandFieldExpression(nullptr, formula, false, false, QString()), "result");
    }

    // In a group footer whose band shows the group, only the group's records count, empty values included.
    void groupedSum()
    {
        // g has 1 at record 3, 2 at record 4 and an empty value at record 5, and the level-1 group
        // holds records 4 and 5; showing the group, SUM is 2 and COUNT 2 with the empty value
        // counted, otherwise SUM is 1 + 2 = 3 and COUNT 2 with the empty value skipped.
        seed(QStringLiteral("g"), 1, 3);
        seed(QStringLiteral("g"), 2, 4);
        seed(QStringLiteral("g"), QString(), 5);
        RepAggregateStore::instance().groupRecordsLevel1 = {4, 5};
        ReportEngine engine;
        RepBand band;
        band.groupLevel = 1;
        band.showInGroup = true;
        QCOMPARE(engine.expandFieldExpression(&band, QStringLiteral("<SUM([g])>/<COUNT([g])>"), false, false, {}),
                 QStringLiteral("2/2"));
        band.showInGroup = false;
        QCOMPARE(engine.expandFieldExpression(&band, QStringLiteral("<SUM([g])>/<COUNT([g])>"), false, false, {}),
                 QStringLiteral("3/2"));
    }

    void collectingKeepsTheFirstValue()
    {
        ReportEngine engine;
        ReportTestHost host(&engine);
        host.values.insert(QStringLiteral("qty"), 3);
        engine.recNo = 1;
        // Collects qty at record 1 in one text that names it twice, then again after it changed to
        // 9; only one entry remains and it keeps 3, the first value for that record.
        engine.expandFieldExpression(nullptr, QStringLiteral("[qty] <[qty]+1>"), false, true, QString());
        host.values.insert(QStringLiteral("qty"), 9);
        engine.expandFieldExpression(nullptr, QStringLiteral("[qty]"), false, true, QString());
        const RepAggregateEntries& entries = RepAggregateStore::instance().aggregateEntries;
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.at(0).paramName, QStringLiteral("qty"));
        QCOMPARE(entries.at(0).value.toString(), QStringLiteral("3"));
        QCOMPARE(entries.at(0).recNo, 1);
    }

    void functions_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("result");
        QTest::newRow("Replace") << "<Replace('a-b-c', '-', '+')>"
                                 << "a+b+c";
        QTest::newRow("ToUpper") << "<ToUpper('abc')>"
                                 << "ABC";
        // Without an argument, ToUpper upper-cases the text undefined.
        QTest::newRow("ToUpper without argument") << "<ToUpper()>"
                                                  << "UNDEFINED";
        QTest::newRow("ToLower") << "<ToLower('ABC')>"
                                 << "abc";
        // An unknown language code falls back to English, and a numeric string is accepted as the
        // number.
        QTest::newRow("NumberToWords") << "<NumberToWords('xx', 21)>" << numberToWordsByLanguage(21, "en");
        QTest::newRow("NumberToWords German") << "<NumberToWords('de', '7')>" << numberToWordsByLanguage(7, "de");
        // Frac prints the first two decimals as a whole number: 12.345 gives 35, -1.25 gives 75
        // without a sign, 2.999 rounds up to 100, and 1e300 has no fraction, so 0.
        QTest::newRow("Frac") << "<Frac(12.345)>"
                              << "35";
        QTest::newRow("Frac negative") << "<Frac(-1.25)>"
                                       << "75";
        QTest::newRow("Frac nearly one") << "<Frac(2.999)>"
                                         << "100";
        QTest::newRow("Frac huge") << "<Frac(1e300)>"
                                   << "0";
        QTest::newRow("Floor") << "<Floor(2.7)>"
                               << "2";
        QTest::newRow("Floor negative") << "<Floor(-2.2)>"
                                        << "-3";
        // Floor, Ceil and Round clamp to the 32-bit int range, 2147483647 down to -2147483648, and
        // give 0 for NaN and infinity.
        QTest::newRow("Floor past 32 bits") << "<Floor(1e20)>"
                                            << "2147483647";
        QTest::newRow("Floor below 32 bits") << "<Floor(-1e20)>"
                                             << "-2147483648";
        QTest::newRow("Floor of NaN") << "<Floor(NaN)>"
                                      << "0";
        QTest::newRow("Ceil") << "<Ceil(2.2)>"
                              << "3";
        QTest::newRow("Ceil negative") << "<Ceil(-2.7)>"
                                       << "-2";
        QTest::newRow("Ceil of infinity") << "<Ceil(1/0)>"
                                          << "0";
        // Round takes halves upward: 2.5 gives 3 and -2.5 gives -2, while -2.6 gives -3.
        QTest::newRow("Round half") << "<Round(2.5)>"
                                    << "3";
        QTest::newRow("Round negative half") << "<Round(-2.5)>"
                                             << "-2";
        QTest::newRow("Round negative") << "<Round(-2.6)>"
                                        << "-3";
        // A missing argument, like text, reads as 0.
        QTest::newRow("Round without argument") << "<Round()>"
                                                << "0";
        QTest::newRow("Round past 32 bits") << "<Round(3e9)>"
                                            << "2147483647";
        QTest::newRow("Round text") << "<Round('x')>"
                                    << "0";
        // debug writes to the log and prints nothing.
        QTest::newRow("debug") << "<debug('x')>"
                               << "";
        // QColor is callable from formulas and returns an object even for an out-of-range part.
        QTest::newRow("QColor") << "<typeof QColor(300, 2, 3)>"
                                << "object";
    }
    void functions()
    {
        QFETCH(QString, formula);
        ReportEngine engine;
        QTEST(engine.expandFieldExpression(nullptr, formula, false, false, QString()), "result");
    }

    // scriptLiteral turns a value into script source: a finite decimal number becomes its
    // canonical form in parentheses, anything else a single-quoted string with backslash escapes.
    void scriptLiterals_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("literal");
        QTest::newRow("integer") << "7"
                                 << "(7)";
        // 010 is read as decimal 10, 2.50 loses its trailing zero and 1e3 is written out as 1000.
        QTest::newRow("leading zero") << "010"
                                      << "(10)";
        QTest::newRow("decimal") << "2.50"
                                 << "(2.5)";
        QTest::newRow("negative") << "-5"
                                  << "(-5)";
        QTest::newRow("exponent") << "1e3"
                                  << "(1000)";
        // Infinite, empty and hexadecimal texts stay strings.
        QTest::newRow("infinite") << "1e400"
                                  << "'1e400'";
        QTest::newRow("empty") << ""
                               << "''";
        QTest::newRow("hex") << "0x10"
                             << "'0x10'";
        QTest::newRow("quotes and backslash") << "a\\'b\""
                                              << "'a\\\\\\'b\\\"'";
        QTest::newRow("line break") << "a\nb\r"
                                    << "'a\\x0ab\\x0d'";
        QTest::newRow("separator") << QString(QChar(0x2029)) << "'\\u2029'";
        // The sequence </ is written as <\/ inside the literal.
        QTest::newRow("slash") << "</"
                               << "'<\\/'";
    }
    void scriptLiterals()
    {
        QFETCH(QString, value);
        QTEST(RepExpression::scriptLiteral(value), "literal");
    }

    // The debug lines show the formula as the template has it, and the error's line and text (kind and message);
    // debug() writes an error with its line too.
    void failingFormulaLines()
    {
        // Installs the filter first so the script category logs debug lines, then the handler that
        // collects them; both are restored before any check, so a failing check does not leave
        // them installed.
        previousFilter() = QLoggingCategory::installFilter(enableScriptLines);
        previousHandlers().append(qInstallMessageHandler(collectScriptLines));
        scriptLines().clear();
        ReportEngine engine;
        ReportTestHost host(&engine);
        host.values.insert(QStringLiteral("name"), QStringLiteral("SecretValue"));
        // Calling a missing method on the value fails with a TypeError, whose text becomes the
        // printed result.
        const QString printed =
            engine.expandFieldExpression(nullptr, QStringLiteral("<[name].noSuch()>"), false, false, QString());
        const QString undefinedName =
            engine.expandFieldExpression(nullptr, QStringLiteral("<nothingHere>"), false, false, QString());
        // A caught error handed to debug() logs only the error with its line and the formula, with
        // no formulaStr or uncaught-exception line.
        engine.expandFieldExpression(nullptr, QStringLiteral("<try { nothingHere } catch (e) { debug(e) }>"), false,
                                     false, QString());
        qInstallMessageHandler(previousHandlers().takeLast());
        QLoggingCategory::installFilter(previousFilter());

        QVERIFY2(printed.startsWith(QLatin1String("TypeError")), qPrintable(printed));
        QCOMPARE(undefinedName, QStringLiteral("ReferenceError: Can't find variable: nothingHere"));
        const QStringList expected = {
            QStringLiteral("[name].noSuch()"),
            QStringLiteral("formulaStr: [name].noSuch()"),
            QStringLiteral("uncaught exception at line 1: ") + printed,
            QStringLiteral("nothingHere"),
            QStringLiteral("formulaStr: nothingHere"),
            QStringLiteral("uncaught exception at line 1: ReferenceError: Can't find variable: nothingHere"),
            QStringLiteral("ReferenceError: Can't find variable: nothingHere at line 1"),
            QStringLiteral("try { nothingHere } catch (e) { debug(e) }")};
        QCOMPARE(scriptLines(), expected);
    }
};

QTEST_MAIN(TestFieldExpressions)
#include "tst_fieldexpressions.moc"
