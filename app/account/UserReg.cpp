#include "UserReg.h"

#include "AccountStyle.h"
#include "LooplessMenus.h"
#include "RegionCodes.h"
#include "WindowRequests.h"
#include "ui_UserReg.h"

#include <QMenu>

UserReg::UserReg(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::UserReg)
{
    ui->setupUi(this);
    requests = new WindowRequests(this, [this] { return QList<QWidget*>{ui->btnGetCode, ui->btnSubmit}; });
    prepareAccountWindow(this, ui->lab_Ico, ui->btnClose, registrationWindowStyleSheet());
    connect(ui->btnSubmit, &QPushButton::clicked, this, &UserReg::ConfirmRegister);
    LoadRegionCodes();

    auto* menu = new QMenu(this);
    menu->addAction(tr("发送到邮箱"), this, [this] { RequestRegisterCode(false); });
    menu->addAction(tr("发送到手机"), this, [this] { RequestRegisterCode(true); });
    // Popped up by the button, not set on it: a menu set on a push button runs an event loop of its own when the
    // button is clicked in code or by its accessibility actions, and the window may open while the tool is written.
    LooplessMenus::attachMenu(ui->btnGetCode, menu);
}

UserReg::~UserReg()
{
    delete ui;
}

AccountTexts UserReg::accountTexts() const
{
    return {tr("网络可能不通,请捡查网络是否正常。"), tr("发生未知错误,请偿试重新提交。")};
}

void UserReg::LoadRegionCodes()
{
    fillRegionCombo(ui->cbbRegionCode);
}

QJsonObject UserReg::codeTarget(bool byPhone) const
{
    return verifyCodeTarget(byPhone, ui->edtPhone->text().trimmed(), currentRegionCode(ui->cbbRegionCode),
                            ui->edtMail->text().trimmed());
}

void UserReg::RequestRegisterCode(bool byPhone)
{
    if (requests->isBusy())
        return;
    const QString regionCode = currentRegionCode(ui->cbbRegionCode);
    qCDebug(lcAccount) << "sRegionCode" << regionCode;
    const QString password = ui->edtPassword->text().trimmed();
    if (ui->edtUserName->text().trimmed().size() < 4) {
        showAccountMessage(this, tr("用户名长度不符合要求"));
        return;
    }
    if (password.size() < 8) {
        showAccountMessage(this, tr("密码最少为8位字符"));
        return;
    }
    if (ui->edtRePassword->text().trimmed() != password) {
        showAccountMessage(this, tr("两次密码输入不一致,请重新输入!"));
        return;
    }
    const QString fixed = QStringLiteral("default");
    const QJsonObject registration{{QStringLiteral("username"), ui->edtUserName->text().trimmed()},
                                   {QStringLiteral("realname"), ui->edtName->text().trimmed()},
                                   {QStringLiteral("phone_number"), ui->edtPhone->text().trimmed()},
                                   {QStringLiteral("region_code"), regionCode},
                                   {QStringLiteral("e_mail"), ui->edtMail->text().trimmed()},
                                   {QStringLiteral("password"), password},
                                   {QStringLiteral("confirm_password"), ui->edtRePassword->text().trimmed()},
                                   {QStringLiteral("country"), fixed},
                                   {QStringLiteral("province"), fixed},
                                   {QStringLiteral("city"), fixed},
                                   {QStringLiteral("address"), fixed}};
    // The code request is made from the form as it was at the click, and goes only after the pre-registration.
    QJsonObject codeRequest = codeTarget(byPhone);
    codeRequest.insert(QStringLiteral("application_type"), QStringLiteral("REGISTER_ACCOUNT"));
    sendAccountRequest(requests, this, accountTexts(), QStringLiteral("/kvsystem/account/preregister.kv"), registration,
                       [this, codeRequest](const QJsonObject&) {
                           sendAccountRequest(requests, this, accountTexts(),
                                              QStringLiteral("/kvsystem/verify/getcode.kv"), codeRequest,
                                              [this](const QJsonObject&) {
                                                  showAccountMessage(this, tr("验证码已发送,请注意查收!"));
                                              });
                       });
}

void UserReg::ConfirmRegister()
{
    // The confirmation names the registration by its e-mail, wherever its code was sent.
    QJsonObject confirmation = codeTarget(false);
    confirmation.insert(QStringLiteral("verify_code"), ui->edtCode->text().trimmed());
    sendAccountRequest(requests, this, accountTexts(), QStringLiteral("/kvsystem/account/confirmregister.kv"),
                       confirmation, [this](const QJsonObject&) {
                           // No parent: the box outlives this window, which goes now.
                           showAccountMessage(nullptr, tr("注册成功"));
                           close();
                       });
}
