#pragma once

#include "AppGlobals.h"

#include <QJsonObject>
#include <QLoggingCategory>
#include <QString>

#include <atomic>
#include <functional>

class QWidget;
class WindowRequests;

Q_DECLARE_LOGGING_CATEGORY(lcAccount)

// One exchange with the account server: a JSON object POSTed to "http://" + serverHost + path, a JSON object
// back whose "return_code" says how it went. The judging is a plain function so that every caller (the
// windows, the account window's own check of the stored reply, the silent log-in) applies the same rule.

enum class AccountOutcome {
    Success,       // status 200, a JSON object, "return_code" a hexadecimal text worth 0
    NetworkFailed, // no answer, or an HTTP status other than 200
    BadReply,      // not a JSON object, or "return_code" missing, not a text, not hexadecimal, above FFFF
    ServerCode,    // a well-formed non-zero code
};

struct AccountJudgement
{
    AccountOutcome outcome = AccountOutcome::NetworkFailed;
    quint16 code = 0;  // the server's code when outcome is ServerCode
    QJsonObject reply; // the parsed reply for Success and ServerCode
};

// The result code of a reply object: true and the value only for a JSON string of hexadecimal digits (no sign,
// no prefix, no blanks) worth at most FFFF.
bool readReturnCode(const QJsonObject& reply, quint16* code);

// True and the object when the JSON text is an object whose "return_code" reads as 0 (a stored log-in).
bool readSuccessfulReply(const QByteArray& json, QJsonObject* reply);

// How a reply with this HTTP status and body went.
AccountJudgement judgeAccountReply(long httpStatus, const QByteArray& body);

// The two fixed failure texts, already translated with the requesting window's context.
struct AccountTexts
{
    QString networkFailed; // "网络可能不通,请捡查网络是否正常。"
    QString unknownError;  // "发生未知错误,请偿试重新提交。"
};

// The text a failed judgement shows: the network text, the server code's message (translated by the code
// table), or the general error text. Empty for a success.
QString accountFailureText(const AccountJudgement& judgement, const AccountTexts& texts);

// The title of every account box, "提示" (context "QObject").
QString accountBoxTitle();

// An information box of an account window: title "提示", the text as plain text.
void showAccountMessage(QWidget* parent, const QString& text);

// The request body: Qt's indented JSON (members in key order, a line feed at the end).
QByteArray accountRequestBody(const QJsonObject& request);

// Sends one request to host and judges the reply; shows nothing and touches no window, so it may run on any
// thread (the HTTP layer's share handle is locked): host is a copy of serverHost made on the GUI thread. A set
// cancel flag ends the transfer as a network failure.
AccountJudgement postAccountRequest(const QString& path, const QJsonObject& request, const QString& host,
                                    const std::atomic<bool>* cancel = nullptr);

// Sends one request of a window through its requests, off the GUI thread, and judges the answer on it: a failure
// shows its text in an information box with the window as parent and title "提示", a success hands the reply
// object to onSuccess. False, and nothing sent, while another request of the window runs; a window closed
// before the answer never hears of it, and its transfer ends.
bool sendAccountRequest(WindowRequests* requests, QWidget* window, const AccountTexts& texts, const QString& path,
                        const QJsonObject& request, std::function<void(const QJsonObject&)> onSuccess = {});

// The password digest sent at log-in and unbinding: MD5 of the trimmed password's UTF-8 bytes, 32 upper-case
// hexadecimal digits.
QString passwordDigest(const QString& password);

// Where a verification code goes, as the code request names it: "verify_type" "PHONE" with "phone_number" and
// "region_code", or "EMAIL" with "e_mail". A registration's confirmation always names its e-mail.
QJsonObject verifyCodeTarget(bool byPhone, const QString& phone, const QString& regionCode, const QString& mail);
