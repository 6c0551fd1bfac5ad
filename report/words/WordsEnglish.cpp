/*
 * Spells a non-negative value in English words, dropping the fraction, by recursing over the
 * scales billion, million, thousand and hundred.
 */
#include "NumberToWords.h"

#include "WordsAmount.h"

#include <cmath>

namespace {

QString englishWords(qint64 n)
{
    static const char* const small[] = {
        "zero", "one",    "two",    "three",    "four",     "five",    "six",     "seven",     "eight",    "nine",
        "ten",  "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    static const char* const tens[] = {"",      "",      "twenty",  "thirty", "forty",
                                       "fifty", "sixty", "seventy", "eighty", "ninety"};
    struct Scale
    {
        qint64 unit;
        const char* word;
    };
    static const Scale scales[] = {{1000000000, "billion"}, {1000000, "million"}, {1000, "thousand"}, {100, "hundred"}};

    // Below 100 the words come from the two tables, with a tens word hyphenated to its unit: 47 is
    // "forty-seven".
    if (n < 20)
        return QString::fromLatin1(small[n]);
    if (n < 100) {
        QString result = QString::fromLatin1(tens[n / 10]);
        if (n % 10 > 0)
            result += QLatin1Char('-') + QString::fromLatin1(small[n % 10]);
        return result;
    }
    // The largest scale not above n names its quotient, and the remainder follows: 1234567 is "one
    // million two hundred thirty-four thousand five hundred sixty-seven". Below the bound, the
    // billions quotient stays under 1000.
    for (const Scale& scale : scales) {
        if (n < scale.unit)
            continue;
        QString result = englishWords(n / scale.unit) + QLatin1Char(' ') + QString::fromLatin1(scale.word);
        const qint64 rest = n % scale.unit;
        if (rest > 0)
            result += QLatin1Char(' ') + englishWords(rest);
        return result;
    }
    return QString();
}

} // namespace

QString numberToWordsEnglish(double n)
{
    // The fraction is not written; negative numbers have no words.
    if (!words::isWritable(n, kWordsBoundMilliards) || n < 0)
        return QString();
    // n is non-negative here, so floor drops the fraction: 3.99 reads "three".
    return englishWords(static_cast<qint64>(std::floor(n)));
}
