// Recording aggregate values: the store's indexed "append unless present" against a plain scan of the list
// (the baseline), measured in the same run. Prints the time per value and how it grows with the count: an
// indexed store stays flat, a scanning one grows with the number of values already stored.
#include "RepAggregateEntries.h"

#include <QElapsedTimer>
#include <QVector>

#include <cstdio>

namespace {

RepAggregateEntry entry(int i)
{
    return {QStringLiteral("field%1").arg(i % 7), QVariant(i), i / 7, i % 3};
}

double indexedNs(int count)
{
    RepAggregateEntries entries;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i) {
        entries.appendUnlessPresent(entry(i));
        entries.appendUnlessPresent(entry(i)); // a repeat is refused
    }
    return double(timer.nsecsElapsed()) / count;
}

double scanningNs(int count)
{
    QVector<RepAggregateEntry> entries;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i) {
        const RepAggregateEntry e = entry(i);
        for (int pass = 0; pass < 2; ++pass) {
            bool present = false;
            for (const RepAggregateEntry& old : qAsConst(entries)) {
                if (old.reportPage == e.reportPage && old.recNo == e.recNo && old.paramName == e.paramName) {
                    present = true;
                    break;
                }
            }
            if (!present)
                entries.append(e);
        }
    }
    return double(timer.nsecsElapsed()) / count;
}

} // namespace

int main()
{
    std::printf("%10s %16s %16s %10s\n", "values", "indexed ns/value", "scan ns/value", "scan/index");
    double firstIndexed = 0;
    double lastIndexed = 0;
    for (int count : {2000, 8000, 32000}) {
        const double indexed = indexedNs(count);
        const double scanning = scanningNs(count);
        if (firstIndexed == 0)
            firstIndexed = indexed;
        lastIndexed = indexed;
        std::printf("%10d %16.0f %16.0f %10.1f\n", count, indexed, scanning, scanning / indexed);
    }
    std::printf("indexed time per value at 16x the values: %.2fx (1.0 = linear growth)\n", lastIndexed / firstIndexed);
    return 0;
}
