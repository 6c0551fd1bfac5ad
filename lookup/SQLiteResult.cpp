/*
 * Runs one SQL statement over the driver's sqlite3 connection and feeds its rows to
 * QSqlCachedResult. prepare compiles the text. exec resets the statement, binds Qt's values
 * (folding a repeated named placeholder into SQLite's single parameter) and steps once, keeping
 * that row aside. gotoNext hands out the kept row before stepping on. Columns are described on
 * that first step. Each result lists itself in the driver's private part, so closing the driver
 * can finalize its statement while the result lives on.
 */
#include "SQLiteResult.h"

#include "SQLiteCipherDriver.h"
#include "SQLiteCipherDriver_p.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSet>
#include <QSqlField>
#include <QTimeZone>
#include <private/qsqlresult_p.h>

namespace {

QString resultText(const char* text)
{
    return QCoreApplication::translate("SQLiteResult", text);
}

// Formats seconds as ±hh:mm from the absolute value: -19800 gives 5 hours and 30 minutes, so
// "-05:30".
QString utcOffsetText(int seconds)
{
    const int absolute = qAbs(seconds);
    return QStringLiteral("%1%2:%3")
        .arg(seconds < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(absolute / 3600, 2, 10, QLatin1Char('0'))
        .arg((absolute % 3600) / 60, 2, 10, QLatin1Char('0'));
}

// Local time gets no suffix and UTC gets "Z". A named zone's offset is taken at that very instant,
// so daylight-saving time counts.
QString timeZoneSuffix(const QDateTime& dateTime)
{
    switch (dateTime.timeSpec()) {
    case Qt::LocalTime:
        return QString();
    case Qt::UTC:
        return QStringLiteral("Z");
    case Qt::OffsetFromUTC:
        return utcOffsetText(dateTime.offsetFromUtc());
    case Qt::TimeZone:
        return utcOffsetText(dateTime.timeZone().offsetFromUtc(dateTime));
    }
    return QString();
}

} // namespace

// firstRowValues and firstRowStatus hold the row exec fetched in advance; firstRowPending makes
// the next gotoNext return them instead of stepping.
class SQLiteResultPrivate : public QSqlCachedResultPrivate
{
    Q_DECLARE_PUBLIC(SQLiteResult)

public:
    Q_DECLARE_SQLDRIVER_PRIVATE(SQLiteCipherDriver)

    SQLiteResultPrivate(SQLiteResult* q, const SQLiteCipherDriver* driver)
        : QSqlCachedResultPrivate(q, driver)
    {}

    sqlite3* connection() const
    {
        const SQLiteCipherDriverPrivate* d = drv_d_func();
        return d ? d->connection : nullptr;
    }

    void cleanup();
    bool fetchNext(QSqlCachedResult::ValueCache& values, int index, bool initialFetch);
    void describeColumns(bool emptyResult);
    void finalize();

    sqlite3_stmt* statement = nullptr;
    bool firstRowStatus = false;
    bool firstRowPending = false;
    QSqlRecord columns;
    QVector<QVariant> firstRowValues;
};

// The pointer is cleared so that a later call does not finalize the statement twice, for instance
// cleanup after the driver already finalized it on close.
void SQLiteResultPrivate::finalize()
{
    if (!statement)
        return;
    sqlite3_finalize(statement);
    statement = nullptr;
}

// Returns the result to its unprepared state, including QSqlCachedResult's row cache; prepare
// calls it before compiling new text.
void SQLiteResultPrivate::cleanup()
{
    Q_Q(SQLiteResult);
    finalize();
    columns.clear();
    firstRowStatus = false;
    firstRowPending = false;
    q->setAt(QSql::BeforeFirstRow);
    q->setActive(false);
    q->cleanup();
}

// A declared column type wins and goes through columnTypeFromDeclaration. Only columns without
// one, such as expressions, use the storage class of the first row, so such a column that is NULL
// there gets no type. Without a row (emptyResult) the storage class is recorded as -1. Zero
// columns leave the record empty, which exec reads as not a select.
void SQLiteResultPrivate::describeColumns(bool emptyResult)
{
    Q_Q(SQLiteResult);
    const int n = sqlite3_column_count(statement);
    if (n <= 0)
        return;
    q->init(n);
    for (int i = 0; i < n; ++i) {
        QString name = QString(static_cast<const QChar*>(sqlite3_column_name16(statement, i)));
        name.remove(QLatin1Char('"'));
        const int storageClass = emptyResult ? -1 : sqlite3_column_type(statement, i);
        const void* declared = sqlite3_column_decltype16(statement, i);
        QVariant::Type type = QVariant::Invalid;
        if (declared) {
            type = columnTypeFromDeclaration(QString(static_cast<const QChar*>(declared)));
        } else {
            switch (storageClass) {
            case SQLITE_INTEGER:
                type = QVariant::Int;
                break;
            case SQLITE_FLOAT:
                type = QVariant::Double;
                break;
            case SQLITE_TEXT:
                type = QVariant::String;
                break;
            case SQLITE_BLOB:
                type = QVariant::ByteArray;
                break;
            default:
                type = QVariant::Invalid;
                break;
            }
        }
        QSqlField field(name, type);
        field.setSqlType(storageClass);
        columns.append(field);
    }
}

// initialFetch is true only from exec, which passes firstRowValues; that row is kept, and the
// following call copies it out without stepping. A negative index from a later call steps past a
// row without reading it. Each non-row outcome leaves the result after the last row; only failures
// also set lastError.
bool SQLiteResultPrivate::fetchNext(QSqlCachedResult::ValueCache& values, int index, bool initialFetch)
{
    Q_Q(SQLiteResult);
    if (firstRowPending) {
        firstRowPending = false;
        for (int i = 0; i < firstRowValues.size(); ++i)
            values[i] = firstRowValues.at(i);
        return firstRowStatus;
    }
    firstRowPending = initialFetch;
    if (initialFetch) {
        firstRowValues.clear();
        firstRowValues.resize(statement ? sqlite3_column_count(statement) : 0);
    }
    if (!statement) {
        q->setLastError(QSqlError(resultText(QT_TRANSLATE_NOOP("SQLiteResult", "Unable to fetch row")),
                                  resultText(QT_TRANSLATE_NOOP("SQLiteResult", "No query")),
                                  QSqlError::ConnectionError));
        q->setAt(QSql::AfterLastRow);
        return false;
    }
    const int rc = sqlite3_step(statement);
    switch (rc) {
    case SQLITE_ROW:
        if (columns.isEmpty())
            describeColumns(false);
        if (index < 0 && !initialFetch)
            return true;
        for (int i = 0; i < columns.count(); ++i) {
            QVariant value;
            // Values follow this row's storage class, not the declared type; NULL becomes a null
            // QString variant, which reads as the empty text.
            switch (sqlite3_column_type(statement, i)) {
            case SQLITE_INTEGER:
                value = qint64(sqlite3_column_int64(statement, i));
                break;
            case SQLITE_FLOAT:
                // Under LowPrecisionInt32, SQLite's int conversion truncates a REAL, so 2.7
                // becomes 2.
                switch (q->numericalPrecisionPolicy()) {
                case QSql::LowPrecisionInt32:
                    value = sqlite3_column_int(statement, i);
                    break;
                case QSql::LowPrecisionInt64:
                    value = qint64(sqlite3_column_int64(statement, i));
                    break;
                case QSql::LowPrecisionDouble:
                case QSql::HighPrecision:
                default:
                    value = sqlite3_column_double(statement, i);
                    break;
                }
                break;
            case SQLITE_BLOB:
                value = QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, i)),
                                   sqlite3_column_bytes(statement, i));
                break;
            case SQLITE_NULL:
                value = QVariant(QVariant::String);
                break;
            default:
                // The byte count divided by the size of a QChar gives code units: 10 bytes are 5
                // units.
                value = QString(static_cast<const QChar*>(sqlite3_column_text16(statement, i)),
                                sqlite3_column_bytes16(statement, i) / int(sizeof(QChar)));
                break;
            }
            values[i + index] = value;
        }
        return true;
    case SQLITE_DONE:
        if (columns.isEmpty())
            describeColumns(true);
        q->setAt(QSql::AfterLastRow);
        sqlite3_reset(statement);
        return false;
    case SQLITE_CONSTRAINT:
    case SQLITE_ERROR: {
        const int code = sqlite3_reset(statement);
        q->setLastError(makeSqliteError(connection(),
                                        resultText(QT_TRANSLATE_NOOP("SQLiteResult", "Unable to fetch row")),
                                        QSqlError::ConnectionError, code));
        q->setAt(QSql::AfterLastRow);
        return false;
    }
    // Other outcomes, such as a busy or corrupt database, keep the step's own code; a page that
    // cannot be read surfaces here as a failed fetch.
    default:
        q->setLastError(makeSqliteError(connection(),
                                        resultText(QT_TRANSLATE_NOOP("SQLiteResult", "Unable to fetch row")),
                                        QSqlError::ConnectionError, rc));
        sqlite3_reset(statement);
        q->setAt(QSql::AfterLastRow);
        return false;
    }
}

// The listing lets the driver reach this statement through finalizeStatement; the destructor
// removes it again.
SQLiteResult::SQLiteResult(const SQLiteCipherDriver* driver)
    : QSqlCachedResult(*new SQLiteResultPrivate(this, driver))
{
    Q_D(SQLiteResult);
    if (SQLiteCipherDriverPrivate* driverPrivate = d->drv_d_func())
        driverPrivate->liveResults.append(this);
}

SQLiteResult::~SQLiteResult()
{
    Q_D(SQLiteResult);
    if (SQLiteCipherDriverPrivate* driverPrivate = d->drv_d_func())
        driverPrivate->liveResults.removeOne(this);
    d->cleanup();
}

// Afterwards a fetch finds no statement and fails with "No query".
void SQLiteResult::finalizeStatement()
{
    Q_D(SQLiteResult);
    d->finalize();
}

QVariant SQLiteResult::handle() const
{
    Q_D(const SQLiteResult);
    return QVariant::fromValue(d->statement);
}

bool SQLiteResult::reset(const QString& query)
{
    if (!prepare(query))
        return false;
    return exec();
}

// Refuses to run on a closed driver or one with an open error, and drops any earlier statement
// first. The length passed is in bytes and includes the terminating null. Leftover text must be
// whitespace: "SELECT 1; " passes, while "SELECT 1; SELECT 2" fails with SQLITE_MISUSE.
bool SQLiteResult::prepare(const QString& query)
{
    Q_D(SQLiteResult);
    if (!driver() || !driver()->isOpen() || driver()->isOpenError())
        return false;
    d->cleanup();
    setSelect(false);
    const void* tail = nullptr;
    const int rc = sqlite3_prepare16_v2(d->connection(), query.constData(), int((query.size() + 1) * sizeof(QChar)),
                                        &d->statement, &tail);
    if (rc != SQLITE_OK) {
        setLastError(makeSqliteError(d->connection(),
                                     resultText(QT_TRANSLATE_NOOP("SQLiteResult", "Unable to execute statement")),
                                     QSqlError::StatementError, rc));
        d->finalize();
        return false;
    }
    if (tail && !QString(static_cast<const QChar*>(tail)).trimmed().isEmpty()) {
        setLastError(makeSqliteError(
            d->connection(),
            resultText(QT_TRANSLATE_NOOP("SQLiteResult", "Unable to execute multiple statements at a time")),
            QSqlError::StatementError, SQLITE_MISUSE));
        d->finalize();
        return false;
    }
    return true;
}

namespace {

// :a at positions 0 and 2 plus :b at 1 give 3.
int countBoundPositions(const QHash<QString, QVector<int>>& indexes)
{
    int count = 0;
    for (auto it = indexes.cbegin(); it != indexes.cend(); ++it)
        count += it.value().size();
    return count;
}

} // namespace

// The bound values are copied before the result's state is cleared. sqlite3_reset must come before
// rebinding a statement that has already been stepped.
bool SQLiteResult::exec()
{
    Q_D(SQLiteResult);
    QVector<QVariant> values = boundValues();

    d->firstRowStatus = false;
    d->firstRowPending = false;
    d->columns.clear();
    clearValues();
    setLastError(QSqlError());

    int rc = sqlite3_reset(d->statement);
    if (rc != SQLITE_OK) {
        setLastError(makeSqliteError(d->connection(),
                                     resultText(QT_TRANSLATE_NOOP("SQLiteResult", "Unable to reset statement")),
                                     QSqlError::StatementError, rc));
        d->finalize();
        return false;
    }

    const int paramCount = sqlite3_bind_parameter_count(d->statement);
    bool valid = paramCount == values.count();
    if (paramCount >= 1 && paramCount < values.count()) {
        // A named placeholder used more than once: Qt bound one value per occurrence, SQLite has one parameter.
        valid = countBoundPositions(d->indexes) == values.count();
        // With :a used twice and :b once, Qt holds values at positions 0, 1 and 2, while SQLite
        // numbers two parameters by first appearance. Parameter 1 is :a, so positions 0 and 2 are
        // marked handled and value 0 is kept. Parameter 2 is :b, keeping value 1, and position 2
        // is then skipped. A parameter without a name, or one missing from Qt's map, makes the
        // binding invalid.
        QVector<QVariant> pruned;
        QSet<int> handled;
        int parameter = 1;
        for (int i = 0; i < values.count(); ++i) {
            if (handled.contains(i))
                continue;
            const char* name = sqlite3_bind_parameter_name(d->statement, parameter);
            const QVector<int> positions = name ? d->indexes.value(QString::fromUtf8(name)) : QVector<int>();
            if (positions.isEmpty()) {
                valid = false;
                break;
            }
            for (int position : positions)
                handled.insert(position);
            pruned.append(values.at(positions.first()));
            ++parameter;
        }
        if (pruned.count() != paramCount)
            valid = false;
        values = pruned;
    }

    if (!valid) {
        setLastError(QSqlError(resultText(QT_TRANSLATE_NOOP("SQLiteResult", "Parameter count mismatch")), QString(),
                               QSqlError::StatementError));
        return false;
    }
    // Parameters are numbered from 1. A null variant binds NULL whatever its type; Bool and Int go
    // in as 32-bit integers, UInt and LongLong as 64-bit.
    for (int i = 0; i < paramCount; ++i) {
        const QVariant& value = values.at(i);
        const int k = i + 1;
        if (value.isNull()) {
            rc = sqlite3_bind_null(d->statement, k);
        } else {
            switch (value.userType()) {
            case QMetaType::Bool:
            case QMetaType::Int:
                rc = sqlite3_bind_int(d->statement, k, value.toInt());
                break;
            case QMetaType::UInt:
            case QMetaType::LongLong:
                rc = sqlite3_bind_int64(d->statement, k, value.toLongLong());
                break;
            case QMetaType::Double:
                rc = sqlite3_bind_double(d->statement, k, value.toDouble());
                break;
            case QMetaType::QString: {
                // Bound without a copy: the value stays in the bound values as long as the statement uses it.
                const QString* text = static_cast<const QString*>(value.constData());
                rc = sqlite3_bind_text16(d->statement, k, text->utf16(), int(text->size() * sizeof(QChar)),
                                         SQLITE_STATIC);
                break;
            }
            case QMetaType::QByteArray: {
                const QByteArray* bytes = static_cast<const QByteArray*>(value.constData());
                rc = sqlite3_bind_blob(d->statement, k, bytes->constData(), bytes->size(), SQLITE_STATIC);
                break;
            }
            // The formatted text is a local of this block, so SQLITE_TRANSIENT makes SQLite copy
            // it before it goes away.
            case QMetaType::QDateTime: {
                const QDateTime dateTime = value.toDateTime();
                const QString text =
                    dateTime.toString(QStringLiteral("yyyy-MM-ddThh:mm:ss.zzz") + timeZoneSuffix(dateTime));
                rc = sqlite3_bind_text16(d->statement, k, text.utf16(), int(text.size() * sizeof(QChar)),
                                         SQLITE_TRANSIENT);
                break;
            }
            case QMetaType::QTime: {
                const QString text = value.toTime().toString(QStringLiteral("hh:mm:ss.zzz"));
                rc = sqlite3_bind_text16(d->statement, k, text.utf16(), int(text.size() * sizeof(QChar)),
                                         SQLITE_TRANSIENT);
                break;
            }
            default: {
                const QString text = value.toString();
                rc = sqlite3_bind_text16(d->statement, k, text.utf16(), int(text.size() * sizeof(QChar)),
                                         SQLITE_TRANSIENT);
                break;
            }
            }
        }
        // A failed bind discards the statement, so the result must be prepared again before
        // another exec.
        if (rc != SQLITE_OK) {
            setLastError(makeSqliteError(d->connection(),
                                         resultText(QT_TRANSLATE_NOOP("SQLiteResult", "Unable to bind parameters")),
                                         QSqlError::StatementError, rc));
            d->finalize();
            return false;
        }
    }

    // Stepping now makes a write take effect in exec and makes a step error fail exec itself.
    // fetchNext returns false both for no rows and for a failure, hence the lastError check.
    d->firstRowStatus = d->fetchNext(d->firstRowValues, 0, true);
    if (lastError().isValid()) {
        setSelect(false);
        setActive(false);
        return false;
    }
    setSelect(!d->columns.isEmpty());
    setActive(true);
    return true;
}

bool SQLiteResult::gotoNext(QSqlCachedResult::ValueCache& values, int index)
{
    Q_D(SQLiteResult);
    return d->fetchNext(values, index, false);
}

// SQLite gives no row count without stepping through every row, so the size is reported as
// unknown.
int SQLiteResult::size()
{
    return -1;
}

// sqlite3_changes counts the connection's most recent INSERT, UPDATE or DELETE, which need not be
// this statement.
int SQLiteResult::numRowsAffected()
{
    Q_D(const SQLiteResult);
    // A result may outlive its driver; it then has no connection to ask.
    sqlite3* connection = d->connection();
    return connection ? sqlite3_changes(connection) : -1;
}

// A rowid of 0, SQLite's answer when nothing has been inserted, is given as no id.
QVariant SQLiteResult::lastInsertId() const
{
    Q_D(const SQLiteResult);
    if (isActive() && d->connection()) {
        const qint64 id = sqlite3_last_insert_rowid(d->connection());
        if (id)
            return id;
    }
    return QVariant();
}

QSqlRecord SQLiteResult::record() const
{
    Q_D(const SQLiteResult);
    if (!isActive() || !isSelect())
        return QSqlRecord();
    return d->columns;
}

// Resetting ends the statement's pass over the rows; rows already in the cache stay.
void SQLiteResult::detachFromResultSet()
{
    Q_D(SQLiteResult);
    if (d->statement)
        sqlite3_reset(d->statement);
}

// Each placeholder's value is a list, and the row count comes from the list at position 0. For row
// r, every named placeholder is rebound with element r of its list; a shorter list gives an
// invalid variant, which binds NULL. It stops at the first failing exec and restores the list
// values afterwards.
bool SQLiteResult::execBatch(bool)
{
    Q_D(SQLiteResult);
    const QVector<QVariant> saved = d->values;
    if (saved.isEmpty())
        return false;
    const int rows = saved.at(0).toList().count();
    const QSqlResultPrivate::IndexMap indexes = d->indexes;
    bool ok = true;
    for (int r = 0; r < rows && ok; ++r) {
        d->values.clear();
        for (auto it = indexes.cbegin(); it != indexes.cend(); ++it) {
            if (it.value().isEmpty())
                continue;
            bindValue(it.key(), saved.at(it.value().first()).toList().value(r), QSql::In);
        }
        ok = exec();
    }
    d->values = saved;
    return ok;
}
