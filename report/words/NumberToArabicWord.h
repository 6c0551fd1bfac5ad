#pragma once

#include <QObject>
#include <QStringList>

// Writes a number in Arabic words: groups of three digits named up to the sextillions, the unit said before the
// ten, the parts joined by "و". The integer part is written with a closing blank; hundredths follow after " و ".
class NumberToArabicWord : public QObject
{
public:
    explicit NumberToArabicWord(double number, QObject* parent = nullptr);

    // The words, or the empty text for a number that cannot be written (not finite, negative, or an integer
    // part at or beyond kWordsBoundLarge).
    QString convert() const;
    // Words of one group of three digits; groupIndex -1 stands for the hundredths. `rest` (the higher groups)
    // does not change the words.
    QString groupWords(int value, int groupIndex, qint64 rest) const;
    // The masculine word for 0 to 19, or the empty text outside the table.
    QString onesWord(int index) const;

private:
    QString groupNoun(const QStringList& list, int groupIndex) const;

    double number = 0;
    bool writable = false;
    quint64 integerPart = 0;
    int fractionPart = 0;
    QStringList ones;
    QStringList tens;
    QStringList hundreds;
    QStringList groupNames;
    QStringList groupDuals;
    QStringList groupDualsConstruct;
    QStringList groupAccusatives;
    QStringList groupPlurals;
};
