// Customer records, the print page, the tool's print output and the report page.
#include "MainWindow.h"
#include "ui_MainWindow.h"

#include "CustomerForm.h"
#include "FileQuestion.h"
#include "MessageBoxes.h"
#include "RecordStore.h"
#include "Report.h"
#include "WindowHelpers.h"

#include <QDate>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

namespace {

// A statement that finds the file locked by another connection waits this long, on the GUI thread, before it fails
// as busy (SQLite's own wait would be Qt's 5 s).
const char* const recordConnectOptions = "QSQLITE_BUSY_TIMEOUT=250";

// Says why stored records could not be read: the lists keep what they show, a record is not shown, a contact not
// filled in.
void sayRecordsUnreadable(QWidget* parent, const RecordError& error)
{
    showInfoBox(parent, MainWindow::tr("提示"),
                error.busy ? MainWindow::tr("记录数据库正被其他程序使用，现在无法读取打印记录，请稍后再试。")
                           : MainWindow::tr("打印记录无法读取：%1").arg(error.reason));
}

} // namespace

void MainWindow::openRecordDatabase()
{
    const QString seed = QStringLiteral(":/other/print.db");
    const QString path = chooseRecordDatabase(QDir::currentPath(),
                                              QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), seed);
    recordDb = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("printdb"));
    // With none to use, the program folder's file as it is: SQLite refuses a file that cannot be read, and its reason
    // is what the names, the list and a save then say; one that only reads gives its records and refuses saves. A
    // name at which no file stands is not opened at all.
    recordDb.setDatabaseName(path.isEmpty() ? QStringLiteral("./print.db") : path);
    recordDb.setConnectOptions(QLatin1String(recordConnectOptions));
    openRecordFile(recordDb, seed);
    qCInfo(lcRecords).noquote() << "customer records in" << QDir::toNativeSeparators(recordDb.databaseName())
                                << (recordDb.isOpen() ? "" : "(not open)");
}

void MainWindow::ShowPrintData(QString sMsg)
{
    ui->edtPrint->insertPlainText(sMsg);
}

void MainWindow::refillCustomerNames()
{
    RecordError error;
    fillCustomerNames(recordDb, ui->cbName, &error);
    if (error.failed())
        sayRecordsUnreadable(this, error);
}

void MainWindow::on_btnPrintScan_clicked()
{
    refillCustomerNames();
    if (ui->stackedWidget->currentWidget() != ui->page_Print_) {
        fillPlatformCombo(vehicleDb, ui->cbinfoPlatform);
        // The brands come from the vehicle data; the box's column widens to the longest of them.
        fitWidthToEntries(ui->cbinfoPlatform);
    }
    ui->stackedWidget->setCurrentWidget(ui->page_Print_);
}

void MainWindow::on_btnClear_clicked()
{
    ui->edtPrint->clear();
}

void MainWindow::on_btnStartPrint_clicked()
{
    // The printer dialog and the dialogs it opens run event loops of their own.
    if (RefuseWhileBusy())
        return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (FileQuestion::runModal(&dialog) == QDialog::Accepted)
        ui->edtPrint->document()->print(&printer);
}

QJsonObject MainWindow::recordFromForm() const
{
    const QString date = ui->deDate->date().toString(QStringLiteral("yyyy-MM-dd"));
    return {
        {QStringLiteral("name"), ui->cbName->currentText()},
        {QStringLiteral("phone"), ui->edtPhone->text()},
        {QStringLiteral("mail"), ui->edtMail->text()},
        {QStringLiteral("address"), ui->edtAddress->text()},
        {QStringLiteral("remark"), ui->edtUserRemark->text()},
        {QStringLiteral("operationdate"), date},
        {QStringLiteral("brand"), ui->cbinfoPlatform->currentText()},
        {QStringLiteral("model"), ui->cbinfoCarType->currentText()},
        {QStringLiteral("year"), ui->cbInfoYear->currentText()},
        {QStringLiteral("plateNumber"), ui->edtCarNumber->text()},
        {QStringLiteral("mileage"), ui->edtMileage->text()},
        {QStringLiteral("vin"), ui->edtVIN->text()},
        {QStringLiteral("notes"), ui->edtCarInfoRemark->text()},
        {QStringLiteral("date"), date},
        {QStringLiteral("tire"), tireEntriesFromTable(ui->tbTire)},
    };
}

void MainWindow::on_btnUserPrint_clicked()
{
    const QJsonObject record = recordFromForm();
    // The question opens beside a tool write (a workshop prints while the tool updates): a loop of its own
    // would hold the write until it was answered.
    askQuestionLater(nullptr, QObject::tr("确定"), tr("是否保存本次打印记录"), this, [this, record](int answer) {
        if (answer == QMessageBox::Yes)
            saveRecord(record);
        showRecordReport(record);
    });
}

void MainWindow::saveRecord(const QJsonObject& record)
{
    RecordError error;
    if (insertTireRecord(recordDb, record, &error)) {
        // A damaged file may take the new row and still fail the names read after it: the box must not leave
        // the user thinking the save failed.
        RecordError names;
        fillCustomerNames(recordDb, ui->cbName, &names);
        if (names.failed() && !names.busy)
            showInfoBox(this, tr("提示"), tr("本次打印记录已保存，但打印记录无法读取：%1").arg(names.reason));
        else if (names.failed())
            sayRecordsUnreadable(this, names);
    } else {
        // Nothing typed is lost: the form keeps every field for another try.
        showInfoBox(this, tr("提示"),
                    error.busy ? tr("记录数据库正被其他程序使用，本次打印记录未能保存。填写的内容仍保留，请稍后再试。")
                               : tr("本次打印记录未能保存：%1").arg(error.reason));
    }
}

void MainWindow::showRecordReport(const QJsonObject& record)
{
    if (!reportPage) {
        reportPage = new Report(this);
        reportPage->SetDialogGuard([this] { return !RefuseWhileBusy(); });
        ui->stackedWidget->addWidget(reportPage);
        connect(reportPage, &Report::back, this, [this] { ui->stackedWidget->setCurrentWidget(ui->page_Print_); });
    }
    reportPage->SetReportFile(QStringLiteral(":/other/5.xml"));
    reportPage->SetData(record);
    ui->stackedWidget->setCurrentWidget(reportPage);
}

void MainWindow::on_cbinfoPlatform_currentTextChanged(QString)
{
    fillModelCombo(vehicleDb, ui->cbinfoCarType, ui->cbinfoPlatform->currentText());
}

void MainWindow::on_cbinfoCarType_editTextChanged(QString)
{
    fillYearCombo(vehicleDb, ui->cbInfoYear, ui->cbinfoPlatform->currentText(), ui->cbinfoCarType->currentText());
}

void MainWindow::on_cbName_currentIndexChanged(QString text)
{
    RecordError error;
    const QJsonObject contact = queryLatestContact(recordDb, text, &error);
    if (error.failed()) {
        // What was typed stays: a file that cannot be read tells nothing of this customer's contact.
        sayRecordsUnreadable(this, error);
        return;
    }
    ui->edtPhone->setText(contact.value(QStringLiteral("phone")).toString());
    ui->edtMail->setText(contact.value(QStringLiteral("mail")).toString());
    ui->edtAddress->setText(contact.value(QStringLiteral("address")).toString());
    ui->edtUserRemark->setText(contact.value(QStringLiteral("remark")).toString());
    // Every box the choice filled shows its text's start, where a long name or address is told apart; setting a
    // text leaves the cursor, and so the view, at its end.
    for (QLineEdit* box : {ui->cbName->lineEdit(), ui->edtPhone, ui->edtMail, ui->edtAddress, ui->edtUserRemark}) {
        if (box)
            box->setCursorPosition(0);
    }
}

void MainWindow::on_tabWidget_2_currentChanged(int index)
{
    if (index != 1)
        return;
    RecordError error;
    const QJsonArray records = queryTireRecords(recordDb, &error);
    if (error.failed()) {
        // The list shown stays: a failed read tells nothing of the records it holds.
        sayRecordsUnreadable(this, error);
        return;
    }
    fillTireRecordTable(ui->tbPrintLog, records);
}

void MainWindow::on_tbPrintLog_cellDoubleClicked(int row, int)
{
    const QTableWidgetItem* key = ui->tbPrintLog->item(row, 0);
    if (!key)
        return;
    RecordError error;
    const QJsonObject record = queryTireRecord(recordDb, key->text().toInt(), &error);
    if (error.failed()) {
        // The list stays in view: an empty report would pass for a record without data.
        sayRecordsUnreadable(this, error);
        return;
    }
    showRecordReport(record);
}
