// Vehicle and sensor look-up on the encrypted vehicle database.
#include "MainWindow.h"
#include "ui_MainWindow.h"

void MainWindow::openVehicleDatabase() {}

void MainWindow::loadAreas() {}

void MainWindow::suggestSensorNumbers() {}

void MainWindow::on_cbArea_currentTextChanged(QString) {}

void MainWindow::on_cbNumber_currentIndexChanged(QString) {}

void MainWindow::on_cbPlatform_currentIndexChanged(QString) {}

void MainWindow::on_btnCheckNumber_clicked() {}

void MainWindow::on_cbArea_2_currentIndexChanged(QString) {}

void MainWindow::on_cbPlatform_2_currentIndexChanged(QString) {}

void MainWindow::on_cbModel_2_currentIndexChanged(QString) {}

void MainWindow::on_cbYear_currentIndexChanged(QString) {}

void MainWindow::on_btnCheck_2_clicked() {}

void MainWindow::on_cbModel_currentIndexChanged(QString) {}

void MainWindow::on_cbDev_currentIndexChanged(QString) {}

void MainWindow::on_cbDev_2_currentIndexChanged(QString) {}
