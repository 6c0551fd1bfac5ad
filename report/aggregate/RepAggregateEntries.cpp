/*
 * Keeps collected values in order of collection, with a hash from (page, record, name) to the
 * position in the vector, so duplicates are refused in constant time. The index and the vector are
 * filled and emptied together, which keeps every index value a valid position.
 */
#include "RepAggregateEntries.h"

uint qHash(const RepAggregateEntries::Key& key, uint seed)
{
    // Each field is hashed with a different seed, so a key and the same key with page and record
    // swapped do not hash alike as a rule.
    return ::qHash(key.paramName, seed) ^ ::qHash(key.reportPage, seed + 1) ^ ::qHash(key.recNo, seed + 2);
}

bool RepAggregateEntries::appendUnlessPresent(const RepAggregateEntry& entry)
{
    const Key key{entry.reportPage, entry.recNo, entry.paramName};
    if (m_index.contains(key)) {
        return false;
    }
    // The index gets the position before the append, which is the new entry's position in the
    // vector.
    m_index.insert(key, m_entries.size());
    m_entries.append(entry);
    return true;
}

const RepAggregateEntry* RepAggregateEntries::find(int reportPage, int recNo, const QString& paramName) const
{
    const auto it = m_index.constFind(Key{reportPage, recNo, paramName});
    // The pointer goes into the vector, so it stays valid only until the next append or clear.
    return it == m_index.constEnd() ? nullptr : &m_entries.at(it.value());
}

void RepAggregateEntries::clear()
{
    m_entries.clear();
    m_index.clear();
}
