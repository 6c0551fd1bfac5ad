#pragma once

#include "AccountRequest.h"

#include <QWidget>

namespace Ui {
class UserReg;
}

// The registration window: checks the form, sends the pre-registration and then the code request (by e-mail
// or phone, from the code button's menu), and confirms with the received code. The requests run off the GUI
// thread, one at a time. Created without parent, deleted on close, application-modal.
class UserReg : public QWidget
{
    Q_OBJECT

public:
    explicit UserReg(QWidget* parent = nullptr);
    ~UserReg() override;

    void LoadRegionCodes();
    void RequestRegisterCode(bool byPhone);
    void ConfirmRegister();

private:
    AccountTexts accountTexts() const;
    QJsonObject codeTarget(bool byPhone) const;

    Ui::UserReg* ui;
    WindowRequests* requests;
};
