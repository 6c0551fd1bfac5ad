#pragma once

// The decisions of the print page, over its widgets: the vehicle lists of the customer form, its tyre table read
// as tyre entries, and the record list.

#include <QJsonArray>

class QComboBox;
class QSqlDatabase;
class QString;
class QTableWidget;

// Refill the form's make, model and year lists from the vehicle database, in the look-up order without pinyin
// initials; several values leave nothing chosen and run no handler, none or one run the next list's handler.
// A closed database or a statement that cannot be prepared leaves the list as it is; values that cannot all be
// read refill it with nothing, and the user is told once that the database is damaged.
void fillPlatformCombo(QSqlDatabase& db, QComboBox* combo);
void fillModelCombo(QSqlDatabase& db, QComboBox* combo, const QString& platform);
void fillYearCombo(QSqlDatabase& db, QComboBox* combo, const QString& platform, const QString& model);

// One tyre entry per row, top to bottom, whose position cell (column 0) holds text: each existing cell of the
// row gives its column's key with the cell's text, an emptied cell too. Rows without a position give nothing.
QJsonArray tireEntriesFromTable(const QTableWidget* table);

// Replaces the rows of the record list with the list entries, one read-only row each;
// columns are fitted to their contents when a row came.
void fillTireRecordTable(QTableWidget* table, const QJsonArray& records);
