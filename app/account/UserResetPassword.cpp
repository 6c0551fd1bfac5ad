/*
 * Runs the password-reset window. The user picks phone or e-mail, which sets byPhone and hides the
 * other choice's fields. SendVerifyCode then asks for a code, and ResetPassword submits that code
 * with the new password. Both requests go through sendAccountRequest on the window's
 * WindowRequests, which holds back the code and submit buttons while one runs.
 */
#include "UserResetPassword.h"

#include "AccountStyle.h"
#include "RegionCodes.h"
#include "WindowHelpers.h"
#include "WindowRequests.h"
#include "ui_UserResetPassword.h"

UserResetPassword::UserResetPassword(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::UserResetPassword)
{
    ui->setupUi(this);
    requests = new WindowRequests(this, [this] { return QList<QWidget*>{ui->btnGetCode, ui->btnSubmit}; });
    prepareAccountWindow(this, ui->lab_Ico, ui->btnClose);
    connect(ui->btnByPhone, &QPushButton::clicked, this, &UserResetPassword::ChooseByPhone);
    connect(ui->btnByMail, &QPushButton::clicked, this, &UserResetPassword::ChooseByMail);
    connect(ui->btnGetCode, &QPushButton::clicked, this, &UserResetPassword::SendVerifyCode);
    connect(ui->btnSubmit, &QPushButton::clicked, this, &UserResetPassword::ResetPassword);
    LoadRegionCodes();
}

UserResetPassword::~UserResetPassword()
{
    delete ui;
}

AccountTexts UserResetPassword::accountTexts() const
{
    return {tr("网络可能不通,请捡查网络是否正常。"), tr("发生未知错误,请偿试重新提交。")};
}

void UserResetPassword::LoadRegionCodes()
{
    fillRegionCombo(ui->cbbRegionCode);
    // Every region name shows whole once chosen; the phone number takes what the box leaves.
    fitWidthToEntries(ui->cbbRegionCode);
}

void UserResetPassword::ChooseByPhone()
{
    // byPhone decides which target verifyCodeTarget builds when the code is requested.
    byPhone = true;
    ui->lbMail->hide();
    ui->edtMail->hide();
    ui->btnGetCode->setText(tr("向手机发送验证码"));
    // The text is padded again after each new label, because the two labels differ in length.
    padButtonText(ui->btnGetCode);
    // Both choices show the same page; they differ only in the widgets they hide and in byPhone.
    ui->stackedWidget->setCurrentWidget(ui->pageMail);
}

void UserResetPassword::ChooseByMail()
{
    byPhone = false;
    ui->lbPhone->hide();
    ui->cbbRegionCode->hide();
    ui->edtPhone->hide();
    ui->btnGetCode->setText(tr("向邮箱发送验证码"));
    padButtonText(ui->btnGetCode);
    ui->stackedWidget->setCurrentWidget(ui->pageMail);
}

void UserResetPassword::SendVerifyCode()
{
    if (requests->isBusy())
        return;
    // The password pair is checked before a code is requested, even though only ResetPassword
    // sends it; "abc" fails the eight-character rule before any request goes out.
    const QString password = ui->edtPassword->text().trimmed();
    if (password.size() < 8) {
        showAccountMessage(this, tr("密码最少为8位字符"));
        return;
    }
    if (ui->edtRePassword->text().trimmed() != password) {
        showAccountMessage(this, tr("两次密码输入不一致,请重新输入!"));
        return;
    }
    QJsonObject request = verifyCodeTarget(byPhone, ui->edtPhone->text().trimmed(),
                                           currentRegionCode(ui->cbbRegionCode), ui->edtMail->text().trimmed());
    request.insert(QStringLiteral("application_type"), QStringLiteral("FORGET_PASSWORD"));
    sendAccountRequest(requests, this, accountTexts(), QStringLiteral("/kvsystem/verify/getcode.kv"), request,
                       [this](const QJsonObject&) { showAccountMessage(this, tr("验证码已发送,请注意查收!")); });
}

void UserResetPassword::ResetPassword()
{
    // ResetPassword checks nothing itself: the fields go as typed, trimmed, with the new password
    // as plain text rather than a digest.
    const QJsonObject request{{QStringLiteral("verify_code"), ui->edtCode->text().trimmed()},
                              {QStringLiteral("new_password"), ui->edtPassword->text().trimmed()},
                              {QStringLiteral("confirm_password"), ui->edtRePassword->text().trimmed()}};
    sendAccountRequest(requests, this, accountTexts(), QStringLiteral("/kvsystem/manage/forgetpassword.kv"), request,
                       [this](const QJsonObject&) {
                           // No parent: the box outlives this window, which goes now.
                           showAccountMessage(nullptr, tr("密码重置成功"));
                           close();
                       });
}
