#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>

#include <memory>

// One request as the fake maker services logged it.
struct FakeRequest
{
    QString method;
    QString url;
    QList<QPair<QByteArray, QByteArray>> headers; // in the order received
    QByteArray body;
    // The unpacked JSON text of an application-list request; empty for every other request.
    QByteArray decodedJson;
    // For an answer held until release(): "holding", then "replied" as the reply goes (before its first byte, so a
    // client that has it finds this), or "gone" when the client closed first; empty for an answer not held.
    QString hold;

    // Value of the first header of that name (compared without regard to case), or a null array.
    QByteArray header(const QByteArray& name) const;
};

// Starts the fake maker services (tests/fakes/maker/fake_maker.py) on an ephemeral loopback port and scripts
// them. The process ends with this object, and also when the test process dies. See the script's head for the
// rule and answer format.
class FakeMaker
{
public:
    FakeMaker();
    ~FakeMaker();
    FakeMaker(const FakeMaker&) = delete;
    FakeMaker& operator=(const FakeMaker&) = delete;

    bool start(QString* error = nullptr);
    void stop();
    bool isRunning() const;

    quint16 port() const { return listenPort; }
    // "http://127.0.0.1:<port>": the base of direct URLs and the proxy address.
    QString baseUrl() const;
    // A direct URL to the fake for a path, e.g. url("/file") for unit tests without a proxy.
    QString url(const QString& path) const;

    // Points this process's libcurl transfers at the fake (http_proxy, no no_proxy or all_proxy).
    void useAsProxy() const;
    static void clearProxy();

    // Adds rules in front of the existing ones (the newest matches first).
    bool addRule(const QJsonObject& rule);
    bool addRules(const QJsonArray& rules);
    // Shorthand: every request to exactly this URL gets this answer.
    bool answer(const QString& url, const QJsonObject& answer);
    // Shorthand: requests to this URL get the answers in turn, the last one repeating.
    bool answerInTurn(const QString& url, const QJsonArray& answers);
    // Lets the answers that carry "hold": name go, those waiting and those to come.
    bool release(const QString& name);
    // Drops every rule, the log and the releases.
    bool reset();
    // Empties the log and the connection count.
    bool clearLog();
    QList<FakeRequest> requests() const;
    // The connections that carried a request other than a control one since the last reset or clearLog (a
    // kept-alive connection counts once); -1 when the fake does not answer.
    int connections() const;

    // The account server model: every verification code it "sent" ({"purpose", "channel", "target", "code"},
    // oldest first), and the newest code (empty when none).
    QJsonArray accountCodes() const;
    QString lastAccountCode() const;

    // The firmware store of the tool-software service: its entries with "size" and "md5" of each file, and a
    // new set of entries ("appname", optional "ID", "time", "uplog", "state", "encrypt", "data" as hex).
    QJsonArray firmwareStore() const;
    bool setFirmwareStore(const QJsonArray& entries);

    // Builds an answer object with a status and a body.
    static QJsonObject reply(int status, const QByteArray& body = {}, const QJsonObject& headers = {});

private:
    bool control(const QByteArray& method, const QString& path, const QByteArray& body, QByteArray* reply) const;

    std::unique_ptr<QProcess> process;
    quint16 listenPort = 0;
};
