#pragma once

#include <QMap>
#include <QString>

// Result codes of the account server ("0201": four upper-case hexadecimal digits) to the untranslated source
// text of their message (context "QObject"). Filled during static initialisation, read-only afterwards.
extern const QMap<QString, QString> ServerCodeMessages;

// The translated message of a result code, or an empty text for a code the table does not know.
QString serverCodeMessage(quint16 code);
