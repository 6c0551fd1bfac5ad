// Connected-tool tasks, the progress-bar cell delegate, and the update and installed-software tables.
#include "MainWindow.h"
#include "ui_MainWindow.h"

#include "Pellix.h"

void MainWindow::OnWriteFinish() {}

void MainWindow::OnDeviceConnected(QByteArray) {}

void MainWindow::OnShowType(QString) {}

void MainWindow::OnDeviceProgress(uint, uint, bool) {}

void MainWindow::OnDeviceError() {}

// Installs the progress-bar delegate on column 5 of the update table; the delegate is to be the table's child.
void MainWindow::InstallProgressDelegate() {}

void MainWindow::on_btnUpdate_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->page);
    if (CanRefreshToolPages())
        RefreshUpdateList();
}

// Rebuilds the region buttons (TakeLanguageButtons empties the bar), which builds the first region's list.
void MainWindow::RefreshUpdateList() {}

void MainWindow::RefreshInstalledList() {}

void MainWindow::on_tbUpdateList_itemClicked(QTableWidgetItem*) {}
