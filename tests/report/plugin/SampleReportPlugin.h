#pragma once

#include <QObject>
#include <QStringList>

// A report data-source plug-in for the tests: it serves the lines of the inline data it is handed as records
// (the first line naming the columns, ";" between values) and records every call it gets.
class SampleReportPlugin : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList calls MEMBER calls)
    Q_PROPERTY(QString documentText MEMBER documentText)

public:
    void reset();

    Q_INVOKABLE void setDataStr(QString text);
    Q_INVOKABLE void setDataFile(QString fileName);
    Q_INVOKABLE void loadXML(QString text);
    Q_INVOKABLE int getRecordCount(QString alias);
    Q_INVOKABLE QString getValue(QString fieldName, int recNo);

    QStringList calls;
    QString documentText;
    QStringList lines;
};
