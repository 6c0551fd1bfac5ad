/*
 * Runs a template's SQL query over a connection registered under a fresh, unique name, and caches
 * the result. loadXML reads the connection attributes and the query text into RepSqlSettings and
 * calls setConnection, which drops any earlier connection and registers a new one. openDb then
 * opens it, runs the query, and fills fieldNames, rows and recordCount. getValue and fieldImage
 * read the live query by seeking to the record, so they need openDb to have succeeded.
 * removeConnection, which the destructor also runs, deletes the query before it removes the
 * connection.
 */
#include "RepSql.h"

#include "RepTemplateFormat.h"

#include <QAtomicInt>
#include <QDebug>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

QString uniqueConnectionName(const QString& templateName)
{
    static QAtomicInt counter;
    const QString base = templateName.isEmpty() ? QStringLiteral("default") : templateName;
    // The atomic counter makes each name unique within the process: the first source for a
    // template naming no connection gets "RepSql:1:default", and the next "RepSql:2:default".
    return QStringLiteral("RepSql:%1:%2").arg(counter.fetchAndAddRelaxed(1) + 1).arg(base);
}

} // namespace

RepSql::RepSql(QObject* parent)
    : RepDsAbstract(parent)
{}

RepSql::~RepSql()
{
    removeConnection();
}

void RepSql::removeConnection()
{
    // The query uses the connection, so it goes first.
    delete query;
    query = nullptr;
    if (m_connectionName.isEmpty()) {
        return;
    }
    db.close();
    // The handle is dropped before removeDatabase, because Qt warns about a connection being
    // removed while a QSqlDatabase still refers to it.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
    m_connectionName.clear();
}

QString RepSql::connectionName() const
{
    return m_connectionName;
}

QString RepSql::loggable(const QString& text) const
{
    QString result = text;
    if (!settings.dbPassword.isEmpty()) {
        result.replace(settings.dbPassword, QStringLiteral("***"));
    }
    return result;
}

void RepSql::loadXML(QDomElement element)
{
    m_name = element.attribute(QStringLiteral("name"));
    RepSqlSettings read;
    read.sourceName = m_name;
    read.dbType = element.attribute(QStringLiteral("dbType"));
    read.dbName = element.attribute(QStringLiteral("dbName"));
    read.dbHost = element.attribute(QStringLiteral("dbHost"));
    read.dbUser = element.attribute(QStringLiteral("dbUser"));
    read.dbPassword = element.attribute(QStringLiteral("dbPassword"));
    read.dbPort = RepTemplate::readInt(element, QStringLiteral("dbPort"), QString());
    read.dbConnectionName = element.attribute(QStringLiteral("dbConnectionName"));
    read.dbCoding = element.attribute(QStringLiteral("dbCoding"));
    read.charsetCoding = element.attribute(QStringLiteral("charsetCoding"));
    // The query is the element's text content with its surrounding white space removed.
    read.queryText = element.text().trimmed();
    setConnection(read);
}

void RepSql::setConnection(RepSqlSettings settings_)
{
    // Removing the previous connection first means that loading a template again does not leave
    // the old registration behind.
    removeConnection();
    settings = settings_;
    m_connectionName = uniqueConnectionName(settings.dbConnectionName);
    db = QSqlDatabase::addDatabase(settings.dbType, m_connectionName);
    db.setDatabaseName(settings.dbName);
    db.setHostName(settings.dbHost);
    db.setUserName(settings.dbUser);
    db.setPassword(settings.dbPassword);
    // A port of 0 means none was given, so the driver's default port is kept.
    if (settings.dbPort != 0) {
        db.setPort(settings.dbPort);
    }
    setObjectName(settings.sourceName);
    m_name = settings.sourceName;
}

bool RepSql::openDb()
{
    db.open();
    if (!db.isOpen()) {
        qDebug() << "Failed open DB" << loggable(db.lastError().text());
    } else {
        qDebug() << "open DB";
    }
    // A fresh query is made on every open, whether or not the open succeeded; its exec then fails
    // and the method returns false.
    delete query;
    query = new QSqlQuery(db);

    if (!settings.dbCoding.isEmpty() && db.driverName().contains(QLatin1String("MYSQL"))) {
        // The character-set name goes into a statement, so only a plain name is passed on.
        static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_]+$"));
        if (plainName.match(settings.dbCoding).hasMatch()) {
            query->exec(QStringLiteral("set names '") + settings.dbCoding + QStringLiteral("'"));
        } else {
            qDebug() << "Connection character set refused, not a plain name:" << settings.dbCoding;
        }
    }
    if (!settings.charsetCoding.isEmpty()) {
        // Making it the locale codec would change how the whole program converts local 8-bit text; the values
        // reach the report as the driver's own texts, so the setting is kept and not applied.
        qDebug() << "Character set" << settings.charsetCoding << "of data source" << m_name << "not applied";
    }

    if (!query->exec(settings.queryText)) {
        qDebug() << loggable(query->lastError().text());
        return false;
    }
    rows.clear();
    fieldNames.clear();
    recordCount = 0;
    if (query->isActive()) {
        // The count comes from the position of the last row: with 5 rows, last() lands on index 4,
        // which gives 5. An empty result gives 0.
        recordCount = query->last() ? query->at() + 1 : 0;
        query->seek(0);
        const QSqlRecord record = query->record();
        for (int i = 0; i < record.count(); ++i) {
            fieldNames.append(record.fieldName(i));
        }
        // After seek(0) each pass copies the current row and steps forward once, so the rows keep
        // the order of the result.
        for (int r = 0; r < recordCount; ++r) {
            QStringList values;
            for (int i = 0; i < record.count(); ++i) {
                values.append(query->value(i).toString());
            }
            rows.append(values);
            query->next();
        }
        // The query is left on the first record, so that it stays active for getValue and
        // fieldImage.
        query->seek(0);
    }
    return true;
}

QString RepSql::getValue(QString fieldName, int recNo)
{
    if (!query || !query->isActive()) {
        qDebug() << "Query is not active";
        return QString();
    }
    if (fieldName == QLatin1String("fieldName")) {
        return QStringLiteral("as");
    }
    if (recNo < 0 || recNo >= recordCount) {
        qDebug() << "recNo more than recordCount";
        return QString();
    }
    query->seek(recNo);
    // Column lookup by name uses the query's live record, not the cached fieldNames, and an
    // unknown name gives an empty text.
    const int column = query->record().indexOf(fieldName);
    if (column < 0) {
        return QString();
    }
    return query->value(column).toString();
}

QImage RepSql::fieldImage(QString fieldName, int recNo)
{
    if (!query || !query->isActive()) {
        qDebug() << "Query is not active";
        return QImage();
    }
    if (recNo < 0 || recNo >= getRecordCount()) {
        qDebug() << "recNo more than recordCount";
        return QImage();
    }
    query->seek(recNo);
    const int column = query->record().indexOf(fieldName);
    if (column < 0) {
        return QImage();
    }
    // The column's raw bytes are turned into an image, and a column that does not exist gives a
    // null image.
    return RepTemplate::imageFromBytes(query->value(column).toByteArray());
}
