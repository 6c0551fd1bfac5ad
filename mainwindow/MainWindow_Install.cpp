// Install, upgrade, one-key update and uninstall tasks.
#include "MainWindow.h"
#include "ui_MainWindow.h"

void MainWindow::OnInstallApp(QString, uint) {}

void MainWindow::on_btnOneKeyUpdate_clicked() {}

void MainWindow::OnInstallButtonClicked(int, QPushButton*, QTableWidget*, int) {}

void MainWindow::OnUninstallButtonClicked(QPushButton*) {}

void MainWindow::StartLocalBootCheck(const QString&, int, int) {}

void MainWindow::StartServerBootCheck(const QString&, int, int) {}
