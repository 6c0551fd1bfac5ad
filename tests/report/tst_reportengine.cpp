/*
 * Qt Test cases drive a ReportEngine directly. They load fixture templates, or templates written
 * to a temporary folder, then call formula expansion, data-source reading and HTML printing, and
 * compare the resulting texts, counts and object lifetimes. Hosts answer field names either
 * through ReportTestHost or through signals the test connects. RepAggregateStore is a process-wide
 * singleton, so init empties it before each case and cleanupTestCase empties it after the last.
 * setEvaluationLimits bounds each evaluation and a run's total, and RepActivity scopes mark a run
 * or evaluation in progress; several cases hold one to show that loads and nested evaluations are
 * refused.
 */
#include "RepActivity.h"
#include "RepAggregateStore.h"
#include "RepDsAbstract.h"
#include "RepFieldObject.h"
#include "RepPageObject.h"
#include "ReportEngine.h"

#include "ReportFixtures.h"
#include "ReportTestHost.h"

#include <QElapsedTimer>
#include <QJsonValue>
#include <QPointer>
#include <QPrinter>
#include <QRegularExpression>
#include <QtTest>

// The engine object: its host protocol and record-count bookkeeping, template loading, what scripts can reach,
// the time limits of evaluations and the isolation of one formula from the next.
class TestReportEngine : public QObject
{
    Q_OBJECT

private:
    // Expands text as a field expression with no field object, both flags false and an empty last
    // argument, and returns the printed text. Most cases use it for one formula in angle brackets
    // or one host field in square brackets.
    static QString formula(ReportEngine& engine, const QString& text)
    {
        return engine.expandFieldExpression(nullptr, text, false, false, QString());
    }

    // A template of one title label with the value text `value` (XML-escaped) and the report script `script`.
    static QString writeTitleTemplate(const QTemporaryDir& dir, const QString& script, const QString& value)
    {
        // The file name is fixed, so a second call in the same folder overwrites the file; each
        // case therefore uses its own QTemporaryDir.
        const QString name = dir.filePath(QStringLiteral("counting.xml"));
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly)) {
            return QString();
        }
        // The script goes into CDATA unescaped, but the value lands inside an XML attribute, so
        // callers write angle brackets in it as &lt; and &gt;, as the data rows below do.
        file.write(
            QStringLiteral("<Reports><Script><![CDATA[%1]]></Script><Report pageWidth=\"840\" pageHeight=\"1188\">"
                           "<ReportBand name=\"title\" type=\"ReportTitle\" height=\"50\"><TContainerField "
                           "name=\"titleText\" type=\"label\" value=\"%2\" left=\"0\" top=\"0\" width=\"400\" "
                           "height=\"40\" printing=\"1\"/></ReportBand></Report></Reports>")
                .arg(script, value)
                .toUtf8());
        return name;
    }

    // One run to HTML; the text of its first element, or a null text when the run failed.
    static QString printedTitle(ReportEngine& engine, const QTemporaryDir& dir, int run)
    {
        // Each run writes its own file, so two runs in one folder are read from separate outputs.
        const QString html = dir.filePath(QStringLiteral("run%1.html").arg(run));
        if (!engine.printToHtml(html, false)) {
            qWarning() << engine.outputError();
            return QString();
        }
        QFile written(html);
        if (!written.open(QIODevice::ReadOnly)) {
            return QString();
        }
        // Captures the text between the first '>' and a following '</div>' with no tag in between,
        // so the title label is expected to be the first such text in the output.
        return QRegularExpression(QStringLiteral(">([^<]*)</div>"))
            .match(QString::fromUtf8(written.readAll()))
            .captured(1);
    }

    // Seeds one entry so that a case can see whether a later template load clears the shared
    // store.
    static void seedStore()
    {
        RepAggregateEntry entry;
        entry.paramName = QStringLiteral("qty");
        entry.value = 3;
        RepAggregateStore::instance().aggregateEntries.appendUnlessPresent(entry);
    }

private slots:
    // The store outlives each case, so clearing it here keeps entries from an earlier case out of
    // size checks such as the one in brokenFileKeepsTheTemplate.
    void init() { RepAggregateStore::instance().clearCollected(); }
    void cleanupTestCase() { RepAggregateStore::instance().clearCollected(); }

    // The script engine has the report engine as its Qt parent, so it is deleted with it. The last
    // check shows DataSetInfo is registered with the meta-type system on construction.
    void constructedEngine()
    {
        ReportEngine engine;
        QVERIFY(engine.pageList.isEmpty());
        QVERIFY(engine.script.isEmpty());
        QCOMPARE(engine.templateDoc.doctype().name(), QStringLiteral("Reports"));
        QVERIFY(engine.scriptEngine);
        QCOMPARE(engine.scriptEngine->parent(), &engine);
        QVERIFY(!engine.printer);
        QVERIFY(!engine.painter);
        QCOMPARE(engine.watermarkOpacity, 1.0f);
        QCOMPARE(engine.outputKind, 0);
        QCOMPARE(engine.printerMode, QPrinter::HighResolution);
        QVERIFY(QMetaType::type("DataSetInfo") != QMetaType::UnknownType);
    }

    // setPrinter takes a printer only while none is set. A second call returns false and leaves
    // the first printer in place.
    void setPrinterKeepsTheFirst()
    {
        ReportEngine engine;
        auto* first = new QPrinter;
        QVERIFY(engine.setPrinter(first));
        QPrinter second;
        QVERIFY(!engine.setPrinter(&second));
        QCOMPARE(engine.printer, first);
    }

    // Host answers that are not strings. An absent answer and a QRect, which has no text form,
    // print as empty; a number prints in decimal; a QJsonValue holding a string prints that
    // string.
    void answersThatAreNotText_data()
    {
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<QString>("printed");
        QTest::newRow("unanswered") << QVariant() << "";
        QTest::newRow("number") << QVariant(42) << "42";
        QTest::newRow("JSON text") << QVariant::fromValue(QJsonValue(QStringLiteral("FL"))) << "FL";
        QTest::newRow("no text form") << QVariant(QRect(1, 2, 3, 4)) << "";
    }
    void answersThatAreNotText()
    {
        QFETCH(QVariant, answer);
        ReportEngine engine;
        ReportTestHost host(&engine);
        // For the invalid row nothing is inserted, so the host has no entry for the name at all.
        if (answer.isValid()) {
            host.values.insert(QStringLiteral("x"), answer);
        }
        QTEST(engine.expandFieldExpression(nullptr, QStringLiteral("[x]"), false, false, QString()), "printed");
        // Whatever the answer, the host is asked exactly once, for the bare name without brackets.
        QCOMPARE(host.asked, QStringList{QStringLiteral("x")});
    }

    // hostImage strips the brackets, emits setValueImage with the current recNo and the bare name,
    // and returns the image the slot wrote into the reference. dataSourceImage for the same name
    // gives a null image on an engine with no template loaded.
    void hostImages()
    {
        ReportEngine engine;
        engine.recNo = 2;
        QString askedName;
        int askedRecord = -1;
        // The reference is filled before emit returns only with a direct connection, which the
        // default gives here because the engine and the test live in one thread.
        connect(&engine, &ReportEngine::setValueImage, this, [&](int recNo, const QString& name, QImage& image, int) {
            askedName = name;
            askedRecord = recNo;
            image = QImage(3, 2, QImage::Format_ARGB32);
        });
        QCOMPARE(engine.hostImage(QStringLiteral("[logo]")).size(), QSize(3, 2));
        QCOMPARE(askedName, QStringLiteral("logo"));
        QCOMPARE(askedRecord, 2);
        QVERIFY(engine.dataSourceImage(QStringLiteral("[logo]")).isNull());
    }

    // The second and third members of each row are the two numbers dataSetRecordCount takes. For
    // (0, 1) the rows "a" with 4 and "b" with 6 both match and the lookup gives 6, while setting
    // (0, 1) to 9 changes both rows. Name lookups are case-sensitive, and sets with no matching
    // row return false.
    void recordCounts()
    {
        ReportEngine engine;
        engine.dataSetInfoList = {
            {QStringLiteral("a"), 0, 1, 4}, {QStringLiteral("b"), 0, 1, 6}, {QStringLiteral("a"), 1, 2, 8}};
        QCOMPARE(engine.dataSetRecordCount(0, 1), 6);
        QCOMPARE(engine.dataSetRecordCount(0, 2), 0);
        QCOMPARE(engine.dataSetRecordCountByName(1, QStringLiteral("a")), 8);
        QCOMPARE(engine.dataSetRecordCountByName(0, QStringLiteral("A")), 0);
        QVERIFY(engine.setDataSetRecordCount(0, 1, 9));
        QCOMPARE(engine.dataSetInfoList.at(0).recordCount, 9);
        QCOMPARE(engine.dataSetInfoList.at(1).recordCount, 9);
        QVERIFY(!engine.setDataSetRecordCount(2, 1, 9));
        QVERIFY(engine.setDataSetRecordCountByName(1, QStringLiteral("a"), 3));
        QVERIFY(!engine.setDataSetRecordCountByName(1, QStringLiteral("b"), 3));
        QCOMPARE(engine.dataSetRecordCountByName(1, QStringLiteral("a")), 3);
    }

    // The two-page fixture gives widths 840 and 1188 and one script text. The last check shows a
    // formula can reach pageList as ReportEngine.pageList and read its length.
    void twoPagesAndTheirScript()
    {
        ReportEngine engine;
        QVERIFY(engine.openTemplate(ReportFixtures::path(QStringLiteral("engine-two-pages.xml"))));
        QCOMPARE(engine.pageList.size(), 2);
        QCOMPARE(engine.pageList.at(0)->pageWidth, 840);
        QCOMPARE(engine.pageList.at(1)->pageWidth, 1188);
        QCOMPARE(engine.script, QStringLiteral("var fromFirst = 1;"));
        QCOMPARE(formula(engine, QStringLiteral("<ReportEngine.pageList.length>")), QStringLiteral("2"));
    }

    // A failing load, whether the file is malformed or absent, leaves the last good load in place:
    // the same page object stays alive, the script and both Report elements remain, and the seeded
    // store entry is not cleared.
    void brokenFileKeepsTheTemplate()
    {
        ReportEngine engine;
        QVERIFY(engine.openTemplate(ReportFixtures::path(QStringLiteral("engine-two-pages.xml"))));
        QPointer<RepPageObject> page = engine.pageList.first();
        seedStore();
        // QtTest fails the case if this warning never appears during the two failing loads.
        QTest::ignoreMessage(QtWarningMsg, "Report file not found");
        QVERIFY(!engine.openTemplate(ReportFixtures::path(QStringLiteral("engine-broken.xml"))));
        QVERIFY(!engine.openTemplate(ReportFixtures::path(QStringLiteral("no-such-file.xml"))));
        QVERIFY(page);
        QCOMPARE(engine.pageList.size(), 2);
        QCOMPARE(engine.script, QStringLiteral("var fromFirst = 1;"));
        QCOMPARE(engine.templateDoc.elementsByTagName(QStringLiteral("Report")).size(), 2);
        QCOMPARE(RepAggregateStore::instance().aggregateEntries.size(), 1);
    }

    // A good load of a file without a script sets the script to a null text instead of keeping the
    // previous one, and the pages follow the new file.
    void noScriptAfterAScript()
    {
        ReportEngine engine;
        QVERIFY(engine.openTemplate(ReportFixtures::path(QStringLiteral("engine-two-pages.xml"))));
        QVERIFY(!engine.script.isEmpty());
        QVERIFY(engine.openTemplate(ReportFixtures::path(QStringLiteral("engine-plain-script.xml"))));
        QCOMPARE(engine.script, QString());
        QCOMPARE(engine.pageList.size(), 1);
    }

    // A good reload deletes the old page objects, shown by the QPointer going null, and empties
    // both the aggregate entries and the level-0 group records.
    void reloadingEmptiesTheStore()
    {
        ReportEngine engine;
        const QString file = ReportFixtures::path(QStringLiteral("engine-two-pages.xml"));
        QVERIFY(engine.openTemplate(file));
        QPointer<RepPageObject> page = engine.pageList.first();
        seedStore();
        RepAggregateStore::instance().groupRecordsLevel0 = {1};
        QVERIFY(engine.openTemplate(file));
        QVERIFY(!page);
        QCOMPARE(engine.pageList.size(), 2);
        QVERIFY(RepAggregateStore::instance().aggregateEntries.isEmpty());
        QVERIFY(RepAggregateStore::instance().groupRecordsLevel0.isEmpty());
    }

    // Only one RunScope can be held at a time, and while one is held openTemplate refuses and the
    // old pages stay. Leaving the block releases the run, so busy is false afterwards.
    void noLoadWhileBusy()
    {
        ReportEngine engine;
        QVERIFY(engine.openTemplate(ReportFixtures::path(QStringLiteral("engine-two-pages.xml"))));
        {
            RepActivity::RunScope run;
            QVERIFY(run.acquired());
            RepActivity::RunScope second;
            QVERIFY(!second.acquired());
            QVERIFY(!engine.openTemplate(ReportFixtures::path(QStringLiteral("engine-plain-script.xml"))));
        }
        QCOMPARE(engine.pageList.size(), 2);
        QVERIFY(!RepActivity::busy());
    }

    // The second page's inline source is found through the second "Report" element and replaces the count the
    // host announced for the band's data set.
    void inlineSourceOverridesTheHost()
    {
        ReportEngine engine;
        ReportTestHost host(&engine);
        QVERIFY(engine.openTemplate(ReportFixtures::path(QStringLiteral("engine-two-pages.xml"))));
        // The second row claims 6 records for the inline source's set on page 1. Reading page 1
        // replaces that count with the source's 3 without adding a row, while page 0 keeps the
        // host's 6.
        engine.dataSetInfoList = {{QStringLiteral("hostRows"), 0, 1, 6}, {QStringLiteral("tyres"), 1, 1, 6}};
        engine.readDataSources(0);
        engine.readDataSources(1);
        QCOMPARE(engine.dataSetRecordCountByName(0, QStringLiteral("hostRows")), 6);
        QCOMPARE(engine.dataSetRecordCountByName(1, QStringLiteral("tyres")), 3);
        QCOMPARE(engine.dataSetInfoList.size(), 2);
        QVERIFY(!engine.pageList.at(0)->dataSource);
        QVERIFY(engine.pageList.at(1)->dataSource);

        engine.reportPage = 1;
        engine.recNo = 1;
        // On page 1 at record 1, [tyres.price] comes from the inline source and prints 2.5.
        // [other] is asked from the host and prints empty. [tyresX] prints empty without reaching
        // the host, which leaves "2.5" plus two spaces.
        QCOMPARE(
            engine.expandFieldExpression(nullptr, QStringLiteral("[tyres.price] [other] [tyresX]"), false, false, {}),
            QStringLiteral("2.5  "));
        QCOMPARE(host.asked, QStringList{QStringLiteral("other")});
    }

    // Each read of the same page deletes the earlier source object, so repeated calls keep exactly
    // one RepDsAbstract child and one DataSetInfo row.
    void oneSourcePerPage()
    {
        ReportEngine engine;
        QVERIFY(engine.openTemplate(ReportFixtures::path(QStringLiteral("engine-two-pages.xml"))));
        engine.readDataSources(1);
        QPointer<RepDsAbstract> first = engine.pageList.at(1)->dataSource;
        engine.readDataSources(1);
        engine.readDataSources(1);
        QVERIFY(!first);
        QCOMPARE(engine.findChildren<RepDsAbstract*>().size(), 1);
        QCOMPARE(engine.pageList.at(1)->dataSource, engine.findChildren<RepDsAbstract*>().first());
        QCOMPARE(engine.dataSetInfoList.size(), 1);

        // A run's template reading frees the previous run's sources.
        engine.readTemplate();
        QVERIFY(engine.findChildren<RepDsAbstract*>().isEmpty());
    }

    void scriptReach_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("result");
        QTest::newRow("deleteLater") << "<typeof ReportEngine.deleteLater>"
                                     << "undefined";
        QTest::newRow("printToPdf") << "<typeof ReportEngine.printToPdf>"
                                    << "undefined";
        QTest::newRow("openTemplate") << "<typeof ReportEngine.openTemplate>"
                                      << "undefined";
        QTest::newRow("setPrinter") << "<typeof ReportEngine.setPrinter>"
                                    << "undefined";
        QTest::newRow("child object") << "<typeof ReportEngine.child>"
                                      << "undefined";
        QTest::newRow("findChild") << "<typeof ReportEngine.findChild>"
                                   << "undefined";
        QTest::newRow("objectName") << "<typeof ReportEngine.objectName>"
                                    << "undefined";
        QTest::newRow("destroyed") << "<typeof ReportEngine.destroyed>"
                                   << "undefined";
        QTest::newRow("a page's deleteLater") << "<typeof ReportEngine.pageList[0].deleteLater>"
                                              << "undefined";
        QTest::newRow("pages are read-only") << "<ReportEngine.pageList = []; ReportEngine.pageList.length>"
                                             << "2";
        QTest::newRow("host protocol") << "<typeof ReportEngine.setValue>"
                                       << "function";
    }
    void scriptReach()
    {
        QFETCH(QString, formula);
        ReportEngine engine;
        QVERIFY(engine.openTemplate(ReportFixtures::path(QStringLiteral("engine-two-pages.xml"))));
        // The named child lets the "child object" row check that children do not appear as script
        // properties under their objectName.
        auto* child = new QObject(&engine);
        child->setObjectName(QStringLiteral("child"));
        // Qualified because the fetched local QString named formula hides the static helper.
        QTEST(TestReportEngine::formula(engine, formula), "result");
        QCOMPARE(engine.pageList.size(), 2);
    }

    // Each formula gets its own globals. A var or an implicit global from one is undefined in the
    // next, overwriting ToUpper lasts for one formula only, and a property set on ReportEngine is
    // dropped. showInGroup and groupLevel are predefined as a boolean and 0, giving "boolean0".
    void globalsOfOneFormulaAreUnseen()
    {
        ReportEngine engine;
        QCOMPARE(formula(engine, QStringLiteral("<var leak = 1; undeclared = 2; leak + undeclared>")),
                 QStringLiteral("3"));
        QCOMPARE(formula(engine, QStringLiteral("<typeof leak + typeof undeclared>")),
                 QStringLiteral("undefinedundefined"));
        QCOMPARE(formula(engine, QStringLiteral("<ToUpper = null; 1>")), QStringLiteral("1"));
        QCOMPARE(formula(engine, QStringLiteral("<ToUpper('a')>")), QStringLiteral("A"));
        QCOMPARE(formula(engine, QStringLiteral("<ReportEngine.mark = 1>")), QStringLiteral("1"));
        QCOMPARE(formula(engine, QStringLiteral("<typeof ReportEngine.mark>")), QStringLiteral("undefined"));
        QCOMPARE(formula(engine, QStringLiteral("<typeof showInGroup + groupLevel>")), QStringLiteral("boolean0"));
    }

    // The report script's globals, its hooks and the published fields last for a run and are gone in the next.
    void runGlobalsStartClean()
    {
        ReportEngine engine;
        // Drives RepScriptEngine without a template: startCleanGlobals begins a run,
        // exposeToScript publishes the field under its name, and evaluateScript defines the run's
        // script.
        RepScriptEngine* script = engine.scriptEngine;
        RepFieldObject field;
        field.setName(QStringLiteral("cell"));
        field.value = QStringLiteral("v");
        script->startCleanGlobals();
        script->exposeToScript(&field);
        script->evaluateScript(QStringLiteral("var fromRun = 1; function cellAfterData(text) { return text + "
                                              "cell.value + (typeof cell.deleteLater) + (typeof cell.objectName); }"));
        QCOMPARE(script->evaluateScript(QStringLiteral("typeof fromRun")).toString(), QStringLiteral("number"));
        // The field is reachable as cell with value "v", and its deleteLater and objectName are
        // undefined, so the hook returns "t" + "v" + "undefined" + "undefined".
        QCOMPARE(
            script->callScriptFunction(QStringLiteral("cellAfterData"), {QScriptValue(QStringLiteral("t"))}).toString(),
            QStringLiteral("tvundefinedundefined"));
        // Calling a hook the script did not define gives undefined rather than an error.
        QVERIFY(script->callScriptFunction(QStringLiteral("cellBeforeData")).isUndefined());

        // Starting again drops the run's var, the published field and the defined hook, while
        // built-in report functions such as SUM remain.
        script->startCleanGlobals();
        QCOMPARE(script->evaluateScript(QStringLiteral("typeof fromRun + typeof cell + typeof SUM")).toString(),
                 QStringLiteral("undefinedundefinedfunction"));
        QVERIFY(script->callScriptFunction(QStringLiteral("cellAfterData")).isUndefined());
    }

    void runawayHookEndsAtItsLimit()
    {
        ReportEngine engine;
        // 200 ms for each evaluation out of a 5000 ms run budget; an endless hook returns an error
        // value, well under the 2 second check.
        engine.setEvaluationLimits(200, 5000);
        engine.scriptEngine->startCleanGlobals();
        engine.scriptEngine->evaluateScript(QStringLiteral("function fieldBeforeData() { for (;;) {} }"));
        QElapsedTimer clock;
        clock.start();
        QVERIFY(engine.scriptEngine->callScriptFunction(QStringLiteral("fieldBeforeData")).isError());
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    }

    // Host values become single-quoted literals with the apostrophe escaped, both bare and where
    // the script already quoted them. <Page> becomes the current page 3, and sum([qty]) becomes
    // SUM(0,'qty'), passing the field name instead of its value.
    void scriptWithValuesQuotesThem()
    {
        ReportEngine engine;
        ReportTestHost host(&engine);
        host.values.insert(QStringLiteral("name"), QStringLiteral("O'Brien"));
        engine.curPage = 3;
        QCOMPARE(engine.scriptWithValues(QStringLiteral("x = [name] + '[name]' + <Page> + sum([qty]);")),
                 QStringLiteral("x = 'O\\'Brien' + 'O\\'Brien' + 3 + SUM(0,'qty');"));
    }

    void runawayFormulaEndsAtItsLimit()
    {
        ReportEngine engine;
        engine.setEvaluationLimits(200, 5000);
        QElapsedTimer clock;
        clock.start();
        // With a 200 ms limit the loop runs at least about 150 ms and ends as an Error text. No
        // activity stays marked busy, and the next formula evaluates normally.
        const QString printed = formula(engine, QStringLiteral("<while(true){}>"));
        const qint64 elapsed = clock.elapsed();
        QVERIFY2(printed.startsWith(QLatin1String("Error:")), qPrintable(printed));
        QVERIFY2(elapsed >= 150 && elapsed < 2000, qPrintable(QString::number(elapsed)));
        QVERIFY(!RepActivity::busy());
        QCOMPARE(formula(engine, QStringLiteral("<1+1>")), QStringLiteral("2"));
    }

    // A hundred runaway formulas end within the run's budget; after it every evaluation answers at once.
    void runBudget()
    {
        ReportEngine engine;
        // 100 ms for each evaluation and 1000 ms in all, so the hundred endless loops use up the
        // budget.
        engine.setEvaluationLimits(100, 1000);
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < 100; ++i) {
            QVERIFY(formula(engine, QStringLiteral("<for(;;){}>")).startsWith(QLatin1String("Error:")));
        }
        // A hundred loops at 100 ms each would take 10 seconds, so ending under 4 seconds shows
        // that evaluations stop at once once the budget is spent.
        QVERIFY2(clock.elapsed() < 4000, qPrintable(QString::number(clock.elapsed())));
        // With the budget spent, a formula gives an Error text at once, and evaluateFormula on a
        // field whose printing condition is false still returns true, until resetEvaluationBudget
        // restores normal evaluation.
        QVERIFY(formula(engine, QStringLiteral("<1+1>")).startsWith(QLatin1String("Error:")));
        RepFieldObject field;
        field.engine = &engine;
        field.printing = QStringLiteral("1 == 2");
        QVERIFY(engine.evaluateFormula(&field));

        engine.resetEvaluationBudget();
        QCOMPARE(formula(engine, QStringLiteral("<1+1>")), QStringLiteral("2"));
    }

    // A result whose text would come from a runaway toString ends at the limit too.
    void runawayConversionEndsAtItsLimit()
    {
        ReportEngine engine;
        engine.setEvaluationLimits(200, 5000);
        QElapsedTimer clock;
        clock.start();
        // The parentheses make the object literal an expression. Its looping toString runs when
        // the result is turned into text, and that conversion is held to the same limit.
        const QString printed = formula(engine, QStringLiteral("<({toString: function () { for (;;) {} }})>"));
        QVERIFY2(printed.startsWith(QLatin1String("Error:")), qPrintable(printed));
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    }

    void standardObjectsStayAsTheyAre()
    {
        ReportEngine engine;
        // Replaces a String method, nulls Math.max and removes ToUpper through the globals'
        // prototype; the next formula still prints "A" + 2 + "B".
        formula(engine, QStringLiteral("<String.prototype.toUpperCase = function () { return 'x'; }; "
                                       "Math.max = null; __proto__.ToUpper = null; 1>"));
        QCOMPARE(formula(engine, QStringLiteral("<'a'.toUpperCase() + Math.max(1, 2) + ToUpper('b')>")),
                 QStringLiteral("A2B"));
    }

    // What formulas or the report script add to the standard objects is gone in the next run, so that a repaint
    // prints what the first paint printed.
    void runsStartFromCleanStandardObjects_data()
    {
        // Each row counts up a member left on a standard object: the first two in the label's
        // formula, the third in the report script, which prints the count through the titleText
        // hook.
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("value");
        QTest::newRow("member of Math in a formula") << ""
                                                     << "&lt;Math.n = (Math.n || 0) + 1&gt;";
        QTest::newRow("member of a prototype in a formula")
            << ""
            << "&lt;String.prototype.z = (String.prototype.z || 0) + 1&gt;";
        QTest::newRow("member of Math in the report script")
            << "Math.k = (Math.k || 0) + 1; function titleTextAfterData(t) { return Math.k; }"
            << "x";
    }
    void runsStartFromCleanStandardObjects()
    {
        QFETCH(QString, script);
        QFETCH(QString, value);
        QTemporaryDir dir;
        ReportEngine engine;
        QVERIFY(engine.openTemplate(writeTitleTemplate(dir, script, value)));
        QStringList printed;
        // Two runs of the same opened template. If a member survived, the second run would print 2
        // where the first printed 1.
        for (int run = 0; run < 2; ++run) {
            printed.append(printedTitle(engine, dir, run));
            QVERIFY(!printed.last().isNull());
        }
        QCOMPARE(printed.at(1), printed.at(0));
    }

    // The host may keep the script engine: it is one object for the report engine's life, on which each run's
    // report script runs, and it still starts every run from clean globals and standard objects.
    void keptScriptEngineStartsEveryRunClean_data()
    {
        // Each script stores in seen what it finds from an earlier run before changing that state,
        // so the expected text holds for both runs only if each starts clean. In the first row the
        // label prints "undefined1", and the hook appends seen, "undefinedundefined".
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("printed");
        QTest::newRow("globals of the run, of a formula and of the host")
            << "var seen = typeof fromRun + typeof hostSet; fromRun = 1; "
               "function titleTextAfterData(t) { return t + seen; }"
            << "&lt;typeof leak + (leak = 1)&gt;"
            << "undefined1undefinedundefined";
        QTest::newRow("non-configurable members")
            << "var seen = typeof Math.k + typeof JSON.k; Object.defineProperty(Math, 'k', {value: 1}); "
               "Object.defineProperties(JSON, {k: {value: 1}}); function titleTextAfterData(t) { return seen; }"
            << "x"
            << "undefinedundefined";
        QTest::newRow("prototype of Math replaced")
            << "var seen = typeof Math.k; Math.__proto__ = {k: 1}; function titleTextAfterData(t) { return seen; }"
            << "x"
            << "undefined";
        QTest::newRow("members of a standard function, a getter and the globals' prototype")
            << "var seen = typeof Math.max.k + typeof Math.g + typeof k; Math.max.k = 1; "
               "Math.__defineGetter__('g', function () { return 1; }); __proto__.k = 1; "
               "function titleTextAfterData(t) { return seen; }"
            << "x"
            << "undefinedundefinedundefined";
        // A first run finds an empty RegExp.$1, multiline false, an empty Array.prototype and NaN
        // from Date.prototype, and the second run must find the same after the first changed each
        // of them.
        QTest::newRow("own state of standard objects")
            << "var seen = RegExp.$1 + ',' + RegExp.multiline + ',' + Array.prototype.length + ',' + "
               "Date.prototype.getTime(); "
               "/(a)/.exec('a'); RegExp.multiline = true; Array.prototype.push(1); Date.prototype.setTime(5); "
               "function titleTextAfterData(t) { return seen; }"
            << "x"
            << ",false,0,NaN";
    }
    void keptScriptEngineStartsEveryRunClean()
    {
        QFETCH(QString, script);
        QFETCH(QString, value);
        QTemporaryDir dir;
        ReportEngine engine;
        QVERIFY(engine.openTemplate(writeTitleTemplate(dir, script, value)));
        // The QPointer shows that the kept script engine is not deleted between runs, and the
        // comparison shows it is not replaced.
        const QPointer<RepScriptEngine> kept = engine.scriptEngine;
        for (int run = 0; run < 2; ++run) {
            QTEST(printedTitle(engine, dir, run), "printed");
            QVERIFY(kept);
            QCOMPARE(engine.scriptEngine, kept.data());
            // After each run the run's hook is still defined, and the host sets a global; the next
            // run's seen text shows that neither hostSet nor fromRun carried over.
            QCOMPARE(kept->evaluateScript(QStringLiteral("hostSet = 1; typeof titleTextAfterData")).toString(),
                     QStringLiteral("function"));
        }
    }

    // Events go on during a long evaluation, but no user input is handled and no template load starts.
    void noInputOrLoadDuringAnEvaluation()
    {
        ReportEngine engine;
        engine.setEvaluationLimits(300, 5000);
        QVERIFY(engine.openTemplate(ReportFixtures::path(QStringLiteral("engine-two-pages.xml"))));

        // Records and accepts every event delivered to it, which shows which posted events were
        // handled during the loop.
        struct Receiver : QObject
        {
            QList<QEvent::Type> seen;
            bool event(QEvent* event) override
            {
                seen.append(event->type());
                return true;
            }
        } receiver;
        // Both events are posted before the evaluation; only the User event is delivered by the
        // time the formula returns, and the key press is held back.
        QCoreApplication::postEvent(&receiver, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier));
        QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
        bool loaded = true;
        // The timer fires during the 300 ms loop, so openTemplate is called while an evaluation is
        // in progress, returns false and leaves the two pages.
        QTimer::singleShot(50, &engine, [&]() {
            loaded = engine.openTemplate(ReportFixtures::path(QStringLiteral("engine-plain-script.xml")));
        });
        QVERIFY(formula(engine, QStringLiteral("<for (;;) {}>")).startsWith(QLatin1String("Error:")));
        QCOMPARE(receiver.seen, QList<QEvent::Type>{QEvent::User});
        QVERIFY(!loaded);
        QCOMPARE(engine.pageList.size(), 2);
    }

    void noEvaluationInsideAnother()
    {
        ReportEngine engine;
        // While the caller holds an EvaluationScope, a formula is refused with an Error text
        // instead of being evaluated inside it.
        RepActivity::EvaluationScope outer;
        QVERIFY(outer.acquired());
        QVERIFY(formula(engine, QStringLiteral("<1+1>")).startsWith(QLatin1String("Error:")));
    }
};

// Supplies main and the application object that the posted events and timers need; the moc include
// provides the meta-object for the class defined in this file.
QTEST_MAIN(TestReportEngine)
#include "tst_reportengine.moc"
