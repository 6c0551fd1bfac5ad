#pragma once

#include "RepDsAbstract.h"
#include "RepSqlSettings.h"

#include <QImage>
#include <QSqlDatabase>

class QSqlQuery;

// The rows of an SQL query, over a database connection that the template describes. The source opens a
// connection of its own under a name that no other code uses and removes it when it ends, so the program's
// connections are never replaced or closed.
class RepSql : public RepDsAbstract
{
    Q_OBJECT

public:
    explicit RepSql(QObject* parent = nullptr);
    ~RepSql() override;

    void loadXML(QDomElement element) override;
    QString getValue(QString fieldName, int recNo) override;

    void setConnection(RepSqlSettings settings);
    bool openDb();
    QImage fieldImage(QString fieldName, int recNo);

    // The name under which this source's connection is registered.
    QString connectionName() const;

    QSqlDatabase db;
    QSqlQuery* query = nullptr;
    RepSqlSettings settings;

private:
    void removeConnection();
    // A driver's error text with the template's password blanked out, fit for the debug output.
    QString loggable(const QString& text) const;

    QString m_connectionName;
};
