/*
 * Chooses which account window to open from the stored log-in reply, and opens a log-in window
 * only when none exists.
 */
#include "AccountWindows.h"

#include "AccountRequest.h"
#include "AccountStyle.h"
#include "AppGlobals.h"
#include "UserInfo.h"
#include "UserManage.h"
#include "WindowHelpers.h"

void openAccountWindow(bool openLogin, QObject* context)
{
    QJsonObject stored;
    if (readSuccessfulReply(accountReply, &stored)) {
        showAsAccountWindow(new UserInfo);
        return;
    }
    if (!openLogin)
        return;
    auto* login = new UserManage;
    showAsAccountWindow(login);
    // After a log-in success this call repeats with openLogin false, so it can open the account
    // window but never a second log-in window. The connection ends with context.
    QObject::connect(login, &UserManage::LoginSuccess, context, [context] { openAccountWindow(false, context); });
}

void openLoginWindowOnce()
{
    if (!windowExists(QStringLiteral("UserManage")))
        showAsAccountWindow(new UserManage);
}
