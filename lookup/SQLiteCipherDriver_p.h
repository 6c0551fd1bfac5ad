#pragma once

// Private part of SQLiteCipherDriver, shared with SQLiteResult. Built on Qt's private SQL classes.

#include "SQLiteCipherDriver.h"

#include <QSqlError>
#include <QStringList>
#include <QVariant>
#include <private/qsqldriver_p.h>

#include <sqlite3.h>

class SQLiteResult;

Q_DECLARE_OPAQUE_POINTER(sqlite3*)
Q_DECLARE_METATYPE(sqlite3*)
Q_DECLARE_OPAQUE_POINTER(sqlite3_stmt*)
Q_DECLARE_METATYPE(sqlite3_stmt*)

class SQLiteCipherDriverPrivate : public QSqlDriverPrivate
{
    Q_DECLARE_PUBLIC(SQLiteCipherDriver)

public:
    SQLiteCipherDriverPrivate()
        : QSqlDriverPrivate(QSqlDriver::UnknownDbms)
    {}

    sqlite3* connection = nullptr;
    QList<SQLiteResult*> liveResults;
    QStringList subscribedTables;
};

// An error record with SQLite's current message of `connection` as its database text.
QSqlError makeSqliteError(sqlite3* connection, const QString& text, QSqlError::ErrorType type, int code);

// The field type of a declared column type.
QVariant::Type columnTypeFromDeclaration(const QString& declaredType);
