// Install, upgrade, one-key update and uninstall tasks.
#include "MainWindow.h"
#include "ui_MainWindow.h"

void MainWindow::OnInstallApp(QString, uint) {}

void MainWindow::on_btnOneKeyUpdate_clicked() {}
