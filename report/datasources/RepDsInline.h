#pragma once

#include "RepDsAbstract.h"

// A small table written in the template: the first "Row" holds the column names, the following ones the records.
class RepDsInline : public RepDsAbstract
{
    Q_OBJECT

public:
    // The record count is the template's "rowCount", clamped to 0..maxRecords so that a template cannot make a
    // run loop over billions of empty records.
    static constexpr int maxRecords = 1000000;

    explicit RepDsInline(QObject* parent = nullptr);

    void loadXML(QDomElement element) override;
    QString getValue(QString fieldName, int recNo) override;
};
