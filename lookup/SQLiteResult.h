#pragma once

#include <QSqlRecord>
#include <QVariant>
#include <private/qsqlcachedresult_p.h>

class SQLiteCipherDriver;
class SQLiteResultPrivate;

// One SQL statement on a SQLiteCipherDriver connection: prepares it, binds positional and named placeholders,
// executes it with the first row fetched in advance and fills the row cache of QSqlCachedResult.
class SQLiteResult : public QSqlCachedResult
{
    Q_DECLARE_PRIVATE(SQLiteResult)
    friend class SQLiteCipherDriver;

public:
    explicit SQLiteResult(const SQLiteCipherDriver* driver);
    ~SQLiteResult() override;
    QVariant handle() const override;

protected:
    bool gotoNext(QSqlCachedResult::ValueCache& values, int index) override;
    bool reset(const QString& query) override;
    bool prepare(const QString& query) override;
    bool execBatch(bool arrayBind) override;
    bool exec() override;
    int size() override;
    int numRowsAffected() override;
    QVariant lastInsertId() const override;
    QSqlRecord record() const override;
    void detachFromResultSet() override;

private:
    // Finalizes the statement when the driver closes; the result stays alive without one.
    void finalizeStatement();
};
