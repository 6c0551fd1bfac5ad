/*
 * Builds the look-up tabs' combo boxes, result tables and buttons, then opens a vehicle database
 * through the cipher driver under the caller's connection name and keeps the outcome in
 * openResult. Each combo change reaches a look-up step through a slot matched by object name. Some
 * slots re-emit a button's clicked signal, so the search runs through that button's own slot.
 * loadAreas fills the area combos of both tabs from the database.
 */
#pragma once

// Stands in for the main window in the look-up benchmark: the two tabs' widgets under the window's object names
// and by-name slots that call the look-up steps, as the window's own slots do, over a vehicle database of its
// own connection.

#include "LookupTabs.h"
#include "SQLiteCipherDriver.h"
#include "VehicleDatabase.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QTableWidget>
#include <QWidget>

class LookupHarness : public QWidget
{
    Q_OBJECT

public:
    // Every child gets its object name before connectSlotsByName, which pairs on_<object>_<signal>
    // slots with children by those names; a child made after that call would reach no slot.
    LookupHarness(const QString& path, const QString& key, const QString& connection)
    {
        auto combo = [this](const char* name, bool editable) {
            auto* c = new QComboBox(this);
            c->setObjectName(QLatin1String(name));
            c->setEditable(editable);
            return c;
        };
        auto table = [this](const char* name) {
            // Each result table starts with no rows and eight columns.
            auto* t = new QTableWidget(0, 8, this);
            t->setObjectName(QLatin1String(name));
            return t;
        };
        auto button = [this](const char* name) {
            auto* b = new QPushButton(this);
            b->setObjectName(QLatin1String(name));
            return b;
        };
        m_sensor = {combo("cbArea", false),     combo("cbNumber", true), combo("cbDev", false),
                    combo("cbPlatform", false), combo("cbModel", false), table("tableWidget")};
        m_vehicle = {combo("cbArea_2", false), combo("cbPlatform_2", true), combo("cbModel_2", false),
                     combo("cbYear", false),   combo("cbDev_2", true),      table("tableWidget_2")};
        m_checkNumber = button("btnCheckNumber");
        m_checkVehicle = button("btnCheck_2");
        QMetaObject::connectSlotsByName(this);
        // The connection is named by the caller; QSqlDatabase::addDatabase replaces an existing
        // connection of the same name, so two harnesses at once need different names.
        vehicleDb = QSqlDatabase::addDatabase(new SQLiteCipherDriver, connection);
        openResult = openVehicleDatabase(vehicleDb, path, key);
        // cbNumber is editable, so it has a line edit; Enter there asks for number suggestions
        // instead of running a search.
        connect(m_sensor.number->lineEdit(), &QLineEdit::returnPressed, this,
                [this] { sensortab::suggestNumbers(vehicleDb, m_sensor); });
    }

    void loadAreas() { loadLookupAreas(vehicleDb, m_sensor.area, m_vehicle.area); }

    QSqlDatabase vehicleDb;
    VehicleDbOpenResult openResult;
    SensorTab sensor() const { return m_sensor; }
    VehicleTab vehicle() const { return m_vehicle; }
    QPushButton* checkNumber() const { return m_checkNumber; }

private slots:
    void on_cbArea_2_currentIndexChanged(const QString&) { vehicletab::areaChanged(vehicleDb, m_vehicle); }
    void on_cbPlatform_2_currentIndexChanged(const QString& brand)
    {
        vehicletab::brandChanged(vehicleDb, m_vehicle, brand);
    }
    void on_cbModel_2_currentIndexChanged(const QString& model)
    {
        vehicletab::modelChanged(vehicleDb, m_vehicle, model);
    }
    void on_cbYear_currentIndexChanged(const QString& year) { vehicletab::yearChanged(vehicleDb, m_vehicle, year); }
    // Re-emitting the button's clicked signal runs on_btnCheck_2_clicked, just as a press on the
    // button would.
    void on_cbDev_2_currentIndexChanged(const QString&) { emit m_checkVehicle->clicked(false); }
    void on_btnCheck_2_clicked() { vehicletab::search(vehicleDb, m_vehicle); }
    void on_cbNumber_currentIndexChanged(const QString& number)
    {
        sensortab::numberChanged(vehicleDb, m_sensor, number);
    }
    void on_cbDev_currentIndexChanged(const QString& device) { sensortab::deviceChanged(vehicleDb, m_sensor, device); }
    void on_cbPlatform_currentIndexChanged(const QString& brand)
    {
        // A search follows only when brandChanged returns true.
        if (sensortab::brandChanged(vehicleDb, m_sensor, brand))
            emit m_checkNumber->clicked(false);
    }
    void on_cbModel_currentIndexChanged(const QString&) { emit m_checkNumber->clicked(false); }
    void on_btnCheckNumber_clicked() { sensortab::search(vehicleDb, m_sensor); }

private:
    SensorTab m_sensor;
    VehicleTab m_vehicle;
    QPushButton* m_checkNumber;
    QPushButton* m_checkVehicle;
};
