/*
 * Tests for the process-wide aggregate store. Entries are keyed by name, record and page, and the
 * first value collected under a key is kept. Collection order is preserved. clearCollected empties
 * the entries and the three group-record lists but not the scratch list. Every thread sees the
 * same store instance. Because the store is a singleton, each test starts by clearing it.
 */
#include "RepAggregateStore.h"

#include <QtTest>

#include <thread>

// The process-wide store of collected values and group records.
class TestRepAggregateStore : public QObject
{
    Q_OBJECT

private:
    // Builds an entry with only the four key and value fields set that these tests compare.
    static RepAggregateEntry entry(const QString& name, const QString& value, int recNo, int page)
    {
        RepAggregateEntry e;
        e.paramName = name;
        e.value = value;
        e.recNo = recNo;
        e.reportPage = page;
        return e;
    }

private slots:
    // Without this, entries from an earlier test would stay in the shared store and break the size
    // and duplicate checks.
    void init() { RepAggregateStore::instance().clearCollected(); }

    void firstValueStays()
    {
        RepAggregateEntries& entries = RepAggregateStore::instance().aggregateEntries;
        QVERIFY(entries.appendUnlessPresent(entry(QStringLiteral("price"), QStringLiteral("10"), 3, 0)));
        // The second value under the same name, record and page is refused and does not overwrite
        // the first.
        QVERIFY(!entries.appendUnlessPresent(entry(QStringLiteral("price"), QStringLiteral("99"), 3, 0)));
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.at(0).value.toString(), QStringLiteral("10"));
        // find takes the page first and the record second: the entry was collected with record 3
        // on page 0.
        QCOMPARE(entries.find(0, 3, QStringLiteral("price"))->value.toString(), QStringLiteral("10"));
    }

    void keyParts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("recNo");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("appended");
        // Each row appends "price", record 3, page 0 first; only the row repeating that exact key
        // is refused.
        QTest::newRow("same key") << "price" << 3 << 0 << false;
        QTest::newRow("other page") << "price" << 3 << 1 << true;
        QTest::newRow("other record") << "price" << 4 << 0 << true;
        // Name matching is case-sensitive, so "Price" counts as a new key.
        QTest::newRow("other case") << "Price" << 3 << 0 << true;
        QTest::newRow("other name") << "pricex" << 3 << 0 << true;
    }
    void keyParts()
    {
        QFETCH(QString, name);
        QFETCH(int, recNo);
        QFETCH(int, page);
        RepAggregateEntries& entries = RepAggregateStore::instance().aggregateEntries;
        entries.appendUnlessPresent(entry(QStringLiteral("price"), QStringLiteral("1"), 3, 0));
        QTEST(entries.appendUnlessPresent(entry(name, QStringLiteral("2"), recNo, page)), "appended");
    }

    void orderOfCollectionIsKept()
    {
        RepAggregateEntries& entries = RepAggregateStore::instance().aggregateEntries;
        for (int rec = 0; rec < 100; ++rec) {
            entries.appendUnlessPresent(entry(QStringLiteral("b"), QString::number(rec), rec, 0));
            entries.appendUnlessPresent(entry(QStringLiteral("a"), QString::number(-rec), rec, 0));
            // A repeat of "b" for the same record is dropped, so 100 records give 2 × 100 = 200
            // entries, not 300.
            entries.appendUnlessPresent(entry(QStringLiteral("b"), QStringLiteral("again"), rec, 0));
        }
        QCOMPARE(entries.size(), 200);
        int n = 0;
        for (const RepAggregateEntry& e : entries) {
            // Entries alternate b, a in the order appended; for example n = 5 is "a" of record 2.
            QCOMPARE(e.paramName, QString(n % 2 ? "a" : "b"));
            QCOMPARE(e.recNo, n / 2);
            ++n;
        }
        // Records run from 0 to 99, so record 100 has nothing to find.
        QVERIFY(!entries.find(0, 100, QStringLiteral("a")));
    }

    void clearingEmptiesEntriesAndGroups()
    {
        RepAggregateStore& store = RepAggregateStore::instance();
        store.aggregateEntries.appendUnlessPresent(entry(QStringLiteral("price"), QStringLiteral("1"), 0, 0));
        store.groupRecordsLevel0 << 1 << 2;
        store.groupRecordsLevel1 << 3;
        store.groupRecordsLevel2 << 4;
        GroupKeyRecord record;
        record.recNo = 5;
        record.key0 = QStringLiteral("Ford");
        store.aggregateScratch << record;
        store.clearCollected();
        QVERIFY(store.aggregateEntries.isEmpty());
        QVERIFY(store.groupRecordsLevel0.isEmpty());
        QVERIFY(store.groupRecordsLevel1.isEmpty());
        QVERIFY(store.groupRecordsLevel2.isEmpty());
        // The scratch list belongs to the grouping of one band, which rebuilds it itself.
        QCOMPARE(store.aggregateScratch.size(), 1);
        // init only calls clearCollected, so the scratch list is cleared here by hand to keep it
        // out of later tests.
        store.aggregateScratch.clear();
        // After clearing, the same key is accepted again.
        QVERIFY(store.aggregateEntries.appendUnlessPresent(entry(QStringLiteral("price"), QStringLiteral("2"), 0, 0)));
        QCOMPARE(store.aggregateEntries.at(0).value.toString(), QStringLiteral("2"));
    }

    void oneStoreForTheProcess()
    {
        // What another thread collects is in the store this one reads: the store is the process's.
        const RepAggregateStore* seenThere = nullptr;
        // The other thread stores the address it got and appends one entry.
        std::thread other([&seenThere] {
            seenThere = &RepAggregateStore::instance();
            RepAggregateStore::instance().aggregateEntries.appendUnlessPresent(
                entry(QStringLiteral("x"), QStringLiteral("1"), 0, 0));
        });
        // Joining before reading means both the pointer and the entry are in place when they are
        // compared.
        other.join();
        QCOMPARE(seenThere, &RepAggregateStore::instance());
        QCOMPARE(RepAggregateStore::instance().aggregateEntries.size(), 1);
    }
};

QTEST_MAIN(TestRepAggregateStore)
#include "tst_RepAggregateStore.moc"
