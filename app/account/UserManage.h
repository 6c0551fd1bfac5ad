#pragma once

#include "AccountRequest.h"

#include <QWidget>

namespace Ui {
class UserManage;
}

// The log-in window. Logs in with a user name, phone number or e-mail address and the password's digest,
// remembers the account name (and on request the protected digest) in "./User.bin", and leads to the
// registration and password-reset windows. Created without parent, deleted on close, application-modal.
class UserManage : public QWidget
{
    Q_OBJECT

public:
    explicit UserManage(QWidget* parent = nullptr);
    ~UserManage() override;

    // Sends the log-in off the GUI thread and returns at once; on success sets loginPassword and accountReply,
    // closes the window and emits LoginSuccess. Failures show their message and change nothing. Refused while
    // a log-in runs.
    void Login(const QString& account, const QString& digest);
    // The same request without window or message; true on success, which sets the two globals as Login does.
    static bool AutoLogin(const QString& account, const QString& digest);
    // Fills the form from "./User.bin"; a file this user cannot use leaves the password empty and says so.
    void ReadUserFile();
    void SaveUserFile(const QString& account, const QString& digest, bool autoLogin, bool remember);

signals:
    void LoginSuccess();

private:
    void OnLoginClicked();
    void OpenWindow(QWidget* window);
    AccountTexts accountTexts() const;

    Ui::UserManage* ui;
    WindowRequests* requests;
};

// The body of the log-in request for an account text and a digest.
QJsonObject loginRequest(const QString& account, const QString& digest);

// What a successful log-in leaves behind: the digest and the reply object, indented.
void storeLogin(const QString& digest, const QJsonObject& reply);
