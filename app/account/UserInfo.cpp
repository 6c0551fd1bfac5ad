/*
 * Fills and runs the account window from the stored log-in reply. ShowInfo reads accountReply,
 * writes the labels and rebuilds the device table through AddDeviceRow, whose unbind buttons lead
 * to AskUnbind and then UnbindDevice. Bind and unbind go through sendAccountRequest on the
 * window's WindowRequests, and each success calls RefreshDevices. RefreshDevices merges the new
 * "return_message" into accountReply and shows it again. The request object watches the bind
 * button and every unbind button, found anew each time, so rows added later are covered.
 */
#include "UserInfo.h"

#include "AccountStyle.h"
#include "AppGlobals.h"
#include "HttpFunctions.h"
#include "MessageBoxes.h"
#include "WindowHelpers.h"
#include "WindowRequests.h"
#include "ui_UserInfo.h"

#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMessageBox>

namespace {
// A part of a server reply for a debug line: quoted text, in which the debug stream writes every control
// character as an escape (an object would go out as JSON text, which leaves DEL and the C1 controls raw).
QString replyText(const QJsonObject& part)
{
    // Compact JSON keeps the whole part on one line of the debug output.
    return QString::fromUtf8(QJsonDocument(part).toJson(QJsonDocument::Compact));
}
} // namespace

QString maskPhoneNumber(const QString& phone)
{
    // Numbers shorter than four characters go out unchanged; "12345" gives "1234***", because
    // mid(7) is then empty.
    if (phone.size() < 4)
        return phone;
    return phone.left(4) + QStringLiteral("***") + phone.mid(7);
}

QString listedDeviceType(const QString& serverType)
{
    // The comparison ignores case, so "MORRIN" and "Morrin" both list as "Halvik";
    // unbindDeviceType matches "Halvik" exactly.
    return serverType.compare(QLatin1String("morrin"), Qt::CaseInsensitive) == 0 ? QStringLiteral("Halvik")
                                                                                 : serverType;
}

QString unbindDeviceType(const QString& listedType)
{
    return listedType == QLatin1String("Halvik") ? QStringLiteral("MORRIN") : listedType;
}

UserInfo::UserInfo(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::UserInfo)
{
    ui->setupUi(this);
    requests = new WindowRequests(this, [this] {
        QList<QWidget*> sending{ui->btnBind};
        const QList<QPushButton*> unbind = ui->tbDevInfo->findChildren<QPushButton*>();
        for (QPushButton* button : unbind)
            sending.append(button);
        return sending;
    });
    ui->tbDevInfo->setColumnWidth(1, 130);
    widenColumnsToContents(ui->tbDevInfo);
    prepareAccountWindow(this, ui->lab_Ico, ui->btnClose);
    connect(ui->btnExit, &QPushButton::clicked, this, &UserInfo::LogOut);
    connect(ui->btnBind, &QPushButton::clicked, this, &UserInfo::BindDevice);
    ShowInfo();
}

UserInfo::~UserInfo()
{
    delete ui;
}

AccountTexts UserInfo::accountTexts() const
{
    return {tr("网络可能不通,请捡查网络是否正常。"), tr("发生未知错误,请偿试重新提交。")};
}

void UserInfo::ShowInfo()
{
    QJsonObject stored;
    if (!readSuccessfulReply(accountReply, &stored)) {
        showAccountMessage(this, tr("用户数据异常"));
        return;
    }
    const QJsonObject message = stored.value(QLatin1String("return_message")).toObject();
    const QJsonObject account = message.value(QLatin1String("account_info")).toObject();
    // The secret is kept for the bind, unbind and refresh requests, which name the user by it.
    userSecret = account.value(QLatin1String("user_secret")).toString();
    ui->lbUserName->setText(tr("用户名:%1").arg(account.value(QLatin1String("username")).toString()));
    ui->lbPhone->setText(tr("手机号:%1").arg(maskPhoneNumber(account.value(QLatin1String("phone_number")).toString())));
    // The table is emptied first, so a refresh replaces the rows instead of adding to them.
    ui->tbDevInfo->setRowCount(0);
    const QJsonArray devices = message.value(QLatin1String("device_info")).toArray();
    // Each row is inserted at the top, so the table lists entries in reverse order of the reply,
    // with the tool list above the devices.
    for (const QJsonValue& value : devices) {
        const QJsonObject device = value.toObject();
        qCDebug(lcAccount) << "bound device" << replyText(device);
        AddDeviceRow(listedDeviceType(device.value(QLatin1String("device_type")).toString()),
                     device.value(QLatin1String("devicesn")).toString(),
                     device.value(QLatin1String("deviceid")).toString());
    }
    // The tool family's own list: "devid" is the tool's serial, "sn" the server's id of the binding.
    const QJsonArray tools = message.value(QLatin1String("device_info_TPMS")).toArray();
    for (const QJsonValue& value : tools) {
        const QJsonObject tool = value.toObject();
        qCDebug(lcAccount) << "bound tool" << replyText(tool);
        AddDeviceRow(QStringLiteral("TPMS"), tool.value(QLatin1String("devid")).toString(),
                     tool.value(QLatin1String("sn")).toString());
    }
}

void UserInfo::AddDeviceRow(const QString& type, const QString& serialText, const QString& hiddenId)
{
    QTableWidget* table = ui->tbDevInfo;
    table->insertRow(0);
    table->setItem(0, 0, new QTableWidgetItem(type));
    table->setItem(0, 1, new QTableWidgetItem(serialText));
    // The button is made with the table as parent but moves into the cell when the layout takes
    // it; the table owns the cell once setCellWidget has it.
    auto* button = new QPushButton(tr("解绑"), table);
    button->setMinimumSize(60, 20);
    button->setStyleSheet(QStringLiteral("QPushButton { color: red; background-color: transparent; border: none; } "
                                         "QPushButton:hover { color: darkblue; }"));
    auto* cell = new QWidget;
    auto* layout = new QHBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignCenter);
    layout->addWidget(button);
    table->setCellWidget(0, 2, cell);
    // At least the 60 x 20 it is made with; wider where a translation needs it, and the column with it.
    growWidthToSizeHint(button, 60);
    widenColumnTo(table, 2, cell->sizeHint().width());
    // The lambda holds copies of the row's three texts, so a click unbinds this row even after
    // other rows were inserted above it.
    connect(button, &QPushButton::clicked, this,
            [this, type, serialText, hiddenId] { AskUnbind(type, serialText, hiddenId); });
}

void UserInfo::BindDevice()
{
    // While a request runs, the click does nothing and no message is shown.
    if (requests->isBusy())
        return;
    // No binding without a serial: with no tool, or a tool whose identity names none, there is nothing to bind.
    if (deviceSerial.isEmpty()) {
        showAccountMessage(this, tr("无法读取设备序列号,请重新连接设备"));
        return;
    }
    // The binding names the tool only by its serial; "deviceid" goes as JSON null.
    const QJsonObject request{{QStringLiteral("user_secret"), userSecret},
                              {QStringLiteral("device_type"), QStringLiteral("TPMS")},
                              {QStringLiteral("devicesn"), deviceSerial},
                              {QStringLiteral("deviceid"), QJsonValue::Null}};
    sendAccountRequest(requests, this, accountTexts(), QStringLiteral("/kvsystem/manage/bindingdevice.kv"), request,
                       [this](const QJsonObject&) {
                           showAccountMessage(this, tr("绑定成功"));
                           // The whole list is fetched again rather than a row being added, so the
                           // table shows what the server now holds.
                           RefreshDevices();
                       });
}

void UserInfo::AskUnbind(const QString& type, const QString& serialText, const QString& hiddenId)
{
    // AskUnbind returns at once; the answer arrives later in the callback.
    if (requests->isBusy())
        return;
    // The question opens without an event loop of its own: the tool may be written meanwhile, and a loop opened
    // inside the write's wait would hold the write until the question was answered.
    askQuestionLater(this, tr("选择"), tr("将会解绑设备%1，是否继续？").arg(serialText), this,
                     [this, type, serialText, hiddenId](int answer) {
                         // Any answer other than Yes ends here without sending a request.
                         if (answer != QMessageBox::Yes)
                             return;
                         // A request that began while the question was open goes first.
                         requests->afterCurrent(
                             [this, type, serialText, hiddenId] { UnbindDevice(type, serialText, hiddenId); });
                     });
}

void UserInfo::UnbindDevice(const QString& type, const QString& serialText, const QString& hiddenId)
{
    // The listed type is turned back into the server's name, and the stored log-in digest goes
    // with the request as "password".
    const QJsonObject request{{QStringLiteral("user_secret"), userSecret},
                              {QStringLiteral("device_type"), unbindDeviceType(type)},
                              {QStringLiteral("devicesn"), serialText},
                              {QStringLiteral("deviceid"), hiddenId},
                              {QStringLiteral("password"), loginPassword}};
    sendAccountRequest(requests, this, accountTexts(), QStringLiteral("/kvsystem/manage/unbindingdevice.kv"), request,
                       [this](const QJsonObject&) {
                           showAccountMessage(this, tr("解绑成功"));
                           RefreshDevices();
                       });
}

void UserInfo::RefreshDevices()
{
    // Unlike the other requests this one is silent and takes any JSON object, whatever its status and code.
    const QString url = QStringLiteral("http://") + serverHost + QStringLiteral("/kvsystem/manage/getbindingdevice.kv");
    const QByteArray body = accountRequestBody(
        {{QStringLiteral("user_secret"), userSecret}, {QStringLiteral("device_type"), QStringLiteral("ALL")}});
    // The first lambda does the POST off the GUI thread, holding only copies of url and body,
    // never the window; the second receives its bytes back on the window's side.
    requests->start<QByteArray>(
        [url, body](WindowRequests::Link& link) {
            long status = 0;
            return httpPostJson(url, body, &status, link.dropped());
        },
        [this](const QByteArray& reply) {
            // A reply that is not a JSON object changes nothing and shows nothing.
            if (!QJsonDocument::fromJson(reply).isObject())
                return;
            MergeReturnMessage(accountReply, reply);
            // ShowInfo checks the merged reply as a successful log-in again, so a merge that
            // breaks that shows the error message instead of a new list.
            ShowInfo();
        });
}

void UserInfo::MergeReturnMessage(QByteArray& target, const QByteArray& source)
{
    const QJsonDocument targetDocument = QJsonDocument::fromJson(target);
    const QJsonDocument sourceDocument = QJsonDocument::fromJson(source);
    if (!targetDocument.isObject() || !sourceDocument.isObject()) {
        qCDebug(lcAccount) << "Invalid JSON format";
        return;
    }
    QJsonObject merged = targetDocument.object();
    // "return_message" is merged one level deep. Each member in source replaces the one of the
    // same name, so a new "device_info" replaces the old one, while "account_info" stays unless
    // source carries one.
    const QJsonValue into = merged.value(QLatin1String("return_message"));
    const QJsonValue from = sourceDocument.object().value(QLatin1String("return_message"));
    // If either side has no object here, target is only serialised again, with its content
    // unchanged.
    if (into.isObject() && from.isObject()) {
        QJsonObject message = into.toObject();
        const QJsonObject update = from.toObject();
        for (auto it = update.constBegin(); it != update.constEnd(); ++it)
            message.insert(it.key(), it.value());
        merged.insert(QStringLiteral("return_message"), message);
    }
    target = QJsonDocument(merged).toJson(QJsonDocument::Indented);
}

void UserInfo::LogOut()
{
    // The stored reply is emptied before the window closes, so no account data from this log-in
    // remains in it.
    accountReply.clear();
    close();
}
