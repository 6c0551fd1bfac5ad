#pragma once

// The figures every benchmark prints for a set of rounds: the median with the spread around it.

#include <QVector>

#include <algorithm>

struct Spread
{
    double median = 0;
    double low = 0;
    double high = 0;
    double lowerQuartile = 0;
    double upperQuartile = 0;
};

inline Spread spreadOf(QVector<double> values)
{
    Spread spread;
    if (values.isEmpty())
        return spread;
    std::sort(values.begin(), values.end());
    const int n = values.size();
    spread.median = n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
    spread.low = values.first();
    spread.high = values.last();
    spread.lowerQuartile = values.at((n - 1) / 4);
    spread.upperQuartile = values.at((3 * (n - 1)) / 4);
    return spread;
}
