// Connected-tool tasks, the progress-bar cell delegate, and the update and installed-software tables.
#include "MainWindow.h"
#include "ui_MainWindow.h"

#include "AppGlobals.h"
#include "AppListBuild.h"
#include "AppListRequest.h"
#include "KvProgressBarDelegate.h"
#include "LocalAppListing.h"
#include "MainWindowLog.h"
#include "MessageBoxes.h"
#include "Pellix.h"
#include "RegionLanguages.h"
#include "SizeText.h"
#include "ToolModelCheck.h"
#include "UpdateLog.h"
#include "WindowHelpers.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QPushButton>
#include <QScopeGuard>

namespace {

// The languages the update page offers; every region of RegionLanguages is made of them.
const char offeredLanguages[] = "en|nl|fr|cn|de|es|hu|it|jp|pl|pt|ru|se|kr|tr|cz";

constexpr int progressColumn = 5;
constexpr int notesColumn = 6;
constexpr int buttonColumn = 7;
constexpr int uninstallColumn = 2;

// The row whose cell widget in `column` holds `button`, or -1.
int rowOfButton(const QTableWidget* table, int column, const QPushButton* button)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        const QWidget* cell = table->cellWidget(row, column);
        if (cell && cell->isAncestorOf(button))
            return row;
    }
    return -1;
}

// Puts `button` into a cell of its own: a plain widget with a layout without spacing or margins.
void setButtonCell(QTableWidget* table, int row, int column, QPushButton* button)
{
    auto* cell = new QWidget;
    auto* layout = new QHBoxLayout(cell);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(button);
    table->setCellWidget(row, column, cell);
    // At least the 60 x 20 of the form; wider where a translation needs it, and the column with it.
    growWidthToSizeHint(button, 60);
    widenSectionsToTexts(table->horizontalHeader());
    widenColumnTo(table, column, cell->sizeHint().width());
}

} // namespace

void MainWindow::OnDeviceConnected(QByteArray)
{
    qCDebug(lcMainWindow) << "Connected";
    typeText.clear();
    keepStatusAtRemoval = false;
    const quint64 arrival = ++toolConnection;
    ++connectedReads;
    const auto readsDone = qScopeGuard([this] {
        --connectedReads;
        QueueIdleWork();
    });

    // A tool whose identity names no serial is still serviced; only the requests that name it are left out.
    QString first;
    QString second;
    if (!device->ReadIdentity(first, second)) {
        // A removal during the read has cleared the window already.
        if (toolConnection == arrival) {
            device->CloseDevice();
            ShowStatusText(QT_TR_NOOP("无法读取设备序列号,请重新连接设备"));
        }
        return;
    }
    // Without an answer the tool is taken for neither kind: its list waits for a later refresh, which asks again.
    bool encrypted = false;
    encryptionAnswered = device->QueryEncrypted(encrypted);
    toolEncrypted = encrypted ? 1 : 0;
    qCDebug(lcMainWindow) << "是否加密："
                          << (encryptionAnswered ? QString::number(toolEncrypted) : QStringLiteral("?"));
    if (toolConnection != arrival)
        return;
    ShowStatusText(QT_TR_NOOP("已连接设备"));
    serialLabel.setText(SerialText(first));
    device->SyncTime(QString());
    if (toolConnection != arrival)
        return;
    deviceSerial = first;
    toolReady = true;

    emit ui->btnUpdate->clicked(false);
    if (toolConnection != arrival)
        return;
    if (configMode == 1)
        CheckDeviceModelLocal(first);
    else
        CheckDeviceModel();
}

void MainWindow::CheckDeviceModelLocal(const QString& serial)
{
    CheckModelOf(localBootCheckModel, true, serial);
}

void MainWindow::CheckDeviceModel()
{
    CheckModelOf(serverBootCheckModel, false, deviceSerial);
}

void MainWindow::CheckModelOf(int (*family)(const QString&), bool local, const QString& serial)
{
    const quint64 arrival = toolConnection;
    QString model;
    if (device->ReadModel(model))
        StartBootCheckOf(family(model), local, serial);
    else if (toolConnection == arrival)
        ReportNoAnswer();
}

void MainWindow::StartBootCheckOf(int model, bool local, const QString& serial)
{
    if (model == 0)
        return;
    const quint64 arrival = toolConnection;
    // The version decides both the removal after a boot update and the boot image offered; without it neither
    // is done, and the removal is tried at the tool's next connection.
    int version = 0;
    if (!device->ReadVersion(version)) {
        if (toolConnection == arrival)
            ReportNoAnswer();
        return;
    }
    if (toolConnection != arrival)
        return;
    if (UninstallAfterBootUpdate(serial, version))
        return;
    if (local)
        StartLocalBootCheck(serial, version, model);
    else
        StartServerBootCheck(serial, version, model);
}

void MainWindow::OnDeviceError()
{
    qCDebug(lcMainWindow) << "Error";
    ++toolConnection;
    toolReady = false;
    pendingRegion.clear();
    serialLabel.setText(QString());
    ui->tbUnistallList->setRowCount(0);
    ui->tbUpdateList->setRowCount(0);
    ui->wgOptions->hide();
    // What the bar showed belongs to the tool that went.
    ui->progressBar->hide();
}

void MainWindow::ReportAnswered()
{
    // The tool answers again: what the status bar said of its silence no longer holds.
    if (statusMessage.Text() == tr("设备没有应答,请稍后重试"))
        ShowStatusText(QT_TR_NOOP("已连接设备"));
}

void MainWindow::ReportNoAnswer()
{
    ui->tbUpdateList->setRowCount(0);
    ui->tbUnistallList->setRowCount(0);
    ui->btnOneKeyUpdate->hide();
    ShowStatusText(QT_TR_NOOP("设备没有应答,请稍后重试"));
}

void MainWindow::OnDeviceProgress(uint total, uint current, bool show)
{
    if (!show)
        return;
    ui->progressBar->setRange(0, static_cast<int>(total));
    ui->progressBar->show();
    ui->progressBar->setValue(static_cast<int>(current));
    // A cell that a refill or a removal deleted has become invalid; its report is dropped.
    if (currentTask.progressCell.isValid() && total != 0)
        ui->tbUpdateList->model()->setData(currentTask.progressCell, current * 100 / total, Qt::UserRole + 1);
}

void MainWindow::OnShowType(QString sType)
{
    qCDebug(lcMainWindow) << "ShowType";
    typeText = sType;
}

void MainWindow::OnWriteFinish()
{
    ui->progressBar->hide();
    if (!pendingWrites.isEmpty()) {
        pendingWrites.removeFirst();
        return;
    }
    busy = false;
    ShowStatusText(QT_TR_NOOP("刷入flash成功"));
    showInfoBox(this, tr("提示"), tr("刷入flash成功"));
}

void MainWindow::InstallProgressDelegate()
{
    ui->tbUpdateList->setItemDelegateForColumn(progressColumn, new KvProgressBarDelegate(this));
    // The progress bars take the room the other columns leave, so that the row buttons stay in view where a
    // translation widens the other columns.
    ui->tbUpdateList->horizontalHeader()->setSectionResizeMode(progressColumn, QHeaderView::Stretch);
}

void MainWindow::on_btnUpdate_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->page);
    if (CanRefreshToolPages())
        RefreshUpdateList();
}

void MainWindow::RefreshUpdateList()
{
    const QStringList regions = regionsForLanguages(QString::fromLatin1(offeredLanguages));
    if (listBuilding) {
        // The buttons stay as they are while a build waits; the first region is built when it ends.
        if (regions.isEmpty())
            return;
        pendingRegion = regions.first();
        if (QLayoutItem* item = ui->layoutLanguage->itemAt(0)) {
            if (auto* button = qobject_cast<QAbstractButton*>(item->widget())) {
                button->setChecked(true);
                selectedLanguageButton = button;
            }
        }
        return;
    }
    BuildLanguageFilter(regions);
}

void MainWindow::BuildLanguageFilter(const QStringList& regions)
{
    selectedLanguageButton = nullptr;
    TakeLanguageButtons();
    QPushButton* first = nullptr;
    for (const QString& code : regions) {
        auto* button = new QPushButton(code, ui->wgLanguage);
        ui->btnLanguageGroup->addButton(button);
        button->setMinimumSize(25, 25);
        button->setCheckable(true);
        ui->layoutLanguage->addWidget(button);
        padButtonText(button);
        connect(button, &QPushButton::clicked, this, [this, code, button] { OnLanguageFilterToggled(code, button); });
        if (!first)
            first = button;
    }
    // The region bar stays while a tool is there, also over an empty list, so that another region can be chosen.
    ui->wgOptions->setVisible(first && toolReady);
    // The first region is built as part of the work that asked for the list (the arrival's reads among them).
    if (first && !busy && toolReady) {
        first->setChecked(true);
        selectedLanguageButton = first;
        BuildUpdateList(regions.first());
    }
}

void MainWindow::OnLanguageFilterToggled(const QString& regionCode, QAbstractButton* button)
{
    // A region asked for during a build is built after it; while the tool is otherwise at work, none is.
    const bool refused = !listBuilding && ToolWorked();
    if (refused || !toolReady) {
        if (refused)
            showInfoBox(this, tr("提示"), tr("有任务正在进行,请稍候再操作."));
        if (selectedLanguageButton)
            selectedLanguageButton->setChecked(true);
        return;
    }
    selectedLanguageButton = button;
    BuildUpdateList(regionCode);
}

void MainWindow::BuildUpdateList(const QString& regionCode)
{
    if (listBuilding) {
        pendingRegion = regionCode;
        return;
    }
    listBuilding = true;
    QString region = regionCode;
    while (true) {
        BuildRegionRows(region);
        if (pendingRegion.isEmpty() || !toolReady)
            break;
        region = pendingRegion;
        pendingRegion.clear();
    }
    pendingRegion.clear();
    listBuilding = false;
    QueueIdleWork();
}

void MainWindow::BuildRegionRows(const QString& regionCode)
{
    const quint64 arrival = toolConnection;
    // A build that a removal, a reconnection or a later region has overtaken shows nothing.
    const auto overtaken = [&] { return toolConnection != arrival || !toolReady || !pendingRegion.isEmpty(); };

    // What is offered depends on the tool's kind (encrypted or plain), its generation (by its version) and what
    // it holds; a tool that does not tell all three is offered nothing. The arrival asks the kind; a later build
    // asks again when it got no answer then.
    if (!encryptionAnswered && connectedReads == 0) {
        bool encrypted = false;
        encryptionAnswered = device->QueryEncrypted(encrypted);
        if (encryptionAnswered)
            toolEncrypted = encrypted ? 1 : 0;
    }
    int version = 0;
    QList<InstalledSoftware> installed;
    const bool answered =
        encryptionAnswered && device->ReadVersion(version) && device->ReadSoftwareList(version >= 200, installed);
    if (overtaken())
        return;
    if (!answered) {
        ReportNoAnswer();
        return;
    }
    ReportAnswered();
    const bool newTool = version >= 200;
    const bool local = configMode == 1;
    const AppListKind kind = local ? (newTool ? AppListKind::LocalNew : AppListKind::LocalOld)
                                   : (newTool ? AppListKind::ServerNew : AppListKind::ServerOld);
    if (kind == AppListKind::ServerOld)
        ui->tbUpdateList->setRowCount(0);
    const QJsonObject list =
        local ? listLocalApps(localAppFolder(toolEncrypted), localAppPatterns(newTool)) : FetchServerAppList(newTool);
    if (overtaken())
        return;
    // The service is never asked for a tool without a serial; the status bar says so once per connection.
    if (!local && deviceSerial.isEmpty() && serialNoticeConnection != arrival) {
        serialNoticeConnection = arrival;
        ShowStatusText(QT_TR_NOOP("设备没有序列号,不向服务器请求软件列表"));
    }
    ui->tbUpdateList->setRowCount(0);
    for (const AppRow& row : buildAppRows(list, installed, regionCode, kind))
        AddAvailableRow(row.offer, row.mode);
    ui->btnOneKeyUpdate->setVisible(ui->tbUpdateList->rowCount() > 0);
}

QJsonObject MainWindow::FetchServerAppList(bool newTool)
{
    return fetchAppList(serverHost, newTool, toolEncrypted, deviceSerial);
}

void MainWindow::AddAvailableRow(const AppOffer& offer, int mode)
{
    QTableWidget* table = ui->tbUpdateList;
    const int row = table->rowCount();
    table->insertRow(row);

    auto* name = new QTableWidgetItem(QIcon(QStringLiteral(":/images/Icon_373.ico")), offer.fileName);
    name->setData(Qt::UserRole + 1, offer.fileName);
    name->setData(Qt::UserRole + 2, offer.flashAddress);
    name->setData(Qt::UserRole + 3, offer.path);
    name->setData(Qt::UserRole + 4, offer.notes);
    name->setData(Qt::UserRole + 5, offer.version);
    name->setData(Qt::UserRole + 6, offer.size);
    table->setItem(row, 0, name);
    table->setItem(row, 1, new QTableWidgetItem(offer.appName));
    table->setItem(row, 2, new QTableWidgetItem(offer.region));
    table->setItem(row, 3, new QTableWidgetItem(offer.version));
    table->setItem(row, 4, new QTableWidgetItem(listedSizeText(offer.size)));
    table->setItem(row, progressColumn, new QTableWidgetItem(QString()));
    table->setItem(row, notesColumn, new QTableWidgetItem(QIcon(QStringLiteral(":/images/Info.ico")), QString()));
    // A name or an icon that the form's width cannot hold widens its column.
    for (int column = 0; column <= notesColumn; ++column) {
        if (column != progressColumn)
            widenColumnTo(table, column, itemContentWidth(table, row, column));
    }
    if (mode == 0)
        return;

    auto* button = new QPushButton(mode == 2 ? tr("升级") : tr("安装"));
    button->setFixedSize(60, 20);
    button->setProperty("FlashAddress", offer.flashAddress);
    button->setProperty("AppPath", offer.path);
    button->setProperty("Size", offer.size);
    button->setProperty("Mode", mode);
    connect(button, &QPushButton::clicked, this, [this, button] {
        // Rows that a build is about to replace take no task; nor does any row while the tool is at work.
        if (listBuilding || ToolWorked()) {
            showInfoBox(this, tr("提示"), tr("有任务正在进行,请稍候再操作."));
            return;
        }
        OnInstallButtonClicked(button->property("Mode").toInt(), button, ui->tbUpdateList,
                               rowOfButton(ui->tbUpdateList, buttonColumn, button));
    });
    setButtonCell(table, row, buttonColumn, button);
}

void MainWindow::RefreshInstalledList()
{
    const quint64 arrival = toolConnection;
    // The names of what the tool holds depend on its generation: without its version nothing is listed.
    int version = 0;
    QList<InstalledSoftware> installed;
    const bool answered = device->ReadVersion(version) && device->ReadSoftwareList(version >= 200, installed);
    if (toolConnection != arrival)
        return;
    if (!answered) {
        ReportNoAnswer();
        return;
    }
    ReportAnswered();
    ui->tbUnistallList->setRowCount(0);
    for (const InstalledSoftware& software : installed)
        AddInstalledRow(software.appId, software.name, software.flashAddress, software.version);
}

void MainWindow::AddInstalledRow(int appId, const QString& name, uint flashAddress, const QString& version)
{
    QTableWidget* table = ui->tbUnistallList;
    const int row = table->rowCount();
    table->insertRow(row);
    table->setItem(row, 0, new QTableWidgetItem(QIcon(QStringLiteral(":/images/Icon_383.ico")), name));
    table->setItem(row, 1, new QTableWidgetItem(version));

    auto* button = new QPushButton(tr("卸载"));
    button->setFixedSize(60, 20);
    button->setProperty("FlashAddress", flashAddress);
    button->setProperty("AppID", appId);
    connect(button, &QPushButton::clicked, this, [this, button] { OnUninstallButtonClicked(button); });
    setButtonCell(table, row, uninstallColumn, button);
}

void MainWindow::on_tbUpdateList_itemClicked(QTableWidgetItem* item)
{
    if (!item || item->column() != notesColumn)
        return;
    const QTableWidgetItem* head = ui->tbUpdateList->item(item->row(), 0);
    if (!head)
        return;
    ShowVersionNotes(head->data(Qt::UserRole + 1).toString(),
                     QStringLiteral("%1 %2").arg(tr("版本"), head->data(Qt::UserRole + 5).toString()),
                     head->data(Qt::UserRole + 4).toString());
}

void MainWindow::ShowVersionNotes(const QString& name, const QString& versionTitle, const QString& notes)
{
    showUpdateLog(this, name, versionTitle, notes);
}
