#include "NumberToWords.h"

#include "WordsAmount.h"

#include <cmath>
#include <limits>

QString turkishIntegerWords(qint64 n)
{
    static const char* const units[] = {"", "BİR", "İKİ", "ÜÇ", "DÖRT", "BEŞ", "ALTI", "YEDİ", "SEKİZ", "DOKUZ"};
    static const char* const tens[] = {"",     "ON",     "YİRMİ",  "OTUZ",   "KIRK",
                                       "ELLİ", "ALTMIŞ", "YETMİŞ", "SEKSEN", "DOKSAN"};
    static const char* const hundreds[] = {"",       "YÜZ",     "İKİYÜZ",  "ÜÇYÜZ",    "DÖRTYÜZ",
                                           "BEŞYÜZ", "ALTIYÜZ", "YEDİYÜZ", "SEKİZYÜZ", "DOKUZYÜZ"};
    static const char* const scales[] = {"",          "BİN",        "MİLYON",    "MİLYAR",   "TRİLYON",  "KATRİLYON",
                                         "KENTİLYON", "SEKSTİLYON", "SEPTİLYON", "OKTİLYON", "NONİLYON", "DESİLYON"};

    // No sign is written; the most negative 64-bit value has no magnitude of its own and is not a number here.
    if (n == std::numeric_limits<qint64>::min())
        return QString();
    if (n < 0)
        n = -n;
    if (n == 0)
        return QStringLiteral("SIFIR");

    QString result;
    for (int group = 0; n > 0 && group < 12; ++group, n /= 1000) {
        const int value = static_cast<int>(n % 1000);
        if (value == 0)
            continue;
        QString words;
        // One thousand reads "BİN" wherever it stands ("BİRMİLYONBİN"); higher groups keep their "BİR".
        if (group != 1 || value != 1)
            words = QString::fromUtf8(hundreds[value / 100]) + QString::fromUtf8(tens[value / 10 % 10]) +
                    QString::fromUtf8(units[value % 10]);
        words += QString::fromUtf8(scales[group]);
        result.prepend(words);
    }
    return result;
}

QString numberToWordsTurkish(double value)
{
    // An amount: the lira and the kuruş rounded to the nearest hundredth; no sign is written.
    if (!words::isWritable(value, kWordsBoundLarge))
        return QString();
    const words::Amount amount = words::splitAmount(std::fabs(value));
    if (amount.whole >= static_cast<qint64>(kWordsBoundLarge))
        return QString();
    QString result = turkishIntegerWords(amount.whole) + QStringLiteral("#TL#");
    if (amount.cents > 0)
        result += turkishIntegerWords(amount.cents) + QStringLiteral("#KRŞ");
    return result;
}
