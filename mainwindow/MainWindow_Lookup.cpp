// Vehicle and sensor look-up on the encrypted vehicle database.
#include "MainWindow.h"
#include "ui_MainWindow.h"

#include "LookupTabs.h"
#include "MessageBoxes.h"
#include "SQLiteCipherDriver.h"
#include "VehicleDatabase.h"

namespace {

// Gathers the vehicle page's boxes and result table in the order VehicleTab takes them; a new
// bundle is built on every call.
VehicleTab vehicleTab(const Ui::MainWindow* ui)
{
    return {ui->cbArea_2, ui->cbPlatform_2, ui->cbModel_2, ui->cbYear, ui->cbDev_2, ui->tableWidget_2};
}

// The sensor page's order differs from the vehicle page's: the number box comes second, and the
// device box before the brand and model boxes.
SensorTab sensorTab(const Ui::MainWindow* ui)
{
    return {ui->cbArea, ui->cbNumber, ui->cbDev, ui->cbPlatform, ui->cbModel, ui->tableWidget};
}

} // namespace

void MainWindow::openVehicleDatabase()
{
    const QString path = QStringLiteral("./tpms.bin");
    // Every look-up below runs on the connection stored in vehicleDb.
    vehicleDb = QSqlDatabase::addDatabase(new SQLiteCipherDriver);
    // The leading :: selects the free function; without it the call would name this member and
    // recurse.
    const VehicleDbOpenResult result = ::openVehicleDatabase(vehicleDb, path, vehicleDatabaseKey());
    // Said once; the look-up pages then stay empty without further messages.
    if (!result.ok())
        showInfoBox(this, tr("提示"), vehicleDatabaseProblemText(result, path));
}

void MainWindow::loadAreas()
{
    // One call fills the area boxes of both pages.
    loadLookupAreas(vehicleDb, ui->cbArea, ui->cbArea_2);
}

void MainWindow::suggestSensorNumbers()
{
    sensortab::suggestNumbers(vehicleDb, sensorTab(ui));
}

// Choosing another area changes nothing by itself; the next suggestion and search use it.
void MainWindow::on_cbArea_currentTextChanged(QString) {}

void MainWindow::on_cbNumber_currentIndexChanged(QString text)
{
    sensortab::numberChanged(vehicleDb, sensorTab(ui), text);
}

void MainWindow::on_cbPlatform_currentIndexChanged(QString text)
{
    // The search runs by emitting the check button's clicked signal, which reaches
    // on_btnCheckNumber_clicked just as a user's click would.
    if (sensortab::brandChanged(vehicleDb, sensorTab(ui), text))
        emit ui->btnCheckNumber->clicked(false);
}

void MainWindow::on_btnCheckNumber_clicked()
{
    sensortab::search(vehicleDb, sensorTab(ui));
}

// The area's text is not passed on; areaChanged receives the whole tab.
void MainWindow::on_cbArea_2_currentIndexChanged(QString)
{
    vehicletab::areaChanged(vehicleDb, vehicleTab(ui));
}

void MainWindow::on_cbPlatform_2_currentIndexChanged(QString text)
{
    vehicletab::brandChanged(vehicleDb, vehicleTab(ui), text);
}

void MainWindow::on_cbModel_2_currentIndexChanged(QString text)
{
    vehicletab::modelChanged(vehicleDb, vehicleTab(ui), text);
}

void MainWindow::on_cbYear_currentIndexChanged(QString text)
{
    vehicletab::yearChanged(vehicleDb, vehicleTab(ui), text);
}

void MainWindow::on_btnCheck_2_clicked()
{
    vehicletab::search(vehicleDb, vehicleTab(ui));
}

void MainWindow::on_cbModel_currentIndexChanged(QString)
{
    // On the sensor page, a model choice searches at once through the same button signal.
    emit ui->btnCheckNumber->clicked(false);
}

void MainWindow::on_cbDev_currentIndexChanged(QString text)
{
    sensortab::deviceChanged(vehicleDb, sensorTab(ui), text);
}

void MainWindow::on_cbDev_2_currentIndexChanged(QString)
{
    // A device choice on the vehicle page reruns the vehicle search.
    emit ui->btnCheck_2->clicked(false);
}
