/*
 * Turns account-server exchanges into AccountJudgement values and their failure texts.
 * postAccountRequest posts the indented JSON body and hands status and body to judgeAccountReply,
 * whose rule rests on readReturnCode. sendAccountRequest runs that post through a window's
 * WindowRequests off the GUI thread; back on the GUI thread it either shows accountFailureText in
 * an information box or passes the reply to onSuccess. The remaining helpers build request parts:
 * the password digest and the verification-code target.
 */
#include "AccountRequest.h"

#include "AppGlobals.h"
#include "HttpFunctions.h"
#include "MessageBoxes.h"
#include "ServerCodeMessages.h"
#include "WindowRequests.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QJsonDocument>

Q_LOGGING_CATEGORY(lcAccount, "corvane.account", QtInfoMsg)

bool readReturnCode(const QJsonObject& reply, quint16* code)
{
    const QJsonValue value = reply.value(QLatin1String("return_code"));
    if (!value.isString())
        return false;
    const QString text = value.toString();
    if (text.isEmpty())
        return false;
    uint number = 0;
    // Digits accumulate in base 16: "1a" gives 1, then 1*16+10 = 26. The check after each digit
    // keeps the value within quint16 and stops the uint from growing on long texts, so "10000"
    // fails at its fifth digit (65536).
    for (const QChar c : text) {
        // Letters are lowered first, so "FF" and "ff" both read as 255. Any other character, a
        // sign or a blank included, makes the whole text unreadable.
        const int digit = QStringLiteral("0123456789abcdef").indexOf(c.toLower());
        if (digit < 0)
            return false;
        number = number * 16 + static_cast<uint>(digit);
        if (number > 0xFFFF)
            return false;
    }
    *code = static_cast<quint16>(number);
    return true;
}

bool readSuccessfulReply(const QByteArray& json, QJsonObject* reply)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    quint16 code = 1;
    if (!document.isObject() || !readReturnCode(document.object(), &code) || code != 0)
        return false;
    *reply = document.object();
    return true;
}

AccountJudgement judgeAccountReply(long httpStatus, const QByteArray& body)
{
    AccountJudgement judgement;
    // Any status but 200, 0 included, keeps the default NetworkFailed outcome.
    if (httpStatus != 200)
        return judgement;
    // From here on, a 200 answer that fails any check below is a BadReply. Only a readable code
    // replaces that outcome.
    judgement.outcome = AccountOutcome::BadReply;
    // parseJsonObject says ok for an array too: only an object is a reply.
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject())
        return judgement;
    quint16 code = 0;
    if (!readReturnCode(document.object(), &code))
        return judgement;
    judgement.reply = document.object();
    judgement.code = code;
    judgement.outcome = code == 0 ? AccountOutcome::Success : AccountOutcome::ServerCode;
    return judgement;
}

QString accountFailureText(const AccountJudgement& judgement, const AccountTexts& texts)
{
    switch (judgement.outcome) {
    case AccountOutcome::Success:
        return QString();
    case AccountOutcome::NetworkFailed:
        return texts.networkFailed;
    case AccountOutcome::BadReply:
        return texts.unknownError;
    case AccountOutcome::ServerCode:
        break;
    }
    // ServerCode falls through the switch to here. A code the table gives no message for (an empty
    // text) shows the general error text instead.
    const QString message = serverCodeMessage(judgement.code);
    return message.isEmpty() ? texts.unknownError : message;
}

QString accountBoxTitle()
{
    return QCoreApplication::translate("QObject", "提示");
}

void showAccountMessage(QWidget* parent, const QString& text)
{
    showInfoBox(parent, accountBoxTitle(), text);
}

QByteArray accountRequestBody(const QJsonObject& request)
{
    return QJsonDocument(request).toJson(QJsonDocument::Indented);
}

AccountJudgement postAccountRequest(const QString& path, const QJsonObject& request, const QString& host,
                                    const std::atomic<bool>* cancel)
{
    // When the HTTP layer leaves status at 0, judgeAccountReply reads that as a network failure.
    long status = 0;
    const QByteArray reply =
        httpPostJson(QStringLiteral("http://") + host + path, accountRequestBody(request), &status, cancel);
    const AccountJudgement judgement = judgeAccountReply(status, reply);
    // Only the path and the outcome: bodies and replies carry passwords, digests and the user's secret.
    qCDebug(lcAccount) << path << "status" << status << "outcome" << static_cast<int>(judgement.outcome) << "code"
                       << judgement.code;
    return judgement;
}

bool sendAccountRequest(WindowRequests* requests, QWidget* window, const AccountTexts& texts, const QString& path,
                        const QJsonObject& request, std::function<void(const QJsonObject&)> onSuccess)
{
    // serverHost is read here, on the calling GUI thread, and captured by value, so the worker
    // lambda uses only its own copy.
    const QString host = serverHost;
    return requests->start<AccountJudgement>(
        [path, request, host](WindowRequests::Link& link) {
            // link.dropped() is passed as the cancel flag, through which a closed window ends its
            // transfer.
            return postAccountRequest(path, request, host, link.dropped());
        },
        [window, texts, onSuccess](const AccountJudgement& judgement) {
            // Runs on the GUI thread. Every non-success shows a box, and onSuccess, which may be
            // empty, is called only on Success.
            if (judgement.outcome != AccountOutcome::Success) {
                showAccountMessage(window, accountFailureText(judgement, texts));
                return;
            }
            if (onSuccess)
                onSuccess(judgement.reply);
        });
}

QString passwordDigest(const QString& password)
{
    // Trimming before hashing makes " secret " and "secret" give the same digest. toHex yields
    // lower-case digits, which toUpper turns into the 32 upper-case ones.
    return QString::fromLatin1(
        QCryptographicHash::hash(password.trimmed().toUtf8(), QCryptographicHash::Md5).toHex().toUpper());
}

QJsonObject verifyCodeTarget(bool byPhone, const QString& phone, const QString& regionCode, const QString& mail)
{
    // Only the chosen channel's fields go in: a phone target carries no "e_mail" member, and an
    // e-mail target carries no phone or region.
    if (byPhone)
        return {{QStringLiteral("verify_type"), QStringLiteral("PHONE")},
                {QStringLiteral("phone_number"), phone},
                {QStringLiteral("region_code"), regionCode}};
    return {{QStringLiteral("verify_type"), QStringLiteral("EMAIL")}, {QStringLiteral("e_mail"), mail}};
}
