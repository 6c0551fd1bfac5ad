/*
 * Fills the customer form's make, model and year lists through one routine that collects, sorts
 * and loads the values. It also turns tyre table rows into JSON entries and fills the record list
 * from JSON. Reading rows uses tireEntryKeys by column, while the record list uses listMembers, so
 * the two tables have separate column layouts.
 */
#include "CustomerForm.h"

#include "LookupLists.h"
#include "RecordStore.h"
#include "VehicleDatabase.h"

#include <QComboBox>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QTableWidget>

namespace {

void fillFormCombo(QSqlDatabase& db, QComboBox* combo, const char* sql, const QStringList& values, const char* column)
{
    QSqlError error;
    std::optional<QStringList> found =
        collectLookupValues(db, QLatin1String(sql), values, QLatin1String(column), &error);
    // No list means the query could not run: the combo keeps its items and nothing is reported.
    if (!found)
        return;
    // The form lists use plain Chinese collation, never pinyin initials.
    sortLookupValues(*found, false);
    fillLookupCombo(combo, *found, true);
    // Runs after the refill; it shows the notice only when collecting set error.
    reportVehicleDatabaseDamage(combo, db, error);
}

// Record list columns in table order: column 0 shows myid, column 8 shows vin.
const char* const listMembers[] = {"myid", "name",        "operationdate", "brand", "model",
                                   "year", "plateNumber", "mileage",       "vin"};

} // namespace

void fillPlatformCombo(QSqlDatabase& db, QComboBox* combo)
{
    fillFormCombo(db, combo, LookupSql::FormBrands, {}, "platform");
}

void fillModelCombo(QSqlDatabase& db, QComboBox* combo, const QString& platform)
{
    fillFormCombo(db, combo, LookupSql::FormModels, {platform}, "model");
}

void fillYearCombo(QSqlDatabase& db, QComboBox* combo, const QString& platform, const QString& model)
{
    fillFormCombo(db, combo, LookupSql::FormYears, {platform, model}, "year");
}

QJsonArray tireEntriesFromTable(const QTableWidget* table)
{
    QJsonArray entries;
    // Only as many columns as both the table and the key list have are read; extra columns on
    // either side are ignored.
    const int columns = qMin(table->columnCount(), int(std::size(tireEntryKeys)));
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem* position = table->item(row, 0);
        if (!position || position->text().isEmpty())
            continue;
        QJsonObject entry;
        for (int column = 0; column < columns; ++column) {
            // A missing cell leaves its key out of the entry; an empty cell still adds its key
            // with "".
            if (const QTableWidgetItem* cell = table->item(row, column))
                entry.insert(QLatin1String(tireEntryKeys[column]), cell->text());
        }
        entries.append(entry);
    }
    return entries;
}

void fillTireRecordTable(QTableWidget* table, const QJsonArray& records)
{
    if (!table)
        return;
    // Setting the count to 0 first drops every old item before the new count applies.
    table->setRowCount(0);
    table->setRowCount(records.size());
    for (int row = 0; row < records.size(); ++row) {
        // An entry that is not an object gives an empty object, so its row shows empty texts; a
        // member that is not a string also shows empty.
        const QJsonObject entry = records.at(row).toObject();
        for (int column = 0; column < int(std::size(listMembers)); ++column)
            table->setItem(row, column,
                           new QTableWidgetItem(entry.value(QLatin1String(listMembers[column])).toString()));
    }
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setAlternatingRowColors(true);
    if (table->rowCount() > 0)
        table->resizeColumnsToContents();
}
