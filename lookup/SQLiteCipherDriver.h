#pragma once

#include <QSqlDriver>

struct sqlite3;
class SQLiteCipherDriverPrivate;

// The bytes the cipher receives for a key text: its UTF-8 encoding cut to the text's length in UTF-16 code units.
// Stored files were keyed that way, so the rule is part of their format.
QByteArray cipherKeyBytes(const QString& key);

// A Qt SQL driver over SQLite with the project's page-cipher layer underneath: opens (and keys, encrypts,
// re-keys or decrypts) a database file, runs transactions, answers catalog questions and forwards row changes of
// subscribed tables. Statements run through SQLiteResult.
class SQLiteCipherDriver : public QSqlDriver
{
    Q_OBJECT
    Q_DECLARE_PRIVATE(SQLiteCipherDriver)
    friend class SQLiteResult;
    friend class SQLiteResultPrivate;

public:
    explicit SQLiteCipherDriver(QObject* parent = nullptr);
    ~SQLiteCipherDriver() override;

    bool beginTransaction() override;
    bool commitTransaction() override;
    bool rollbackTransaction() override;
    QStringList tables(QSql::TableType type) const override;
    QSqlIndex primaryIndex(const QString& table) const override;
    QSqlRecord record(const QString& table) const override;
    QString escapeIdentifier(const QString& identifier, IdentifierType type) const override;
    QVariant handle() const override;
    bool hasFeature(DriverFeature feature) const override;
    void close() override;
    QSqlResult* createResult() const override;
    bool open(const QString& db, const QString& user, const QString& password, const QString& host, int port,
              const QString& connOpts) override;
    bool subscribeToNotification(const QString& name) override;
    bool unsubscribeFromNotification(const QString& name) override;
    QStringList subscribedToNotifications() const override;

private Q_SLOTS:
    void handleNotification(const QString& tableName, qlonglong rowid);

private:
    bool runTransactionStatement(const QString& statement, const char* failure);
};
