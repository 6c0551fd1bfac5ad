/*
 * Logs in from the saved user file without opening a window. LoginWithUserFile does this on the
 * calling thread; startSilentLogin does it on a worker and stores the result in context's thread.
 * trySilentLogin only reads the file and posts the request, and its callers do the storing.
 */
#include "SilentLogin.h"

#include "AccountRequest.h"
#include "AppGlobals.h"
#include "HttpFunctions.h"
#include "UserFile.h"
#include "UserManage.h"

#include <QFutureWatcher>
#include <QThread>
#include <QtConcurrent>

SilentLoginResult trySilentLogin(const QString& host)
{
    qCDebug(lcAccount, "线程ID：%p", static_cast<void*>(QThread::currentThread()));
    SilentLoginResult result;
    const UserFileContents contents = readUserFile();
    // Nothing is sent unless the file is usable, asks for automatic log-in and holds a digest;
    // otherwise the result stays not logged in.
    if (contents.state != UserFileState::Usable || !contents.login.autoLogin || contents.login.digest.isEmpty())
        return result;
    const AccountJudgement judgement = postAccountRequest(
        QStringLiteral("/kvsystem/account/login.kv"), loginRequest(contents.login.name, contents.login.digest), host);
    if (judgement.outcome != AccountOutcome::Success)
        return result;
    result.loggedIn = true;
    result.digest = contents.login.digest;
    result.reply = judgement.reply;
    return result;
}

bool LoginWithUserFile()
{
    // Blocks the calling thread until the server answers or the request fails.
    const SilentLoginResult result = trySilentLogin(serverHost);
    if (result.loggedIn)
        storeLogin(result.digest, result.reply);
    return result.loggedIn;
}

void startSilentLogin(QObject* context, std::function<void(bool)> done)
{
    // The watcher is a child of context and goes away with it; the finished handler runs in
    // context's thread.
    auto* watcher = new QFutureWatcher<SilentLoginResult>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context, [watcher, done] {
        const SilentLoginResult result = watcher->result();
        watcher->deleteLater();
        // An interactive log-in that came first stays.
        const bool stored = result.loggedIn && accountReply.isEmpty();
        if (stored)
            storeLogin(result.digest, result.reply);
        if (done)
            done(stored);
    });
    const QString host = serverHost;
    watcher->setFuture(QtConcurrent::run([host] {
        const ThreadStateRelease release;
        return trySilentLogin(host);
    }));
}
