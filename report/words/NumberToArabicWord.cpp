/*
 * Spells a non-negative number in Arabic words, using tables of ones, tens, hundreds and group
 * nouns that the constructor fills. The constructor also checks the number and splits it into an
 * integer part and rounded hundredths, and sets writable only when both fit. convert walks the
 * integer in groups of three digits from the lowest up. It asks groupWords for each group's words,
 * places the fitting form of the group noun after them, and puts each higher group in front. The
 * hundredths are spelled by groupWords with group index -1.
 */
#include "NumberToArabicWord.h"

#include "NumberToWords.h"
#include "WordsAmount.h"

namespace {

// The tables are written as UTF-8 literals and decoded here; later lookups use value(), so an
// index outside a table gives the empty text.
QStringList toList(std::initializer_list<const char*> words)
{
    QStringList list;
    list.reserve(static_cast<int>(words.size()));
    for (const char* word : words)
        list << QString::fromUtf8(word);
    return list;
}

const QString kInnerJoin = QStringLiteral(" و ");

} // namespace

NumberToArabicWord::NumberToArabicWord(double number, QObject* parent)
    : QObject(parent)
    , number(number)
{
    ones = toList({"",          "واحد",     "اثنان",   "ثلاثة",    "أربعة",      "خمسة",     "ستة",
                   "سبعة",      "ثمانية",   "تسعة",    "عشرة",     "أحد عشر",    "اثنا عشر", "ثلاثة عشر",
                   "أربعة عشر", "خمسة عشر", "ستة عشر", "سبعة عشر", "ثمانية عشر", "تسعة عشر"});
    tens = toList({"عشرون", "ثلاثون", "أربعون", "خمسون", "ستون", "سبعون", "ثمانون", "تسعون"});
    hundreds =
        toList({"", "مائة", "مئتان", "ثلاثمائة", "أربعمائة", "خمسمائة", "ستمائة", "سبعمائة", "ثمانمائة", "تسعمائة"});
    groupNames = toList({"مائة", "ألف", "مليون", "مليار", "تريليون", "كوادريليون", "كوينتليون", "سكستيليون"});
    groupDuals =
        toList({"مئتان", "ألفان", "مليونان", "ملياران", "تريليونان", "كوادريليونان", "كوينتليونان", "سكستيليونان"});
    groupDualsConstruct =
        toList({"مئتان", "ألفا", "مليونا", "مليارا", "تريليونا", "كوادريليونا", "كوينتليونا", "سكستيليونا"});
    groupAccusatives = toList({"", "ألفاً", "مليوناً", "ملياراً", "تريليوناً", "كوادريليوناً", "كوينتليوناً", "سكستيليوناً"});
    groupPlurals = toList({"", "آلاف", "ملايين", "مليارات", "تريليونات", "كوادريليونات", "كوينتليونات", "سكستيليونات"});

    // The fraction is kept as hundredths, rounded, so that 3.01 and 3.1 stay apart and 0.999 carries into one.
    if (!words::isWritable(number, kWordsBoundLarge) || number < 0)
        return;
    const words::Amount amount = words::splitAmount(number);
    // The bound is checked after the split as well, because rounding the hundredths can carry the
    // whole part up to the bound.
    if (amount.whole >= static_cast<qint64>(kWordsBoundLarge))
        return;
    writable = true;
    integerPart = static_cast<quint64>(amount.whole);
    fractionPart = amount.cents;
}

QString NumberToArabicWord::onesWord(int index) const
{
    return ones.value(index);
}

QString NumberToArabicWord::groupNoun(const QStringList& list, int groupIndex) const
{
    return list.value(groupIndex);
}

QString NumberToArabicWord::groupWords(int value, int groupIndex, qint64 rest) const
{
    Q_UNUSED(rest)
    if (value <= 0 || value > 999)
        return QString();
    const int h = value / 100;
    const int u = value % 100;
    QString text = hundreds.value(h);
    if (u == 0)
        return text;
    if (u >= 20) {
        // The unit is said before the ten: 25 is "خمسة و عشرون".
        if (u % 10 > 0) {
            if (!text.isEmpty())
                text += kInnerJoin;
            text += onesWord(u % 10);
        }
        if (!text.isEmpty())
            text += kInnerJoin;
        return text + tens.value(u / 10 - 2);
    }
    // For group index 0 and for the hundredths (-1), one and two stay ordinary ones words.
    if (groupIndex > 0 && h == 0) {
        // One or two of a group are said by the group noun alone; the construct dual where the whole number is
        // exactly two of that group.
        if (u == 1)
            return groupNoun(groupNames, groupIndex);
        if (u == 2) {
            if (groupIndex >= groupDuals.size())
                return QString();
            // 2000 gives the construct dual and 2005 the plain dual; convert never passes an index
            // past the tables, since its loop stops at the size of groupNames.
            quint64 two = 2;
            for (int i = 0; i < groupIndex; ++i)
                two *= 1000;
            return groupNoun(integerPart == two ? groupDualsConstruct : groupDuals, groupIndex);
        }
    }
    if (!text.isEmpty())
        text += kInnerJoin;
    return text + onesWord(u);
}

QString NumberToArabicWord::convert() const
{
    if (!writable)
        return QString();
    // Zero, one and two with no hundredths are a single word with no closing blank.
    if (integerPart <= 2 && fractionPart == 0)
        return integerPart == 0 ? QStringLiteral("صفر") : onesWord(static_cast<int>(integerPart));

    QString s;
    if (integerPart == 0) {
        s = QStringLiteral("صفر ");
    } else if (integerPart <= 2) {
        s = onesWord(static_cast<int>(integerPart)) + QLatin1Char(' ');
    } else {
        quint64 n = integerPart;
        for (int g = 0; n > 0 && g < groupNames.size(); ++g) {
            const int v = static_cast<int>(n % 1000);
            n /= 1000;
            const QString w = groupWords(v, g, static_cast<qint64>(n));
            if (w.isEmpty())
                continue;
            // Each higher group goes in front of the lower text: for 3005 the five word comes
            // first, then "و ", then the plural of thousand, and the three word before that.
            if (g > 0) {
                if (!s.isEmpty())
                    s = QStringLiteral("و ") + s;
                const int u = v % 100;
                // For a count of one or two below a hundred, groupWords already returned the noun
                // itself, so no second noun is added; 101 thousand still takes the noun.
                const bool nounInWords = v < 100 && (u == 1 || u == 2);
                if (!nounInWords) {
                    // The noun follows the count nearest to it: plural after 3 to 10, accusative singular after
                    // 11 to 99 when lower groups follow, plain singular otherwise (after hundreds, and after
                    // 101 or 102).
                    QString noun;
                    // 15000 takes the plain singular and 15001 the accusative.
                    if (u >= 3 && u <= 10)
                        noun = groupNoun(groupPlurals, g);
                    else if (u >= 11 && !s.isEmpty())
                        noun = groupNoun(groupAccusatives, g);
                    else
                        noun = groupNoun(groupNames, g);
                    s = noun + QLatin1Char(' ') + s;
                }
            }
            s = w + QLatin1Char(' ') + s;
        }
    }
    // splitAmount leaves fractionPart in 0 to 99, so one groupWords call spells it.
    if (fractionPart != 0)
        s += kInnerJoin + groupWords(fractionPart, -1, 0);
    return s;
}
