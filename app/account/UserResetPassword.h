#pragma once

#include "AccountRequest.h"

#include <QWidget>

namespace Ui {
class UserResetPassword;
}

// The password-reset window: the user chooses phone or e-mail, asks for a code and sets a new password with
// it. The requests run off the GUI thread, one at a time. Created without parent, deleted on close,
// application-modal.
class UserResetPassword : public QWidget
{
    Q_OBJECT

public:
    explicit UserResetPassword(QWidget* parent = nullptr);
    ~UserResetPassword() override;

    void LoadRegionCodes();
    void ChooseByPhone();
    void ChooseByMail();
    void SendVerifyCode();
    void ResetPassword();

private:
    AccountTexts accountTexts() const;

    Ui::UserResetPassword* ui;
    WindowRequests* requests;
    bool byPhone = false;
};
