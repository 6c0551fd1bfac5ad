#pragma once

// The steps of the two look-up tabs, over their widgets: the look-up by vehicle (area, brand, model, year,
// device) and the search by sensor number (area, number, device, brand, model). The window's by-name slots call
// one step each; a step reads everything it needs from the widgets when it runs, and a refill with live signals
// runs the next level's slot before the step returns. With the connection closed every step does nothing. A list
// or table whose rows cannot all be read stays empty, and the user is told once that the database is damaged.

class QComboBox;
class QSqlDatabase;
class QString;
class QTableWidget;

struct VehicleTab
{
    QComboBox* area;
    QComboBox* brand;
    QComboBox* model;
    QComboBox* year;
    QComboBox* device;
    QTableWidget* results;
};

struct SensorTab
{
    QComboBox* area;
    QComboBox* number;
    QComboBox* device;
    QComboBox* brand;
    QComboBox* model;
    QTableWidget* results;
};

// Refills both area lists from the database, with signals live, each entry showing the translated area and
// carrying the stored one: only "中国" in Chinese, every other area otherwise, in the database's order.
void loadLookupAreas(const QSqlDatabase& db, QComboBox* sensorArea, QComboBox* vehicleArea);

namespace vehicletab {
// Each fills the next level from the choice above it.
void areaChanged(const QSqlDatabase& db, const VehicleTab& tab);
void brandChanged(const QSqlDatabase& db, const VehicleTab& tab, const QString& brand);
void modelChanged(const QSqlDatabase& db, const VehicleTab& tab, const QString& model);
void yearChanged(const QSqlDatabase& db, const VehicleTab& tab, const QString& year);
// Lists the sensors of the chosen vehicle; does nothing unless area, brand, model and year are all set.
void search(const QSqlDatabase& db, const VehicleTab& tab);
} // namespace vehicletab

namespace sensortab {
// Enter in the number field: the printing and part numbers of the area that contain the typed text.
void suggestNumbers(const QSqlDatabase& db, const SensorTab& tab);
// A number chosen: brand list, model list and results are emptied without running any slot, then the
// device list is refilled.
void numberChanged(const QSqlDatabase& db, const SensorTab& tab, const QString& number);
void deviceChanged(const QSqlDatabase& db, const SensorTab& tab, const QString& device);
// Returns true when the model list was refilled with its signals live (no model or one): the search is then due.
bool brandChanged(const QSqlDatabase& db, const SensorTab& tab, const QString& brand);
// Lists the rows of the number, narrowed by whatever brand, model and device the lists show.
void search(const QSqlDatabase& db, const SensorTab& tab);
} // namespace sensortab
