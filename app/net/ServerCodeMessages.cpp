/*
 * Maps the account server's result codes to messages for the user. The literal table pairs each
 * four-digit code with its untranslated source text, marked so that the translation tools find it.
 * buildTable copies it into a QMap before main runs. serverCodeMessage formats a code as its key,
 * looks it up and translates the text in context "QObject" at call time.
 */
#include "ServerCodeMessages.h"

#include <QCoreApplication>

namespace {

// One row of the literal table; both pointers refer to string literals with static storage, so a
// row owns nothing.
struct CodeText
{
    // Key of four digits, read as Latin-1 when the map is built.
    const char* code;
    // UTF-8 source text; QT_TRANSLATE_NOOP leaves it unchanged, so this is the text the
    // translation catalogue is keyed on.
    const char* text;
};

// The one definition of the table; the markers let lupdate collect the texts.
const CodeText codeTexts[] = {
    {"0201", QT_TRANSLATE_NOOP("QObject", "验证码不正确")},
    {"0202", QT_TRANSLATE_NOOP("QObject", "未找到验证码")},
    {"0203", QT_TRANSLATE_NOOP("QObject", "user_secret不正确")},
    {"0204", QT_TRANSLATE_NOOP("QObject", "验证码已过期")},
    {"0205", QT_TRANSLATE_NOOP("QObject", "系统错误")},
    {"0501", QT_TRANSLATE_NOOP("QObject", "APPLICATION_TYPE错误")},
    {"0502", QT_TRANSLATE_NOOP("QObject", "VERIFY_TYPE错误")},
    {"0503", QT_TRANSLATE_NOOP("QObject", "发送信息失败")},
    {"0504", QT_TRANSLATE_NOOP("QObject", "LIMITED_REQUESTS")},
    {"0505", QT_TRANSLATE_NOOP("QObject", "LIMITED_RESUBMIT")},
    {"0506", QT_TRANSLATE_NOOP("QObject", "不可信的手机号")},
    {"0507", QT_TRANSLATE_NOOP("QObject", "不可信的邮箱地址")},
    {"0581", QT_TRANSLATE_NOOP("QObject", "用户名不正确")},
    {"0582", QT_TRANSLATE_NOOP("QObject", "姓名不正确")},
    {"0583", QT_TRANSLATE_NOOP("QObject", "地区代码不正确")},
    {"0584", QT_TRANSLATE_NOOP("QObject", "手机号码不正确")},
    {"0585", QT_TRANSLATE_NOOP("QObject", "邮箱不正确")},
    {"0586", QT_TRANSLATE_NOOP("QObject", "密码不正确")},
    {"0587", QT_TRANSLATE_NOOP("QObject", "两次密码不一致")},
    {"0588", QT_TRANSLATE_NOOP("QObject", "WRONG_FORMAT (COUNTRY)")},
    {"0589", QT_TRANSLATE_NOOP("QObject", "WRONG_FORMAT (PROVINCE)")},
    {"0590", QT_TRANSLATE_NOOP("QObject", "WRONG_FORMAT (CITY)")},
    {"0591", QT_TRANSLATE_NOOP("QObject", "WRONG_FORMAT (ADDRESS)")},
    {"0592", QT_TRANSLATE_NOOP("QObject", "用户名已被注册使用")},
    {"0593", QT_TRANSLATE_NOOP("QObject", "手机号码已被注册使用")},
    {"0594", QT_TRANSLATE_NOOP("QObject", "邮箱已被注册使用")},
    {"0595", QT_TRANSLATE_NOOP("QObject", "DEVICETYPE不正确")},
    {"0596", QT_TRANSLATE_NOOP("QObject", "设备在服务端不存在")},
    {"0597", QT_TRANSLATE_NOOP("QObject", "设备已绑定其他用户")},
    {"0598", QT_TRANSLATE_NOOP("QObject", "NOT_BINDING_THIS_DEVICE")},
    {"0599", QT_TRANSLATE_NOOP("QObject", "NEW_PASSWORD_FORMAT_WRONG")},
    {"0600", QT_TRANSLATE_NOOP("QObject", "PASSWORD_NOT_CHANGE")},
    {"0601", QT_TRANSLATE_NOOP("QObject", "LACK_PARAMS")},
    {"0602", QT_TRANSLATE_NOOP("QObject", "账号不存在")},
    {"0603", QT_TRANSLATE_NOOP("QObject", "ALREADY_LOGIN")},
    {"0604", QT_TRANSLATE_NOOP("QObject", "DUPLICATE_LOGIN")},
    {"0605", QT_TRANSLATE_NOOP("QObject", "账户已禁用")},
    {"0606", QT_TRANSLATE_NOOP("QObject", "密码错误")},
    {"0607", QT_TRANSLATE_NOOP("QObject", "NOT_LOGIN")},
    {"0608", QT_TRANSLATE_NOOP("QObject", "ACCOUNT_MODE_IS_ON")},
    {"0609", QT_TRANSLATE_NOOP("QObject", "NOT_ACCOUNT_MODE")},
    {"0610", QT_TRANSLATE_NOOP("QObject", "获取验证码失败")},
    {"0611", QT_TRANSLATE_NOOP("QObject", "WRONG_FORMAT (REALNAME)")},
    {"0612", QT_TRANSLATE_NOOP("QObject", "REALNAME_NOT_CHANGE")},
    {"0613", QT_TRANSLATE_NOOP("QObject", "COUNTRY_NOT_CHANGE")},
    {"0614", QT_TRANSLATE_NOOP("QObject", "PROVINCE_NOT_CHANGE")},
    {"0615", QT_TRANSLATE_NOOP("QObject", "CITY_NOT_CHANGE")},
    {"0616", QT_TRANSLATE_NOOP("QObject", "ADDRESS_NOT_CHANGE")},
    {"0617", QT_TRANSLATE_NOOP("QObject", "UNDETECTED_MODIFILES")},
    {"0618", QT_TRANSLATE_NOOP("QObject", "NOT_REMOVE_BOUND_DEVICES")},
    {"0621", QT_TRANSLATE_NOOP("QObject", "CONTENT_TYPE_ERROR")},
    {"0622", QT_TRANSLATE_NOOP("QObject", "DEVICETYPE不正确")},
    {"0623", QT_TRANSLATE_NOOP("QObject", "DEVICESN不正确")},
    {"0624", QT_TRANSLATE_NOOP("QObject", "设备不存在")},
    {"0625", QT_TRANSLATE_NOOP("QObject", "DESCRIPTION不正确")},
    {"0626", QT_TRANSLATE_NOOP("QObject", "CONTACT不正确")},
    {"0627", QT_TRANSLATE_NOOP("QObject", "LIMITED_REQUESTS")},
    {"0628", QT_TRANSLATE_NOOP("QObject", "UNSUPPORTED_ENCODING")},
    {"0629", QT_TRANSLATE_NOOP("QObject", "SIZE_LIMIT_EXCEEDED")},
    {"0630", QT_TRANSLATE_NOOP("QObject", "UNSUPPORTED_FILE_TYPE")},
    {"0631", QT_TRANSLATE_NOOP("QObject", "未知错误")},
    {"0180", QT_TRANSLATE_NOOP("QObject", "链接解析错误,若重新尝试失败请联系开发商.")},
    {"0181", QT_TRANSLATE_NOOP("QObject", "连接服务器失败,检查网络或稍后重试.")},
    {"0182", QT_TRANSLATE_NOOP("QObject", "连接服务器失败,检查网络或稍后重试.")},
    {"0183", QT_TRANSLATE_NOOP("QObject", "连接服务器失败,检查网络或稍后重试.")},
    {"0701", QT_TRANSLATE_NOOP("QObject", "软件签名错误")},
};

// Copies the rows in order; QMap::insert replaces the value on an equal key, so a repeated code
// would keep only its last text. Different codes may share a text, as 0595 and 0622 do.
QMap<QString, QString> buildTable()
{
    QMap<QString, QString> table;
    for (const CodeText& row : codeTexts)
        table.insert(QString::fromLatin1(row.code), QString::fromUtf8(row.text));
    return table;
}

} // namespace

// Initialised dynamically before main; code in other translation units that runs during static
// initialisation may still find it empty.
const QMap<QString, QString> ServerCodeMessages = buildTable();

// A quint16 needs at most four hexadecimal digits, so the key is always exactly four characters
// long.
QString serverCodeMessage(quint16 code)
{
    // The key is hexadecimal, not decimal: 0x0201 (513) gives "0201" and finds its row, while 201
    // gives "00C9" and finds none. Every key uses only the digits 0 to 9, so only values whose
    // hexadecimal digits are all decimal can match.
    const QString key = QString::asprintf("%04X", static_cast<unsigned>(code));
    const auto it = ServerCodeMessages.constFind(key);
    // Unknown codes give an empty text, which the caller can test with isEmpty().
    if (it == ServerCodeMessages.constEnd())
        return {};
    // Translated at look-up, so that a language switch shows at the next message.
    return QCoreApplication::translate("QObject", it.value().toUtf8().constData());
}
