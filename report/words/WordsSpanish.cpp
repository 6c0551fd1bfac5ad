/*
 * Writes the whole part of a non-negative value as Spanish words. numberToWordsSpanish pads the
 * digits to fifteen and reads them as five groups of three, from the 10^12 group down. For each
 * non-zero group it appends spanishGroupWords and then the group's noun from kScales. Every word,
 * the nouns included, carries its own trailing blank, so the pieces join by plain concatenation
 * and the text ends in a blank. The group index passed along decides the shortened forms of one
 * that stand before a noun.
 */
#include "NumberToWords.h"

#include "WordsAmount.h"

#include <cmath>

namespace {

// Units 0 to 19, each ending with one blank.
QString unitWord(int n)
{
    static const char* const units[] = {"cero ",   "uno ",       "dos ",        "tres ",      "cuatro ",
                                        "cinco ",  "seis ",      "siete ",      "ocho ",      "nueve ",
                                        "diez ",   "once ",      "doce ",       "trece ",     "catorce ",
                                        "quince ", "dieciséis ", "diecisiete ", "dieciocho ", "diecinueve "};
    return QString::fromUtf8(units[n]);
}

struct GroupScale
{
    const char* singular;
    const char* plural;
};

// Group 0 is the highest (10^12), group 4 the units.
const GroupScale kScales[] = {
    {"billón ", "billones "}, {"millardo ", "millardos "}, {"millón ", "millones "}, {"mil ", "mil "}, {"", ""}};

} // namespace

// Reads one three-digit group from its digit characters, and groupValue must agree with them. It
// returns empty for a zero or over-999 group, a null pointer or a non-digit character. It also
// returns empty for exactly one thousand, where the caller writes the noun alone.
QString spanishGroupWords(int group, const char* digits, int groupValue)
{
    if (groupValue <= 0 || groupValue > 999 || !digits)
        return QString();
    // One thousand reads "mil ", without a count.
    if (groupValue == 1 && group == 3)
        return QString();

    static const char* const hundreds[] = {"",
                                           "ciento ",
                                           "doscientos ",
                                           "trescientos ",
                                           "cuatrocientos ",
                                           "quinientos ",
                                           "seiscientos ",
                                           "setecientos ",
                                           "ochocientos ",
                                           "novecientos "};
    static const char* const tens[] = {"",           "",         "veinte ",  "treinta ", "cuarenta ",
                                       "cincuenta ", "sesenta ", "setenta ", "ochenta ", "noventa "};
    static const char* const twenties[] = {"veinte ",       "veintiuno ",   "veintidós ",  "veintitrés ",
                                           "veinticuatro ", "veinticinco ", "veintiséis ", "veintisiete ",
                                           "veintiocho ",   "veintinueve "};

    const int h = digits[0] - '0';
    const int t = digits[1] - '0';
    const int u = digits[2] - '0';
    if (h < 0 || h > 9 || t < 0 || t > 9 || u < 0 || u > 9)
        return QString();
    // Before a group noun ("mil", "millón", ...) one is "un", and "veintiuno" is "veintiún".
    const bool beforeNoun = group >= 0 && group <= 3;

    QString result;
    // Only exactly 100 is "cien"; 101 to 199 take "ciento " from the table.
    if (groupValue == 100)
        return QStringLiteral("cien ");
    result += QString::fromLatin1(hundreds[h]);
    // Ten to nineteen are single words: 115 gives "ciento quince ".
    if (t == 1)
        return result + unitWord(10 + u);
    if (t == 2) {
        // For 21000, group 3 with digits "021" gives "veintiún ", and the caller then adds "mil ".
        if (u == 1 && beforeNoun)
            return result + QStringLiteral("veintiún ");
        return result + QString::fromUtf8(twenties[u]);
    }
    // From thirty on, tens and units are joined with "y": 35 gives "treinta y cinco ".
    if (t > 2) {
        result += QString::fromLatin1(tens[t]);
        if (u != 0)
            result += QStringLiteral("y ");
    }
    // A lone one before a noun: one million reads "un millón ", while the same digit in the units
    // group gives "uno ".
    if (u == 1 && beforeNoun)
        result += QStringLiteral("un ");
    else if (u > 0)
        result += unitWord(u);
    return result;
}

QString numberToWordsSpanish(double value)
{
    // The fraction is not written; negative numbers have no words.
    if (!words::isWritable(value, kWordsBoundLarge))
        return QString();
    const qint64 whole = static_cast<qint64>(std::trunc(value));
    if (whole < 0)
        return QString();
    if (whole == 0)
        return unitWord(0);

    // Fifteen digits make exactly five groups. For 1234 the text is "000000000001234", so group 3
    // is "001" and group 4 is "234".
    const QByteArray text = QByteArray::number(whole).rightJustified(15, '0');
    QString result;
    for (int group = 0; group < 5; ++group) {
        const char* digits = text.constData() + 3 * group;
        const int groupValue = (digits[0] - '0') * 100 + (digits[1] - '0') * 10 + (digits[2] - '0');
        if (groupValue == 0)
            continue;
        result += spanishGroupWords(group, digits, groupValue);
        // A group of one takes the singular noun. The thousands group has "mil " in both forms,
        // and the units group has no noun.
        result += QString::fromUtf8(groupValue == 1 ? kScales[group].singular : kScales[group].plural);
    }
    return result;
}
