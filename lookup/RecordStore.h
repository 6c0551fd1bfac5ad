#pragma once

// The customer record database "print.db": its one table `tire_data`, where it lives, and the statements on it.
// A customer record is a JSON object of texts ("name", "phone", ..., "date") with the array "tire" of tyre entries;
// the tyres are stored as the indented JSON text of that array. Every value is bound, never written into a
// statement. Nothing here logs a customer's data.

#include <QJsonArray>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QString>

class QComboBox;

Q_DECLARE_LOGGING_CATEGORY(lcRecords)

// The record database to use. "print.db" in `userDir` once it exists there: records stored in it stay in view even
// after the program folder takes writes again (nothing is merged; what others store later in the program folder's
// file is not seen here). Otherwise "print.db" in `programDir` when that folder takes it: a file stands there, or a
// link leads to one, that can be read and opens for writing beside the file it resolves to, or nothing stands there
// and a copy of `seedPath` can be made; decided by trying, since permission bits say nothing to root. Otherwise
// "print.db" in `userDir` (made with mode 0700): a copy of the program folder's read-only file, so that no stored
// record disappears, or of the seed when a folder stands in its place. A copy gets mode 0600. Empty when there is
// none: neither folder takes it, or the program folder's "print.db" is a file that cannot be read or copied, or no
// file at all (a link whose target is missing or cannot be reached, a device, a FIFO), which no copy replaces, so
// that a later start that reaches it uses it. What stands at the name is judged from its directory entry, without
// opening it.
QString chooseRecordDatabase(const QString& programDir, const QString& userDir, const QString& seedPath);

// Opens `db` on its database name, which the caller has set (with its connect options), as it stands: never on a
// name at which no file stands (a link to nothing that can be reached, a device, a FIFO), and never so that SQLite
// creates the file, least of all at a link's missing target. The statements below then fail as on any closed
// database, with SQLite's words for a file it cannot open. A file that was empty when opened, with no journal or
// write-ahead log beside it, gets the tables of `seedPath` through SQLite. False when `db` is not open.
bool openRecordFile(QSqlDatabase& db, const QString& seedPath);

// Why a statement on the record database failed: the database's own reason (Qt's wrapper text only when the
// database gave none), and whether it was refused because another connection holds the lock it needed (after the
// connection's busy time-out).
struct RecordError
{
    QString reason;
    bool busy = false;

    bool failed() const { return !reason.isEmpty(); }
};

// Stores one record as a new row; `myid` comes from the database and is never reused. False when the statement
// cannot be prepared or executed, or the database is not open; `error` then says why (for a closed database, why it
// did not open, when it was tried).
bool insertTireRecord(QSqlDatabase& db, const QJsonObject& record, RecordError* error = nullptr);

// The record of that key with the fifteen keys "name" to "tire" (NULL reads as empty text, a `tire` text that is
// no JSON array as no tyres); an empty object for an unknown key, and no error. Also an empty object when the record
// cannot be read (a damaged page, a lock, a closed database); `error` then says why, as it does below.
QJsonObject queryTireRecord(QSqlDatabase& db, int myid, RecordError* error = nullptr);

// One list entry per record ("myid", "name", "operationdate", "brand", "model", "year", "plateNumber", "mileage",
// "vin", all texts), newest date first and, within a date, the last stored first. Empty on failure, never a part of
// the list: a row that cannot be read (a damaged page, a lock) fails the whole list, and `error` says why. So does
// a closed database.
QJsonArray queryTireRecords(QSqlDatabase& db, RecordError* error = nullptr);

// "name", "phone", "mail", "address", "remark" of the newest record with exactly that name (the last stored of
// its date); an empty object for an empty name or no such record, and no error. Also an empty object when the
// records cannot be read or the database is closed; `error` then says why.
QJsonObject queryLatestContact(QSqlDatabase& db, const QString& name, RecordError* error = nullptr);

// Refills the combo, with its signals live, with an empty first entry and every stored name that is neither NULL
// nor empty, in the database's text order. When the names cannot be read, or the database is closed, the combo
// keeps its entries and its current text, and `error` says why.
void fillCustomerNames(QSqlDatabase& db, QComboBox* combo, RecordError* error = nullptr);

// The tyre-entry keys, one per column of the form's tyre table.
extern const char* const tireEntryKeys[7];
