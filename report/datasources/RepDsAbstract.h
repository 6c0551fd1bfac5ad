#pragma once

#include <QDomElement>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// A data source described by a "DataSource" element of a report page: it reports a record count and answers
// the values of its fields by record number (counted from 0).
class RepDsAbstract : public QObject
{
    Q_OBJECT

public:
    explicit RepDsAbstract(QObject* parent = nullptr);

    virtual int getRecordCount();
    virtual void loadXML(QDomElement element) = 0;
    virtual QString getValue(QString fieldName, int recNo) = 0;

    QString name() const;

    // Named apart from name().
    QString m_name;
    int recordCount = 0;
    int columnCount = 0;
    QStringList fieldNames;
    QList<QStringList> rows;
};
