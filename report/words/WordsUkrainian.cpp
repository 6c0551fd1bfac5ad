/*
 * Writes a non-negative money amount in Ukrainian: the whole part in words by groups of three
 * digits, then the cents as two digits. Groups are read from the units upward, and each is
 * prepended, so the cents, which are written first, end up last. Units and thousands use the
 * feminine forms of one and two, while millions and milliards use the masculine ones. Each higher
 * group's noun takes one of three forms, chosen by the group's last digits.
 */
#include "NumberToWords.h"

#include "WordsAmount.h"

#include <cmath>

namespace {

struct GroupForms
{
    const char* singular;
    const char* paucal;
    const char* plural;
};

// Forms of the thousands, millions and milliards (groups 2 to 4).
const GroupForms kForms[] = {
    {"тисяча ", "тисячі ", "тисяч "}, {"мільйон ", "мільйони ", "мільйонів "}, {"мільярд ", "мільярди ", "мільярдів "}};

} // namespace

QString numberToWordsUkrainian(double value)
{
    static const char* const masculine[] = {"",       "один ",  "два ", "три ",   "чотири ",
                                            "п'ять ", "шість ", "сім ", "вісім ", "дев'ять "};
    // The hryvnia and the thousand are feminine.
    static const char* const feminine[] = {"",       "одна ",  "дві ", "три ",   "чотири ",
                                           "п'ять ", "шість ", "сім ", "вісім ", "дев'ять "};
    static const char* const tens[] = {"",           "",           "двадцять ", "тридцять ",   "сорок ",
                                       "п'ятдесят ", "шістдесят ", "сімдесят ", "вісімдесят ", "дев'яносто "};
    static const char* const hundreds[] = {"",         "сто ",     "двісті ", "триста ",   "чотириста ",
                                           "п'ятсот ", "шістсот ", "сімсот ", "вісімсот ", "дев'ятсот "};
    static const char* const teens[] = {"десять ",       "одинадцять ",   "дванадцять ",  "тринадцять ",
                                        "чотирнадцять ", "п'ятнадцять ",  "шістнадцять ", "сімнадцять ",
                                        "вісімнадцять ", "дев'ятнадцять "};

    // Negative amounts have no words.
    if (!words::isWritable(value, kWordsBoundMilliards) || value < 0)
        return QString();
    const words::Amount amount = words::splitAmount(value);
    if (amount.whole >= static_cast<qint64>(kWordsBoundMilliards))
        return QString();

    // The cents as two digits and a blank, so 5 cents give "05 "; every group is put in front of
    // this.
    QString result = QStringLiteral("%1 ").arg(amount.cents, 2, 10, QLatin1Char('0'));
    qint64 n = amount.whole;
    // Zero reads "нуль", followed by the blank that the units group would otherwise add.
    if (n == 0)
        return QStringLiteral("нуль ") + QLatin1Char(' ') + result;

    // Groups 1 to 4 are the units, thousands, millions and milliards; each pass drops three digits
    // from n.
    for (int group = 1; n != 0 && group <= 4; ++group, n /= 1000) {
        const int g = static_cast<int>(n % 1000);
        const int h = g / 100;
        const int t = g / 10 % 10;
        const int u = g % 10;
        // A zero units group is still written, as a lone blank. So 1000 with 0 cents gives "одна
        // тисяча  00 ".
        if (group > 1 && g == 0)
            continue;
        QString text = QString::fromUtf8(hundreds[h]);
        // Ten to nineteen are each one word and take no unit after them.
        if (t == 1)
            text += QString::fromUtf8(teens[u]);
        else
            text += QString::fromUtf8(tens[t]) + QString::fromUtf8(group <= 2 ? feminine[u] : masculine[u]);
        if (group == 1) {
            text += QLatin1Char(' ');
        } else {
            const GroupForms& forms = kForms[group - 2];
            // Eleven to nineteen and groups ending in 0 or 5 to 9 take the plural, an ending of 1
            // the singular, and 2 to 4 the paucal form. So 21000 gives "двадцять одна тисяча " and
            // 22 million gives "двадцять два мільйони ".
            if (t == 1 || u == 0 || u > 4)
                text += QString::fromUtf8(forms.plural);
            else if (u == 1)
                text += QString::fromUtf8(forms.singular);
            else
                text += QString::fromUtf8(forms.paucal);
        }
        result.prepend(text);
    }
    return result;
}
