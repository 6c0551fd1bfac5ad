/*
 * Main window that lists the firmware store as a tree grouped by folder or by name, with a delete
 * button on each entry, and opens the single and bulk upload dialogs. Every command goes through
 * PostCommand, which hands the post to WindowRequests and handles the reply in a callback. A
 * reload asked for while a request runs is remembered in listAgain and sent when that request's
 * reply has been handled. A delete waits behind the current request.
 */
#include "Manager.h"
#include "ui_Manager.h"

#include "BulkUpload.h"
#include "FileChoosers.h"
#include "FirmwareFiles.h"
#include "FirmwareRequest.h"
#include "FirmwareWindows.h"
#include "HttpFunctions.h"
#include "MessageBoxes.h"
#include "UpLoad.h"
#include "UpdateLog.h"
#include "WindowHelpers.h"
#include "WindowRequests.h"

#include <QHBoxLayout>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPushButton>

Q_LOGGING_CATEGORY(lcFirmware, "corvane.firmware", QtWarningMsg)

namespace {

// Per-entry data kept on column 0 of a row, read by the notes view.
enum FirmwareRole {
    AppnameRole = Qt::UserRole + 1,
    VersionRole = Qt::UserRole + 2,
    NotesRole = Qt::UserRole + 3,
    IdRole = Qt::UserRole + 4,
};

} // namespace

Manager::Manager(QWidget* parent)
    : QMainWindow(parent)
    , ui(new Ui::Manager)
{
    ui->setupUi(this);
    requests = new WindowRequests(this, [this] {
        // The list is rebuilt on each call, so the delete buttons made by later reloads are found
        // too.
        QList<QWidget*> sending{ui->btnRefresh, ui->btnRefresh_2};
        const QList<QPushButton*> deleting = ui->treeWidget->findChildren<QPushButton*>();
        for (QPushButton* button : deleting)
            sending.append(button);
        return sending;
    });
    setStyleSheet(mainWindowStyleSheet());
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    prepareFirmwareHeadBar(this, ui->lab_Ico, ui->lab_Title, ui->btnMin, ui->btnMax, ui->btnClose);
    setWindowTitle(tr("Pellix固件维护助手"));
    ui->treeWidget->setColumnWidth(0, 260);
    ui->treeWidget->setColumnWidth(3, 150);
    // Nothing fills the table; its slots still work on whatever rows it holds.
    ui->tableWidget->hide();
    padButtonTexts(this);
}

Manager::~Manager() = default;

void Manager::PostCommand(const QByteArray& body, std::function<void(bool, const QByteArray&)> done)
{
    // The URL is made here on the GUI thread; the request lambda only captures it.
    const QString url = firmwareServiceUrl();
    requests->start<QByteArray>(
        [url, body](WindowRequests::Link& link) {
            QByteArray reply;
            // link.dropped() serves as the post's cancel flag. The result is judged again from the
            // reply in the second callback.
            postFirmwareCommand(body, url, &reply, link.dropped());
            return reply;
        },
        [this, done](const QByteArray& reply) {
            qCDebug(lcFirmware) << reply;
            done(isFirmwareSuccess(reply), reply);
            // A reload asked for meanwhile (an upload ended) goes now.
            if (!requests->isBusy() && std::exchange(listAgain, false))
                GetUpdateList();
        });
}

void Manager::GetUpdateList()
{
    // Several reloads while busy collapse into one deferred reload.
    if (requests->isBusy()) {
        listAgain = true;
        return;
    }
    PostCommand(firmwareListBody(), [this](bool ok, const QByteArray& reply) {
        // A failed list leaves the old tree as it is.
        if (!ok)
            return;
        // ok already implies that the reply parsed as an object; a reply without "items" gives an
        // empty array and an empty tree.
        bool parsed = false;
        ShowFirmwareList(parseJsonObject(reply, &parsed).value(QStringLiteral("items")).toArray());
    });
}

void Manager::ShowFirmwareList(const QJsonArray& items)
{
    // clear() removes the old rows together with their delete buttons.
    ui->treeWidget->clear();
    for (const QJsonValue& value : items) {
        const FirmwareEntry entry = readFirmwareEntry(value);
        FirmwareName name;
        if (!splitFirmwareName(entry.appname, &name))
            continue;
        const QString key = groupByName ? name.name : name.folder;
        QTreeWidgetItem* group = nullptr;
        // Groups are matched case-insensitively by linear search, so fw/New and fw/new share the
        // group that was made first.
        for (int i = 0; i < ui->treeWidget->topLevelItemCount() && !group; ++i) {
            QTreeWidgetItem* candidate = ui->treeWidget->topLevelItem(i);
            if (candidate->text(0).compare(key, Qt::CaseInsensitive) == 0)
                group = candidate;
        }
        if (!group) {
            group = new QTreeWidgetItem(ui->treeWidget);
            group->setText(0, key);
        }
        auto* item = new QTreeWidgetItem(group);
        const QString version = firmwareVersionText(name.version);
        item->setText(0, QStringLiteral("%1/%2").arg(name.name, name.extension));
        // Entries with state 0 still get a row, marked with a faint red background.
        if (entry.state == 0)
            item->setBackground(0, QColor(255, 0, 0, 50));
        item->setText(1, version);
        item->setText(2, name.firstPart);
        item->setText(3, entry.time);
        item->setIcon(
            4, QIcon(entry.encrypt == 1 ? QStringLiteral(":/images/app.ico") : QStringLiteral(":/images/Info.ico")));
        item->setData(0, AppnameRole, entry.appname);
        item->setData(0, VersionRole, version);
        item->setData(0, NotesRole, entry.uplog);
        item->setData(0, IdRole, entry.id);

        auto* cell = new QWidget;
        auto* layout = new QHBoxLayout(cell);
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* button = new QPushButton(tr("删除"), cell);
        // 60 × 20, wider where the translation needs it.
        button->ensurePolished();
        button->setFixedSize(qMax(60, paddedButtonWidth(button)), 20);
        // The id is stored on the button and read at click time.
        button->setProperty("ID", entry.id);
        layout->addWidget(button);
        connect(button, &QPushButton::clicked, this,
                [this, button] { DeleteFirmware(button->property("ID").toString()); });
        ui->treeWidget->setItemWidget(item, 5, cell);
    }
    ui->treeWidget->expandAll();
}

void Manager::DeleteFirmware(const QString& id)
{
    if (requests->isBusy() || askQuestion(this, tr("提示"), tr("将要删除固件,是否继续？")) != QMessageBox::Yes)
        return;
    // A request that began while the question was open (a reload after an upload) goes first.
    requests->afterCurrent([this, id] {
        PostCommand(firmwareDeleteBody(id), [this](bool ok, const QByteArray&) {
            if (ok)
                GetUpdateList();
        });
    });
}

void Manager::ShowNotes(const QString& name, const QString& version, const QString& notes)
{
    showUpdateLog(this, name, QStringLiteral("%1 %2").arg(tr("版本"), version), notes);
}

void Manager::on_btnAdd_clicked()
{
    // Modal, without a parent; each UpLoadSuccess reloads the list while the dialog is still open.
    UpLoad window(nullptr);
    connect(&window, &UpLoad::UpLoadSuccess, this, &Manager::GetUpdateList);
    window.exec();
    // An upload ended by the closing may have reached the store all the same.
    if (window.closedDuringUpload())
        GetUpdateList();
}

void Manager::on_tableWidget_itemDoubleClicked(QTableWidgetItem* item)
{
    if (!item)
        return;
    // The notes come from the row's first cell, whichever cell was clicked.
    const QTableWidgetItem* first = ui->tableWidget->item(item->row(), 0);
    if (!first)
        return;
    ShowNotes(first->data(AppnameRole).toString(), first->data(VersionRole).toString(),
              first->data(NotesRole).toString());
}

void Manager::on_tableWidget_itemClicked(QTableWidgetItem* item)
{
    // A click on column 4 shows the notes as a double click does.
    if (item && item->column() == 4)
        on_tableWidget_itemDoubleClicked(item);
}

void Manager::on_btnRefresh_clicked()
{
    // groupByName picks the group key in ShowFirmwareList: false groups by folder, true by name.
    groupByName = false;
    GetUpdateList();
}

void Manager::on_btnRefresh_2_clicked()
{
    groupByName = true;
    GetUpdateList();
}

void Manager::on_treeWidget_itemDoubleClicked(QTreeWidgetItem* item, int)
{
    // Group rows have no parent and carry no notes.
    if (!item || !item->parent())
        return;
    ShowNotes(item->data(0, AppnameRole).toString(), item->data(0, VersionRole).toString(),
              item->data(0, NotesRole).toString());
}

void Manager::on_treeWidget_itemClicked(QTreeWidgetItem* item, int column)
{
    // Re-emitting the tree's own signal sends a click on column 4 to
    // on_treeWidget_itemDoubleClicked.
    if (column == 4)
        emit ui->treeWidget->itemDoubleClicked(item, 4);
}

void Manager::on_btnAddDir_clicked()
{
    // The chosen path is kept as shown; scanFirmwareFolder and firmwareRootDir resolve it
    // themselves.
    const QString folder =
        chooseFolder(this, tr("选择文件夹"), QString(), QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (folder.isEmpty())
        return;
    const QStringList files = scanFirmwareFolder(folder);
    qCDebug(lcFirmware) << files;
    // A folder with no firmware files opens no window.
    if (files.isEmpty())
        return;
    // With this as parent, RunUploads queues GetUpdateList here when the run ends.
    BulkUpload window(this);
    window.SetRootDir(folder);
    window.SetFiles(files);
    window.exec();
}
