#include "RecordStore.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QUrl>
#include <QVariant>

#include <sqlite3.h>

#include <cerrno>
#include <sys/stat.h>

Q_LOGGING_CATEGORY(lcRecords, "corvane.records")

const char* const tireEntryKeys[7] = {"pos", "status", "id", "battery", "pressure", "temp", "obd"};

namespace {

// The stored columns after `myid`, in table order.
const char* const recordColumns[] = {"id",    "name",  "phone", "mail",        "address", "remark", "operationdate",
                                     "brand", "model", "year",  "plateNumber", "mileage", "vin",    "notes",
                                     "tire",  "date"};

// The text keys a record read back carries, besides "tire".
const char* const recordTextKeys[] = {"name",  "phone", "mail", "address",     "remark",  "operationdate", "brand",
                                      "model", "year",  "vin",  "plateNumber", "mileage", "notes",         "date"};

const char* const listColumns[] = {"myid", "name",        "operationdate", "brand", "model",
                                   "year", "plateNumber", "mileage",       "vin"};

const char* const contactKeys[] = {"name", "phone", "mail", "address", "remark"};

const QFileDevice::Permissions ownerReadWrite = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QString databaseFile(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("print.db"));
}

// A copy of `from` at `to` (which must not exist) with mode 0600.
bool copyPrivately(const QString& from, const QString& to)
{
    if (!QFile::copy(from, to))
        return false;
    if (!QFile::setPermissions(to, ownerReadWrite)) {
        QFile::remove(to);
        return false;
    }
    return true;
}

// What stands at a name, judged from its directory entry and, for a link, from what the link leads to, without
// opening either: opening a FIFO waits for a writer, a device answers as it likes, and SQLite makes a link's
// missing target.
struct RecordEntry
{
    enum Kind { Nothing, File, Folder, NoFile };
    Kind kind = Nothing;
    // A file: the file the name resolves to, through any links.
    QString file;
    // No file: what is there instead, for the log.
    QString what;
};

RecordEntry judgeEntry(const QString& name)
{
    if (name.isEmpty())
        return {};
    const QByteArray path = QFile::encodeName(name);
    struct stat entry = {};
    if (lstat(path.constData(), &entry) != 0) {
        const int why = errno;
        if (why == ENOENT || why == ENOTDIR)
            return {};
        return {RecordEntry::NoFile, QString(),
                QStringLiteral("an entry that cannot be looked up (%1)").arg(qt_error_string(why))};
    }
    struct stat target = entry;
    if (S_ISLNK(entry.st_mode) && stat(path.constData(), &target) != 0) {
        const int why = errno;
        return {RecordEntry::NoFile, QString(),
                QStringLiteral("a link to %1, which cannot be reached (%2)")
                    .arg(QDir::toNativeSeparators(QFile::symLinkTarget(name)), qt_error_string(why))};
    }
    if (S_ISREG(target.st_mode)) {
        const QString file = QFileInfo(name).canonicalFilePath();
        return {RecordEntry::File, file.isEmpty() ? name : file, QString()};
    }
    // A folder holds no records, whether it stands at the name or a link leads to it.
    if (S_ISDIR(target.st_mode))
        return {RecordEntry::Folder, QString(), QString()};
    return {
        RecordEntry::NoFile, QString(),
        S_ISLNK(entry.st_mode)
            ? QStringLiteral("a link to %1, which is no file").arg(QDir::toNativeSeparators(QFile::symLinkTarget(name)))
            : QStringLiteral("no file (a device, a FIFO or a socket)")};
}

bool somethingAt(const QString& name)
{
    struct stat entry = {};
    return lstat(QFile::encodeName(name).constData(), &entry) == 0;
}

// Whether SQLite can write the file and its journal, which it keeps beside the file a link leads to.
bool takesWrites(const QString& file)
{
    QFile existing(file);
    if (!existing.open(QIODevice::ReadWrite))
        return false;
    existing.close();
    QTemporaryFile probe(QFileInfo(file).dir().filePath(QStringLiteral("print.db-probe-XXXXXX")));
    return probe.open();
}

// The words SQLite gives for a file it cannot open, as it does for one that cannot be read.
QString cannotOpenReason()
{
    return QString::fromUtf8(sqlite3_errstr(SQLITE_CANTOPEN));
}

// Makes the seed's tables in the empty database `db`, through SQLite, with the seed's page size and text encoding;
// nothing when another connection made tables first. False, with the reason in the log, when it cannot.
bool makeSeedTables(QSqlDatabase& db, const QString& seedPath)
{
    QStringList settings;
    QStringList tables;
    {
        QTemporaryDir dir;
        const QString copy = dir.filePath(QStringLiteral("seed.db"));
        const QString name = QStringLiteral("record-seed-%1").arg(quintptr(&db));
        if (dir.isValid() && QFile::copy(seedPath, copy)) {
            QSqlDatabase seed = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            seed.setDatabaseName(copy);
            seed.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            QSqlQuery query(seed);
            if (seed.open()) {
                if (query.exec(QStringLiteral("PRAGMA page_size")) && query.next())
                    settings << QStringLiteral("PRAGMA page_size = %1").arg(query.value(0).toInt());
                if (query.exec(QStringLiteral("PRAGMA encoding")) && query.next())
                    settings << QStringLiteral("PRAGMA encoding = '%1'").arg(query.value(0).toString());
                // SQLite makes its own tables (`sqlite_sequence`) with the tables that need them.
                if (query.exec(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND "
                                              "name NOT LIKE 'sqlite%' ORDER BY rowid"))) {
                    while (query.next())
                        tables << query.value(0).toString();
                }
            }
            query.finish();
            seed.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
    if (tables.isEmpty()) {
        qCWarning(lcRecords).noquote() << "the record seed" << seedPath << "gives no table";
        return false;
    }

    // The settings hold only before the file's first page is written, which the write transaction does.
    QSqlQuery query(db);
    bool made = true;
    for (const QString& setting : qAsConst(settings))
        made = made && query.exec(setting);
    made = made && query.exec(QStringLiteral("BEGIN IMMEDIATE"));
    if (made && query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) && query.next() &&
        query.value(0).toInt() == 0) {
        for (const QString& table : qAsConst(tables))
            made = made && query.exec(table);
    }
    made = made && query.exec(QStringLiteral("COMMIT"));
    if (!made) {
        qCWarning(lcRecords).noquote() << "the record database's table cannot be made:" << query.lastError().text();
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    }
    return made;
}

QJsonObject rowAsObject(const QSqlQuery& query, const char* const* keys, int count)
{
    QJsonObject object;
    for (int i = 0; i < count; ++i)
        object.insert(QLatin1String(keys[i]), query.value(QLatin1String(keys[i])).toString());
    return object;
}

// The database's own words for a failure; Qt's wrapper text ("Unable to fetch row") only when it gave none.
QString reasonOf(const QSqlError& error)
{
    const QString own = error.databaseText().trimmed();
    return own.isEmpty() ? error.text() : own;
}

RecordError recordErrorOf(const QSqlError& error)
{
    // SQLite's primary result codes SQLITE_BUSY and SQLITE_LOCKED: another connection holds the lock.
    const int code = error.nativeErrorCode().toInt() & 0xff;
    const QString reason = reasonOf(error).trimmed();
    return {reason.isEmpty() ? QStringLiteral("SQLite %1").arg(error.nativeErrorCode()) : reason,
            code == 5 || code == 6};
}

// Runs `sql` with `values` bound to its placeholders, in order, and hands each row to `take`. A failed step ends
// the rows as the last row does, so only the query's error tells a part of the rows from all of them: on any
// failure `what` and the error go to the log, `error` says why, and false tells the caller to keep none of the rows.
template<typename Take>
bool readRows(QSqlDatabase& db, const QString& sql, const QVariantList& values, const char* what, Take take,
              RecordError* error)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (query.prepare(sql)) {
        for (const QVariant& value : values)
            query.addBindValue(value);
        if (query.exec()) {
            while (query.next())
                take(query);
        }
    }
    if (!query.lastError().isValid())
        return true;
    qCWarning(lcRecords).noquote() << what << query.lastError().text();
    if (error)
        *error = recordErrorOf(query.lastError());
    return false;
}

// The failure of a statement on a connection that is not open: why it did not open, when it tried; SQLite's words
// for a file it cannot open when no file stands at its name, which is never opened.
RecordError notOpenError(const QSqlDatabase& db)
{
    const QSqlError why = db.lastError();
    if (why.isValid() && !reasonOf(why).trimmed().isEmpty())
        return recordErrorOf(why);
    if (judgeEntry(db.databaseName()).kind == RecordEntry::NoFile)
        return {cannotOpenReason(), false};
    return {QStringLiteral("database not open"), false};
}

// True, with `error` saying why, when `db` is not open.
bool refusedAsNotOpen(const QSqlDatabase& db, RecordError* error)
{
    if (db.isOpen())
        return false;
    if (error)
        *error = notOpenError(db);
    return true;
}

} // namespace

QString chooseRecordDatabase(const QString& programDir, const QString& userDir, const QString& seedPath)
{
    // The user's own copy, once made, stays the one in use: the records stored in it must not vanish from view when
    // the program folder's file takes writes again.
    const QString own = databaseFile(userDir);
    if (!userDir.isEmpty() && QFileInfo::exists(own))
        return own;

    const QString local = databaseFile(programDir);
    const RecordEntry entry = judgeEntry(local);
    switch (entry.kind) {
    case RecordEntry::Nothing:
        if (copyPrivately(seedPath, local))
            return local;
        break;
    case RecordEntry::NoFile:
        // A link to a share that is not mounted leads to records all the same: a copy in its place would hide
        // them for good, even once they can be reached again.
        qCInfo(lcRecords).noquote() << "record database" << QDir::toNativeSeparators(local) << "is" << entry.what;
        return QString();
    case RecordEntry::File: {
        // A file that cannot be read is no empty one: a copy of the seed in its place would hide its records for
        // good, even once the file can be read again.
        QFile existing(entry.file);
        if (!existing.open(QIODevice::ReadOnly)) {
            qCInfo(lcRecords).noquote() << "record database" << QDir::toNativeSeparators(local)
                                        << "cannot be read:" << existing.errorString();
            return QString();
        }
        existing.close();
        if (takesWrites(entry.file))
            return local;
        break;
    }
    case RecordEntry::Folder:
        break;
    }

    if (userDir.isEmpty() || !QDir().mkpath(userDir))
        return QString();
    QFile::setPermissions(userDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The user's copy starts from the program folder's file or not at all: only a folder in its place, which holds
    // no records, gets the seed.
    if (entry.kind == RecordEntry::File)
        return copyPrivately(entry.file, own) ? own : QString();
    return copyPrivately(seedPath, own) ? own : QString();
}

bool openRecordFile(QSqlDatabase& db, const QString& seedPath)
{
    const QString name = db.databaseName();
    const RecordEntry entry = judgeEntry(name);
    if (entry.kind == RecordEntry::NoFile) {
        qCInfo(lcRecords).noquote() << "record database" << QDir::toNativeSeparators(name) << "is" << entry.what
                                    << "and is not opened";
        return false;
    }
    // An empty file holds no records yet. Beside a journal or a write-ahead log it may be a database being made,
    // whose pages are there: it is used as it is.
    const bool empty = entry.kind == RecordEntry::File && QFileInfo(entry.file).size() == 0 &&
                       !somethingAt(entry.file + QStringLiteral("-journal")) &&
                       !somethingAt(entry.file + QStringLiteral("-wal"));

    // Opened without leave to create: a file that went since it was judged is not made again, least of all at the
    // missing target of a link. The name stays the file's, for the log and for the reasons given.
    const QString options = db.connectOptions();
    db.setDatabaseName(QStringLiteral("file:%1?mode=rw")
                           .arg(QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(name).absoluteFilePath(), "/"))));
    db.setConnectOptions(options.isEmpty() ? QStringLiteral("QSQLITE_OPEN_URI")
                                           : options + QStringLiteral(";QSQLITE_OPEN_URI"));
    const bool opened = db.open();
    db.setDatabaseName(name);
    db.setConnectOptions(options);
    if (opened && empty)
        makeSeedTables(db, seedPath);
    return opened;
}

bool insertTireRecord(QSqlDatabase& db, const QJsonObject& record, RecordError* error)
{
    QStringList columns;
    for (const char* column : recordColumns)
        columns << QLatin1String(column);
    QSqlQuery query(db);
    const QString sql =
        QStringLiteral("INSERT INTO tire_data (%1) VALUES (%2)")
            .arg(columns.join(QLatin1String(", ")), QString(QStringLiteral("?, ")).repeated(columns.size()).chopped(2));
    if (refusedAsNotOpen(db, error))
        return false;
    if (!query.prepare(sql)) {
        if (error)
            *error = recordErrorOf(query.lastError());
        return false;
    }
    for (const QString& column : columns) {
        if (column == QLatin1String("tire")) {
            const QJsonValue tyres = record.value(column);
            query.addBindValue(QString::fromUtf8(
                QJsonDocument(tyres.isArray() ? tyres.toArray() : QJsonArray()).toJson(QJsonDocument::Indented)));
        } else if (record.contains(column)) {
            query.addBindValue(record.value(column).toString());
        } else {
            query.addBindValue(QVariant(QVariant::String));
        }
    }
    if (!query.exec()) {
        qCWarning(lcRecords).noquote() << "插入数据失败:" << query.lastError().text();
        if (error)
            *error = recordErrorOf(query.lastError());
        return false;
    }
    return true;
}

QJsonObject queryTireRecord(QSqlDatabase& db, int myid, RecordError* error)
{
    if (refusedAsNotOpen(db, error))
        return {};
    QJsonObject record;
    const bool read = readRows(
        db, QStringLiteral("SELECT * FROM tire_data WHERE myid = ?"), {myid}, "读取轮胎记录失败:",
        [&record](const QSqlQuery& query) {
            record = rowAsObject(query, recordTextKeys, int(std::size(recordTextKeys)));
            const QJsonDocument tyres =
                QJsonDocument::fromJson(query.value(QStringLiteral("tire")).toString().toUtf8());
            record.insert(QStringLiteral("tire"), tyres.isArray() ? tyres.array() : QJsonArray());
        },
        error);
    return read ? record : QJsonObject();
}

QJsonArray queryTireRecords(QSqlDatabase& db, RecordError* error)
{
    if (refusedAsNotOpen(db, error))
        return {};
    QJsonArray entries;
    const bool read = readRows(
        db,
        QStringLiteral("SELECT myid, name, operationdate, brand, model, year, plateNumber, mileage, vin "
                       "FROM tire_data ORDER BY operationdate DESC, myid DESC"),
        {}, "查询轮胎记录失败:",
        [&entries](const QSqlQuery& query) {
            entries.append(rowAsObject(query, listColumns, int(std::size(listColumns))));
        },
        error);
    if (!read)
        return {};
    qCDebug(lcRecords) << "获取到" << entries.size() << "条轮胎记录";
    return entries;
}

QJsonObject queryLatestContact(QSqlDatabase& db, const QString& name, RecordError* error)
{
    if (name.isEmpty() || refusedAsNotOpen(db, error))
        return {};
    QJsonObject contact;
    const bool read = readRows(
        db,
        QStringLiteral("SELECT name, phone, mail, address, remark FROM tire_data WHERE name = ? "
                       "ORDER BY operationdate DESC, myid DESC LIMIT 1"),
        {name}, "查询客户联系方式失败:",
        [&contact](const QSqlQuery& query) { contact = rowAsObject(query, contactKeys, int(std::size(contactKeys))); },
        error);
    return read ? contact : QJsonObject();
}

void fillCustomerNames(QSqlDatabase& db, QComboBox* combo, RecordError* error)
{
    if (refusedAsNotOpen(db, error)) {
        qCDebug(lcRecords) << "数据库未打开";
        return;
    }
    QStringList names;
    const bool read = readRows(
        db, QStringLiteral("SELECT DISTINCT name FROM tire_data WHERE name IS NOT NULL AND name != '' ORDER BY name"),
        {}, "查询客户姓名失败:",
        [&names](const QSqlQuery& query) {
            const QString name = query.value(0).toString();
            if (!name.isEmpty())
                names << name;
        },
        error);
    // Names that could not be read tell nothing: the box keeps the ones it has, and so does the form the box's
    // change would empty.
    if (!read)
        return;
    combo->clear();
    combo->addItem(QString());
    combo->addItems(names);
}
