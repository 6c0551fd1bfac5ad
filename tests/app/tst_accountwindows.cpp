// The account windows against the fake account server (its own process): log-in with the saved file, the
// account window with binding, registration and password reset, and what the user sees when things fail.
#include "AccountRequest.h"
#include "AccountStyle.h"
#include "AccountTestSupport.h"
#include "AccountWindows.h"
#include "AppGlobals.h"
#include "FakeMaker.h"
#include "HttpFunctions.h"
#include "MessageBoxes.h"
#include "SilentLogin.h"
#include "UserFile.h"
#include "UserInfo.h"
#include "UserManage.h"
#include "UserReg.h"
#include "UserResetPassword.h"
#include "WindowRequests.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFuture>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTableWidget>
#include <QThreadPool>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

namespace {

// The password that the fake's demo account accepts.
const QString DemoPassword = QStringLiteral("pellix2024");
// The network-failure text, which must match the window's string character for character.
const QString NetworkText = QStringLiteral("网络可能不通,请捡查网络是否正常。");
// A successful log-in reply of the demo account, as the account server sends it.
const QString LoginReply = QStringLiteral(
    R"({"return_code": "0", "return_message": {"device_info": [{"device_type": "morrin", "devicesn": "MR2100457", )"
    R"("deviceid": "7"}], "device_info_TPMS": [], "account_info": {"username": "demo", "realname": "Demo User", )"
    R"("phone_number": "13812345678", "region_code": "86", "e_mail": "demo@example.com", "user_secret": )"
    R"("5f0c2a9e4b7d4c1f9a3e8b6d2c7f1a04"}}})");

// The first visible top-level widget of type T, or null. Hidden windows are skipped, so a closed
// window that is not yet deleted does not count.
template<class T>
T* topLevel()
{
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (auto* found = qobject_cast<T*>(window); found && found->isVisible())
            return found;
    }
    return nullptr;
}

// An object name missing from a window aborts the whole run with qFatal instead of returning null.
template<class T = QWidget>
T* child(QWidget* window, const char* name)
{
    T* found = window->findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

// Sets the text directly and sends no key events, so the field does not count as typed into by the
// user.
void type(QWidget* window, const char* name, const QString& text)
{
    child<QLineEdit>(window, name)->setText(text);
}

// A real mouse click, so the button's own enabled state decides whether anything happens.
void click(QWidget* window, const char* name)
{
    QTest::mouseClick(child<QPushButton>(window, name), Qt::LeftButton);
}

// The registration window's code menu, which its code button pops up.
QMenu* codeMenu(QWidget* reg)
{
    // The tests use action 0 for a code by e-mail and action 1 for a code by phone.
    return reg->findChild<QMenu*>();
}

// Takes the collected box texts in the order they were shown, and empties the collection.
QStringList shownTexts()
{
    QStringList texts;
    for (const MessageBoxSeam::Shown& shown : MessageBoxSeam::takeShown())
        texts.append(shown.text);
    return texts;
}

// Shows "China (+0086)" and the like for every region line.
class RewritingTranslator : public QTranslator
{
public:
    // Only texts of the context "String" (the region list) are rewritten; an empty result leaves
    // every other text untranslated.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return qstrcmp(context, "String") == 0 ? QStringLiteral("Region (+00%1)").arg(QString::fromUtf8(source))
                                               : QString();
    }
    // A QTranslator with no loaded file counts as empty; this one keeps its content in
    // translate().
    bool isEmpty() const override { return false; }
};

} // namespace

class TestAccountWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void loginLeadsToTheAccountWindow();
    void failedLoginStillSavesTheName();
    void rememberedDigestIsSentUntilTyping();
    void accountButtonChoosesTheWindow();
    void accountWindowFromTheStoredReply_data();
    void accountWindowFromTheStoredReply();
    void bindAndUnbind();
    void unbindAnsweredNoSendsNothing();
    void bindWithoutSerialSendsNothing();
    void registrationChecks_data();
    void registrationChecks();
    void failingPreRegistrationSendsNoCodeRequest();
    void registrationConfirmsByMail_data();
    void registrationConfirmsByMail();
    void passwordResetNeedsTheCodeSession();
    void translatedRegionStillSendsItsCode();
    void brokenReplyShowsTheNetworkMessage_data();
    void brokenReplyShowsTheNetworkMessage();
    void slowServerKeepsTheWindowLive_data();
    void slowServerKeepsTheWindowLive();
    void closedWindowDropsTheAnswer_data();
    void closedWindowDropsTheAnswer();
    void closedWindowEndsItsTransfer_data();
    void closedWindowEndsItsTransfer();
    void loginStartsBesideAFullGlobalPool();
    void unbindAfterARequestBegunDuringTheQuestion();
    void silentLoginWithTheSavedFile_data();
    void silentLoginWithTheSavedFile();
    void windowsInEnglish();
    void quittingDropsTheAnswer();

private:
    QList<FakeRequest> requestsTo(const QString& path) const;
    // The hold state of the last request to path (FakeRequest::hold).
    QString holdOf(const QString& path) const;
    QJsonObject lastBodyTo(const QString& path) const;
    UserInfo* logInAndOpenAccountWindow();
    QPointer<UserManage> loginWindowAgainst(const QJsonObject& answer);

    FakeMaker fake;
    // Receiver and context for openAccountWindow, startSilentLogin and the quit handler; it lives
    // as long as the test object.
    QObject context;
    // A fresh working folder for each test, made in init and removed in cleanup.
    std::unique_ptr<AccountWorkFolder> work;
    // Counts the tests, so that each one gets its own server host.
    int hostNumber = 0;
};

void TestAccountWindows::initTestCase()
{
    curl_global_init(CURL_GLOBAL_ALL);
    QString error;
    QVERIFY2(fake.start(&error), qPrintable(error));
    fake.useAsProxy();
    // Installed last, so every later Qt warning is recorded and checked in cleanup.
    QtWarningGuard::install();
}

void TestAccountWindows::init()
{
    // The folder is entered first, so XDG_CONFIG_HOME and the current folder are set before any
    // window reads its files.
    work = std::make_unique<AccountWorkFolder>();
    QVERIFY(work->enter());
    // Clears the fake's rules and request log, so the checks see only this test's requests.
    QVERIFY(fake.reset());
    // Message boxes are recorded instead of shown, so no box blocks the test.
    MessageBoxSeam::setCollecting(true);
    // A host of its own for every test, so no cookie of an earlier test is sent.
    serverHost = QStringLiteral("account%1.test").arg(++hostNumber);
    // Log-in state of an earlier test must not decide which window opens.
    accountReply.clear();
    loginPassword.clear();
    deviceSerial.clear();
}

void TestAccountWindows::cleanup()
{
    // Windows go first, while the working folder and the box seam still exist; warnings are
    // checked last, so those from tearing down count too.
    deleteTopLevelWidgets();
    MessageBoxSeam::reset();
    work.reset();
    VERIFY_NO_QT_WARNINGS();
}

// Matches on the end of the URL, so "/login.kv" finds the full account path; the requests come in
// the order the fake saw them.
QList<FakeRequest> TestAccountWindows::requestsTo(const QString& path) const
{
    QList<FakeRequest> found;
    for (const FakeRequest& request : fake.requests()) {
        if (request.url.endsWith(path))
            found.append(request);
    }
    return found;
}

QString TestAccountWindows::holdOf(const QString& path) const
{
    const QList<FakeRequest> requests = requestsTo(path);
    return requests.isEmpty() ? QString() : requests.last().hold;
}

QJsonObject TestAccountWindows::lastBodyTo(const QString& path) const
{
    const QList<FakeRequest> requests = requestsTo(path);
    // An empty object when there is no such request or its body is not a JSON object.
    return requests.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(requests.last().body).object();
}

UserInfo* TestAccountWindows::logInAndOpenAccountWindow()
{
    // A synchronous log-in that fills accountReply, after which openAccountWindow(true, ...) shows
    // the account window.
    if (!UserManage::AutoLogin(QStringLiteral("demo"), passwordDigest(DemoPassword)))
        return nullptr;
    openAccountWindow(true, &context);
    return topLevel<UserInfo>();
}

// A log-in window with the demo account typed in, whose server gives every request this answer.
QPointer<UserManage> TestAccountWindows::loginWindowAgainst(const QJsonObject& answer)
{
    // The prefix covers every path of this test's host, so every request of the window gets the
    // given answer.
    if (!fake.addRule(QJsonObject{{"prefix", "http://" + serverHost + "/"}, {"answer", answer}}))
        return nullptr;
    auto* login = new UserManage;
    showAsAccountWindow(login);
    type(login, "edtUserName", QStringLiteral("demo"));
    type(login, "edtPassword", DemoPassword);
    return login;
}

void TestAccountWindows::loginLeadsToTheAccountWindow()
{
    // With no stored log-in the account button opens the log-in window.
    openAccountWindow(true, &context);
    QPointer<UserManage> login = topLevel<UserManage>();
    QVERIFY(login);
    saveScreenshot(login, QStringLiteral("usermanage"));
    QSignalSpy success(login.data(), &UserManage::LoginSuccess);

    // Blanks around the name are typed in on purpose; the label below shows it trimmed.
    type(login, "edtUserName", QStringLiteral("  demo "));
    type(login, "edtPassword", DemoPassword);
    child<QCheckBox>(login, "cbRememberPsw")->setChecked(true);
    click(login, "btnLogin");

    // The log-in runs off the GUI thread, so the signal is waited for.
    QTRY_COMPARE(success.count(), 1);
    // The log-in window removes itself after success.
    QTRY_VERIFY(login.isNull());
    QCOMPARE(loginPassword, passwordDigest(DemoPassword));
    UserInfo* info = topLevel<UserInfo>();
    QVERIFY(info);
    QCOMPARE(child<QLabel>(info, "lbUserName")->text(), QStringLiteral("用户名:demo"));
    // The phone number from the reply is shown masked.
    QCOMPARE(child<QLabel>(info, "lbPhone")->text(), QStringLiteral("手机号:1381***5678"));
    auto* table = child<QTableWidget>(info, "tbDevInfo");
    QCOMPARE(table->rowCount(), 1);
    // The reply's device type "morrin" is shown as "Halvik".
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Halvik"));
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("MR2100457"));
    QVERIFY(shownTexts().isEmpty());
    saveScreenshot(info, QStringLiteral("userinfo"));

    // With the remember box checked, both the name and the digest are written to the user file.
    const UserFileContents saved = readUserFile();
    QCOMPARE(saved.login.name, QStringLiteral("demo"));
    QCOMPARE(saved.login.digest, passwordDigest(DemoPassword));
}

void TestAccountWindows::failedLoginStillSavesTheName()
{
    // No rule is added, so the fake's account server answers the wrong password itself.
    auto* login = new UserManage;
    showAsAccountWindow(login);
    type(login, "edtUserName", QStringLiteral("demo"));
    type(login, "edtPassword", QStringLiteral("wrong password"));
    click(login, "btnLogin");
    QVERIFY(requestsAnswered(login));

    QCOMPARE(shownTexts(), QStringList{QStringLiteral("密码错误")});
    QVERIFY(login->isVisible());
    // The window stays open with what was typed, so the user can correct it.
    QCOMPARE(child<QLineEdit>(login, "edtPassword")->text(), QStringLiteral("wrong password"));
    QVERIFY(accountReply.isEmpty());
    const UserFileContents saved = readUserFile();
    QCOMPARE(saved.state, UserFileState::Usable);
    QCOMPARE(saved.login.name, QStringLiteral("demo"));
    // The name is saved but no digest, since the log-in failed.
    QCOMPARE(saved.login.digest, QString());
}

void TestAccountWindows::rememberedDigestIsSentUntilTyping()
{
    const QString digest = passwordDigest(DemoPassword);
    // Fields: name, digest, auto log-in off, remember password on.
    QVERIFY(writeUserFile({QStringLiteral("demo"), digest, false, true}));

    auto* first = new UserManage;
    showAsAccountWindow(first);
    // Eight stars stand in the field in place of the remembered password.
    QCOMPARE(child<QLineEdit>(first, "edtPassword")->text(), QStringLiteral("********"));
    QVERIFY(child<QCheckBox>(first, "cbRememberPsw")->isChecked());
    click(first, "btnLogin");
    QVERIFY(requestsAnswered(first));
    // Sent untouched, the stars mean the remembered digest itself, not the digest of the stars.
    QCOMPARE(lastBodyTo("/login.kv").value("password").toString(), digest);
    QVERIFY(!accountReply.isEmpty());

    accountReply.clear();
    auto* second = new UserManage;
    showAsAccountWindow(second);
    // A real key press counts as typing. From then on the field's text, the stars plus "x", is
    // hashed and sent, which the fake refuses.
    QTest::keyClick(child<QLineEdit>(second, "edtPassword"), Qt::Key_X);
    click(second, "btnLogin");
    QVERIFY(requestsAnswered(second));
    QCOMPARE(lastBodyTo("/login.kv").value("password").toString(), passwordDigest(QStringLiteral("********x")));
    QCOMPARE(shownTexts(), QStringList{QStringLiteral("密码错误")});
}

void TestAccountWindows::accountButtonChoosesTheWindow()
{
    // With false nothing opens, whatever the log-in state.
    openAccountWindow(false, &context);
    QVERIFY(!topLevel<UserManage>() && !topLevel<UserInfo>());

    QPointer<UserInfo> info = logInAndOpenAccountWindow();
    QVERIFY(info);
    // Closing keeps the log-in, so the button opens the account window again.
    click(info, "btnClose");
    QTRY_VERIFY(info.isNull());
    openAccountWindow(true, &context);
    info = topLevel<UserInfo>();
    QVERIFY(info);
    // Logging out clears the stored reply, so the button then opens the log-in window.
    click(info, "btnExit");
    QTRY_VERIFY(info.isNull());
    QVERIFY(accountReply.isEmpty());
    openAccountWindow(true, &context);
    QVERIFY(topLevel<UserManage>());
}

void TestAccountWindows::accountWindowFromTheStoredReply_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QStringList>("rows"); // "type serial" from top to bottom
    QTest::addColumn<QString>("message");

    // The TPMS list comes first, then the device list from last to first; the device type "Morrin"
    // is shown as "Halvik", while "halvik" stays as it is.
    QTest::newRow("lists in reverse")
        << QByteArray(R"({"return_code":"0","return_message":{"account_info":{"username":"<b>x</b>"},)"
                      R"("device_info":[{"device_type":"Morrin","devicesn":"A","deviceid":"1"},)"
                      R"({"device_type":"halvik","devicesn":"B","deviceid":"2"}],)"
                      R"("device_info_TPMS":[{"sn":"9","devid":"C"}]}})")
        << QStringList{"TPMS C", "halvik B", "Halvik A"} << QString();
    QTest::newRow("no lists") << QByteArray(R"({"return_code":"0","return_message":{}})") << QStringList() << QString();
    // A code other than the string "0", even the number 0, makes the window show the user-data
    // message and fill no row.
    QTest::newRow("code not zero") << QByteArray(R"({"return_code":"0606"})") << QStringList()
                                   << QStringLiteral("用户数据异常");
    QTest::newRow("code as a number") << QByteArray(R"({"return_code":0})") << QStringList()
                                      << QStringLiteral("用户数据异常");
}

void TestAccountWindows::accountWindowFromTheStoredReply()
{
    QFETCH(QByteArray, reply);
    QFETCH(QStringList, rows);
    QFETCH(QString, message);

    // The window is built only from the stored reply.
    accountReply = reply;
    auto* info = new UserInfo;
    showAsAccountWindow(info);
    QCOMPARE(shownTexts(), message.isEmpty() ? QStringList() : QStringList{message});
    auto* table = child<QTableWidget>(info, "tbDevInfo");
    QStringList shown;
    for (int row = 0; row < table->rowCount(); ++row)
        shown.append(table->item(row, 0)->text() + QLatin1Char(' ') + table->item(row, 1)->text());
    QCOMPARE(shown, rows);
    QCOMPARE(child<QLabel>(info, "lbUserName")->text(),
             message.isEmpty() ? QStringLiteral("用户名:") + (rows.isEmpty() ? QString() : QStringLiteral("<b>x</b>"))
                               : QStringLiteral("用户名：a"));
    // Building the window sends no request.
    QVERIFY(fake.requests().isEmpty());
}

void TestAccountWindows::bindAndUnbind()
{
    UserInfo* info = logInAndOpenAccountWindow();
    QVERIFY(info);
    auto* table = child<QTableWidget>(info, "tbDevInfo");
    // Stands for the serial of a connected tool.
    deviceSerial = QStringLiteral("PX20240001");
    click(info, "btnBind");
    QVERIFY(requestsAnswered(info));
    QCOMPARE(shownTexts(), QStringList{QStringLiteral("绑定成功")});
    const QJsonObject bind = lastBodyTo("/bindingdevice.kv");
    QCOMPARE(bind.value("devicesn").toString(), deviceSerial);
    // A bind sends no device id; the type is TPMS.
    QVERIFY(bind.value("deviceid").isNull());
    QCOMPARE(bind.value("device_type").toString(), QStringLiteral("TPMS"));
    // The list is fetched again after binding, so the new TPMS row is on top.
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("TPMS"));
    QCOMPARE(table->item(0, 1)->text(), deviceSerial);
    saveScreenshot(info, QStringLiteral("userinfo-bound"));

    MessageBoxSeam::setNextAnswer(QMessageBox::Yes);
    // Column 2 holds a widget with the unbind button; row 1 is the demo account's own device, now
    // below the new row.
    QTest::mouseClick(table->cellWidget(1, 2)->findChild<QPushButton*>(), Qt::LeftButton);
    QVERIFY(requestsAnswered(info));
    QCOMPARE(shownTexts(), QStringList{QStringLiteral("解绑成功")});
    const QJsonObject unbind = lastBodyTo("/unbindingdevice.kv");
    // The unbind request sends the device type in upper case, together with the log-in digest.
    QCOMPARE(unbind.value("device_type").toString(), QStringLiteral("MORRIN"));
    QCOMPARE(unbind.value("devicesn").toString(), QStringLiteral("MR2100457"));
    QCOMPARE(unbind.value("password").toString(), loginPassword);
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->item(0, 1)->text(), deviceSerial);
    // The stored reply is updated too, so the account window built later no longer lists the
    // device.
    QVERIFY(QJsonDocument::fromJson(accountReply)
                .object()
                .value("return_message")
                .toObject()
                .value("device_info")
                .toArray()
                .isEmpty());
}

void TestAccountWindows::unbindAnsweredNoSendsNothing()
{
    UserInfo* info = logInAndOpenAccountWindow();
    QVERIFY(info);
    // The unbind question is answered No.
    MessageBoxSeam::setNextAnswer(QMessageBox::No);
    auto* table = child<QTableWidget>(info, "tbDevInfo");
    QTest::mouseClick(table->cellWidget(0, 2)->findChild<QPushButton*>(), Qt::LeftButton);
    const QList<MessageBoxSeam::Shown> questions = MessageBoxSeam::takeQuestions();
    QCOMPARE(questions.size(), 1);
    // The question names the serial of the row.
    QCOMPARE(questions[0].text, QStringLiteral("将会解绑设备MR2100457，是否继续？"));
    QVERIFY(requestsTo("/unbindingdevice.kv").isEmpty());
    QCOMPARE(table->rowCount(), 1);
}

void TestAccountWindows::bindWithoutSerialSendsNothing()
{
    // No tool in this run, or one whose identity names no serial: deviceSerial is empty.
    UserInfo* info = logInAndOpenAccountWindow();
    QVERIFY(info);
    click(info, "btnBind");
    // Without a serial the window shows the message and sends neither the bind nor the list
    // refresh.
    QCOMPARE(shownTexts(), QStringList{QStringLiteral("无法读取设备序列号,请重新连接设备")});
    QVERIFY(requestsTo("/bindingdevice.kv").isEmpty());
    QVERIFY(requestsTo("/getbindingdevice.kv").isEmpty());
}

void TestAccountWindows::registrationChecks_data()
{
    QTest::addColumn<QString>("userName");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("repeated");
    QTest::addColumn<QString>("message");
    // The name length is checked first, even when the passwords are wrong too.
    QTest::newRow("3-letter name first") << "abc"
                                         << "1"
                                         << "2"
                                         << "用户名长度不符合要求";
    // The name is trimmed before the length check, so "  abc  " counts as three characters.
    QTest::newRow("name trimmed") << "  abc  "
                                  << "12345678"
                                  << "12345678"
                                  << "用户名长度不符合要求";
    // The password is trimmed too, so " 1234567 " counts as seven characters, one under the
    // minimum.
    QTest::newRow("7 characters after trimming") << "abcd"
                                                 << " 1234567 "
                                                 << " 1234567 "
                                                 << "密码最少为8位字符";
    QTest::newRow("passwords differ") << "abcd"
                                      << "12345678"
                                      << "12345679"
                                      << "两次密码输入不一致,请重新输入!";
}

void TestAccountWindows::registrationChecks()
{
    QFETCH(QString, userName);
    QFETCH(QString, password);
    QFETCH(QString, repeated);
    QFETCH(QString, message);

    auto* reg = new UserReg;
    showAsAccountWindow(reg);
    type(reg, "edtUserName", userName);
    type(reg, "edtPassword", password);
    type(reg, "edtRePassword", repeated);
    // Asking for a code runs the checks; when one fails, only its box is shown.
    codeMenu(reg)->actions().at(0)->trigger();
    QCOMPARE(shownTexts(), QStringList{message});
    // No request at all leaves the window when a check fails.
    QVERIFY(fake.requests().isEmpty());
}

void TestAccountWindows::failingPreRegistrationSendsNoCodeRequest()
{
    auto* reg = new UserReg;
    showAsAccountWindow(reg);
    // The fake already has "demo", so pre-registration is refused.
    type(reg, "edtUserName", QStringLiteral("demo"));
    type(reg, "edtPassword", QStringLiteral("secret123"));
    type(reg, "edtRePassword", QStringLiteral("secret123"));
    type(reg, "edtMail", QStringLiteral("someone@example.com"));
    codeMenu(reg)->actions().at(0)->trigger();
    QVERIFY(requestsAnswered(reg));
    QCOMPARE(shownTexts(), QStringList{QStringLiteral("用户名已被注册使用")});
    QCOMPARE(requestsTo("/preregister.kv").size(), 1);
    // The code is asked for only after pre-registration succeeds.
    QVERIFY(requestsTo("/getcode.kv").isEmpty());
}

void TestAccountWindows::registrationConfirmsByMail_data()
{
    QTest::addColumn<bool>("byPhone");
    QTest::newRow("code by phone") << true;
    QTest::newRow("code by e-mail") << false;
}

void TestAccountWindows::registrationConfirmsByMail()
{
    QFETCH(bool, byPhone);
    QPointer<UserReg> reg = new UserReg;
    showAsAccountWindow(reg);
    // The region list starts on China.
    QCOMPARE(child<QComboBox>(reg, "cbbRegionCode")->currentText(), QStringLiteral("中国 +86"));
    type(reg, "edtPhone", QStringLiteral("13900001111"));
    type(reg, "edtUserName", QStringLiteral("newuser"));
    type(reg, "edtPassword", QStringLiteral("secret123"));
    type(reg, "edtRePassword", QStringLiteral("secret123"));
    type(reg, "edtName", QStringLiteral("New User"));
    // The e-mail is typed with blanks around it; the requests send it trimmed.
    type(reg, "edtMail", QStringLiteral("  new@example.com "));
    // Action 1 asks for a code by phone, action 0 by e-mail.
    codeMenu(reg)->actions().at(byPhone ? 1 : 0)->trigger();
    QVERIFY(requestsAnswered(reg));
    QCOMPARE(shownTexts(), QStringList{QStringLiteral("验证码已发送,请注意查收!")});
    const QJsonObject codeRequest = lastBodyTo("/getcode.kv");
    QCOMPARE(codeRequest.value("application_type").toString(), QStringLiteral("REGISTER_ACCOUNT"));
    if (byPhone) {
        QCOMPARE(codeRequest.value("verify_type").toString(), QStringLiteral("PHONE"));
        QCOMPARE(codeRequest.value("region_code").toString(), QStringLiteral("86"));
        QVERIFY(!codeRequest.contains("e_mail"));
    } else {
        QCOMPARE(codeRequest.value("verify_type").toString(), QStringLiteral("EMAIL"));
        QCOMPARE(codeRequest.value("e_mail").toString(), QStringLiteral("new@example.com"));
    }

    // The code the fake last sent.
    type(reg, "edtCode", fake.lastAccountCode());
    if (byPhone)
        saveScreenshot(reg, QStringLiteral("userreg"));
    // Real boxes from here: the success box has no parent and stays when the window goes.
    MessageBoxSeam::setCollecting(false);
    click(reg, "btnSubmit");
    // The window removes itself after a successful registration.
    QTRY_VERIFY(reg.isNull());
    QMessageBox* box = topLevel<QMessageBox>();
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("注册成功"));
    QVERIFY(!box->parentWidget());
    // The confirmation names the registration by its e-mail, wherever the code went.
    const QJsonObject confirmation = lastBodyTo("/confirmregister.kv");
    // Keys come sorted from QJsonObject; no phone or region is sent.
    QCOMPARE(QStringList(confirmation.keys()), (QStringList{"e_mail", "verify_code", "verify_type"}));
    QCOMPARE(confirmation.value("verify_type").toString(), QStringLiteral("EMAIL"));
    QCOMPARE(confirmation.value("e_mail").toString(), QStringLiteral("new@example.com"));
    QCOMPARE(confirmation.value("verify_code").toString(), fake.lastAccountCode());
    // The fake now knows the new account, so it can log in.
    QVERIFY(UserManage::AutoLogin(QStringLiteral("newuser"), passwordDigest(QStringLiteral("secret123"))));
}

void TestAccountWindows::passwordResetNeedsTheCodeSession()
{
    QPointer<UserResetPassword> reset = new UserResetPassword;
    showAsAccountWindow(reset);
    saveScreenshot(reset, QStringLiteral("userresetpassword-choice"));
    click(reset, "btnByMail");
    // Choosing e-mail hides the phone and region widgets and shows the mail field.
    QVERIFY(child(reset, "lbPhone")->isHidden() && child(reset, "cbbRegionCode")->isHidden());
    QVERIFY(!child(reset, "edtMail")->isHidden());
    QCOMPARE(child<QPushButton>(reset, "btnGetCode")->text(), QStringLiteral("向邮箱发送验证码"));
    type(reset, "edtMail", QStringLiteral("demo@example.com"));
    type(reset, "edtPassword", QStringLiteral("brandnew88"));
    type(reset, "edtRePassword", QStringLiteral("brandnew88"));
    // The code request opens a session on the fake, tied to this host's cookie.
    click(reset, "btnGetCode");
    QVERIFY(requestsAnswered(reset));
    QCOMPARE(shownTexts(), QStringList{QStringLiteral("验证码已发送,请注意查收!")});
    type(reset, "edtCode", fake.lastAccountCode());
    saveScreenshot(reset, QStringLiteral("userresetpassword"));

    // The right code from another host carries no session cookie: refused.
    const QString host = serverHost;
    serverHost = QStringLiteral("elsewhere.test");
    // The window stays open after the refusal, so the same button can be clicked again below.
    click(reset, "btnSubmit");
    QVERIFY(requestsAnswered(reset));
    QCOMPARE(shownTexts(), QStringList{QStringLiteral("未找到验证码")});
    // Back on the original host, the session cookie goes along again.
    serverHost = host;

    MessageBoxSeam::setCollecting(false);
    click(reset, "btnSubmit");
    QTRY_VERIFY(reset.isNull());
    QMessageBox* box = topLevel<QMessageBox>();
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("密码重置成功"));
    QVERIFY(!box->parentWidget());
    // The new password is now the one the fake accepts.
    QVERIFY(UserManage::AutoLogin(QStringLiteral("demo"), passwordDigest(QStringLiteral("brandnew88"))));
}

void TestAccountWindows::translatedRegionStillSendsItsCode()
{
    RewritingTranslator translator;
    // The translator is active only while the window is built, which is when the region texts are
    // made.
    QCoreApplication::installTranslator(&translator);
    auto* reset = new UserResetPassword;
    QCoreApplication::removeTranslator(&translator);
    showAsAccountWindow(reset);
    click(reset, "btnByPhone");
    // The shown text is wholly rewritten, yet the request still sends 86.
    QCOMPARE(child<QComboBox>(reset, "cbbRegionCode")->currentText(), QStringLiteral("Region (+00中国 +86)"));
    type(reset, "edtPhone", QStringLiteral("13812345678"));
    type(reset, "edtPassword", QStringLiteral("brandnew88"));
    type(reset, "edtRePassword", QStringLiteral("brandnew88"));
    click(reset, "btnGetCode");
    QVERIFY(requestsAnswered(reset));
    QCOMPARE(shownTexts(), QStringList{QStringLiteral("验证码已发送,请注意查收!")});
    QCOMPARE(lastBodyTo("/getcode.kv").value("region_code").toString(), QStringLiteral("86"));
}

void TestAccountWindows::brokenReplyShowsTheNetworkMessage_data()
{
    QTest::addColumn<QJsonObject>("answer");
    // The server accepts the request and then sends nothing.
    QTest::newRow("stalled") << QJsonObject{{"fault", "stall"}};
    // The status line said 200, then the connection was reset before any byte of the body.
    QTest::newRow("cut after the headers")
        << QJsonObject{{"fault", "reset"}, {"reset_after", 0}, {"body", R"({"return_code":"0"})"}};
}

void TestAccountWindows::brokenReplyShowsTheNetworkMessage()
{
    QFETCH(QJsonObject, answer);
    const TransferLimits saved = transferLimits();
    TransferLimits quick = saved;
    // A one-second low-speed limit, so both faults end quickly.
    quick.lowSpeedSeconds = 1;
    setTransferLimits(quick);
    const QPointer<UserManage> login = loginWindowAgainst(answer);
    QVERIFY(login);
    click(login, "btnLogin");
    QVERIFY(requestsAnswered(login));
    // Restored before the compares, so a failing compare leaves the normal limits for later tests.
    setTransferLimits(saved);
    QCOMPARE(shownTexts(), QStringList{QStringLiteral("网络可能不通,请捡查网络是否正常。")});
    // The window stays open with the name still typed in.
    QVERIFY(login->isVisible());
    QCOMPARE(child<QLineEdit>(login, "edtUserName")->text(), QStringLiteral("demo"));
}

void TestAccountWindows::slowServerKeepsTheWindowLive_data()
{
    QTest::addColumn<QJsonObject>("answer");
    // Nothing arrives, so the low-speed limit would end it too.
    QTest::newRow("stalled") << QJsonObject{{"fault", "stall"}};
    // Two bytes a second pass the low-speed abort; the whole reply would take minutes.
    QTest::newRow("dripping") << QJsonObject{
        {"fault", "drip"}, {"rate", 2}, {"head_at_once", true}, {"body", LoginReply}};
}

// The log-in runs off the GUI thread: the window keeps painting and taking events while the server takes its
// time, refuses a second log-in meanwhile, and says the network message when the overall limit ends the request.
void TestAccountWindows::slowServerKeepsTheWindowLive()
{
    QFETCH(QJsonObject, answer);
    const TransferLimits saved = transferLimits();
    TransferLimits quick = saved;
    // A three-second overall limit: the network message should come after about 3000 ms.
    quick.postJsonTimeoutSeconds = 3;
    setTransferLimits(quick);
    const QPointer<UserManage> login = loginWindowAgainst(answer);
    QVERIFY(login);
    auto* button = child<QPushButton>(login, "btnLogin");

    // Started before the click, so the whole wait is measured.
    const EventLoopStall stall;
    QElapsedTimer clock;
    clock.start();
    click(login, "btnLogin");
    // The button is disabled at once, so the second click below does nothing.
    QVERIFY(!button->isEnabled());
    click(login, "btnLogin");
    // Only one log-in reaches the server.
    QTRY_COMPARE(requestsTo("/login.kv").size(), 1);
    saveScreenshot(login, QStringLiteral("usermanage-waiting"));
    QVERIFY(requestsAnswered(login));
    const qint64 toMessage = clock.elapsed();
    const qint64 longestStall = stall.longestMs();
    setTransferLimits(saved);
    qInfo("%s: longest event-loop stall %lld ms, network message after %lld ms", QTest::currentDataTag(), longestStall,
          toMessage);

    QCOMPARE(shownTexts(), QStringList{NetworkText});
    QCOMPARE(requestsTo("/login.kv").size(), 1);
    QVERIFY(login && login->isVisible());
    // The button is enabled again after the failure.
    QVERIFY(button->isEnabled());
    QVERIFY(accountReply.isEmpty());
    // Ended by the overall limit, not sooner and not much later; the loop never waited for the transfer.
    QVERIFY2(toMessage >= quick.postJsonTimeoutSeconds * 1000 - 100, qPrintable(QString::number(toMessage)));
    QVERIFY2(toMessage < quick.postJsonTimeoutSeconds * 1000 + 15000, qPrintable(QString::number(toMessage)));
    // No single gap of the event loop may reach a third of the limit, here 1000 ms.
    QVERIFY2(longestStall < quick.postJsonTimeoutSeconds * 1000 / 3, qPrintable(QString::number(longestStall)));
}

void TestAccountWindows::closedWindowDropsTheAnswer_data()
{
    QTest::addColumn<QString>("window");
    // A window's name picks its setup; "unbind" in the last column stands for the row-0 unbind
    // button of the device table.
    QTest::addColumn<QString>("path");     // the request that is under way when the window closes
    QTest::addColumn<QString>("followUp"); // the request its success would send next
    QTest::addColumn<QStringList>("sending");
    QTest::newRow("log-in") << "UserManage"
                            << "/kvsystem/account/login.kv" << QString() << QStringList{"btnLogin"};
    QTest::newRow("registration") << "UserReg"
                                  << "/kvsystem/account/preregister.kv"
                                  << "/kvsystem/verify/getcode.kv" << QStringList{"btnGetCode", "btnSubmit"};
    QTest::newRow("password reset") << "UserResetPassword"
                                    << "/kvsystem/verify/getcode.kv" << QString()
                                    << QStringList{"btnGetCode", "btnSubmit"};
    QTest::newRow("binding") << "UserInfo"
                             << "/kvsystem/manage/bindingdevice.kv"
                             << "/kvsystem/manage/getbindingdevice.kv" << QStringList{"btnBind", "unbind"};
}

// A window closed while its request runs never hears the answer, however it went: no box, no stored log-in,
// no follow-up request, and nothing touches the deleted window. Every sending button of the window is disabled
// while the request runs.
void TestAccountWindows::closedWindowDropsTheAnswer()
{
    QFETCH(QString, window);
    QFETCH(QString, path);
    QFETCH(QString, followUp);
    QFETCH(QStringList, sending);

    QPointer<QWidget> shown;
    std::function<void()> send;
    // The windows are set up before they are shown; the rule is added first, then the window is
    // shown.
    if (window == "UserManage") {
        auto* login = new UserManage;
        type(login, "edtUserName", QStringLiteral("demo"));
        type(login, "edtPassword", DemoPassword);
        send = [login] { click(login, "btnLogin"); };
        shown = login;
    } else if (window == "UserReg") {
        auto* reg = new UserReg;
        type(reg, "edtUserName", QStringLiteral("another"));
        type(reg, "edtPassword", QStringLiteral("secret123"));
        type(reg, "edtRePassword", QStringLiteral("secret123"));
        type(reg, "edtMail", QStringLiteral("another@example.com"));
        send = [reg] { codeMenu(reg)->actions().at(0)->trigger(); };
        shown = reg;
    } else if (window == "UserResetPassword") {
        auto* reset = new UserResetPassword;
        click(reset, "btnByMail");
        type(reset, "edtMail", QStringLiteral("demo@example.com"));
        type(reset, "edtPassword", QStringLiteral("brandnew88"));
        type(reset, "edtRePassword", QStringLiteral("brandnew88"));
        send = [reset] { click(reset, "btnGetCode"); };
        shown = reset;
    } else {
        // The account window needs a stored log-in and a serial to bind.
        QVERIFY(UserManage::AutoLogin(QStringLiteral("demo"), passwordDigest(DemoPassword)));
        deviceSerial = QStringLiteral("PX20240001");
        auto* info = new UserInfo;
        send = [info] { click(info, "btnBind"); };
        shown = info;
    }
    // The log-in above is the stored reply that must survive unchanged.
    const QByteArray storedReply = accountReply;
    // The server says yes, once the test lets it.
    QVERIFY(fake.addRule(QJsonObject{{"url", "http://" + serverHost + path},
                                     {"answer", QJsonObject{{"hold", "answer"}, {"body", LoginReply}}}}));
    // The fake holds every answer to this path until "answer" is released.
    showAsAccountWindow(shown);
    send();
    // The request is under way once the fake holds it.
    QTRY_COMPARE(holdOf(path), QStringLiteral("holding"));
    // While the request runs, each sending button is disabled.
    for (const QString& name : sending) {
        const auto* button = name == "unbind"
                                 ? child<QTableWidget>(shown, "tbDevInfo")->cellWidget(0, 2)->findChild<QPushButton*>()
                                 : child<QPushButton>(shown, qPrintable(name));
        QVERIFY2(button && !button->isEnabled(), qPrintable(name));
    }

    // The window deletes itself on close, after the events queued before it: the drop at the close is what keeps
    // an answer that already waits in the queue from reaching it. So: the answer comes, the request ends on its
    // pool thread, and its end waits in the queue when the window closes.
    QVERIFY(fake.release("answer"));
    // The pool thread has finished, so the request's end now waits queued for the GUI thread.
    QVERIFY(WindowRequests::pool()->waitForDone(30000));
    QCOMPARE(holdOf(path), QStringLiteral("replied"));
    auto* requests = shown->findChild<WindowRequests*>();
    // Still busy: the end has not been delivered yet.
    QVERIFY(requests->isBusy());
    shown->close();
    // Only the request's end, while the window is still there: a handler would have shown a box, stored the log-in
    // or started its follow-up, which keeps the window busy.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::FutureCallOut);
    // Still alive, since deletion waits for the event loop.
    QVERIFY(shown);
    // The end was handled and dropped: nothing new keeps the window busy.
    QVERIFY(!requests->isBusy());
    // Now the deferred deletion runs.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QTRY_VERIFY(shown.isNull());
    QCOMPARE(shownTexts(), QStringList());
    QCOMPARE(accountReply, storedReply);
    QVERIFY(!topLevel<UserInfo>());
    // A success would have sent this request next.
    if (!followUp.isEmpty())
        QVERIFY(requestsTo(followUp).isEmpty());
}

void TestAccountWindows::closedWindowEndsItsTransfer_data()
{
    QTest::addColumn<bool>("destroyed");
    QTest::newRow("closed") << false;
    QTest::newRow("destroyed") << true;
}

// A closed or destroyed window's request does not hold its thread until the server answers or a limit ends it:
// its transfer ends at once, with no quit under way.
void TestAccountWindows::closedWindowEndsItsTransfer()
{
    QFETCH(bool, destroyed);
    // Only the window's going can end the transfer now, since every other limit is long.
    const PatientTransfers patient;
    // The fake never answers this log-in.
    QPointer<UserManage> login = loginWindowAgainst(QJsonObject{{"hold", "never"}, {"body", LoginReply}});
    QVERIFY(login);
    click(login, "btnLogin");
    QTRY_COMPARE(holdOf("/login.kv"), QStringLiteral("holding"));
    if (destroyed)
        delete login.data();
    else
        login->close();
    // No event is processed meanwhile: the window, closed, is not yet deleted.
    QVERIFY(WindowRequests::pool()->waitForDone(30000));
    // "gone" means the client dropped the connection while the fake still held the answer.
    QTRY_COMPARE(holdOf("/login.kv"), QStringLiteral("gone"));
    // The transfer ended on its own, not through the global abort.
    QVERIFY(!transfersAborted());
    QCOMPARE(shownTexts(), QStringList());
    QVERIFY(accountReply.isEmpty());
}

// A log-in starts at the click, however busy Qt's global pool is with transfers that take their time.
void TestAccountWindows::loginStartsBesideAFullGlobalPool()
{
    const PatientTransfers patient;
    QThreadPool* global = QThreadPool::globalInstance();
    const QString held = "http://" + serverHost + "/held/";
    // Every download to this prefix is held until "downloads" is released.
    QVERIFY(fake.addRule(QJsonObject{{"prefix", held}, {"answer", QJsonObject{{"hold", "downloads"}, {"body", "x"}}}}));
    QList<QFuture<QByteArray>> downloads;
    // One held download per thread of the global pool, so the pool is full.
    for (int i = 0; i < global->maxThreadCount(); ++i)
        downloads << QtConcurrent::run([url = held + QString::number(i)] {
            const ThreadStateRelease release;
            return httpGet(url);
        });
    // Releases and waits for the downloads even when a check returns early, so no thread is left
    // blocked.
    const auto releaseDownloads = qScopeGuard([&] {
        fake.release("downloads");
        for (QFuture<QByteArray>& download : downloads)
            download.waitForFinished();
    });
    const auto heldDownloads = [this] {
        QStringList states;
        for (const FakeRequest& request : fake.requests()) {
            if (request.url.contains("/held/"))
                states << request.hold;
        }
        return states;
    };
    QStringList allHeld;
    for (int i = 0; i < global->maxThreadCount(); ++i)
        allHeld << QStringLiteral("holding");
    // Every global thread is taken before the log-in starts.
    QTRY_COMPARE(heldDownloads(), allHeld);
    // A plain 200 answer carrying the demo log-in reply.
    const QPointer<UserManage> login = loginWindowAgainst(fake.reply(200, LoginReply.toUtf8()));
    QVERIFY(login);

    QElapsedTimer clock;
    clock.start();
    click(login, "btnLogin");
    QTRY_COMPARE_WITH_TIMEOUT(requestsTo("/login.kv").size(), 1, 30000);
    const qint64 reached = clock.elapsed();
    qInfo("log-in reached the server after %lld ms beside %d held transfers", reached, global->maxThreadCount());
    // Still held: the log-in did not wait for a thread of the global pool.
    QCOMPARE(heldDownloads(), allHeld);
    // The global pool is still full, so the log-in ran on a thread of its own pool.
    QCOMPARE(global->activeThreadCount(), global->maxThreadCount());
    QVERIFY(requestsAnswered(login));
    QVERIFY(!accountReply.isEmpty());
}

// A Yes that comes while another request of the window runs is not lost: the unbinding goes when that one ends.
void TestAccountWindows::unbindAfterARequestBegunDuringTheQuestion()
{
    UserInfo* info = logInAndOpenAccountWindow();
    QVERIFY(info);
    deviceSerial = QStringLiteral("PX20240001");
    // The bind answer is held until "bind" is released.
    QVERIFY(fake.addRule(QJsonObject{{"url", "http://" + serverHost + "/kvsystem/manage/bindingdevice.kv"},
                                     {"answer", QJsonObject{{"hold", "bind"}, {"body", LoginReply}}}}));
    auto* table = child<QTableWidget>(info, "tbDevInfo");
    // The unbind question for row 0 opens.
    QTest::mouseClick(table->cellWidget(0, 2)->findChild<QPushButton*>(), Qt::LeftButton);
    // The question opens beside the window, without a loop of its own; the click has returned.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(box);
    // A bind starts while the question is still open.
    info->BindDevice();
    QVERIFY(info->findChild<WindowRequests*>()->isBusy());
    // Yes comes while the bind runs, so the unbind waits.
    box->button(QMessageBox::Yes)->click();
    QTRY_COMPARE(holdOf("/bindingdevice.kv"), QStringLiteral("holding"));
    // Nothing is sent for the unbind while the bind is held.
    QVERIFY(requestsTo("/unbindingdevice.kv").isEmpty());
    QVERIFY(fake.release("bind"));
    QTRY_COMPARE(requestsTo("/unbindingdevice.kv").size(), 1);
    QVERIFY(requestsAnswered(info));
    QStringList order;
    for (const FakeRequest& request : fake.requests())
        order << request.url.mid(request.url.lastIndexOf('/') + 1);
    // The bind and its refresh come first, then the unbind and its refresh.
    QCOMPARE(order, QStringList({"login.kv", "bindingdevice.kv", "getbindingdevice.kv", "unbindingdevice.kv",
                                 "getbindingdevice.kv"}));
    QCOMPARE(shownTexts(), QStringList({QStringLiteral("绑定成功"), QStringLiteral("解绑成功")}));
}

void TestAccountWindows::silentLoginWithTheSavedFile_data()
{
    QTest::addColumn<bool>("autoLogin");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("loggedIn");
    QTest::newRow("auto with the right digest") << true << DemoPassword << true;
    QTest::newRow("auto with a stale digest") << true << QStringLiteral("old password") << false;
    QTest::newRow("remembered only") << false << DemoPassword << false;
}

void TestAccountWindows::silentLoginWithTheSavedFile()
{
    QFETCH(bool, autoLogin);
    QFETCH(QString, password);
    QFETCH(bool, loggedIn);

    // Fields: name, digest, auto log-in, remember; "remembered only" turns auto log-in off, and
    // then nothing is sent.
    QVERIFY(writeUserFile({QStringLiteral("demo"), passwordDigest(password), autoLogin, !autoLogin}));
    int calls = 0;
    // Starts at the opposite of the expected value, so the check proves the callback set it.
    bool stored = !loggedIn;
    startSilentLogin(&context, [&](bool result) {
        ++calls;
        stored = result;
    });
    QTRY_COMPARE(calls, 1);
    QCOMPARE(stored, loggedIn);
    QCOMPARE(accountReply.isEmpty(), !loggedIn);
    QCOMPARE(loginPassword, loggedIn ? passwordDigest(password) : QString());
    // A failed silent log-in shows no box.
    QVERIFY(shownTexts().isEmpty());
    QCOMPARE(requestsTo("/login.kv").size(), autoLogin ? 1 : 0);

    // An interactive log-in that came first is kept.
    const QByteArray interactive = R"({"return_code": "0", "return_message": {}})";
    accountReply = interactive;
    // The synchronous log-in with the user file gives the same result as the silent one.
    QCOMPARE(LoginWithUserFile(), loggedIn);
    // Set again, so the silent start finds an interactive log-in already stored.
    accountReply = interactive;
    startSilentLogin(&context, [&](bool result) {
        ++calls;
        stored = result;
    });
    QTRY_COMPARE(calls, 2);
    // The silent log-in reports false and leaves the interactive reply untouched.
    QVERIFY(!stored);
    QCOMPARE(accountReply, interactive);
}

void TestAccountWindows::windowsInEnglish()
{
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(CORVANE_DIST_DIR "/lang/en.qm")));
    // Installed before the windows are built, so they come up in English.
    QCoreApplication::installTranslator(&english);
    UserInfo* info = logInAndOpenAccountWindow();
    QVERIFY(info);
    QCOMPARE(child<QPushButton>(info, "btnExit")->text(), QStringLiteral("Log out"));
    saveScreenshot(info, QStringLiteral("userinfo-en"));
    auto* login = new UserManage;
    showAsAccountWindow(login);
    QCOMPARE(child<QPushButton>(login, "btnLogin")->text(), QStringLiteral("Log in"));
    saveScreenshot(login, QStringLiteral("usermanage-en"));
    auto* reg = new UserReg;
    showAsAccountWindow(reg);
    QCOMPARE(child<QComboBox>(reg, "cbbRegionCode")->currentText(), QStringLiteral("China +86"));
    saveScreenshot(reg, QStringLiteral("userreg-en"));
    auto* reset = new UserResetPassword;
    showAsAccountWindow(reset);
    click(reset, "btnByPhone");
    saveScreenshot(reset, QStringLiteral("userresetpassword-en"));
    // Removed at the end, so later tests see the Chinese texts again.
    QCoreApplication::removeTranslator(&english);
}

// Last: the application's quit happens once. A request under way when the program quits is dropped: its answer
// reaches no window, also when it comes at the start of the quit, and the transfer ends at once.
void TestAccountWindows::quittingDropsTheAnswer()
{
    // The fake holds the log-in answer until "quit" is released.
    const QPointer<UserManage> login = loginWindowAgainst(QJsonObject{{"hold", "quit"}, {"body", LoginReply}});
    QVERIFY(login);
    click(login, "btnLogin");
    QTRY_COMPARE(holdOf("/login.kv"), QStringLiteral("holding"));
    bool runningAtQuit = false;
    QString holdAfterRelease;
    // Connected last: it runs after the quit handlers of the requests and of the HTTP layer.
    const QMetaObject::Connection atQuit =
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &context, [&] {
            // Records whether the request was still running when the quit began.
            runningAtQuit = login && login->findChild<WindowRequests*>()->isBusy();
            fake.release("quit");
            // The answer goes, or the client went first: either is in the log.
            const bool settled = QTest::qWaitFor([&] { return holdOf("/login.kv") != "holding"; }, 30000);
            Q_UNUSED(settled)
            holdAfterRelease = holdOf("/login.kv");
            WindowRequests::pool()->waitForDone(30000);
        });
    QElapsedTimer clock;
    clock.start();
    // Queued, so exec starts its loop and quits at once; exec returns after aboutToQuit has run.
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
    const qint64 ended = clock.elapsed();
    // Disconnected, so the handler does not run at a later quit.
    disconnect(atQuit);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    abortAllTransfers(false);
    QVERIFY(runningAtQuit);
    QVERIFY2(holdAfterRelease == "replied" || holdAfterRelease == "gone", qPrintable(holdAfterRelease));
    // The quit, handler waits included, must end within 4000 ms.
    QVERIFY2(ended < 4000, qPrintable(QString::number(ended)));
    QCOMPARE(shownTexts(), QStringList());
    QVERIFY(accountReply.isEmpty());
    // The window is neither closed by the quit nor reached by the answer.
    QVERIFY(login && login->isVisible());
}

// Runs the suite with a full application, which the widgets need.
QTEST_MAIN(TestAccountWindows)
#include "tst_accountwindows.moc"
