/*
 * Runs the log-in window and the shared log-in steps. The constructor fills the form from the
 * saved file. A click turns the password field into a digest, sends it through Login and writes
 * the file at once. A success stores the digest and reply in loginPassword and accountReply
 * through storeLogin, which AutoLogin also uses without any window.
 */
#include "UserManage.h"

#include "AccountStyle.h"
#include "AppGlobals.h"
#include "UserFile.h"
#include "UserReg.h"
#include "UserResetPassword.h"
#include "WindowRequests.h"
#include "ui_UserManage.h"

#include <QJsonDocument>
#include <QTimer>

namespace {
const QString LoginPath = QStringLiteral("/kvsystem/account/login.kv");
// This is the name of the dynamic property on the password field that holds a digest read from the
// file, while the field itself shows only a placeholder.
const char* const StoredDigestProperty = "password";
} // namespace

QJsonObject loginRequest(const QString& account, const QString& digest)
{
    return QJsonObject{{QStringLiteral("account"), account}, {QStringLiteral("password"), digest}};
}

void storeLogin(const QString& digest, const QJsonObject& reply)
{
    loginPassword = digest;
    // The reply is stored as indented JSON bytes, the form the account window later parses.
    accountReply = QJsonDocument(reply).toJson(QJsonDocument::Indented);
}

UserManage::UserManage(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::UserManage)
{
    ui->setupUi(this);
    requests = new WindowRequests(this, [this] { return QList<QWidget*>{ui->btnLogin}; });
    prepareAccountWindow(this, ui->lab_Ico, ui->btnClose);
    ReadUserFile();
    // Connected after the file filled the field, so the stored digest survives until the user types.
    connect(ui->edtPassword, &QLineEdit::textChanged, this,
            [this] { ui->edtPassword->setProperty(StoredDigestProperty, QString()); });
    connect(ui->btnLogin, &QPushButton::clicked, this, &UserManage::OnLoginClicked);
    connect(ui->btnReg, &QPushButton::clicked, this, [this] { OpenWindow(new UserReg); });
    connect(ui->btnFindBack, &QPushButton::clicked, this, [this] { OpenWindow(new UserResetPassword); });
}

UserManage::~UserManage()
{
    delete ui;
}

AccountTexts UserManage::accountTexts() const
{
    return {tr("网络可能不通,请捡查网络是否正常。"), tr("发生未知错误,请偿试重新提交。")};
}

void UserManage::OpenWindow(QWidget* window)
{
    showAsAccountWindow(window);
    close();
}

void UserManage::OnLoginClicked()
{
    if (requests->isBusy())
        return;
    const QString account = ui->edtUserName->text().trimmed();
    // A digest from the file is used as long as the placeholder is untouched; once the user types,
    // the property is empty and the typed text, not trimmed unlike the account name, is digested.
    QString digest = ui->edtPassword->property(StoredDigestProperty).toString();
    if (digest.isEmpty())
        digest = passwordDigest(ui->edtPassword->text());
    Login(account, digest);
    // Saved now, while the server answers: every click keeps the name, whatever comes back and also when the
    // window is closed before the answer.
    SaveUserFile(account, digest, ui->cbAutoLogin->isChecked(), ui->cbRememberPsw->isChecked());
}

void UserManage::Login(const QString& account, const QString& digest)
{
    sendAccountRequest(requests, this, accountTexts(), LoginPath, loginRequest(account, digest),
                       [this, digest](const QJsonObject& reply) {
                           storeLogin(digest, reply);
                           close();
                           emit LoginSuccess();
                       });
}

bool UserManage::AutoLogin(const QString& account, const QString& digest)
{
    // The call blocks the calling thread until the server answers, and uses serverHost as it is
    // now.
    const AccountJudgement judgement = postAccountRequest(LoginPath, loginRequest(account, digest), serverHost);
    if (judgement.outcome != AccountOutcome::Success)
        return false;
    storeLogin(digest, judgement.reply);
    return true;
}

void UserManage::ReadUserFile()
{
    const UserFileContents contents = readUserFile();
    const SavedLogin& login = contents.login;
    ui->edtUserName->setText(login.name);
    ui->cbAutoLogin->setChecked(login.autoLogin);
    ui->cbRememberPsw->setChecked(login.remember);
    // An unusable file still fills the name and check boxes from whatever was read, but never the
    // password.
    if (contents.state == UserFileState::Unusable) {
        // Said once the window is on screen, so the box stands in front of it.
        QTimer::singleShot(0, this,
                           [this] { showAccountMessage(this, tr("保存的登录信息无法使用,请重新输入密码。")); });
        return;
    }
    // Only "remember" fills the password; a file with "auto" alone leaves the field empty.
    if (login.remember && !login.digest.isEmpty()) {
        ui->edtPassword->setText(QStringLiteral("********"));
        ui->edtPassword->setProperty(StoredDigestProperty, login.digest);
    }
}

void UserManage::SaveUserFile(const QString& account, const QString& digest, bool autoLogin, bool remember)
{
    // A failed write only logs a warning; the log-in request already sent goes on.
    if (!writeUserFile({account, digest, autoLogin, remember}))
        qCWarning(lcAccount) << "the saved log-in could not be written";
}
