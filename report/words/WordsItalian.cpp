#include "NumberToWords.h"

#include "WordsAmount.h"

#include <QRegularExpression>
#include <cmath>

namespace {

QString italianWords(qint64 n);

// A count standing before "mila", "milioni" or "miliardi": a compound ending in "uno" loses its final vowel
// ("ventunmila", "trentun milioni").
QString italianCount(qint64 q)
{
    QString count = italianWords(q);
    if (q % 100 > 20 && q % 10 == 1)
        count.chop(1);
    return count;
}

QString italianWords(qint64 n)
{
    static const char* const small[] = {"zero",     "uno",    "due",         "tre",      "quattro",
                                        "cinque",   "sei",    "sette",       "otto",     "nove",
                                        "dieci",    "undici", "dodici",      "tredici",  "quattordici",
                                        "quindici", "sedici", "diciassette", "diciotto", "diciannove"};
    static const char* const tens[] = {"",          "",         "venti",    "trenta",  "quaranta",
                                       "cinquanta", "sessanta", "settanta", "ottanta", "novanta"};

    if (n < 20)
        return QString::fromLatin1(small[n]);
    if (n < 100) {
        QString result = QString::fromLatin1(tens[n / 10]);
        const qint64 unit = n % 10;
        if (unit > 0) {
            // "ventuno", "ventotto": the ten's final vowel gives way to the vowel of uno and otto.
            if (unit == 1 || unit == 8)
                result.chop(1);
            result += QString::fromLatin1(small[unit]);
        }
        return result;
    }
    if (n < 1000) {
        QString result = (n / 100 == 1 ? QString() : italianWords(n / 100)) + QStringLiteral("cento");
        const qint64 rest = n % 100;
        if (rest > 0) {
            // "centotto", "centottanta"
            if (rest == 8 || rest / 10 == 8)
                result.chop(1);
            result += italianWords(rest);
        }
        return result;
    }

    QString head;
    qint64 unit = 0;
    if (n >= 1000000000) {
        unit = 1000000000;
        head = n / unit == 1 ? QStringLiteral("un miliardo ") : italianCount(n / unit) + QStringLiteral(" miliardi ");
    } else if (n >= 1000000) {
        unit = 1000000;
        head = n / unit == 1 ? QStringLiteral("un milione ") : italianCount(n / unit) + QStringLiteral(" milioni ");
    } else {
        unit = 1000;
        head = n / unit == 1 ? QStringLiteral("mille") : italianCount(n / unit) + QStringLiteral("mila ");
    }
    const qint64 rest = n % unit;
    return rest > 0 ? head + italianWords(rest) : head;
}

} // namespace

QString numberToWordsItalian(double n)
{
    // The fraction is dropped (2.5 reads "due"); negative numbers have no words.
    if (!words::isWritable(n, kWordsBoundMilliards) || n < 0)
        return QString();
    QString result = italianWords(static_cast<qint64>(std::trunc(n)));
    // "tre" closing a compound word carries its accent: "ventitré", "centotré", "milletré", "ventitré milioni".
    static const QRegularExpression closingTre(QStringLiteral("(?<=[a-z])tre(?= |$)"));
    result.replace(closingTre, QStringLiteral("tré"));
    return result;
}
