/*
 * Holds the process-wide store as a function-local static, built on its first use. clearCollected
 * empties the entries and the group lists but leaves aggregateScratch as it is.
 */
#include "RepAggregateStore.h"

RepAggregateStore& RepAggregateStore::instance()
{
    static RepAggregateStore store;
    return store;
}

void RepAggregateStore::clearCollected()
{
    aggregateEntries.clear();
    clearGroupRecords();
}

void RepAggregateStore::clearGroupRecords()
{
    groupRecordsLevel0.clear();
    groupRecordsLevel1.clear();
    groupRecordsLevel2.clear();
}
