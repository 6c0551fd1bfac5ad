#pragma once

// What the tyre report asks of its host, answered from one customer record: captions by name (translated in the
// context "Report" each time), "operationdate" as the record's "date", the seven tyre keys from tyre entry
// `recNo`, and any other name as the record's member of that name.

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QVariant>

// The answer for `paramName`; an invalid variant leaves the engine's value as it came (a tyre key asked for a
// row past the last tyre).
QVariant reportAnswer(const QJsonObject& record, const QJsonArray& tyres, int recNo, const QString& paramName);
