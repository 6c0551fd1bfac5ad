#include "NumberToWords.h"

#include "WordsAmount.h"

#include <cmath>

namespace {

// `followed` is true where another word is joined after the number (a scale word): there one is "ein", at the
// end of the whole number it is "eins" ("einhunderteins", but "einhunderteintausend").
QString germanWords(qint64 n, bool followed)
{
    static const char* const small[] = {
        "null", "ein", "zwei",  "drei",     "vier",     "fünf",     "sechs",    "sieben",   "acht",     "neun",
        "zehn", "elf", "zwölf", "dreizehn", "vierzehn", "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn"};
    static const char* const tens[] = {"",        "",        "zwanzig", "dreissig", "vierzig",
                                       "fünfzig", "sechzig", "siebzig", "achtzig",  "neunzig"};

    if (n == 1)
        return followed ? QStringLiteral("ein") : QStringLiteral("eins");
    if (n < 20)
        return QString::fromUtf8(small[n]);
    if (n < 100) {
        const QString ten = QString::fromUtf8(tens[n / 10]);
        const qint64 unit = n % 10;
        return unit > 0 ? QString::fromUtf8(small[unit]) + QStringLiteral("und") + ten : ten;
    }

    QString head;
    qint64 unit = 0;
    if (n >= 1000000000) {
        unit = 1000000000;
        const qint64 q = n / unit;
        // Milliarde and Million are feminine: one of them, also at the end of a compound, is "eine".
        head = germanWords(q, true) + (q % 100 == 1 ? QStringLiteral("e") : QString()) +
               (q == 1 ? QStringLiteral("milliarde") : QStringLiteral("milliarden"));
    } else if (n >= 1000000) {
        unit = 1000000;
        const qint64 q = n / unit;
        head = germanWords(q, true) + (q % 100 == 1 ? QStringLiteral("e") : QString()) +
               (q == 1 ? QStringLiteral("million") : QStringLiteral("millionen"));
    } else if (n >= 1000) {
        unit = 1000;
        head = germanWords(n / unit, true) + QStringLiteral("tausend");
    } else {
        unit = 100;
        head = germanWords(n / unit, true) + QStringLiteral("hundert");
    }
    const qint64 rest = n % unit;
    return rest > 0 ? head + germanWords(rest, followed) : head;
}

} // namespace

QString numberToWordsGerman(double n, bool inner)
{
    // The fraction is dropped toward zero, so -0.5 reads "null"; whole negative numbers have no words.
    if (!words::isWritable(n, kWordsBoundMilliards))
        return QString();
    const qint64 m = static_cast<qint64>(std::trunc(n));
    if (m < 0)
        return QString();
    return germanWords(m, inner);
}
