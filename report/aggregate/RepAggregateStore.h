#pragma once

#include "RepAggregateEntries.h"

#include <QList>
#include <QVariant>

// One record of a grouped data band with the values of its first three grouping fields.
struct GroupKeyRecord
{
    int recNo = 0;
    QVariant key0;
    QVariant key1;
    QVariant key2;
};

// The values collected by the run in progress (or the last run) and the record numbers of the groups being
// printed. There is one store for the whole process, shared by every engine object; it is used on the GUI thread
// only, and runs never overlap.
class RepAggregateStore
{
public:
    static RepAggregateStore& instance();

    // Empties the collected values and the three group lists (template load and start of a run).
    void clearCollected();
    void clearGroupRecords();

    RepAggregateEntries aggregateEntries;
    QList<int> groupRecordsLevel0;
    QList<int> groupRecordsLevel1;
    QList<int> groupRecordsLevel2;
    QList<GroupKeyRecord> aggregateScratch;

private:
    RepAggregateStore() = default;
};
