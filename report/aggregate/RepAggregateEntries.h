#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>

// One collected value of a field reference.
struct RepAggregateEntry
{
    QString paramName;
    QVariant value;
    int recNo = 0;
    int reportPage = 0;
};

// The collected values in the order of collection, at most one per page object, record and reference name; the
// first value collected for them stays. An index on that key keeps recording linear in the number of values.
class RepAggregateEntries
{
public:
    typedef QVector<RepAggregateEntry>::const_iterator const_iterator;

    // Appends the entry unless one with the same reportPage, recNo and paramName (case-sensitive) is stored;
    // true when it was appended.
    bool appendUnlessPresent(const RepAggregateEntry& entry);
    // The stored entry for that key, or null.
    const RepAggregateEntry* find(int reportPage, int recNo, const QString& paramName) const;
    void clear();

    int size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    const RepAggregateEntry& at(int index) const { return m_entries.at(index); }
    const_iterator begin() const { return m_entries.cbegin(); }
    const_iterator end() const { return m_entries.cend(); }

private:
    struct Key
    {
        int reportPage;
        int recNo;
        QString paramName;
        bool operator==(const Key& other) const
        {
            return reportPage == other.reportPage && recNo == other.recNo && paramName == other.paramName;
        }
    };
    friend uint qHash(const Key& key, uint seed);

    QVector<RepAggregateEntry> m_entries;
    QHash<Key, int> m_index;
};
