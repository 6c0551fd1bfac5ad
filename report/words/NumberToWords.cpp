/*
 * Routes a value to the converter for a language code and adapts two converters to the
 * double-based interface: the French one takes a whole number and the Arabic one is a class.
 */
#include "NumberToWords.h"

#include "NumberToArabicWord.h"
#include "WordsAmount.h"

#include <cmath>

namespace {

QString frenchFromDouble(double value, int variant)
{
    // The French converter works on whole numbers; the fraction is dropped toward zero. A value it cannot
    // write never reaches the integer conversion, which would overflow.
    if (!words::isWritable(value, kWordsBoundMilliards))
        return QString();
    // Truncation means -0.5 reads "zéro", while a whole negative value reaches
    // numberToWordsFrench, which gives the empty text.
    return numberToWordsFrench(static_cast<qint64>(std::trunc(value)), variant);
}

} // namespace

QString numberToWordsByLanguage(double value, QString language)
{
    if (language == QLatin1String("UKR"))
        return numberToWordsUkrainian(value);
    if (language == QLatin1String("GER"))
        return numberToWordsGerman(value, false);
    if (language == QLatin1String("ENG"))
        return numberToWordsEnglish(value);
    if (language == QLatin1String("ESP"))
        return numberToWordsSpanish(value);
    if (language == QLatin1String("FR_FR"))
        return frenchFromDouble(value, 0);
    if (language == QLatin1String("FR_BE"))
        return frenchFromDouble(value, 1);
    if (language == QLatin1String("FR_CH"))
        return frenchFromDouble(value, 2);
    if (language == QLatin1String("ITA"))
        return numberToWordsItalian(value);
    if (language == QLatin1String("AR"))
        return numberToWordsArabic(value);
    if (language == QLatin1String("TR"))
        return numberToWordsTurkish(value);
    return numberToWordsEnglish(value);
}

QString numberToWordsArabic(double value)
{
    // A new converter without a parent is built for each call and lives only for that call.
    const NumberToArabicWord converter(value);
    return converter.convert();
}
