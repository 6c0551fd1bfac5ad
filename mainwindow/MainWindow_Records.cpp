// Customer records, the print page, the tool's print output and the report page.
#include "MainWindow.h"
#include "ui_MainWindow.h"

void MainWindow::openRecordDatabase() {}

void MainWindow::ShowPrintData(QString) {}

void MainWindow::on_btnPrintScan_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->page_Print_);
}

void MainWindow::on_btnClear_clicked() {}

void MainWindow::on_btnStartPrint_clicked() {}

void MainWindow::on_btnUserPrint_clicked() {}

void MainWindow::on_cbinfoPlatform_currentTextChanged(QString) {}

void MainWindow::on_cbinfoCarType_editTextChanged(QString) {}

void MainWindow::on_cbName_currentIndexChanged(QString) {}

void MainWindow::on_tabWidget_2_currentChanged(int) {}

void MainWindow::on_tbPrintLog_cellDoubleClicked(int, int) {}
