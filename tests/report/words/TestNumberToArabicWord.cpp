// A reviewed hand table of Arabic number words: the unit before the ten, "و" between the parts, the group
// noun alone for one and two of a group, plural after 3 to 10, accusative after 11 to 99 when lower groups
// follow, a closing blank after the integer part and the hundredths after " و ".
#include "NumberToArabicWord.h"
#include "NumberToWords.h"

#include <QtTest>

#include <limits>

class TestNumberToArabicWord : public QObject
{
    Q_OBJECT

private slots:
    void convert_data();
    void convert();
    void tables_data();
    void tables();
};

void TestNumberToArabicWord::convert_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("expected");

    struct Row
    {
        double number;
        const char* expected;
    };
    // Whole numbers 0, 1 and 2 end without a blank, and 3 and up end with one. In the fraction
    // rows the integer words always end in a blank and are followed by " و " and the rounded
    // hundredths, so 2.50 gives the words for 2, two blanks, and the words for 50. 0.999 rounds to
    // 1.00, so its hundredths are zero and only the words for 1 remain. 4294967296 is 2^32.
    // 999999999999999 is the last whole number below 1e15, which the same table expects to be
    // refused.
    const Row rows[] = {
        {0, "صفر"},
        {1, "واحد"},
        {2, "اثنان"},
        {3, "ثلاثة "},
        {11, "أحد عشر "},
        {12, "اثنا عشر "},
        {16, "ستة عشر "},
        {21, "واحد و عشرون "},
        {70, "سبعون "},
        {71, "واحد و سبعون "},
        {80, "ثمانون "},
        {81, "واحد و ثمانون "},
        {91, "واحد و تسعون "},
        {99, "تسعة و تسعون "},
        {100, "مائة "},
        {101, "مائة و واحد "},
        {200, "مئتان "},
        {250, "مئتان و خمسون "},
        {1000, "ألف "},
        {1001, "ألف و واحد "},
        {1002, "ألف و اثنان "},
        {2000, "ألفا "},
        {2001, "ألفان و واحد "},
        {3000, "ثلاثة آلاف "},
        {11000, "أحد عشر ألف "},
        {12345, "اثنا عشر ألفاً و ثلاثمائة و خمسة و أربعون "},
        {21000, "واحد و عشرون ألف "},
        {80000, "ثمانون ألف "},
        {100500, "مائة ألف و خمسمائة "},
        {101000, "مائة و واحد ألف "},
        {103000, "مائة و ثلاثة آلاف "},
        {1000000, "مليون "},
        {1001000, "مليون و ألف "},
        {2000000, "مليونا "},
        {2000001, "مليونان و واحد "},
        {3000005, "ثلاثة ملايين و خمسة "},
        {2000000000, "مليارا "},
        {4294967296, "أربعة مليارات و مئتان و أربعة و تسعون مليوناً و تسعمائة و سبعة و ستون ألفاً و مئتان و ستة و "
                     "تسعون "},
        {999999999999999, "تسعمائة و تسعة و تسعون تريليوناً و تسعمائة و تسعة و تسعون ملياراً و تسعمائة و تسعة و "
                          "تسعون مليوناً و تسعمائة و تسعة و تسعون ألفاً و تسعمائة و تسعة و تسعون "},
        // Hundredths, rounded; the integer part keeps its words.
        {2.50, "اثنان  و خمسون"},
        {12.05, "اثنا عشر  و خمسة"},
        {12.5, "اثنا عشر  و خمسون"},
        {1.5, "واحد  و خمسون"},
        {0.5, "صفر  و خمسون"},
        {0.01, "صفر  و واحد"},
        {3.01, "ثلاثة  و واحد"},
        {3.1, "ثلاثة  و عشرة"},
        {0.25, "صفر  و خمسة و عشرون"},
        {0.999, "واحد"},
        // Values that cannot be written.
        {-5, ""},
        {-0.5, ""},
        {1e15, ""},
        {std::numeric_limits<double>::quiet_NaN(), ""},
        {std::numeric_limits<double>::infinity(), ""},
        {-std::numeric_limits<double>::infinity(), ""},
    };
    // Each row is named by its value with three decimals, so 2.50 appears as 2.500, and NaN and
    // the infinities get Qt's own texts. Every value in the table prints differently, so the names
    // stay distinct.
    for (const Row& row : rows)
        QTest::newRow(qPrintable(QString::number(row.number, 'f', 3))) << row.number << QString::fromUtf8(row.expected);
}

// The converter and the dispatcher's "AR" entry must give the very same text, closing blanks
// included.
void TestNumberToArabicWord::convert()
{
    QFETCH(double, number);
    QFETCH(QString, expected);
    const NumberToArabicWord converter(number);
    QCOMPARE(converter.convert(), expected);
    QCOMPARE(numberToWordsByLanguage(number, QStringLiteral("AR")), expected);
}

// The helper results are computed here, when the data is built, and only compared in tables().
// onesWord covers 19 but gives an empty text for -1 and 20. groupWords gives an empty text for a
// group value of 1000 or for one below zero.
void TestNumberToArabicWord::tables_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");

    const NumberToArabicWord converter(0);
    QTest::newRow("ones 19") << converter.onesWord(19) << QStringLiteral("تسعة عشر");
    QTest::newRow("ones -1") << converter.onesWord(-1) << QString();
    QTest::newRow("ones 20") << converter.onesWord(20) << QString();
    QTest::newRow("group 1000") << converter.groupWords(1000, 1, 0) << QString();
    QTest::newRow("group -3") << converter.groupWords(-3, 0, 0) << QString();
    // Group index -1 writes the hundredths as a bare number with no group noun, as they appear
    // after " و " in the fraction rows of convert_data.
    QTest::newRow("fraction 25") << converter.groupWords(25, -1, 0) << QStringLiteral("خمسة و عشرون");
    QTest::newRow("fraction 2") << converter.groupWords(2, -1, 0) << QStringLiteral("اثنان");
    // Index 7 is the last group with a noun, and one of it is that noun alone. Past it, one and
    // two of a group give nothing because they are written by the noun alone. 300 at index 30
    // still gives its hundreds words, since those need no noun.
    QTest::newRow("one of the last named group") << converter.groupWords(1, 7, 0) << QStringLiteral("سكستيليون");
    QTest::newRow("one past the named groups") << converter.groupWords(1, 8, 0) << QString();
    QTest::newRow("two past the named groups") << converter.groupWords(2, 30, 0) << QString();
    QTest::newRow("hundreds past the named groups") << converter.groupWords(300, 30, 0) << QStringLiteral("ثلاثمائة");
}

void TestNumberToArabicWord::tables()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

QTEST_APPLESS_MAIN(TestNumberToArabicWord)
#include "TestNumberToArabicWord.moc"
