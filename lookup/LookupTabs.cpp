/*
 * Runs the step-by-step look-ups of the vehicle tab and the sensor-number tab over their combo
 * boxes and result tables. Most steps go through refillLevel: it collects one level's values for
 * the current choices, sorts them, refills the next combo box and reports any read failure through
 * reportVehicleDatabaseDamage. Its optional hook empties dependent widgets after the query
 * succeeds but before the refill. The area always travels as the combo box's item data, not as its
 * shown text. Searches bind the current choices to a prepared statement and fill the results table
 * through searchInto.
 */
#include "LookupTabs.h"

#include "LookupLists.h"
#include "VehicleDatabase.h"

#include <QComboBox>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>
#include <QVariant>

namespace {

const QString China = QStringLiteral("中国");

QString storedArea(const QComboBox* area)
{
    // The SQL gets the stored, untranslated area while the list shows areaDisplayName's text; with
    // no current item the variant is invalid and this yields an empty string.
    return area->currentData().toString();
}

void clearBlocked(QComboBox* combo)
{
    // blockSignals returns the earlier state, so restoring it keeps any block a caller set;
    // clearing with live signals would run the next level's slot.
    const bool wasBlocked = combo->blockSignals(true);
    combo->clear();
    combo->blockSignals(wasBlocked);
}

// Collects a level's values, orders them and refills `next`; false (and nothing changed) when the statement
// cannot be prepared. `beforeRefill` runs between collecting and refilling. Values that could not all be read
// refill the level with nothing, and the user is told the database is damaged.
template<typename BeforeRefill>
bool refillLevel(const QSqlDatabase& db, const char* sql, const QStringList& values, const QString& column,
                 QComboBox* next, bool byPinyin, bool clearText, BeforeRefill beforeRefill)
{
    QSqlError error;
    std::optional<QStringList> found = collectLookupValues(db, QLatin1String(sql), values, column, &error);
    // Returning before the hook means a statement that cannot be prepared leaves the dependent
    // widgets untouched as well.
    if (!found)
        return false;
    // The hook must run before the refill: a refill with live signals may cascade into lower
    // levels, and clearing afterwards would wipe what that cascade just filled.
    beforeRefill();
    sortLookupValues(*found, byPinyin);
    fillLookupCombo(next, *found, clearText);
    reportVehicleDatabaseDamage(next, db, error);
    return true;
}

// Runs a prepared search into its table; rows that could not all be read leave it empty.
void searchInto(const QSqlDatabase& db, QTableWidget* results, QSqlQuery& query)
{
    showLookupResults(results, query);
    reportVehicleDatabaseDamage(results, db, query.lastError());
}

bool refillLevel(const QSqlDatabase& db, const char* sql, const QStringList& values, const QString& column,
                 QComboBox* next, bool byPinyin, bool clearText)
{
    // Same refill with a hook that does nothing.
    return refillLevel(db, sql, values, column, next, byPinyin, clearText, [] {});
}

} // namespace

void loadLookupAreas(const QSqlDatabase& db, QComboBox* sensorArea, QComboBox* vehicleArea)
{
    if (!db.isOpen())
        return;
    sensorArea->clear();
    vehicleArea->clear();
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // Read whole before the first entry starts the cascades: part of the areas must not pass for all of them.
    QStringList areas;
    if (query.exec(QLatin1String(LookupSql::Areas))) {
        while (query.next())
            areas.append(query.value(0).toString());
    }
    // The error is checked instead of exec's result because a failed step ends the loop as the
    // last row does; both lists then stay cleared.
    if (query.lastError().isValid()) {
        reportVehicleDatabaseDamage(vehicleArea, db, query.lastError());
        return;
    }
    const bool chinese = isChineseUi();
    for (const QString& area : qAsConst(areas)) {
        // Keeps an area when its match with China equals the UI language: in Chinese only "中国"
        // passes, otherwise every area but it.
        if ((area == China) != chinese)
            continue;
        sensorArea->addItem(areaDisplayName(area), area);
        vehicleArea->addItem(areaDisplayName(area), area);
    }
}

namespace vehicletab {

void areaChanged(const QSqlDatabase& db, const VehicleTab& tab)
{
    qCDebug(lcLookup) << "on_cbArea_2_currentIndexChanged" << tab.area->currentText();
    // Brands are the one level ordered by pinyin.
    refillLevel(db, LookupSql::Brands, {storedArea(tab.area)}, QStringLiteral("platform"), tab.brand, true, true);
}

void brandChanged(const QSqlDatabase& db, const VehicleTab& tab, const QString& brand)
{
    qCDebug(lcLookup) << "on_cbPlatform_2_currentIndexChanged" << brand;
    // The year list is emptied before the model list refills, so a cascade from that refill fills
    // it afresh.
    refillLevel(db, LookupSql::Models, {storedArea(tab.area), brand}, QStringLiteral("model"), tab.model, false, true,
                [&tab] { tab.year->clear(); });
}

void modelChanged(const QSqlDatabase& db, const VehicleTab& tab, const QString& model)
{
    qCDebug(lcLookup) << "on_cbModel_2_currentIndexChanged" << model;
    refillLevel(db, LookupSql::Years, {storedArea(tab.area), tab.brand->currentText(), model}, QStringLiteral("year"),
                tab.year, false, true);
}

void yearChanged(const QSqlDatabase& db, const VehicleTab& tab, const QString& year)
{
    qCDebug(lcLookup) << "on_cbYear_currentIndexChanged" << year;
    refillLevel(db, LookupSql::Devices,
                {storedArea(tab.area), tab.brand->currentText(), tab.model->currentText(), year}, QStringLiteral("dev"),
                tab.device, false, true);
}

void search(const QSqlDatabase& db, const VehicleTab& tab)
{
    if (!db.isOpen())
        return;
    const QStringList values = {storedArea(tab.area), tab.brand->currentText(), tab.model->currentText(),
                                tab.year->currentText(), tab.device->currentText()};
    // Only area, brand, model and year must be set; an empty device is still bound, as an empty
    // string.
    for (int i = 0; i < 4; ++i) {
        if (values.at(i).isEmpty())
            return;
    }
    QSqlQuery query(db);
    // A statement that cannot be prepared leaves the table as it was.
    if (!prepareLookup(query, QLatin1String(LookupSql::VehicleSearch), values))
        return;
    searchInto(db, tab.results, query);
}

} // namespace vehicletab

namespace sensortab {

void suggestNumbers(const QSqlDatabase& db, const SensorTab& tab)
{
    const QString typed = tab.number->currentText();
    if (!db.isOpen())
        return;
    const QStringList values = {storedArea(tab.area), suggestionPattern(typed)};
    QSet<QString> numbers;
    QSqlError error;
    // Printing and part numbers come from separate statements; the set merges a number found by
    // both.
    for (const auto& [sql, column] : {std::pair{LookupSql::PrintingSuggestions, "printingnumber"},
                                      std::pair{LookupSql::PartSuggestions, "partnumber"}}) {
        const std::optional<QStringList> found =
            collectLookupValues(db, QLatin1String(sql), values, QLatin1String(column), &error);
        if (found)
            numbers.unite(QSet<QString>(found->begin(), found->end()));
        // After the first failure the second statement is not run.
        if (error.isValid())
            break;
    }
    // The numbers of one kind alone are not the suggestions either.
    QStringList sorted;
    // Any failure leaves the suggestions empty, not half filled.
    if (!error.isValid())
        sorted = QStringList(numbers.begin(), numbers.end());
    sortLookupValues(sorted, false);
    showNumberSuggestions(tab.number, sorted, typed);
    reportVehicleDatabaseDamage(tab.number, db, error);
}

void numberChanged(const QSqlDatabase& db, const SensorTab& tab, const QString& number)
{
    qCDebug(lcLookup) << "on_cbNumber_currentIndexChanged" << number;
    // The brand and model of an earlier number must not narrow a search for this one.
    refillLevel(db, LookupSql::NumberDevices, {number, number, storedArea(tab.area)}, QStringLiteral("dev"), tab.device,
                false, false, [&tab] {
                    // Emptied with signals blocked so their slots do not run on stale choices.
                    clearBlocked(tab.brand);
                    clearBlocked(tab.model);
                    tab.results->setRowCount(0);
                });
}

void deviceChanged(const QSqlDatabase& db, const SensorTab& tab, const QString& device)
{
    const QString number = tab.number->currentText();
    qCDebug(lcLookup) << "on_cbDev_currentIndexChanged" << device << number << storedArea(tab.area);
    refillLevel(db, LookupSql::NumberBrands, {number, number, storedArea(tab.area), device}, QStringLiteral("platform"),
                tab.brand, false, false, [&tab] {
                    // Unlike numberChanged, the model list is cleared with its signals live.
                    tab.model->clear();
                    tab.results->setRowCount(0);
                });
}

bool brandChanged(const QSqlDatabase& db, const SensorTab& tab, const QString& brand)
{
    const QString number = tab.number->currentText();
    qCDebug(lcLookup) << "on_cbPlatform_currentIndexChanged" << brand << tab.area->currentText() << number;
    QSqlError error;
    std::optional<QStringList> models =
        collectLookupValues(db, QLatin1String(LookupSql::NumberModels), {number, number, storedArea(tab.area), brand},
                            QStringLiteral("model"), &error);
    if (!models)
        return false;
    sortLookupValues(*models, false);
    fillLookupCombo(tab.model, *models, false);
    reportVehicleDatabaseDamage(tab.model, db, error);
    // Zero or one model returns true; two models return false and leave the choice to the user.
    return models->size() <= 1;
}

void search(const QSqlDatabase& db, const SensorTab& tab)
{
    const QString number = tab.number->currentText();
    if (!db.isOpen() || number.isEmpty())
        return;
    const QString brand = tab.brand->currentText();
    const QString model = tab.model->currentText();
    const QString device = tab.device->currentText();
    QStringList values = {number, number, storedArea(tab.area)};
    // Only set narrowings are bound, in the same brand, model, device order as the flags below.
    // For example, brand "X", no model and device "D" give {number, number, area, X, D} with flags
    // (true, false, true).
    for (const QString& narrowing : {brand, model, device}) {
        if (!narrowing.isEmpty())
            values.append(narrowing);
    }
    QSqlQuery query(db);
    if (!prepareLookup(query, numberSearchStatement(!brand.isEmpty(), !model.isEmpty(), !device.isEmpty()), values))
        return;
    searchInto(db, tab.results, query);
}

} // namespace sensortab
