#pragma once

#include "AccountRequest.h"

#include <QWidget>

namespace Ui {
class UserInfo;
}

// The account window: the logged-in user's name, masked phone number and bound devices, all from the stored
// log-in reply (accountReply); binds the connected tool, unbinds a listed device, logs out. Opening it sends
// nothing. The requests run off the GUI thread, one at a time: the bind and unbind buttons wait while one
// runs. Created without parent, deleted on close, application-modal.
class UserInfo : public QWidget
{
    Q_OBJECT

public:
    explicit UserInfo(QWidget* parent = nullptr);
    ~UserInfo() override;

    // Fills the labels and the table from accountReply; a reply that is not a successful log-in says
    // "用户数据异常" and leaves them as they are.
    void ShowInfo();
    void AddDeviceRow(const QString& type, const QString& serialText, const QString& hiddenId);
    void BindDevice();
    void AskUnbind(const QString& type, const QString& serialText, const QString& hiddenId);
    void UnbindDevice(const QString& type, const QString& serialText, const QString& hiddenId);
    void LogOut();

    // Copies every member of source's "return_message" into target's; target is rewritten indented in any
    // case, and left alone when either is not a JSON object.
    static void MergeReturnMessage(QByteArray& target, const QByteArray& source);

private:
    AccountTexts accountTexts() const;
    void RefreshDevices();

    Ui::UserInfo* ui;
    WindowRequests* requests;
    QString userSecret;
};

// "13812345678" -> "1381***5678": the characters at positions 4 to 6, as far as they exist, become "***".
QString maskPhoneNumber(const QString& phone);

// The type a bound device is listed under ("morrin" in any case is listed as "Halvik"), and the type sent
// back when it is unbound ("Halvik" goes as "MORRIN").
QString listedDeviceType(const QString& serverType);
QString unbindDeviceType(const QString& listedType);
