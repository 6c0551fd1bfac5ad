#pragma once

#include <QJsonObject>
#include <QString>

#include <functional>

class QObject;

// The silent log-in with the saved file "./User.bin": only when the file has "auto" set and a digest this user
// can recover. Shows nothing and touches no window.

struct SilentLoginResult
{
    bool loggedIn = false;
    QString digest;
    QJsonObject reply;
};

// Reads the file and sends the log-in to host; touches no application-wide state, so it may run on a pool thread
// with a copy of serverHost made on the GUI thread.
SilentLoginResult trySilentLogin(const QString& host);

// Does the same on the calling thread and stores a success in loginPassword and accountReply.
bool LoginWithUserFile();

// Runs trySilentLogin with serverHost, read now, on Qt's global thread pool and applies a success on context's
// thread, unless a log-in has been stored there meanwhile; then calls done with whether this log-in was stored.
void startSilentLogin(QObject* context, std::function<void(bool)> done = {});
