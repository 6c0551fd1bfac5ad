#pragma once

#include <QString>
#include <QtGlobal>

// Numbers in words for report formulas. Every converter is a plain function that never fails: a value it cannot
// write (not a number, infinite, or an integer part at or past its bound) gives the empty text.

// Integer parts below this bound are written by the English, German, Italian, French and Ukrainian converters:
// their largest scale word is the milliard (10^9).
constexpr double kWordsBoundMilliards = 1e12;
// Integer parts below this bound are written by the Spanish, Turkish and Arabic converters, whose tables name
// larger groups; it stays well inside the range where a double holds every whole number exactly.
constexpr double kWordsBoundLarge = 1e15;

// Dispatch on an exact, case-sensitive language code; English for any code not listed.
QString numberToWordsByLanguage(double value, QString language);

QString numberToWordsEnglish(double n);
// `inner` asks for the form that stands before a following word: "ein" instead of "eins".
QString numberToWordsGerman(double n, bool inner = false);
QString numberToWordsItalian(double n);
// variant 0 France, 1 Belgium, 2 Switzerland; any other value is taken as 0.
QString numberToWordsFrench(qint64 n, int variant);
QString numberToWordsArabic(double value);

QString numberToWordsSpanish(double value);
// Words of one group of three digits; `digits` points at the group's three decimal characters.
QString spanishGroupWords(int group, const char* digits, int groupValue);

// An amount in lira and kuruş with the markers "#TL#" and "#KRŞ".
QString numberToWordsTurkish(double value);
QString turkishIntegerWords(qint64 n);

// An amount in hryvnias (words) and kopecks (two digits).
QString numberToWordsUkrainian(double value);
