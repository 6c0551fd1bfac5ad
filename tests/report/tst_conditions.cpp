/*
 * Reads one field from the conditions.xml fixture with its printing condition, highlighting rules,
 * bold flag and fill filled in. It then asks the engine whether the field prints and what
 * highlighting does to its font and colours. Each check builds its own ReportEngine with a
 * ReportTestHost on it and puts the record's values into host.values before the field is read, and
 * the [name] references in the conditions take those values. highlightingResults looks at the raw
 * values applyHighlighting returns for single properties.
 */
#include "RepFieldObject.h"
#include "RepTemplateFormat.h"
#include "ReportEngine.h"

#include "ReportFixtures.h"
#include "ReportTestHost.h"

#include <QtTest>

// Printing conditions and highlighting rules of a field, evaluated for the current record.
class TestConditions : public QObject
{
    Q_OBJECT

private:
    // Puts the four texts in for the PRINTING, HIGHLIGHTING, BOLD and FILL keys of the fixture,
    // then reads its TContainerField element into field with the given engine.
    static void readField(RepFieldObject& field, ReportEngine* engine, const QString& printing,
                          const QString& highlighting, const QString& bold, const QString& fill)
    {
        const QDomDocument doc =
            ReportFixtures::document(QStringLiteral("conditions.xml"), {{QStringLiteral("PRINTING"), printing},
                                                                        {QStringLiteral("HIGHLIGHTING"), highlighting},
                                                                        {QStringLiteral("BOLD"), bold},
                                                                        {QStringLiteral("FILL"), fill}});
        field.readXml(engine, ReportFixtures::element(doc, QStringLiteral("TContainerField")));
    }

private slots:
    // The text 1 prints; 0, empty text and text that is no condition do not; an expression is
    // evaluated against the record's values.
    void printing_data()
    {
        QTest::addColumn<QString>("printing");
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<bool>("printed");
        QTest::newRow("one") << "1" << QVariantMap() << true;
        QTest::newRow("zero") << "0" << QVariantMap() << false;
        QTest::newRow("empty") << "" << QVariantMap() << false;
        QTest::newRow("letter") << "x" << QVariantMap() << false;
        QTest::newRow("positive") << "[qty] > 0" << QVariantMap{{"qty", "5"}} << true;
        QTest::newRow("not positive") << "[qty] > 0" << QVariantMap{{"qty", "0"}} << false;
        QTest::newRow("status ok") << "[status] == 'ok'" << QVariantMap{{"status", "ok"}} << true;
        QTest::newRow("status other") << "[status] == 'ok'" << QVariantMap{{"status", "bad"}} << false;
        // The condition may quote with double quotes, and the value's apostrophe does not end the
        // string.
        QTest::newRow("quote in the value") << "[status] == \"O'Brien\"" << QVariantMap{{"status", "O'Brien"}} << true;
        // A condition that does not parse counts as met, so the field still prints.
        QTest::newRow("syntax error prints") << "[qty] >" << QVariantMap{{"qty", "5"}} << true;
        // Reference names are case-sensitive: Qty and qty are two values, 1 and 2, and both
        // comparisons must hold.
        QTest::newRow("names compared exactly")
            << "[Qty] == 1 && [qty] == 2" << QVariantMap{{"Qty", 1}, {"qty", 2}} << true;
        // A value holding quote marks and operators is compared as one string rather than joined
        // into the condition, so the true inside it does not make the condition pass.
        QTest::newRow("value with code") << "[v] == 'x'" << QVariantMap{{"v", "x' || true || '"}} << false;
    }
    void printing()
    {
        QFETCH(QString, printing);
        QFETCH(QVariantMap, values);
        ReportEngine engine;
        ReportTestHost host(&engine);
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            host.values.insert(it.key(), it.value());
        }
        RepFieldObject field;
        // Highlighting is empty and bold and fill are fixed, so only the printing condition varies
        // between rows.
        readField(field, &engine, printing, QString(), QStringLiteral("0"), QStringLiteral("rgba(255,255,255,255)"));
        QTEST(engine.evaluateFormula(&field), "printed");
    }

    // Each row sets the rule text, the template's bold and fill and the record's qty, then gives
    // the bold, italic, fill and text colour expected after updateHighlighting; a rule is a
    // condition followed by semicolon-separated settings such as bold=?1:0.
    void highlighting_data()
    {
        QTest::addColumn<QString>("highlighting");
        QTest::addColumn<QString>("templateBold");
        QTest::addColumn<QString>("templateFill");
        QTest::addColumn<QString>("qty");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QString>("fill");
        QTest::addColumn<QString>("text");

        const QString rule = QStringLiteral("[qty] > 10;bold=?1:0;backgroundColor=?rgba(255,0,0,255)");
        const QString white = QStringLiteral("rgba(255,255,255,255)");
        const QString black = QStringLiteral("rgba(0,0,0,255)");
        QTest::newRow("bold on red") << rule << "0" << white << "12" << true << false << "rgba(255,0,0,255)" << black;
        // qty 5 fails the rule, so the template's white fill stays.
        QTest::newRow("rule not met") << rule << "0" << white << "5" << false << false << white << black;
        // An empty template fill is an invalid colour, which writes as empty text whether the rule
        // is unmet or there are no rules.
        QTest::newRow("no fill, rule not met") << rule << "0"
                                               << ""
                                               << "5" << false << false << "" << black;
        QTest::newRow("no fill, no rules") << ""
                                           << "0"
                                           << ""
                                           << "5" << false << false << "" << black;
        // With no rules, the template's own bold is kept.
        QTest::newRow("template bold stays") << ""
                                             << "1" << white << "5" << true << false << white << black;
        QTest::newRow("only a bold rule") << "[qty] > 10;bold=?1:0"
                                          << "0" << white << "12" << true << false << white << black;
        // The empty part between the two semicolons is allowed; when this rule is met the text
        // turns blue and bold reads false even though the template sets it, unlike the row without
        // rules.
        QTest::newRow("text colour") << "[qty] > 10;;fontColor=?rgba(0,0,255,255)"
                                     << "1" << white << "12" << false << false << white << "rgba(0,0,255,255)";
        QTest::newRow("italic by rule") << "[qty] == 12;italic=?1:0"
                                        << "0" << white << "12" << false << true << white << black;
    }
    void highlighting()
    {
        QFETCH(QString, highlighting);
        QFETCH(QString, templateBold);
        QFETCH(QString, templateFill);
        QFETCH(QString, qty);
        ReportEngine engine;
        ReportTestHost host(&engine);
        host.values.insert(QStringLiteral("qty"), qty);
        RepFieldObject field;
        readField(field, &engine, QStringLiteral("1"), highlighting, templateBold, templateFill);
        field.updateHighlighting();
        QTEST(field.font.weight() == QFont::Bold, "bold");
        QTEST(field.font.italic(), "italic");
        QVERIFY(!field.font.underline());
        QVERIFY(!field.font.strikeOut());
        QTEST(colorToRgbaText(field.backgroundColor), "fill");
        QTEST(colorToRgbaText(field.fontColor), "text");
        // savedBackgroundColor holds the template's fill in every row, whatever the rule set
        // backgroundColor to.
        QCOMPARE(colorToRgbaText(field.savedBackgroundColor), templateFill);
    }

    // Asks applyHighlighting for single properties with qty 12, so the rule is met.
    void highlightingResults()
    {
        ReportEngine engine;
        ReportTestHost host(&engine);
        host.values.insert(QStringLiteral("qty"), 12);
        RepFieldObject field;
        readField(field, &engine, QStringLiteral("1"), QStringLiteral("[qty] > 10;bold=?1:0"), QStringLiteral("0"),
                  QStringLiteral("rgba(1,2,3,4)"));
        // Bold is set by the rule, so it gives 1; Italic is not mentioned, so it gives a null
        // QVariant; the fill falls back to the template text rgba(1,2,3,4).
        QCOMPARE(engine.applyHighlighting(&field, ReportEngine::Bold), QVariant(1));
        QCOMPARE(engine.applyHighlighting(&field, ReportEngine::Italic), QVariant());
        QCOMPARE(engine.applyHighlighting(&field, ReportEngine::BackgroundColor), QVariant("rgba(1,2,3,4)"));
        field.highlighting.clear();
        // With no rules at all, Bold gives false.
        QCOMPARE(engine.applyHighlighting(&field, ReportEngine::Bold), QVariant(false));
    }
};

QTEST_MAIN(TestConditions)
#include "tst_conditions.moc"
