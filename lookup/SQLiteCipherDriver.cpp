/*
 * Implements a Qt SQL driver on SQLite opened through a cipher VFS. open parses the connect
 * options, opens the file, sets the busy time-out, optionally registers a cached regexp function
 * and the cipher settings, then applies the password by the chosen key mode and proves it by
 * reading sqlite_master. Statements run in SQLiteResult objects made by createResult, and close
 * finalizes every live one before it closes the connection. Row changes reach subscribers through
 * SQLite's update hook, queued back to the driver and emitted as notification signals.
 */
#include "SQLiteCipherDriver.h"

#include "CipherCodec.h"
#include "CipherConnectOptions.h"
#include "CryptoPrimitives.h"
#include "SQLiteCipherDriver_p.h"
#include "SQLiteResult.h"

#include <QCache>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace corvane::codec;

QByteArray cipherKeyBytes(const QString& key)
{
    QByteArray bytes = key.toUtf8();
    // The cut-off tail is part of the key too: it does not stay behind in freed memory.
    wipe(bytes.data() + key.size(), size_t(bytes.size() - key.size()));
    bytes.truncate(key.size());
    return bytes;
}

namespace {

QString driverText(const char* text)
{
    return QCoreApplication::translate("SQLiteCipherDriver", text);
}

QString quoteIdentifier(const QString& identifier)
{
    const QLatin1Char quote('"');
    if (identifier.isEmpty() || identifier.startsWith(quote) || identifier.endsWith(quote))
        return identifier;
    QString quoted = identifier;
    quoted.replace(quote, QLatin1String("\"\""));
    quoted = quote + quoted + quote;
    quoted.replace(QLatin1Char('.'), QLatin1String("\".\""));
    return quoted;
}

QSqlIndex readTableInfo(QSqlQuery& query, const QString& tableName, bool primaryKeyOnly)
{
    QString schema;
    QString table = tableName;
    const int dot = tableName.indexOf(QLatin1Char('.'));
    if (dot != -1) {
        schema = tableName.left(dot + 1);
        table = tableName.mid(dot + 1);
    }
    query.exec(QLatin1String("PRAGMA ") + schema + QLatin1String("table_info (") + quoteIdentifier(table) +
               QLatin1Char(')'));
    QSqlIndex index;
    while (query.next()) {
        const bool isPrimaryKey = query.value(5).toInt() != 0;
        if (primaryKeyOnly && !isPrimaryKey)
            continue;
        const QString declaredType = query.value(2).toString().toLower();
        QSqlField field(query.value(1).toString(), columnTypeFromDeclaration(declaredType));
        // Only a primary key declared exactly integer, in any case, is marked auto; one declared
        // int is not.
        if (isPrimaryKey && declaredType == QLatin1String("integer"))
            field.setAutoValue(true);
        field.setRequired(query.value(3).toInt() != 0);
        field.setDefaultValue(query.value(4));
        index.append(field);
    }
    return index;
}

using RegexpCache = QCache<QString, QRegularExpression>;

// Backs X REGEXP Y, which SQLite calls as regexp(Y, X), so the pattern comes first; the result is
// 1 on a match anywhere in the subject, else 0. A NULL argument reads as empty text.
void regexpSqlFunction(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    if (argc != 2) {
        sqlite3_result_int(context, 0);
        return;
    }
    const QString pattern = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])));
    const QString subject = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[1])));
    auto* cache = static_cast<RegexpCache*>(sqlite3_user_data(context));
    bool found = false;
    // Compiled patterns are kept by their text at a cost of 1 each, so up to regexpCacheSize of
    // them stay, and QCache drops the least recently used first.
    if (QRegularExpression* cached = cache->object(pattern)) {
        found = cached->match(subject).hasMatch();
    } else {
        // Qt 5.12 and later optimize every pattern on its first use; the option to ask for that is gone.
        auto* compiled = new QRegularExpression(pattern, QRegularExpression::DontCaptureOption);
        // The match runs before insert because QCache deletes an object at once when its cost
        // exceeds the limit, as with a cache size of 0.
        found = compiled->match(subject).hasMatch();
        cache->insert(pattern, compiled, 1);
    }
    sqlite3_result_int(context, found ? 1 : 0);
}

// Handed to SQLite as the function's destructor, so the cache goes with the connection's regexp
// function.
void deleteRegexpCache(void* cache)
{
    delete static_cast<RegexpCache*>(cache);
}

// SQLite's update hook, run inside a statement's step for a row of any table. The change is queued
// to handleNotification, so receivers run from the driver's event loop after SQLite returns, never
// inside its call; the operation and database name are dropped.
void forwardRowChange(void* context, int, const char*, const char* tableName, sqlite3_int64 rowid)
{
    if (!context)
        return;
    QMetaObject::invokeMethod(static_cast<SQLiteCipherDriver*>(context), "handleNotification", Qt::QueuedConnection,
                              Q_ARG(QString, QString::fromUtf8(tableName)), Q_ARG(qlonglong, rowid));
}

int keyWith(sqlite3* connection, const QString& key, bool rekey)
{
    QByteArray bytes = cipherKeyBytes(key);
    const int n = bytes.size();
    const int rc = rekey ? codecRekey(connection, bytes.constData(), n) : codecKey(connection, bytes.constData(), n);
    // The cipher keeps only what it derived: this copy of the key goes now.
    wipe(bytes.data(), size_t(bytes.size()));
    return rc;
}

// Chooses the cipher by id, then passes that cipher's settings under its name; an id outside the
// four cases gets only the choice.
void configureCipher(sqlite3* connection, const CipherConnectOptions& options)
{
    const int id = options.cipherId;
    const CipherSettings& c = options.cipher;
    const char* name = cipherNameFromId(id);
    codecConfig(connection, "cipher", id);
    switch (id) {
    case Aes128Cbc:
        codecConfigCipher(connection, name, "legacy", c.aes128Legacy);
        break;
    case Aes256Cbc:
        codecConfigCipher(connection, name, "legacy", c.aes256Legacy);
        codecConfigCipher(connection, name, "kdf_iter", c.aes256KdfIter);
        break;
    case ChaCha20:
        codecConfigCipher(connection, name, "legacy", c.chacha20Legacy);
        codecConfigCipher(connection, name, "kdf_iter", c.chacha20KdfIter);
        break;
    case SqlCipher:
        codecConfigCipher(connection, name, "legacy", c.sqlcipherLegacy);
        codecConfigCipher(connection, name, "kdf_iter", c.sqlcipherKdfIter);
        codecConfigCipher(connection, name, "fast_kdf_iter", c.sqlcipherFastKdfIter);
        codecConfigCipher(connection, name, "hmac_use", c.sqlcipherHmacUse);
        codecConfigCipher(connection, name, "hmac_pgno", c.sqlcipherHmacPgno);
        codecConfigCipher(connection, name, "hmac_salt_mask", c.sqlcipherHmacSaltMask);
        break;
    default:
        break;
    }
}

} // namespace

// Pairs the driver's text with SQLite's latest message for the connection, read as UTF-16 up to
// its terminator; it has to run while the connection still exists.
QSqlError makeSqliteError(sqlite3* connection, const QString& text, QSqlError::ErrorType type, int code)
{
    const void* message = sqlite3_errmsg16(connection);
    return QSqlError(text, QString(static_cast<const QChar*>(message)), type, QString::number(code));
}

// Exact names, except a numeric prefix: "INTEGER" gives Int and "numeric(10,2)" Double, while
// "bigint" or "varchar(20)" fall to String.
QVariant::Type columnTypeFromDeclaration(const QString& declaredType)
{
    const QString type = declaredType.toLower();
    if (type == QLatin1String("integer") || type == QLatin1String("int"))
        return QVariant::Int;
    if (type == QLatin1String("double") || type == QLatin1String("float") || type == QLatin1String("real") ||
        type.startsWith(QLatin1String("numeric")))
        return QVariant::Double;
    if (type == QLatin1String("blob"))
        return QVariant::ByteArray;
    if (type == QLatin1String("boolean") || type == QLatin1String("bool"))
        return QVariant::Bool;
    return QVariant::String;
}

SQLiteCipherDriver::SQLiteCipherDriver(QObject* parent)
    : QSqlDriver(*new SQLiteCipherDriverPrivate, parent)
{}

SQLiteCipherDriver::~SQLiteCipherDriver()
{
    close();
}

bool SQLiteCipherDriver::hasFeature(DriverFeature feature) const
{
    switch (feature) {
    case Transactions:
    case BLOB:
    case Unicode:
    case PreparedQueries:
    case NamedPlaceholders:
    case PositionalPlaceholders:
    case LastInsertId:
    case SimpleLocking:
    case LowPrecisionNumbers:
    case EventNotifications:
    case FinishQuery:
        return true;
    case QuerySize:
    case BatchOperations:
    case MultipleResultSets:
    case CancelQuery:
        return false;
    }
    return false;
}

bool SQLiteCipherDriver::open(const QString& db, const QString&, const QString& password, const QString&, int,
                              const QString& connOpts)
{
    Q_D(SQLiteCipherDriver);
    if (isOpen())
        close();

    const CipherConnectOptions options = CipherConnectOptions::parse(connOpts);
    // A read-only open never creates a file; otherwise SQLite creates a missing one.
    int flags = options.readOnly ? SQLITE_OPEN_READONLY : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    flags |= options.sharedCache ? SQLITE_OPEN_SHAREDCACHE : SQLITE_OPEN_PRIVATECACHE;
    if (options.openUri)
        flags |= SQLITE_OPEN_URI;
    // Without SQLite's own mutex the connection must be used by one thread at a time.
    flags |= SQLITE_OPEN_NOMUTEX;

    registerCipherVfs();
    const int rc = sqlite3_open_v2(db.toUtf8().constData(), &d->connection, flags, cipherVfsName());
    if (rc != SQLITE_OK) {
        const QSqlError error = makeSqliteError(
            d->connection, driverText(QT_TRANSLATE_NOOP("SQLiteCipherDriver", "Error opening database")),
            QSqlError::ConnectionError, -1);
        // SQLite may return a handle even when opening fails; it is closed only after its message
        // was read above.
        if (d->connection) {
            sqlite3_close(d->connection);
            d->connection = nullptr;
        }
        setLastError(error);
        setOpenError(true);
        setOpen(false);
        return false;
    }
    // A statement that meets another connection's lock retries for busyTimeout milliseconds before
    // failing as busy.
    sqlite3_busy_timeout(d->connection, options.busyTimeout);
    setOpen(true);
    setOpenError(false);

    if (options.regexp) {
        auto* cache = new QCache<QString, QRegularExpression>(options.regexpCacheSize);
        sqlite3_create_function_v2(d->connection, "regexp", 2, SQLITE_UTF8, cache, regexpSqlFunction, nullptr, nullptr,
                                   deleteRegexpCache);
    }
    if (options.cipherId >= Aes128Cbc && options.cipherId <= SqlCipher)
        configureCipher(d->connection, options);

    // Without a password the connection stays open unkeyed, and nothing checks that the file can
    // be read.
    if (password.isEmpty())
        return true;

    // Reading sqlite_master makes the file's pages be read under the key, so a wrong key or cipher
    // fails here rather than at the caller's first query; the connection is then closed and the
    // open marked failed.
    auto checkKey = [this, d]() {
        if (sqlite3_exec(d->connection, "SELECT count(*) FROM sqlite_master LIMIT 1", nullptr, nullptr, nullptr) ==
            SQLITE_OK)
            return true;
        const QSqlError error = makeSqliteError(
            d->connection,
            driverText(QT_TRANSLATE_NOOP("SQLiteCipherDriver", "Invalid password. Maybe cipher not match?")),
            QSqlError::ConnectionError, -1);
        sqlite3_close(d->connection);
        d->connection = nullptr;
        setLastError(error);
        setOpenError(true);
        return false;
    };

    // PlainKey keys and checks; CreateKey only rekeys with the password; UpdateKey keys, checks,
    // then rekeys to newKey, or with no bytes when newKey is empty; RemoveKey keys, checks, then
    // rekeys with no bytes. Only CreateKey tests the key call's code itself.
    switch (options.keyMode) {
    case CipherConnectOptions::PlainKey:
        keyWith(d->connection, password, false);
        return checkKey();
    case CipherConnectOptions::CreateKey:
        if (keyWith(d->connection, password, true) != SQLITE_OK) {
            const QSqlError error = makeSqliteError(
                d->connection,
                driverText(QT_TRANSLATE_NOOP("SQLiteCipherDriver", "Cannot create password. Maybe it is encrypted?")),
                QSqlError::ConnectionError, -1);
            setLastError(error);
            setOpenError(true);
            setOpen(false);
            sqlite3_close_v2(d->connection);
            d->connection = nullptr;
            return false;
        }
        return true;
    case CipherConnectOptions::UpdateKey:
        keyWith(d->connection, password, false);
        if (!checkKey())
            return false;
        if (!options.newKey.isEmpty())
            keyWith(d->connection, options.newKey, true);
        else
            codecRekey(d->connection, nullptr, 0);
        return true;
    case CipherConnectOptions::RemoveKey:
        keyWith(d->connection, password, false);
        if (!checkKey())
            return false;
        codecRekey(d->connection, nullptr, 0);
        return true;
    }
    return true;
}

void SQLiteCipherDriver::close()
{
    Q_D(SQLiteCipherDriver);
    if (!isOpen())
        return;
    // sqlite3_close returns SQLITE_BUSY while statements are unfinalized, so every live result's
    // statement is finalized first.
    for (SQLiteResult* result : qAsConst(d->liveResults))
        result->finalizeStatement();
    if (d->connection && !d->subscribedTables.isEmpty()) {
        d->subscribedTables.clear();
        sqlite3_update_hook(d->connection, nullptr, nullptr);
    }
    // A failed close is only recorded: the pointer is dropped either way and the driver reports
    // itself closed.
    if (sqlite3_close(d->connection) != SQLITE_OK)
        setLastError(makeSqliteError(d->connection,
                                     driverText(QT_TRANSLATE_NOOP("SQLiteCipherDriver", "Error closing database")),
                                     QSqlError::ConnectionError, -1));
    d->connection = nullptr;
    setOpen(false);
    setOpenError(false);
}

QSqlResult* SQLiteCipherDriver::createResult() const
{
    return new SQLiteResult(this);
}

// Refuses on a closed or failed connection; on failure the error keeps the driver's translated
// text with SQLite's own message.
bool SQLiteCipherDriver::runTransactionStatement(const QString& statement, const char* failure)
{
    if (!isOpen() || isOpenError())
        return false;
    QSqlQuery query(createResult());
    if (!query.exec(statement)) {
        setLastError(QSqlError(driverText(failure), query.lastError().databaseText(), QSqlError::TransactionError));
        return false;
    }
    return true;
}

bool SQLiteCipherDriver::beginTransaction()
{
    return runTransactionStatement(QStringLiteral("BEGIN"),
                                   QT_TRANSLATE_NOOP("SQLiteCipherDriver", "Unable to begin transaction"));
}

bool SQLiteCipherDriver::commitTransaction()
{
    return runTransactionStatement(QStringLiteral("COMMIT"),
                                   QT_TRANSLATE_NOOP("SQLiteCipherDriver", "Unable to commit transaction"));
}

bool SQLiteCipherDriver::rollbackTransaction()
{
    return runTransactionStatement(QStringLiteral("ROLLBACK"),
                                   QT_TRANSLATE_NOOP("SQLiteCipherDriver", "Unable to rollback transaction"));
}

QStringList SQLiteCipherDriver::tables(QSql::TableType type) const
{
    QStringList result;
    if (!isOpen())
        return result;
    QSqlQuery query(createResult());
    query.setForwardOnly(true);
    const QString sql = QStringLiteral(
        "SELECT name FROM sqlite_master WHERE %1 UNION ALL SELECT name FROM sqlite_temp_master WHERE %1");
    // Names come from the main and temp schemas together; a type with neither Tables nor Views
    // runs no query, so SystemTables alone yields only sqlite_master.
    if ((type & QSql::Tables) && (type & QSql::Views))
        query.exec(sql.arg(QLatin1String("type='table' OR type='view'")));
    else if (type & QSql::Tables)
        query.exec(sql.arg(QLatin1String("type='table'")));
    else if (type & QSql::Views)
        query.exec(sql.arg(QLatin1String("type='view'")));
    if (query.isActive()) {
        while (query.next())
            result.append(query.value(0).toString());
    }
    if (type & QSql::SystemTables)
        result.append(QStringLiteral("sqlite_master"));
    return result;
}

QSqlIndex SQLiteCipherDriver::primaryIndex(const QString& table) const
{
    if (!isOpen())
        return QSqlIndex();
    QString name = table;
    // A delimited name such as "tires" is stripped because readTableInfo quotes it again.
    if (isIdentifierEscaped(name, QSqlDriver::TableName))
        name = stripDelimiters(name, QSqlDriver::TableName);
    QSqlQuery query(createResult());
    query.setForwardOnly(true);
    return readTableInfo(query, name, true);
}

QSqlRecord SQLiteCipherDriver::record(const QString& table) const
{
    if (!isOpen())
        return QSqlRecord();
    QString name = table;
    if (isIdentifierEscaped(name, QSqlDriver::TableName))
        name = stripDelimiters(name, QSqlDriver::TableName);
    QSqlQuery query(createResult());
    query.setForwardOnly(true);
    return readTableInfo(query, name, false);
}

QString SQLiteCipherDriver::escapeIdentifier(const QString& identifier, IdentifierType) const
{
    return quoteIdentifier(identifier);
}

QVariant SQLiteCipherDriver::handle() const
{
    Q_D(const SQLiteCipherDriver);
    // The raw sqlite3 connection, null while closed.
    return QVariant::fromValue(d->connection);
}

bool SQLiteCipherDriver::subscribeToNotification(const QString& name)
{
    Q_D(SQLiteCipherDriver);
    if (!isOpen()) {
        qWarning("Database not open.");
        return false;
    }
    if (d->subscribedTables.contains(name)) {
        qWarning("Already subscribing to '%s'.", qPrintable(name));
        return false;
    }
    // Each table once; the hook goes in with the first subscription and fires for every table, so
    // the filter is applied when a change arrives, and the last unsubscription removes it.
    d->subscribedTables << name;
    if (d->subscribedTables.size() == 1)
        sqlite3_update_hook(d->connection, &forwardRowChange, this);
    return true;
}

bool SQLiteCipherDriver::unsubscribeFromNotification(const QString& name)
{
    Q_D(SQLiteCipherDriver);
    if (!isOpen()) {
        qWarning("Database not open.");
        return false;
    }
    if (!d->subscribedTables.contains(name)) {
        qWarning("Not subscribed to '%s'.", qPrintable(name));
        return false;
    }
    d->subscribedTables.removeAll(name);
    if (d->subscribedTables.isEmpty())
        sqlite3_update_hook(d->connection, nullptr, nullptr);
    return true;
}

QStringList SQLiteCipherDriver::subscribedToNotifications() const
{
    Q_D(const SQLiteCipherDriver);
    return d->subscribedTables;
}

void SQLiteCipherDriver::handleNotification(const QString& tableName, qlonglong rowid)
{
    Q_D(const SQLiteCipherDriver);
    // A change queued before its table was unsubscribed is dropped here.
    if (!d->subscribedTables.contains(tableName))
        return;
    // The one-argument signal is deprecated in Qt 5.15 but still emitted for its receivers.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    emit notification(tableName);
    QT_WARNING_POP
    emit notification(tableName, QSqlDriver::UnknownSource, QVariant(rowid));
}
