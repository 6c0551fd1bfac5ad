#pragma once

#include "RepEngineTypes.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QVariant>

class ReportEngine;

// Answers an engine's setValue and setDSInfo the way the report window does: captions by name, the seven tyre
// keys from the record's "tire" entry of the asked record, any other name from the record itself, and the number
// of tyre entries for every data set.
class ReportRenderHost : public QObject
{
    Q_OBJECT

public:
    explicit ReportRenderHost(ReportEngine* engine, QObject* parent = nullptr);

    // Reads a customer record (a JSON object); false with the reason when the file cannot be read or is no object.
    bool loadRecord(const QString& fileName, QString* error);
    // One line per text field of every page in template order: name, tab, "printed" or "hidden", tab, the printed
    // text for record 0 with line breaks written as "\n". Each page's data sources are made first, as a run would.
    QStringList expandTextFields();

    // The answer for one name (empty when the record has none).
    QVariant answer(int recNo, const QString& paramName) const;

private:
    void onSetValue(int recNo, const QString& paramName, QVariant& paramValue, int reportPage);
    void onSetDSInfo(DataSetInfo& dsInfo);

    ReportEngine* m_engine;
    QJsonObject m_record;
    QJsonArray m_tyres;
};
