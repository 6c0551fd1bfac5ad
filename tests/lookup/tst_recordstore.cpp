/*
 * Tests the record store's functions against copies of the bundled seed database. For each case,
 * init gives a fresh owner-writable copy and an open connection named "printdb". cleanup closes
 * it, removes every connection and fails the case if the warning guard still holds messages.
 * Records are built by record() and stored with insertTireRecord, then read back through
 * queryTireRecords, queryTireRecord, queryLatestContact and fillCustomerNames, with each
 * RecordError's reason and busy flag checked. makeUnreadable and LockHolder put the file into
 * damaged or locked states, while chooseRecordDatabase and openRecordFile are driven with
 * temporary folders, links, FIFOs and empty files; where the sqlite3 command exists it reads the
 * file as an outside reader would.
 */
#include "LookupTestSupport.h"
#include "RecordStore.h"
#include "RecordTestSupport.h"

#include <QtSql>
#include <QtTest>
#include <QtWidgets>

#include <sys/stat.h>
#include <unistd.h>

// The record store on copies of the built seed: keys, the stored tyre text, round trips, the list and contact
// order, the name list, damaged and locked files, where the file lives; the sqlite3 command reads what was written.
class TestRecordStore : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all cases: the warning guard is created here, and the single temporary
    // directory serves every case's seed copy.
    void initTestCase();
    // Runs before each case, so every case starts from an unchanged seed with no records and the
    // key sequence at zero.
    void init();
    // Runs after each case, even a failed one, so no connection or open file leaks into the next
    // case.
    void cleanup();
    // The remaining slots are the cases; each name ending in _data supplies the rows for the case
    // of the same name without that suffix.
    void seedHoldsOneEmptyTable();
    void keysCountUpAndAreNotReused();
    void tyreTextIsIndentedJson();
    void roundTrip_data();
    void roundTrip();
    void unknownKeyOrClosedDatabase();
    void newestFirstWithinADate();
    void latestContact();
    void customerNames();
    void insertFailureGivesTheReason();
    void unreadableRecords_data();
    void unreadableRecords();
    void closedDatabaseSaysWhy_data();
    void closedDatabaseSaysWhy();
    void unreadableRecordAndContact_data();
    void unreadableRecordAndContact();
    void savesRefusedWhileLocked_data();
    void savesRefusedWhileLocked();
    void programFolderTakesTheFile();
    void userFolderWhenTheProgramFolderRefuses();
    void userCopyStaysOnceMade_data();
    void userCopyStaysOnceMade();
    void noFileAtTheNameIsKept_data();
    void noFileAtTheNameIsKept();
    void emptyFileGetsTheSeedTable_data();
    void emptyFileGetsTheSeedTable();

private:
    // Returns the path of a fresh writable copy of the seed inside m_dir, or an empty string if
    // the copy fails.
    QString seedCopy(const QString& name);
    // Stores the record "first", then damages a later page of the file ("damaged", after 200 more records) or has
    // another connection hold its exclusive lock ("locked", into `lock`), and opens the file again.
    bool makeUnreadable(const QString& fault, std::unique_ptr<recordtest::LockHolder>* lock);
    // Builds a record whose text fields carry the name and field name, so any value read back
    // shows which record and field it came from.
    QJsonObject record(const QString& name, const QString& date, const QJsonArray& tyres = {});
    // A copy of the seed at `path` holding `count` records.
    bool storedRecords(const QString& path, int count);

    // Made once the test library has its own message handler, so that both see every message.
    std::unique_ptr<lookuptest::WarningGuard> m_guard;
    // One directory for the whole run; each case overwrites print.db inside it through seedCopy.
    QTemporaryDir m_dir;
    // The connection named "printdb" that each case works on; cleanup resets it to an empty handle
    // before removing the connection.
    QSqlDatabase m_db;
    // Path of the current case's seed copy; storedRecords and several cases copy it to get an
    // empty seeded file.
    QString m_path;
};

// Creates the guard after QTest has installed its own handler, as the member's comment requires,
// and checks that the temporary directory could be made.
void TestRecordStore::initTestCase()
{
    m_guard = std::make_unique<lookuptest::WarningGuard>();
    QVERIFY(m_dir.isValid());
}

QString TestRecordStore::seedCopy(const QString& name)
{
    // Any earlier copy is removed first, because QFile::copy refuses to overwrite an existing
    // file.
    const QString path = m_dir.filePath(name);
    QFile::remove(path);
    if (!QFile::copy(QStringLiteral(":/other/print.db"), path))
        return QString();
    // Files copied out of the Qt resource system come out read-only, so owner write access is
    // added back; without it, every save in a case would fail.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return path;
}

bool TestRecordStore::makeUnreadable(const QString& fault, std::unique_ptr<recordtest::LockHolder>* lock)
{
    // The record is stored while the file is still healthy, so the fault hits a database that has
    // a row to read.
    if (!insertTireRecord(m_db, record(QStringLiteral("first"), QStringLiteral("2025-01-01"))))
        return false;
    // The connection is closed so that the damage or the lock, and any new connect options, apply
    // to a fresh open.
    m_db.close();
    if (fault == QLatin1String("damaged")) {
        if (!recordtest::damageLaterPage(m_path))
            return false;
    } else {
        // No wait of its own: the statement is refused at once.
        m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        *lock = std::make_unique<recordtest::LockHolder>(m_path, QStringLiteral("EXCLUSIVE"));
        // If the other connection could not take its lock, the case fails here instead of later
        // testing an unlocked file.
        if (!(*lock)->held())
            return false;
    }
    // Opening still succeeds on a damaged or locked file; the errors the cases expect come from
    // the first statements run afterwards.
    return m_db.open();
}

void TestRecordStore::init()
{
    // seedCopy returns an empty string on failure, which the next check turns into a failed case.
    m_path = seedCopy(QStringLiteral("print.db"));
    QVERIFY(!m_path.isEmpty());
    // A named connection is used so that cleanup can remove it by name, and so that cases can add
    // others ("writer", "empty" and so on) beside it.
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("printdb"));
    m_db.setDatabaseName(m_path);
    QVERIFY(m_db.open());
}

void TestRecordStore::cleanup()
{
    m_db.close();
    // The handle is dropped before removeDatabase; otherwise Qt would report the connection as
    // still in use and keep it alive.
    m_db = QSqlDatabase();
    // Also the connections of a case that failed before it removed them.
    for (const QString& name : QSqlDatabase::connectionNames())
        QSqlDatabase::removeDatabase(name);
    // Compares the messages the guard gives with an empty list. A case that expects warnings must
    // take them itself, as insertFailureGivesTheReason and savesRefusedWhileLocked do.
    QCOMPARE(lookuptest::WarningGuard::take(), QStringList());
}

QJsonObject TestRecordStore::record(const QString& name, const QString& date, const QJsonArray& tyres)
{
    // The result has 15 keys: the 11 text fields below, plus name, operationdate, date and tire.
    // For example, name "a" gives phone "a-phone".
    QJsonObject r;
    for (const char* key :
         {"phone", "mail", "address", "remark", "brand", "model", "year", "plateNumber", "mileage", "vin", "notes"})
        r.insert(QLatin1String(key), name + QLatin1Char('-') + QLatin1String(key));
    r.insert(QStringLiteral("name"), name);
    r.insert(QStringLiteral("operationdate"), date);
    // operationdate and date get the same value; the list order in newestFirstWithinADate is
    // checked against it.
    r.insert(QStringLiteral("date"), date);
    r.insert(QStringLiteral("tire"), tyres);
    return r;
}

// Writes into a copy of the current case's seed file, so the new file starts with the seed's table
// and an empty key sequence.
bool TestRecordStore::storedRecords(const QString& path, int count)
{
    if (!QFile::copy(m_path, path))
        return false;
    // The loop stops at the first failed open or insert, and that failure is what the function
    // returns.
    bool stored = true;
    {
        // The connection lives inside its own block so that its handle is gone before
        // removeDatabase below; otherwise Qt warns that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
        db.setDatabaseName(path);
        stored = db.open();
        // With count 30 the records are named "customer 1" to "customer 30", all dated 2025-01-01.
        for (int i = 1; stored && i <= count; ++i)
            stored = insertTireRecord(db, record(QStringLiteral("customer %1").arg(i), QStringLiteral("2025-01-01")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("writer"));
    return stored;
}

void TestRecordStore::seedHoldsOneEmptyTable()
{
    QString error;
    // One sqlite3 run answers six questions, and each answer comes back as one line, in the order
    // the questions are asked.
    const QStringList lines = lookuptest::sqlite3(
        m_path,
        QStringLiteral("PRAGMA page_size; PRAGMA encoding; SELECT type || ':' || name FROM sqlite_master ORDER BY name;"
                       "SELECT name || '=' || seq FROM sqlite_sequence; SELECT count(*) FROM tire_data;"
                       "SELECT group_concat(name, ',') FROM pragma_table_info('tire_data');"),
        &error);
    // The helper reports a missing command through this error text; the case is then skipped, not
    // failed.
    if (error == QLatin1String("no sqlite3 command"))
        QSKIP("no sqlite3 command");
    // Expected lines: page size, text encoding, the two tables in name order, a key sequence at
    // zero, no rows, and the 17 columns in table order.
    QCOMPARE(lines, (QStringList{"4096", "UTF-8", "table:sqlite_sequence", "table:tire_data", "tire_data=0", "0",
                                 "myid,id,name,phone,mail,address,remark,operationdate,brand,model,year,plateNumber,"
                                 "mileage,vin,notes,tire,date"}));
}

void TestRecordStore::keysCountUpAndAreNotReused()
{
    QVERIFY(insertTireRecord(m_db, record(QStringLiteral("a"), QStringLiteral("2025-01-01"))));
    QVERIFY(insertTireRecord(m_db, record(QStringLiteral("b"), QStringLiteral("2025-01-02"))));
    // The list is newest first, so the second record (key 2) comes before the first.
    const QJsonArray listed = queryTireRecords(m_db);
    QCOMPARE(listed.size(), 2);
    QCOMPARE(listed.at(0).toObject().value("myid").toString(), QStringLiteral("2"));
    QCOMPARE(listed.at(1).toObject().value("myid").toString(), QStringLiteral("1"));

    // The newest row is deleted directly with SQL, bypassing the store, to see whether its key
    // comes back.
    QSqlQuery(m_db).exec(QStringLiteral("DELETE FROM tire_data WHERE myid = 2"));
    QVERIFY(insertTireRecord(m_db, record(QStringLiteral("c"), QStringLiteral("2025-01-03"))));
    // The next key is 3, not 2: keys come from the sqlite_sequence counter that the seed holds for
    // tire_data, not from the largest row still present.
    QCOMPARE(queryTireRecords(m_db).at(0).toObject().value("myid").toString(), QStringLiteral("3"));
}

void TestRecordStore::tyreTextIsIndentedJson()
{
    // A record with no tyres, to show how an empty array is stored.
    QVERIFY(insertTireRecord(m_db, record(QStringLiteral("none"), QStringLiteral("2025-01-01"))));
    const QJsonArray one{QJsonObject{{"pos", "LF"}, {"id", "1A2B"}}};
    QVERIFY(insertTireRecord(m_db, record(QStringLiteral("one"), QStringLiteral("2025-01-01"), one)));
    QSqlQuery query(m_db);
    // Rows in key order, so the first row read is "none" and the second is "one"; the second
    // column checks that the id column is left NULL.
    QVERIFY(query.exec(QStringLiteral("SELECT tire, id IS NULL FROM tire_data ORDER BY myid")));
    QVERIFY(query.next());
    // An empty array is stored as an opening bracket, a line break, a closing bracket and a line
    // break, which is 4 characters.
    QCOMPARE(query.value(0).toString(), QStringLiteral("[\n]\n"));
    QVERIFY(query.value(1).toBool());
    QVERIFY(query.next());
    // Keys are written in sorted order, id before pos, indented by four spaces per level, with a
    // trailing line break.
    QCOMPARE(query.value(0).toString(),
             QStringLiteral("[\n    {\n        \"id\": \"1A2B\",\n        \"pos\": \"LF\"\n    }\n]\n"));

    // What another reader of the file sees.
    QString error;
    const QStringList lines = lookuptest::sqlite3(
        m_path, QStringLiteral("SELECT myid || '|' || name || '|' || length(tire) FROM tire_data ORDER BY myid;"),
        &error);
    if (error == QLatin1String("no sqlite3 command"))
        QSKIP("no sqlite3 command");
    // The tyre text is ASCII, so SQLite's character length equals the QString size. "none" is 4
    // characters, matching the empty array above.
    QCOMPARE(lines, (QStringList{"1|none|4", QStringLiteral("2|one|%1").arg(query.value(0).toString().size())}));
}

void TestRecordStore::roundTrip_data()
{
    QTest::addColumn<QJsonArray>("tyres");
    QTest::addColumn<QString>("text");

    QJsonObject full;
    // Every tyre entry key gets a value with a non-ASCII suffix, so a full entry carries every
    // field.
    for (const char* key : tireEntryKeys)
        full.insert(QLatin1String(key), QLatin1String(key) + QStringLiteral("-值"));
    QJsonArray six;
    // Six copies of the full entry make the largest tyre list in the rows.
    for (int i = 0; i < 6; ++i)
        six.append(full);

    QTest::newRow("no tyres") << QJsonArray() << QStringLiteral("plain");
    QTest::newRow("only pos") << QJsonArray{QJsonObject{{"pos", "RR"}}} << QStringLiteral("plain");
    QTest::newRow("six full") << six << QStringLiteral("plain");
    // CJK text, a Latin accent and an emoji outside the Basic Multilingual Plane, both in the tyre
    // data and in the text fields.
    QTest::newRow("non-ASCII") << QJsonArray{QJsonObject{{"pos", "左前"}, {"status", "正常 🚗"}}}
                               << QStringLiteral("张三 · Ünal");
    QTest::newRow("quotes") << QJsonArray{QJsonObject{{"pos", "\"x\" 'y'"}}} << QStringLiteral("O'Brien \"Bob\"");
    // Embedded line breaks, a carriage return and a tab must survive both the JSON text and the
    // SQL storage.
    QTest::newRow("line breaks") << QJsonArray{QJsonObject{{"pos", "a\nb"}, {"obd", "\r\n\t"}}}
                                 << QStringLiteral("line 1\nline 2");
}

void TestRecordStore::roundTrip()
{
    QFETCH(QJsonArray, tyres);
    QFETCH(QString, text);
    // The row's text becomes the record name, which also prefixes every text field through
    // record().
    QJsonObject stored = record(text, QStringLiteral("2025-10-28"), tyres);
    // remark is set to the text itself, with no suffix, so one free-text field holds the exact
    // string.
    stored.insert(QStringLiteral("remark"), text);
    QVERIFY(insertTireRecord(m_db, stored));
    // The seed copy is fresh for each row, so the only record stored gets key 1.
    const QJsonObject back = queryTireRecord(m_db, 1);
    // A full record read back must equal what was stored: every field, including the tire array,
    // compares equal as JSON.
    QCOMPARE(back, stored);
    // The internal id column is not part of a read record.
    QVERIFY(!back.contains(QStringLiteral("id")));
}

void TestRecordStore::unknownKeyOrClosedDatabase()
{
    QVERIFY(insertTireRecord(m_db, record(QStringLiteral("a"), QStringLiteral("2025-01-01"))));
    // Key 99 was never given out, and key 0 is never given out because keys start at 1. Both come
    // back as an empty object, with nothing to tell them apart from a missing record.
    QCOMPARE(queryTireRecord(m_db, 99), QJsonObject());
    QCOMPARE(queryTireRecord(m_db, 0), QJsonObject());

    // Every call after this works on a closed connection.
    m_db.close();
    QCOMPARE(queryTireRecord(m_db, 1), QJsonObject());
    QCOMPARE(queryTireRecords(m_db), QJsonArray());
    QCOMPARE(queryLatestContact(m_db, QStringLiteral("a")), QJsonObject());
    RecordError error;
    QVERIFY(!insertTireRecord(m_db, record(QStringLiteral("b"), QStringLiteral("2025-01-01")), &error));
    QVERIFY(error.failed());
    // A closed database is a failure, but not the busy kind that a lock produces.
    QVERIFY(!error.busy);

    QComboBox names;
    names.addItems({QStringLiteral("kept")});
    // On a closed database the name box is left untouched, with its one earlier item kept.
    fillCustomerNames(m_db, &names);
    QCOMPARE(names.count(), 1);
    QCOMPARE(names.itemText(0), QStringLiteral("kept"));
}

void TestRecordStore::newestFirstWithinADate()
{
    // Three records share 2025-01-02. They are inserted as a (key 1), c (key 3) and e (key 5),
    // with b later and d earlier.
    for (const auto& [name, date] : {std::pair{"a", "2025-01-02"},
                                     {"b", "2025-01-03"},
                                     {"c", "2025-01-02"},
                                     {"d", "2025-01-01"},
                                     {"e", "2025-01-02"}})
        QVERIFY(insertTireRecord(m_db, record(QLatin1String(name), QLatin1String(date))));
    QStringList order;
    for (const QJsonValue& entry : queryTireRecords(m_db))
        order << entry.toObject().value("name").toString();
    // Dates descend: b (01-03), then the three 01-02 records by descending key, e (5), c (3), a
    // (1), then d (01-01).
    QCOMPARE(order, (QStringList{"b", "e", "c", "a", "d"}));
    const QJsonObject first = queryTireRecords(m_db).at(0).toObject();
    // List entries carry only these nine summary fields, in the sorted key order that QJsonObject
    // keeps; contact fields, notes and tyres are left out.
    QCOMPARE(first.keys(),
             (QStringList{"brand", "mileage", "model", "myid", "name", "operationdate", "plateNumber", "vin", "year"}));
}

void TestRecordStore::latestContact()
{
    QJsonObject older = record(QStringLiteral("张三"), QStringLiteral("2025-01-01"));
    // The two same-day records share the date 2025-02-01 and differ only in phone, so they show
    // which one wins a tie.
    QJsonObject sameDayFirst = record(QStringLiteral("张三"), QStringLiteral("2025-02-01"));
    QJsonObject sameDayLast = sameDayFirst;
    sameDayLast.insert(QStringLiteral("phone"), QStringLiteral("new phone"));
    // The name has a trailing space and the latest date. It must not match, which shows the name
    // is compared exactly, without trimming.
    QJsonObject other = record(QStringLiteral("张三 "), QStringLiteral("2025-03-01"));
    for (const QJsonObject& r : {older, sameDayFirst, sameDayLast, other})
        QVERIFY(insertTireRecord(m_db, r));
    const QJsonObject contact = queryLatestContact(m_db, QStringLiteral("张三"));
    // The later-inserted record wins over an earlier one with the same date, and the 2025-03-01
    // record for the spaced name is ignored.
    QCOMPARE(contact.value("phone").toString(), QStringLiteral("new phone"));
    // A contact carries only the name and the four contact fields.
    QCOMPARE(contact.keys(), (QStringList{"address", "mail", "name", "phone", "remark"}));
    // An empty name gives an empty contact, as does a name with no records.
    QCOMPARE(queryLatestContact(m_db, QString()), QJsonObject());
    QCOMPARE(queryLatestContact(m_db, QStringLiteral("nobody")), QJsonObject());
}

void TestRecordStore::customerNames()
{
    // The names include a duplicate "b", a name made only of spaces and an empty name.
    for (const char* name : {"b", "   ", "", "a", "b"})
        QVERIFY(insertTireRecord(m_db, record(QString::fromUtf8(name), QStringLiteral("2025-01-01"))));
    QJsonObject unnamed = record(QStringLiteral("x"), QStringLiteral("2025-01-01"));
    // One record is stored with no name field at all.
    unnamed.remove(QStringLiteral("name"));
    QVERIFY(insertTireRecord(m_db, unnamed));

    QComboBox names;
    names.setEditable(true);
    // This earlier item must be gone after filling.
    names.addItem(QStringLiteral("old"));
    QSignalSpy changed(&names, QOverload<int>::of(&QComboBox::currentIndexChanged));
    fillCustomerNames(m_db, &names);
    QStringList listed;
    for (int i = 0; i < names.count(); ++i)
        listed << names.itemText(i);
    // The list holds distinct names in ascending order. The empty and all-space names are kept as
    // they are, "b" appears once, and "old" is gone.
    QCOMPARE(listed, (QStringList{"", "   ", "a", "b"}));
    QCOMPARE(names.currentIndex(), 0);
    // Filling the box selects index 0 and emits currentIndexChanged; the last emission carries 0.
    QVERIFY(!changed.isEmpty());
    QCOMPARE(changed.last().at(0).toInt(), 0);
}

void TestRecordStore::insertFailureGivesTheReason()
{
    // The trigger aborts every insert with its own message, which stands in for a failure the
    // database reports.
    QVERIFY(QSqlQuery(m_db).exec(QStringLiteral(
        "CREATE TRIGGER refuse BEFORE INSERT ON tire_data BEGIN SELECT RAISE(ABORT, 'disk says no'); END")));
    RecordError error;
    QVERIFY(!insertTireRecord(m_db, record(QStringLiteral("a"), QStringLiteral("2025-01-01")), &error));
    // The database's own words, without Qt's wrapper text.
    QCOMPARE(error.reason, QStringLiteral("disk says no"));
    QVERIFY(!error.busy);
    // A failed insert logs exactly one warning, with the prefix checked below.
    const QStringList warned = lookuptest::WarningGuard::take();
    QCOMPARE(warned.size(), 1);
    QVERIFY(warned.at(0).startsWith(QStringLiteral("插入数据失败:")));
    // The aborted insert left no row behind.
    QCOMPARE(queryTireRecords(m_db), QJsonArray());
}

void TestRecordStore::unreadableRecords_data()
{
    // Each row gives the fault that makeUnreadable applies, the SQLite message expected, and
    // whether the failure counts as busy.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("busy");

    QTest::newRow("damaged later page") << "damaged"
                                        << "database disk image is malformed" << false;
    QTest::newRow("read lock refused") << "locked"
                                       << "database is locked" << true;
}

// A file that cannot be read gives no list, not a part of it, and says why; the name box keeps the names and the
// text it had.
void TestRecordStore::unreadableRecords()
{
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    QFETCH(bool, busy);

    std::unique_ptr<recordtest::LockHolder> lock;
    // Stores "first", applies the fault and reopens; the case fails if any of those steps fails.
    QVERIFY(makeUnreadable(fault, &lock));

    RecordError listError;
    // The whole list comes back empty, even though some pages of a damaged file would still read.
    QCOMPARE(queryTireRecords(m_db, &listError), QJsonArray());
    QCOMPARE(listError.reason, reason);
    QCOMPARE(listError.busy, busy);

    QComboBox names;
    names.setEditable(true);
    names.addItems({QStringLiteral("old"), QStringLiteral("older")});
    names.setCurrentIndex(1);
    // Typed text that differs from the current item, to show that a failed fill leaves the
    // editor's text alone.
    names.lineEdit()->setText(QStringLiteral("typed"));
    QSignalSpy changed(&names, QOverload<int>::of(&QComboBox::currentIndexChanged));
    RecordError namesError;
    fillCustomerNames(m_db, &names, &namesError);
    QCOMPARE(names.count(), 2);
    QCOMPARE(names.itemText(0), QStringLiteral("old"));
    QCOMPARE(names.currentText(), QStringLiteral("typed"));
    // No index change is signalled on failure.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(namesError.reason, reason);
    QCOMPARE(namesError.busy, busy);

    const QStringList warned = lookuptest::WarningGuard::take();
    // One warning from the list and one from the names, in call order.
    QCOMPARE(warned.size(), 2);
    QVERIFY2(warned.at(0).startsWith(QStringLiteral("查询轮胎记录失败:")), qPrintable(warned.at(0)));
    QVERIFY2(warned.at(1).startsWith(QStringLiteral("查询客户姓名失败:")), qPrintable(warned.at(1)));

    // Only the locked row has a lock to release; the damaged row ends here.
    if (lock) {
        // A lock is passing: once it goes, the same calls read everything.
        lock->release();
        QCOMPARE(queryTireRecords(m_db).size(), 1);
        // The box is refilled from the now readable file, and "first" is in the second of its two
        // items.
        fillCustomerNames(m_db, &names);
        QCOMPARE(names.count(), 2);
        QCOMPARE(names.itemText(1), QStringLiteral("first"));
    }
}

void TestRecordStore::closedDatabaseSaysWhy_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");

    // An empty file name means the seed copy is opened by init and then closed by the case.
    QTest::newRow("closed after use") << QString() << "database not open";
    // The folder does not exist, so the open itself fails and the connection keeps SQLite's
    // reason.
    QTest::newRow("refused at opening") << "missing-folder/print.db"
                                        << "unable to open database file";
}

// Every read and the save on a database that is not open fail and say why, as an unreadable one does; the name box
// keeps what it has.
void TestRecordStore::closedDatabaseSaysWhy()
{
    QFETCH(QString, file);
    QFETCH(QString, reason);

    m_db.close();
    if (!file.isEmpty()) {
        // The connection's file is switched to a path inside a folder that does not exist.
        m_db.setDatabaseName(m_dir.filePath(file));
        QVERIFY(!m_db.open());
    }
    // One error per call below: list, record, contact, insert and names, in that order.
    QVector<RecordError> errors(5);
    QCOMPARE(queryTireRecords(m_db, &errors[0]), QJsonArray());
    QCOMPARE(queryTireRecord(m_db, 1, &errors[1]), QJsonObject());
    QCOMPARE(queryLatestContact(m_db, QStringLiteral("a"), &errors[2]), QJsonObject());
    QVERIFY(!insertTireRecord(m_db, record(QStringLiteral("b"), QStringLiteral("2025-01-01")), &errors[3]));
    QComboBox names;
    names.addItems({QStringLiteral("kept")});
    fillCustomerNames(m_db, &names, &errors[4]);
    QCOMPARE(names.count(), 1);
    QCOMPARE(names.itemText(0), QStringLiteral("kept"));
    // All five calls report the same reason, and none of them is busy.
    for (const RecordError& error : errors) {
        QCOMPARE(error.reason, reason);
        QVERIFY(!error.busy);
    }
    // An empty name asks nothing.
    RecordError none;
    // The empty name is answered before the closed connection is touched, so no failure is
    // recorded.
    QCOMPARE(queryLatestContact(m_db, QString(), &none), QJsonObject());
    QVERIFY(!none.failed());
}

void TestRecordStore::unreadableRecordAndContact_data()
{
    // Uses the same damaged and locked rows as unreadableRecords.
    unreadableRecords_data();
}

// A record or a contact that cannot be read comes back empty, as an unknown one does, but says why. A record is
// read by its key alone: of a damaged file only the keys of the damaged page fail.
void TestRecordStore::unreadableRecordAndContact()
{
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    QFETCH(bool, busy);

    std::unique_ptr<recordtest::LockHolder> lock;
    QVERIFY(makeUnreadable(fault, &lock));
    // The damage adds 200 records to the first.
    const int keys = lock ? 1 : 201;

    RecordError contactError;
    // The contact search reads the table, so it fails as a whole, with the same reason and busy
    // flag as the list.
    QCOMPARE(queryLatestContact(m_db, QStringLiteral("first"), &contactError), QJsonObject());
    QCOMPARE(contactError.reason, reason);
    QCOMPARE(contactError.busy, busy);

    int unread = 0;
    // Each key is read on its own; on a damaged file, only keys on the damaged page should fail.
    for (int key = 1; key <= keys; ++key) {
        RecordError error;
        const QJsonObject read = queryTireRecord(m_db, key, &error);
        if (!error.failed()) {
            // A readable record has the 15 fields that record() builds, because key and id are not
            // returned.
            QCOMPARE(read.size(), 15);
            continue;
        }
        ++unread;
        QCOMPARE(read, QJsonObject());
        QCOMPARE(error.reason, reason);
        QCOMPARE(error.busy, busy);
    }
    // At least one key fails, and fewer than 100 do. With the lock, the single key must fail; with
    // damage, the failure is limited to one page.
    QVERIFY(unread > 0);
    QVERIFY(unread < 100);
    RecordError unknown;
    if (!lock) {
        // Key 202 was never stored. It gives an empty object without an error, even on the damaged
        // file.
        QCOMPARE(queryTireRecord(m_db, keys + 1, &unknown), QJsonObject());
        QVERIFY(!unknown.failed());
    }

    const QStringList warned = lookuptest::WarningGuard::take();
    // One warning for the contact, plus one for each key that could not be read.
    QCOMPARE(warned.size(), unread + 1);
    QVERIFY2(warned.at(0).startsWith(QStringLiteral("查询客户联系方式失败:")), qPrintable(warned.at(0)));
    for (const QString& line : warned.mid(1))
        QVERIFY2(line.startsWith(QStringLiteral("读取轮胎记录失败:")), qPrintable(line));

    if (lock) {
        lock->release();
        // After release, the record and the contact read normally. The phone value "first-phone"
        // comes from record() building the text fields.
        QCOMPARE(queryTireRecord(m_db, 1, &unknown).value("name").toString(), QStringLiteral("first"));
        QCOMPARE(queryLatestContact(m_db, QStringLiteral("first"), &unknown).value("phone").toString(),
                 QStringLiteral("first-phone"));
        QVERIFY(!unknown.failed());
    }
}

void TestRecordStore::savesRefusedWhileLocked_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("readable");

    // An IMMEDIATE transaction on the other connection blocks writers but still lets readers in.
    QTest::newRow("others still read") << "IMMEDIATE" << true;
    // An EXCLUSIVE lock blocks both readers and writers.
    QTest::newRow("others neither read nor write") << "EXCLUSIVE" << false;
}

// Another connection's write lock refuses a save as busy; the record is stored once the lock goes.
void TestRecordStore::savesRefusedWhileLocked()
{
    QFETCH(QString, kind);
    QFETCH(bool, readable);

    QVERIFY(insertTireRecord(m_db, record(QStringLiteral("first"), QStringLiteral("2025-01-01"))));
    // Connect options take effect only when the connection opens, so it is closed, given a busy
    // timeout of zero, and reopened.
    m_db.close();
    m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
    QVERIFY(m_db.open());
    // The lock is taken after the reopen and held by a separate connection until release().
    recordtest::LockHolder lock(m_path, kind);
    QVERIFY(lock.held());

    const QJsonObject second = record(QStringLiteral("second"), QStringLiteral("2025-01-02"));
    RecordError error;
    QVERIFY(!insertTireRecord(m_db, second, &error));
    // With no busy wait, the insert is refused at once with SQLite's locked message, and the
    // failure is marked busy.
    QCOMPARE(error.reason, QStringLiteral("database is locked"));
    QVERIFY(error.busy);
    RecordError listError;
    // The list still reads under IMMEDIATE, giving the one record, but fails as busy under
    // EXCLUSIVE.
    QCOMPARE(queryTireRecords(m_db, &listError).size(), readable ? 1 : 0);
    QCOMPARE(listError.busy, !readable);
    // Whether the refusal came at the statement's preparing or at its run decides which lines were logged.
    lookuptest::WarningGuard::take();

    lock.release();
    // The same record saves once the lock is gone. The "first" record is still intact and "second"
    // comes first in the list because it has the later date.
    QVERIFY(insertTireRecord(m_db, second));
    const QJsonArray listed = queryTireRecords(m_db);
    QCOMPARE(listed.size(), 2);
    QCOMPARE(listed.at(0).toObject().value("name").toString(), QStringLiteral("second"));
}

void TestRecordStore::programFolderTakesTheFile()
{
    // Two temporary folders stand in for the program folder and the user's folder; the user path
    // below is never created.
    QTemporaryDir program;
    QTemporaryDir user;
    const QString seed = QStringLiteral(":/other/print.db");
    // A fresh folder: the seed is copied there, owner read and write only.
    const QString made = chooseRecordDatabase(program.path(), user.filePath(QStringLiteral("data")), seed);
    QCOMPARE(made, program.filePath(QStringLiteral("print.db")));
    // QFile reports ReadOwner, WriteOwner, ReadUser and WriteUser here, which adds up to 0x6600:
    // owner read and write, with no group or other access.
    QCOMPARE(int(QFile::permissions(made)), 0x6600);
    // The new file is a byte-for-byte copy of the seed.
    QCOMPARE(lookuptest::readFile(made), lookuptest::readFile(seed));
    // An existing file is used as it is.
    QFile file(made);
    // Opening for append checks that the chosen file is writable, without changing its contents.
    QVERIFY(file.open(QIODevice::Append));
    file.close();
    QCOMPARE(chooseRecordDatabase(program.path(), user.filePath(QStringLiteral("data")), seed), made);
    // Choosing an existing usable file creates nothing in the user's folder.
    QVERIFY(!QFileInfo::exists(user.filePath(QStringLiteral("data"))));
}

void TestRecordStore::userFolderWhenTheProgramFolderRefuses()
{
    QTemporaryDir user;
    const QString seed = QStringLiteral(":/other/print.db");
    const QString userDir = user.filePath(QStringLiteral("data/Corvane"));
    // No file can be made here, whoever runs the test.
    const QString own = chooseRecordDatabase(QStringLiteral("/proc/self"), userDir, seed);
    QCOMPARE(own, QDir(userDir).filePath(QStringLiteral("print.db")));
    QCOMPARE(lookuptest::readFile(own), lookuptest::readFile(seed));
    QCOMPARE(int(QFile::permissions(own)), 0x6600);
    // The created user folder allows owner read, write and execute only, which Qt reports as
    // 0x7700 through the matching owner and user flags.
    QCOMPARE(int(QFile::permissions(userDir)), 0x7700);

    // A read-only file of the program folder is carried over, once; later starts keep the user's copy.
    if (geteuid() == 0)
        QSKIP("root writes read-only files; the carrying over is seen by the window suite's blocked file");
    QTemporaryDir program;
    const QString local = program.filePath(QStringLiteral("print.db"));
    // The program folder gets an empty seeded file, which then receives one record through its own
    // connection.
    QVERIFY(QFile::copy(m_path, local));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
        db.setDatabaseName(local);
        QVERIFY(db.open());
        QVERIFY(insertTireRecord(db, record(QStringLiteral("kept"), QStringLiteral("2025-01-01"))));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("writer"));
    // Making the file read-only for its owner is what should send the choice to the user's folder.
    QVERIFY(QFile::setPermissions(local, QFileDevice::ReadOwner));
    const QString otherUser = user.filePath(QStringLiteral("other"));
    const QString carried = chooseRecordDatabase(program.path(), otherUser, seed);
    QCOMPARE(carried, QDir(otherUser).filePath(QStringLiteral("print.db")));
    // The carried file is the program folder's file with its record, not the seed.
    QCOMPARE(lookuptest::readFile(carried), lookuptest::readFile(local));
}

void TestRecordStore::userCopyStaysOnceMade_data()
{
    QTest::addColumn<bool>("readOnlyFile");

    // Each row makes the program folder's print.db unusable in a different way.
    QTest::newRow("a read-only file") << true;
    QTest::newRow("a folder in the file's place") << false;
}

// Once the user's own copy exists it stays in use when the program folder takes writes again; neither file is
// changed by the choice.
void TestRecordStore::userCopyStaysOnceMade()
{
    QFETCH(bool, readOnlyFile);
    if (readOnlyFile && geteuid() == 0)
        QSKIP("root writes read-only files");
    QTemporaryDir program;
    QTemporaryDir user;
    const QString seed = QStringLiteral(":/other/print.db");
    const QString local = program.filePath(QStringLiteral("print.db"));
    const QString userDir = user.filePath(QStringLiteral("data"));
    if (readOnlyFile) {
        QVERIFY(QFile::copy(m_path, local));
        QVERIFY(QFile::setPermissions(local, QFileDevice::ReadOwner));
    } else {
        // A directory named print.db takes the file's place.
        QVERIFY(QDir(program.path()).mkdir(QStringLiteral("print.db")));
    }
    const QString own = chooseRecordDatabase(program.path(), userDir, seed);
    QCOMPARE(own, QDir(userDir).filePath(QStringLiteral("print.db")));
    QFile file(own);
    // Opening the user's copy for append shows it is writable, and that it exists before the
    // program folder is repaired.
    QVERIFY(file.open(QIODevice::Append));
    file.close();

    // The program folder takes the file again.
    if (readOnlyFile) {
        // The program folder's file becomes writable again.
        QVERIFY(QFile::setPermissions(local, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    } else {
        QVERIFY(QDir(program.path()).rmdir(QStringLiteral("print.db")));
        // The directory is replaced by a writable seeded file.
        QVERIFY(QFile::copy(m_path, local));
        QVERIFY(QFile::setPermissions(local, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    }
    // Both files are read before the choices, so the checks after them show that choosing changes
    // no bytes.
    const QByteArray programFile = lookuptest::readFile(local);
    const QByteArray ownFile = lookuptest::readFile(own);
    for (int start = 0; start < 2; ++start)
        QCOMPARE(chooseRecordDatabase(program.path(), userDir, seed), own);
    QCOMPARE(lookuptest::readFile(local), programFile);
    QCOMPARE(lookuptest::readFile(own), ownFile);
}

void TestRecordStore::noFileAtTheNameIsKept_data()
{
    // What stands at the program folder's "print.db": a link to `target` (relative to a share folder, which exists
    // and is empty), or "fifo"; and where the file the link leads to can be put back, if anywhere.
    QTest::addColumn<QString>("target");
    // An empty putBack means the row has no target to restore, and the case ends after the failure
    // checks.
    QTest::addColumn<QString>("putBack");

    QTest::newRow("link into a share that is not mounted") << "share/print.db"
                                                           << "share/print.db";
    QTest::newRow("link into a missing folder") << "share/gone/print.db"
                                                << "share/gone/print.db";
    QTest::newRow("link loop") << "loop" << QString();
    QTest::newRow("link to a device") << "/dev/null" << QString();
    QTest::newRow("FIFO") << "fifo" << QString();
}

// A link that leads to no file that can be reached, a device or a FIFO gets no copy in the program folder or the
// user's, and no connection: nothing is made where the link leads, and the names, the list and a save fail with
// SQLite's words for a file it cannot open. Once the link's target is back, the next start uses its records.
void TestRecordStore::noFileAtTheNameIsKept()
{
    QFETCH(QString, target);
    QFETCH(QString, putBack);

    QTemporaryDir program;
    QTemporaryDir user;
    const QString seed = QStringLiteral(":/other/print.db");
    const QString userDir = user.filePath(QStringLiteral("data"));
    const QString local = program.filePath(QStringLiteral("print.db"));
    QDir share(program.filePath(QStringLiteral("share")));
    // The share folder exists and is empty, so any file made through the link would show up in the
    // listing below.
    QVERIFY(share.mkpath(QStringLiteral(".")));
    if (target == QLatin1String("fifo")) {
        QCOMPARE(mkfifo(QFile::encodeName(local).constData(), 0600), 0);
    } else if (target == QLatin1String("loop")) {
        // The loop row links print.db to loop and loop back to print.db, so following either link
        // never reaches a file.
        QVERIFY(QFile::link(local, program.filePath(QStringLiteral("loop"))));
        QVERIFY(QFile::link(program.filePath(QStringLiteral("loop")), local));
    } else {
        // Each link gets an absolute target, joined to the program folder for the relative targets
        // in the rows.
        QVERIFY(QFile::link(QDir(program.path()).absoluteFilePath(target), local));
    }
    struct stat before = {};
    // lstat describes the link or FIFO itself, not what it points to; its inode and mode are
    // compared after the calls.
    QCOMPARE(lstat(QFile::encodeName(local).constData(), &before), 0);

    for (int start = 0; start < 2; ++start)
        QCOMPARE(chooseRecordDatabase(program.path(), userDir, seed), QString());
    QVERIFY(!QFileInfo::exists(userDir));

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("unreached"));
    db.setDatabaseName(local);
    // No busy wait, so any blocking on the FIFO or a device cannot be hidden by a retry loop.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
    // openRecordFile refuses the path and leaves the connection closed, so the seed is not written
    // through the link.
    QVERIFY(!openRecordFile(db, seed));
    QVERIFY(!db.isOpen());
    const QString reason = QStringLiteral("unable to open database file");
    QVector<RecordError> errors(3);
    QCOMPARE(queryTireRecords(db, &errors[0]), QJsonArray());
    QVERIFY(!insertTireRecord(db, record(QStringLiteral("a"), QStringLiteral("2025-01-01")), &errors[1]));
    QComboBox names;
    fillCustomerNames(db, &names, &errors[2]);
    for (const RecordError& error : errors) {
        QCOMPARE(error.reason, reason);
        QVERIFY(!error.busy);
    }
    // Nothing was made, neither at the name nor where a link leads.
    QCOMPARE(share.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden), QStringList());
    struct stat after = {};
    QCOMPARE(lstat(QFile::encodeName(local).constData(), &after), 0);
    // The same inode and mode show that print.db was neither replaced nor turned into a regular
    // file.
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(QDir(program.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size(),
             target == QLatin1String("loop") ? 3 : 2);
    // The handle is dropped before removeDatabase, so Qt does not report the connection as still
    // in use.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("unreached"));

    if (putBack.isEmpty())
        return;
    // The share is back with its records.
    const QString file = program.filePath(putBack);
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    // 30 records are written at the link's target, in folders made for it, as if a share came back
    // with its data.
    QVERIFY(storedRecords(file, 30));
    // Now the link leads to a real file, so the program folder's name is chosen as it is, and no
    // user copy is made.
    QCOMPARE(chooseRecordDatabase(program.path(), userDir, seed), local);
    QVERIFY(!QFileInfo::exists(userDir));
    {
        QSqlDatabase reached = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("reached"));
        reached.setDatabaseName(local);
        QVERIFY(openRecordFile(reached, seed));
        // The 30 records are read through the link, and a save through it succeeds.
        QCOMPARE(queryTireRecords(reached).size(), 30);
        QVERIFY(insertTireRecord(reached, record(QStringLiteral("back"), QStringLiteral("2025-02-01"))));
        reached.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("reached"));
    // The link is still a link, so opening and saving wrote through it and did not replace it with
    // a copy.
    QVERIFY(QFileInfo(local).isSymLink());
}

void TestRecordStore::emptyFileGetsTheSeedTable_data()
{
    QTest::addColumn<QString>("beside");
    QTest::addColumn<bool>("seeded");

    // With no file beside it, the empty file gets the seed's table.
    QTest::newRow("alone") << QString() << true;
    // A journal beside the empty file means it is used unchanged, so it has no table.
    QTest::newRow("a journal beside") << "-journal" << false;
    QTest::newRow("a write-ahead log beside") << "-wal" << false;
}

// An empty file found at the start holds no records: it gets the seed's table, through SQLite, and takes saves.
// Beside a journal or a write-ahead log it is used as it is.
void TestRecordStore::emptyFileGetsTheSeedTable()
{
    QFETCH(QString, beside);
    QFETCH(bool, seeded);

    QTemporaryDir program;
    const QString seed = QStringLiteral(":/other/print.db");
    const QString local = program.filePath(QStringLiteral("print.db"));
    QFile empty(local);
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    if (!beside.isEmpty()) {
        QFile other(local + beside);
        QVERIFY(other.open(QIODevice::WriteOnly));
        // 512 filler bytes, so the side file is not empty.
        other.write(QByteArray(512, '\x5a'));
        other.close();
    }
    // The empty file is chosen in place; an empty file counts as existing, not as missing.
    QCOMPARE(chooseRecordDatabase(program.path(), program.filePath(QStringLiteral("user")), seed), local);

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("empty"));
    db.setDatabaseName(local);
    // Opening succeeds in every row; only the seeded row gets the table at this step.
    QVERIFY(openRecordFile(db, seed));
    RecordError error;
    const bool saved = insertTireRecord(db, record(QStringLiteral("first"), QStringLiteral("2025-01-01")), &error);
    QCOMPARE(saved, seeded);
    if (!seeded) {
        // Without the table, the save fails with SQLite's message, and the file is still zero
        // bytes long.
        QCOMPARE(error.reason, QStringLiteral("no such table: tire_data"));
        QCOMPARE(QFileInfo(local).size(), 0);
    } else {
        const QJsonArray listed = queryTireRecords(db);
        QCOMPARE(listed.size(), 1);
        // The seeded file starts its key sequence at zero, just as the seed does, so the first
        // record gets key 1.
        QCOMPARE(listed.at(0).toObject().value("myid").toString(), QStringLiteral("1"));
        QCOMPARE(queryTireRecord(db, 1).value("name").toString(), QStringLiteral("first"));
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("empty"));
    if (!seeded)
        return;

    // The seed's table, settings and sequence, as another reader sees them.
    QString sqliteError;
    // Page size, encoding and each schema entry with its SQL, so any difference from the seed's
    // settings or table definition shows up.
    const QString question = QStringLiteral("PRAGMA page_size; PRAGMA encoding; SELECT type || ':' || name || ':' || "
                                            "sql FROM sqlite_master ORDER BY name;");
    const QStringList made = lookuptest::sqlite3(local, question, &sqliteError);
    if (sqliteError == QLatin1String("no sqlite3 command"))
        QSKIP("no sqlite3 command");
    // The same questions asked of the current case's seed copy give the expected answer.
    QCOMPARE(made, lookuptest::sqlite3(m_path, question, &sqliteError));
    QCOMPARE(
        lookuptest::sqlite3(local, QStringLiteral("SELECT name || '=' || seq FROM sqlite_sequence;"), &sqliteError),
        QStringList{"tire_data=1"});
}

// QTEST_MAIN builds a QApplication because QtWidgets is included; the QComboBox cases need it.
QTEST_MAIN(TestRecordStore)
#include "tst_recordstore.moc"
