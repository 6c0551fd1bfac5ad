/*
 * Turns a transfer's amounts into a progress bar's int maximum and value. A negative or NaN amount
 * counts as 0, and both amounts shrink by one factor when either passes INT_MAX.
 */
#include "ProgressRange.h"

#include <cmath>
#include <limits>

ProgressRange progressRange(double total, double current)
{
    const auto clean = [](double amount) { return std::isnan(amount) || amount < 0 ? 0.0 : amount; };
    total = clean(total);
    current = clean(current);
    constexpr double limit = std::numeric_limits<int>::max();
    const double largest = std::fmax(total, current);
    // For example, total 4e9 and current 2e9 scale by 2147483647/4e9, giving maximum 2147483647
    // and value 1073741823.
    if (largest > limit) {
        const double scale = limit / largest;
        total *= scale;
        current *= scale;
    }
    ProgressRange range;
    range.maximum = static_cast<int>(std::fmin(total, limit));
    range.value = static_cast<int>(std::fmin(current, limit));
    return range;
}
