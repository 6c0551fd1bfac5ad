#include "NumberToWords.h"

#include <QStringList>

namespace {

const char* const kSmall[] = {"zéro",     "un",     "deux",  "trois",    "quatre",   "cinq",    "six",
                              "sept",     "huit",   "neuf",  "dix",      "onze",     "douze",   "treize",
                              "quatorze", "quinze", "seize", "dix-sept", "dix-huit", "dix-neuf"};

QString small(qint64 n)
{
    return QString::fromUtf8(kSmall[n]);
}

// Tens from twenty on as one word each, for the variants 0 France, 1 Belgium, 2 Switzerland.
QString tensWord(qint64 tens, int variant)
{
    static const char* const common[] = {"", "", "vingt", "trente", "quarante", "cinquante", "soixante"};
    if (tens <= 6)
        return QString::fromLatin1(common[tens]);
    if (tens == 7)
        return QStringLiteral("septante");
    if (tens == 8)
        return variant == 2 ? QStringLiteral("huitante") : QStringLiteral("quatre-vingt");
    return QStringLiteral("nonante");
}

// Words below one hundred. `plural` is true where "quatre-vingt" may take its "s": at the end of the number or
// before "millions" and "milliards", never before "mille" or another number word.
QString below100(qint64 n, int variant, bool plural)
{
    if (n < 20)
        return small(n);
    const qint64 tens = n / 10;
    const qint64 unit = n % 10;
    if (variant == 0 && (tens == 7 || tens == 9)) {
        // soixante-dix to soixante-dix-neuf and quatre-vingt-dix to quatre-vingt-dix-neuf; only 71 takes "et".
        const QString base = tens == 7 ? QStringLiteral("soixante") : QStringLiteral("quatre-vingt");
        if (tens == 7 && unit == 1)
            return base + QStringLiteral("-et-onze");
        return base + QLatin1Char('-') + small(10 + unit);
    }
    const QString base = tensWord(tens, variant);
    if (tens == 8 && variant != 2) {
        // quatre-vingts, quatre-vingt-un (no "et" after quatre-vingt)
        if (unit == 0)
            return plural ? base + QLatin1Char('s') : base;
        return base + QLatin1Char('-') + small(unit);
    }
    if (unit == 0)
        return base;
    if (unit == 1)
        return base + QStringLiteral("-et-un");
    return base + QLatin1Char('-') + small(unit);
}

// Words below one thousand; "cent" takes its "s" under the same rule as "quatre-vingt".
QString below1000(qint64 n, int variant, bool plural)
{
    const qint64 hundreds = n / 100;
    const qint64 rest = n % 100;
    if (hundreds == 0)
        return below100(rest, variant, plural);
    QString result = hundreds == 1 ? QStringLiteral("cent") : small(hundreds) + QStringLiteral("-cent");
    if (rest == 0)
        return hundreds > 1 && plural ? result + QLatin1Char('s') : result;
    return result + QLatin1Char('-') + below100(rest, variant, plural);
}

} // namespace

QString numberToWordsFrench(qint64 n, int variant)
{
    // Negative numbers have no words; the milliard is the largest scale word.
    if (n < 0 || n >= static_cast<qint64>(kWordsBoundMilliards))
        return QString();
    if (variant < 0 || variant > 2)
        variant = 0;
    if (n == 0)
        return small(0);

    const qint64 milliards = n / 1000000000;
    const qint64 millions = n / 1000000 % 1000;
    const qint64 thousands = n / 1000 % 1000;
    const qint64 rest = n % 1000;

    // Every word joined by hyphens. "mille" never takes an "s"; "million" and "milliard" are nouns and do.
    QStringList parts;
    if (milliards == 1)
        parts << QStringLiteral("un-milliard");
    else if (milliards > 1)
        parts << below1000(milliards, variant, true) + QStringLiteral("-milliards");
    if (millions == 1)
        parts << QStringLiteral("un-million");
    else if (millions > 1)
        parts << below1000(millions, variant, true) + QStringLiteral("-millions");
    if (thousands == 1)
        parts << QStringLiteral("mille");
    else if (thousands > 1)
        parts << below1000(thousands, variant, false) + QStringLiteral("-mille");
    if (rest > 0)
        parts << below1000(rest, variant, true);
    return parts.join(QLatin1Char('-'));
}
