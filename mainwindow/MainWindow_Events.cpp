// The window's events, the head bar, the page buttons, the settings dialog and the language change.
#include "MainWindow.h"
#include "ui_MainWindow.h"

#include "AppGlobals.h"
#include "IconHelper.h"
#include "MainWindowLog.h"
#include "MessageBoxes.h"
#include "Pellix.h"
#include "ProgressEvent.h"
#include "ProgressRange.h"
#include "SettingDlg.h"
#include "Translation.h"
#include "WindowHelpers.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileIconProvider>
#include <QHoverEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QUrl>

#include <algorithm>
#include <functional>

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->cbbSearch && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Enter || key == Qt::Key_Return) {
            const QString text = ui->cbbSearch->currentText();
            if (SearchTable(text, ui->tbErrList, 0)) {
                QFile history(QStringLiteral("./history.txt"));
                if (history.open(QIODevice::WriteOnly | QIODevice::Append))
                    history.write(text.trimmed().toUtf8() + '\n');
            }
        }
        // The combo box still gets the key.
    }
    if (event->type() == QEvent::MouseButtonDblClick && watched->objectName() == QLatin1String("widget_title")) {
        ui->btnMax->click();
        return true;
    }
    if (event->type() == ProgressEvent::EventType) {
        // A transfer of a tool that went is no longer shown.
        if (!toolReady)
            return true;
        const auto* progress = static_cast<ProgressEvent*>(event);
        const ProgressRange range = progressRange(progress->total, progress->current);
        ui->progressBar->show();
        ui->progressBar->setRange(0, range.maximum);
        ui->progressBar->setValue(range.value);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Closing ends every nested event loop, and with it a flash write half done.
    if (device && device->IsWriting()) {
        event->ignore();
        showInfoBox(this, tr("提示"), tr("正在写入设备,请等待写入完成后再关闭."));
        return;
    }
    // After a boot write the tool restarts; its main application is removed once it is back.
    if (AwaitingToolReturn()) {
        event->ignore();
        showInfoBox(this, tr("提示"), Pellix::tr("更新中,请保持设备连接"));
        return;
    }
    printPageActive = false;
    quitBegun = true;
    event->accept();
}

void MainWindow::ToggleMaximized()
{
    ui->btnMax->setAttribute(Qt::WA_UnderMouse, false);
    QHoverEvent leave(QEvent::HoverLeave, QPointF(40, 40), QPointF(0, 0));
    QCoreApplication::sendEvent(ui->btnMax, &leave);

    const bool maximized = property("MAX").toBool();
    if (maximized)
        showNormal();
    else
        showMaximized();
    setProperty("MAX", !maximized);
    IconHelper::Instance()->SetIcon(ui->btnMax, QChar(maximized ? 0xF2D0 : 0xF2D2), 10);
}

void MainWindow::on_btnPrint_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->pageUnistall);
    // A refused command would list nothing; the rows shown stay until a refresh can read the tool.
    if (CanRefreshToolPages())
        RefreshInstalledList();
}

void MainWindow::on_btnSearchDTC_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->pageSearchDTC);
}

void MainWindow::on_btnCheck_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->pageCheck);
}

void MainWindow::on_stackedWidget_currentChanged(int)
{
    printPageActive = ui->stackedWidget->currentWidget() == ui->pagePrint;
}

void MainWindow::on_btnHelp_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->pageHelp);
    const QFileInfoList files =
        QDir(QStringLiteral("./help")).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    ui->lstHelp->setIconSize(QSize(36, 36));
    ui->lstHelp->clear();
    QFileIconProvider icons;
    for (const QFileInfo& file : files)
        ui->lstHelp->addItem(new QListWidgetItem(icons.icon(file), file.fileName()));
}

void MainWindow::OpenHelpFile(QListWidgetItem* item)
{
    const QString address =
        QStringLiteral("file:///%1/help/%2").arg(QCoreApplication::applicationDirPath(), item->text());
    QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

void MainWindow::on_cbbSearch_currentIndexChanged(QString text)
{
    qCDebug(lcMainWindow) << text;
    // Choosing an entry of the list searches as Enter does.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Enter, Qt::NoModifier, QString(), false, 1);
    QCoreApplication::sendEvent(ui->cbbSearch, &enter);
}

void MainWindow::on_btnSetting_clicked()
{
    // Without an event loop of its own: the settings may be opened while the tool is written, and a loop opened
    // inside the write's wait would hold the write until the dialog closed.
    auto* dialog = new SettingDlg(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &SettingDlg::SetLanguage, this, &MainWindow::OnLanguageChanged);
    dialog->open();
}

void MainWindow::OnLanguageChanged(int nLanguage)
{
    loadTranslator(&appTranslator, nLanguage);
    // Widgets take the default locale when they are made; the date field and its calendar follow the new one. A
    // date field keeps the display format it was made with, so it is given the one a fresh start gives it.
    setLocale(QLocale());
    ui->deDate->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
    ui->retranslateUi(this);

    // The row buttons are not part of the form; each caption follows what its row offers.
    const auto relabel = [](QTableWidget* table, int column, const std::function<QString(QPushButton*)>& caption) {
        for (int row = 0; row < table->rowCount(); ++row) {
            const QWidget* cell = table->cellWidget(row, column);
            if (!cell)
                continue;
            const QList<QPushButton*> buttons = cell->findChildren<QPushButton*>();
            for (QPushButton* button : buttons) {
                button->setText(caption(button));
                growWidthToSizeHint(button, 60);
            }
        }
    };
    relabel(ui->tbUpdateList, 7,
            [](QPushButton* button) { return button->property("Mode").toInt() == 2 ? tr("升级") : tr("安装"); });
    relabel(ui->tbUnistallList, 2, [](QPushButton*) { return tr("卸载"); });
    FitTexts();
    if (!serialLabel.text().isEmpty())
        serialLabel.setText(SerialText(deviceSerial));

    loadAreas();
    ui->lab_Title->setText(TitleText());
    setWindowTitle(TitleText());
    // The message shown reads in the new language, counts and a database's reason as they came; a text of no
    // known source gives way to the port's state.
    if (statusMessage.IsTranslatable())
        ui->statusBar->showMessage(statusMessage.Text(), 0);
    else
        ReportConnectionState();
}

void MainWindow::ShowStatus(const StatusMessage& message)
{
    statusMessage = message;
    ui->statusBar->showMessage(message.Text(), 0);
}

void MainWindow::ShowStatusText(const char* source, const QStringList& arguments)
{
    ShowStatus(StatusMessage::Translated("MainWindow", source, arguments));
}

QList<StatusMessage::Source> MainWindow::FeedbackSources()
{
    QList<StatusMessage::Source> sources;
    for (const char* text : Pellix::StatusTexts())
        sources.append(StatusMessage::Source{"Pellix", text});
    // The window's own texts that it puts in the status bar through the device.
    static const char* const own[] = {
        QT_TR_NOOP("已连接设备"),
        QT_TR_NOOP("正在下载固件,请稍候..."),
        QT_TR_NOOP("固件下载失败"),
    };
    for (const char* text : own)
        sources.append(StatusMessage::Source{"MainWindow", text});
    return sources;
}

void MainWindow::ReportConnectionState()
{
    // The tool's work shows its own texts; the state is shown once it has ended.
    connectionStatePending = ToolWorked();
    if (connectionStatePending)
        return;
    emit device->FeedbackMsg(device->IsOpen() ? tr("已连接设备") : QString(), 0);
}

void MainWindow::TakeLanguageButtons()
{
    while (QLayoutItem* item = ui->layoutLanguage->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            if (auto* button = qobject_cast<QAbstractButton*>(widget))
                ui->btnLanguageGroup->removeButton(button);
            if (widget == ui->btnCN)
                widget->hide();
            else
                widget->deleteLater();
        }
        delete item;
    }
}

bool MainWindow::SearchTable(const QString& text, QTableWidget* table, int column)
{
    if (text != searchText || table != searchTableWidget) {
        searchText = text;
        searchTableWidget = table;
        searchPosition = 0;
        searchRows.clear();
        const QList<QTableWidgetItem*> items = table->findItems(text, Qt::MatchContains);
        for (const QTableWidgetItem* item : items) {
            if (column == -1 || item->column() == column)
                searchRows << item->row();
        }
        std::sort(searchRows.begin(), searchRows.end());
        searchRows.erase(std::unique(searchRows.begin(), searchRows.end()), searchRows.end());
    }
    if (searchPosition < searchRows.size()) {
        table->selectRow(searchRows.at(searchPosition));
        ++searchPosition;
        return true;
    }
    if (searchRows.size() == 1) {
        table->selectRow(searchRows.first());
        return true;
    }
    searchPosition = 0;
    return false;
}
