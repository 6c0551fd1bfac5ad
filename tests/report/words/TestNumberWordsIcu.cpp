// Compares the converters with ICU's rule-based spell-out after folding the conventions that the converters
// keep on purpose: words run together or joined by hyphens, closing blanks, soft hyphens in ICU's output, the
// upper-case Turkish words with their dotted capital I, the ASCII apostrophe in Ukrainian, the currency markers
// and the two-digit kopecks, and the feminine forms of the Ukrainian hryvnia.
#include "NumberToWords.h"

#include <QtTest>

#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <memory>

namespace {

// ICU's spell-out of a whole number, or a text starting with "ICU error" when the rules are missing.
QString icuSpellOut(const char* locale, qint64 n, const char* ruleSet = nullptr)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::RuleBasedNumberFormat format(icu::URBNF_SPELLOUT, icu::Locale(locale), status);
    if (U_FAILURE(status))
        return QStringLiteral("ICU error: no spell-out rules for %1").arg(QLatin1String(locale));
    if (ruleSet) {
        format.setDefaultRuleSet(icu::UnicodeString::fromUTF8(ruleSet), status);
        if (U_FAILURE(status))
            return QStringLiteral("ICU error: no rule set %1").arg(QLatin1String(ruleSet));
    }
    icu::UnicodeString out;
    format.format(static_cast<int64_t>(n), out);
    std::string utf8;
    out.toUTF8String(utf8);
    return QString::fromStdString(utf8);
}

const QChar kSoftHyphen(0x00AD);

QString withoutSoftHyphens(QString text)
{
    return text.remove(kSoftHyphen);
}

QString withoutBlanks(QString text)
{
    return text.remove(QLatin1Char(' '));
}

// Upper case by the Turkish rules: i is İ and ı is I.
QString turkishUpper(QString text)
{
    text.replace(QChar(0x0131), QLatin1Char('I'));
    text.replace(QLatin1Char('i'), QChar(0x0130));
    return text.toUpper();
}

struct Folded
{
    QString ours;
    QString icu;
};

// The amount's whole units and hundredths read from its decimal text, independently of the converters'
// floating-point rounding.
void splitDecimal(const QString& text, qint64& whole, int& cents)
{
    const int point = text.indexOf(QLatin1Char('.'));
    whole = text.left(point < 0 ? text.size() : point).toLongLong();
    cents = point < 0 ? 0 : text.mid(point + 1).leftJustified(2, QLatin1Char('0')).left(2).toInt();
}

Folded fold(const QString& code, const QString& valueText)
{
    const double value = valueText.toDouble();
    qint64 whole = 0;
    int cents = 0;
    splitDecimal(valueText, whole, cents);
    const QString ours = numberToWordsByLanguage(value, code);

    if (code == QLatin1String("ENG"))
        return {ours, icuSpellOut("en", whole)};
    if (code == QLatin1String("GER")) {
        // ICU writes "eine Million", with capitals and blanks, and the sharp s where this spelling has "ss".
        QString icu = withoutBlanks(withoutSoftHyphens(icuSpellOut("de", whole))).toLower();
        icu.replace(QChar(0x00DF), QLatin1String("ss"));
        return {ours, icu};
    }
    if (code == QLatin1String("ITA"))
        return {withoutBlanks(ours), withoutBlanks(withoutSoftHyphens(icuSpellOut("it", whole)))};
    if (code.startsWith(QLatin1String("FR_"))) {
        const char* locale = code == QLatin1String("FR_BE") ? "fr_BE" : code == QLatin1String("FR_CH") ? "fr_CH" : "fr";
        return {ours, withoutSoftHyphens(icuSpellOut(locale, whole)).replace(QLatin1Char(' '), QLatin1Char('-'))};
    }
    if (code == QLatin1String("ESP"))
        return {ours, withoutSoftHyphens(icuSpellOut("es", whole)) + QLatin1Char(' ')};
    if (code == QLatin1String("TR")) {
        QString icu = turkishUpper(withoutBlanks(icuSpellOut("tr", whole))) + QStringLiteral("#TL#");
        if (cents > 0)
            icu += turkishUpper(withoutBlanks(icuSpellOut("tr", cents))) + QStringLiteral("#KRŞ");
        return {ours, icu};
    }
    // Ukrainian: the hryvnia is feminine; ICU writes the apostrophe as U+02BC.
    QString icu = icuSpellOut("uk", whole, "%spellout-cardinal-feminine").replace(QChar(0x02BC), QLatin1Char('\''));
    return {ours, icu + QStringLiteral("  ") + QStringLiteral("%1 ").arg(cents, 2, 10, QLatin1Char('0'))};
}

} // namespace

class TestNumberWordsIcu : public QObject
{
    Q_OBJECT

private slots:
    void agreesWithIcu_data();
    void agreesWithIcu();
};

void TestNumberWordsIcu::agreesWithIcu_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("value");

    const QStringList common = {
        "0",       "1",       "11",      "16",      "21",       "23",        "28",    "70",     "71",
        "80",      "81",      "91",      "99",      "100",      "101",       "108",   "180",    "200",
        "1000",    "1001",    "1234",    "2000",    "21000",    "31000",     "80000", "101000", "200000",
        "1000000", "1001000", "1500000", "2000000", "21000000", "101000000", "2.50",  "12.05",  "999999999999"};
    // Where ICU's own rules disagree with the written language, the hand tables hold the words instead.
    const QSet<QString> skipped = {
        // ICU's Belgian rules keep the plural "quatre-vingts" before "mille".
        QStringLiteral("FR_BE 80000"),
        // Spanish writes 10^9 as "millardo" here; ICU says "mil millones".
        QStringLiteral("ESP 999999999999"),
        QStringLiteral("ESP 999999999999999"),
    };
    const QStringList codes = {"ENG", "GER", "ITA", "FR_FR", "FR_BE", "FR_CH", "ESP", "TR", "UKR"};
    for (const QString& code : codes) {
        QStringList values = common;
        if (code == QLatin1String("TR") || code == QLatin1String("ESP"))
            values << QStringLiteral("999999999999999");
        for (const QString& value : qAsConst(values)) {
            const QString name = code + QLatin1Char(' ') + value;
            if (!skipped.contains(name))
                QTest::newRow(qPrintable(name)) << code << value;
        }
    }
}

void TestNumberWordsIcu::agreesWithIcu()
{
    QFETCH(QString, code);
    QFETCH(QString, value);
    const Folded folded = fold(code, value);
    QVERIFY2(!folded.icu.startsWith(QLatin1String("ICU error")), qPrintable(folded.icu));
    QVERIFY(!folded.ours.isEmpty());
    QCOMPARE(folded.ours, folded.icu);
}

QTEST_APPLESS_MAIN(TestNumberWordsIcu)
#include "TestNumberWordsIcu.moc"
