// Hand tables of the number words: the spacing and joining that each language keeps, the forms that the ICU
// oracle folds away, values past 32 bits, the stated bounds, and values that cannot be written.
#include "NumberToWords.h"

#include <QtTest>

#include <cmath>
#include <limits>

// Drives the dispatcher by language code over a fixed table, checks that values no converter can
// write give an empty text for every code, and calls the per-language helpers directly for cases
// the dispatcher cannot reach.
class TestNumberWords : public QObject
{
    Q_OBJECT

private slots:
    void words_data();
    void words();
    void unwritableValues_data();
    void unwritableValues();
    void directCalls_data();
    void directCalls();
};

void TestNumberWords::words_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    struct Row
    {
        const char* code;
        double value;
        const char* expected;
    };
    // The rows expect different handling of negative values: English refuses even -0.5, German and
    // French write it as zero, and Turkish writes -3.25 with no sign. 0.999 gives one unit in
    // Turkish and Ukrainian, while English, German, Italian, French and Spanish drop the fraction,
    // as 99.9 giving ninety-nine shows. 5000000001, 2147483649 and 4294967297 (2^32 + 1) lie past
    // 32 bits. Ukrainian kopecks are always two digits, so 2000000.05 ends in 05 and 12.5 in 50.
    const Row rows[] = {
        // English: blanks and hyphens; the fraction is dropped; negative numbers have no words.
        {"ENG", 0, "zero"},
        {"ENG", 20.5, "twenty"},
        {"ENG", 99.9, "ninety-nine"},
        {"ENG", 115, "one hundred fifteen"},
        {"ENG", 1234567, "one million two hundred thirty-four thousand five hundred sixty-seven"},
        {"ENG", 5000000001, "five billion one"},
        {"ENG", -5, ""},
        {"ENG", -0.5, ""},
        // German: one word; "eins" at the end, "ein" before a following word; Million is feminine.
        {"GER", 1, "eins"},
        {"GER", 1.7, "eins"},
        {"GER", -5, ""},
        {"GER", -0.5, "null"},
        {"GER", 30, "dreissig"},
        {"GER", 66, "sechsundsechzig"},
        {"GER", 101, "einhunderteins"},
        {"GER", 1000, "eintausend"},
        {"GER", 1000000, "einemillion"},
        {"GER", 2500000, "zweimillionenfünfhunderttausend"},
        {"GER", 101000000, "einhunderteinemillionen"},
        {"GER", 1000000001, "einemilliardeeins"},
        {"GER", 2147483649,
         "zweimilliardeneinhundertsiebenundvierzigmillionenvierhundertdreiundachtzigtausend"
         "sechshundertneunundvierzig"},
        // Italian: the blanks inside "mila ", " milioni " and "un milione " are part of the words.
        {"ITA", -5, ""},
        {"ITA", 17, "diciassette"},
        {"ITA", 21, "ventuno"},
        {"ITA", 23, "ventitré"},
        {"ITA", 28, "ventotto"},
        {"ITA", 150, "centocinquanta"},
        {"ITA", 1003, "milletré"},
        {"ITA", 2500, "duemila cinquecento"},
        {"ITA", 21000, "ventunmila "},
        {"ITA", 1000000, "un milione "},
        {"ITA", 3000000, "tre milioni "},
        {"ITA", 23000000, "ventitré milioni "},
        {"ITA", 12.5, "dodici"},
        {"ITA", 0.5, "zero"},
        // French: every word joined by a hyphen; "et" only in 21 to 71 and in septante, huitante, nonante.
        {"FR_FR", 0, "zéro"},
        {"FR_FR", -5, ""},
        {"FR_BE", -5, ""},
        {"FR_CH", -5.5, ""},
        {"FR_FR", 1, "un"},
        {"FR_FR", 71, "soixante-et-onze"},
        {"FR_BE", 71, "septante-et-un"},
        {"FR_CH", 71, "septante-et-un"},
        {"FR_BE", 80, "quatre-vingts"},
        {"FR_CH", 80, "huitante"},
        {"FR_FR", 81, "quatre-vingt-un"},
        {"FR_BE", 81, "quatre-vingt-un"},
        {"FR_CH", 81, "huitante-et-un"},
        {"FR_FR", 91, "quatre-vingt-onze"},
        {"FR_BE", 91, "nonante-et-un"},
        {"FR_FR", 101, "cent-un"},
        {"FR_FR", 250, "deux-cent-cinquante"},
        {"FR_FR", 999, "neuf-cent-quatre-vingt-dix-neuf"},
        {"FR_FR", 1001, "mille-un"},
        {"FR_FR", 80000, "quatre-vingt-mille"},
        {"FR_BE", 80000, "quatre-vingt-mille"},
        {"FR_FR", 200000, "deux-cent-mille"},
        {"FR_FR", 1500000, "un-million-cinq-cent-mille"},
        {"FR_FR", 2000000, "deux-millions"},
        {"FR_FR", 80000000, "quatre-vingts-millions"},
        {"FR_FR", 200000000, "deux-cents-millions"},
        {"FR_FR", 12.7, "douze"},
        {"FR_FR", -0.5, "zéro"},
        {"FR_CH", 4294967297,
         "quatre-milliards-deux-cent-nonante-quatre-millions-neuf-cent-soixante-sept-mille-"
         "deux-cent-nonante-sept"},
        // Spanish: every word ends with one blank; the fraction is not written.
        {"ESP", 0, "cero "},
        {"ESP", 1, "uno "},
        {"ESP", 16, "dieciséis "},
        {"ESP", 20, "veinte "},
        {"ESP", 21, "veintiuno "},
        {"ESP", 100, "cien "},
        {"ESP", 250, "doscientos cincuenta "},
        {"ESP", 21000, "veintiún mil "},
        {"ESP", 100000, "cien mil "},
        {"ESP", 12.75, "doce "},
        {"ESP", 1000000000, "un millardo "},
        {"ESP", 2000000000000, "dos billones "},
        {"ESP", 999999999999999,
         "novecientos noventa y nueve billones novecientos noventa y nueve millardos "
         "novecientos noventa y nueve millones novecientos noventa y nueve mil novecientos "
         "noventa y nueve "},
        {"ESP", -5, ""},
        // Turkish: upper case, run together, the lira and kuruş markers; no sign is written.
        {"TR", 0, "SIFIR#TL#"},
        {"TR", 15, "ONBEŞ#TL#"},
        {"TR", 1000, "BİN#TL#"},
        {"TR", 1234, "BİNİKİYÜZOTUZDÖRT#TL#"},
        {"TR", 1001000, "BİRMİLYONBİN#TL#"},
        {"TR", 12.5, "ONİKİ#TL#ELLİ#KRŞ"},
        {"TR", -3.25, "ÜÇ#TL#YİRMİBEŞ#KRŞ"},
        {"TR", 0.5, "SIFIR#TL#ELLİ#KRŞ"},
        {"TR", 0.999, "BİR#TL#"},
        {"TR", 5000000000.75, "BEŞMİLYAR#TL#YETMİŞBEŞ#KRŞ"},
        {"TR", 999999999999999.75,
         "DOKUZYÜZDOKSANDOKUZTRİLYONDOKUZYÜZDOKSANDOKUZMİLYARDOKUZYÜZDOKSANDOKUZMİLYON"
         "DOKUZYÜZDOKSANDOKUZBİNDOKUZYÜZDOKSANDOKUZ#TL#YETMİŞBEŞ#KRŞ"},
        // Ukrainian: words with a closing blank, one more blank, then the kopecks as two digits.
        {"UKR", 0, "нуль  00 "},
        {"UKR", 5, "п'ять  00 "},
        {"UKR", 12.5, "дванадцять  50 "},
        {"UKR", 21, "двадцять одна  00 "},
        {"UKR", 1234.56, "одна тисяча двісті тридцять чотири  56 "},
        {"UKR", 2000, "дві тисячі  00 "},
        {"UKR", 11000, "одинадцять тисяч  00 "},
        {"UKR", 0.999, "одна  00 "},
        {"UKR", 214749, "двісті чотирнадцять тисяч сімсот сорок дев'ять  00 "},
        {"UKR", 1000000, "один мільйон  00 "},
        {"UKR", 2000000.05, "два мільйони  05 "},
        {"UKR", 5000000000, "п'ять мільярдів  00 "},
        {"UKR", -5, ""},
        // Codes outside the table, compared exactly, give English.
        {"en", 21, "twenty-one"},
        {"FR_fr", 21, "twenty-one"},
        {"", 3, "three"},
    };
    // Row names join the code and the value with three decimals, so the empty code gives a name
    // that starts with a blank.
    for (const Row& row : rows) {
        const QString code = QString::fromLatin1(row.code);
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(code).arg(row.value, 0, 'f', 3)))
            << code << row.value << QString::fromUtf8(row.expected);
    }
}

void TestNumberWords::words()
{
    QFETCH(QString, code);
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(numberToWordsByLanguage(value, code), expected);
}

void TestNumberWords::unwritableValues_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<double>("value");

    struct Value
    {
        const char* name;
        double value;
    };
    // 1e19 lies past the largest qint64, about 9.22e18, so it cannot be held as a 64-bit whole
    // number. 1e300 tests the same from both signs.
    const Value values[] = {
        {"NaN", std::numeric_limits<double>::quiet_NaN()},
        {"infinity", std::numeric_limits<double>::infinity()},
        {"minus infinity", -std::numeric_limits<double>::infinity()},
        {"1e300", 1e300},
        {"-1e300", -1e300},
        {"past 64 bits", 1e19},
    };
    // All ten codes, Arabic included, meet all six values, giving sixty rows before the bound
    // rows.
    const char* const codes[] = {"ENG", "GER", "ITA", "FR_FR", "FR_BE", "FR_CH", "ESP", "TR", "UKR", "AR"};
    for (const char* code : codes) {
        for (const Value& value : values)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(code), QLatin1String(value.name))))
                << QString::fromLatin1(code) << value.value;
    }
    // Each converter's bound: the first whole number it does not write.
    const char* const milliardCodes[] = {"ENG", "GER", "ITA", "FR_FR", "FR_BE", "FR_CH", "UKR"};
    // Seven converters stop at kWordsBoundMilliards, named 10^12 in the rows, and three at
    // kWordsBoundLarge, named 10^15.
    for (const char* code : milliardCodes)
        QTest::newRow(qPrintable(QStringLiteral("%1 10^12").arg(QLatin1String(code))))
            << QString::fromLatin1(code) << kWordsBoundMilliards;
    // In the Ukrainian row that follows, the whole part 999999999999 is below the bound, but .999
    // rounds the kopecks to 100. That adds one unit and reaches 10^12.
    for (const char* code : {"ESP", "TR", "AR"})
        QTest::newRow(qPrintable(QStringLiteral("%1 10^15").arg(QLatin1String(code))))
            << QString::fromLatin1(code) << kWordsBoundLarge;
    // An amount whose kopecks round up into a whole unit at the bound.
    QTest::newRow("UKR 999999999999.999") << QStringLiteral("UKR") << 999999999999.999;
}

// An empty text is the only accepted answer here, with no partial words and no sign.
void TestNumberWords::unwritableValues()
{
    QFETCH(QString, code);
    QFETCH(double, value);
    QCOMPARE(numberToWordsByLanguage(value, code), QString());
}

void TestNumberWords::directCalls_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");

    // With true as the second argument, 1 gives ein, where the dispatcher writing 1 alone gives
    // eins.
    QTest::newRow("German one before a word") << numberToWordsGerman(1, true) << QStringLiteral("ein");
    QTest::newRow("German 31 before a word") << numberToWordsGerman(31, true) << QStringLiteral("einunddreissig");
    // An unknown variant number gives the France form, soixante-et-onze, not septante-et-un.
    QTest::newRow("French unknown variant") << numberToWordsFrench(71, 7) << QStringLiteral("soixante-et-onze");
    QTest::newRow("French negative") << numberToWordsFrench(-1, 0) << QString();
    // Called directly, with no dispatcher bound in front of it, the French function still refuses
    // the largest qint64, about 9.22e18.
    QTest::newRow("French largest 64-bit") << numberToWordsFrench(std::numeric_limits<qint64>::max(), 0) << QString();
    // spanishGroupWords takes the group's position, its three digits as text, and their value. A
    // group of 001 at position 3 gives no words. 021 gives veintiuno at position 4, the units, but
    // veintiún at position 2, before millón.
    QTest::newRow("Spanish one thousand") << spanishGroupWords(3, "001", 1) << QString();
    QTest::newRow("Spanish 21 in the units") << spanishGroupWords(4, "021", 21) << QStringLiteral("veintiuno ");
    QTest::newRow("Spanish 21 before millón") << spanishGroupWords(2, "021", 21) << QStringLiteral("veintiún ");
    QTest::newRow("Spanish 999") << spanishGroupWords(4, "999", 999) << QStringLiteral("novecientos noventa y nueve ");
    // A sign among the digits, a null pointer, or a value over 999 each gives an empty text, even
    // when the other argument is valid.
    QTest::newRow("Spanish sign in the digits") << spanishGroupWords(4, "-12", 12) << QString();
    QTest::newRow("Spanish no digits") << spanishGroupWords(4, nullptr, 5) << QString();
    QTest::newRow("Spanish value out of range") << spanishGroupWords(4, "999", 1000) << QString();
    // The magnitude of a negative number is written, so -15 gives ONBEŞ. The smallest qint64 has
    // no positive counterpart in 64 bits and gives an empty text.
    QTest::newRow("Turkish negative") << turkishIntegerWords(-15) << QStringLiteral("ONBEŞ");
    QTest::newRow("Turkish smallest 64-bit") << turkishIntegerWords(std::numeric_limits<qint64>::min()) << QString();
    // The largest qint64, 9223372036854775807, is written in full, far past the 10^15 bound the
    // dispatcher applies for Turkish.
    QTest::newRow("Turkish largest 64-bit")
        << turkishIntegerWords(std::numeric_limits<qint64>::max())
        << QStringLiteral("DOKUZKENTİLYONİKİYÜZYİRMİÜÇKATRİLYONÜÇYÜZYETMİŞİKİTRİLYONOTUZALTIMİLYAR"
                          "SEKİZYÜZELLİDÖRTMİLYONYEDİYÜZYETMİŞBEŞBİNSEKİZYÜZYEDİ");
    // The Arabic function gives the same text as the converter class, closing blank included.
    QTest::newRow("Arabic through its function") << numberToWordsArabic(3) << QStringLiteral("ثلاثة ");
}

void TestNumberWords::directCalls()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

QTEST_APPLESS_MAIN(TestNumberWords)
#include "TestNumberWords.moc"
