#pragma once

#include <QtGlobal>
#include <cmath>

namespace words {

// True when `value` is a finite number whose magnitude lies below `bound`.
inline bool isWritable(double value, double bound)
{
    return std::isfinite(value) && std::fabs(value) < bound;
}

struct Amount
{
    qint64 whole = 0;
    int cents = 0;
};

// Splits a non-negative finite magnitude into whole units and hundredths, rounded half away from zero. The
// fraction is taken apart from the integer part so that large values keep every digit, and a fraction that
// rounds up to a whole unit carries into the integer part (0.999 is one unit, not zero).
inline Amount splitAmount(double magnitude)
{
    const double integral = std::trunc(magnitude);
    Amount amount;
    amount.whole = static_cast<qint64>(integral);
    amount.cents = static_cast<int>(std::llround((magnitude - integral) * 100.0));
    if (amount.cents >= 100) {
        ++amount.whole;
        amount.cents -= 100;
    }
    return amount;
}

} // namespace words
