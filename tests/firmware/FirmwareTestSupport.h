#pragma once

// What the firmware suites share: the fake service reached through the proxy, and the requests it received.

#include "FakeMaker.h"
#include "HttpFunctions.h"
#include "WindowTestSupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace firmwaretest {

inline const QString firmwareUrl = QStringLiteral("http://127.0.0.2:19320/universalex.kva");

// Starts the fake as the proxy of every transfer, with short limits so that a stalled reply ends in a second.
inline bool startFake(FakeMaker& fake)
{
    TransferLimits limits;
    limits.connectTimeoutSeconds = 2;
    limits.lowSpeedSeconds = 1;
    return startFakeAsProxy(fake, limits);
}

// The decoded command objects the service received, oldest first.
inline QList<QJsonObject> firmwareCommands(const FakeMaker& fake)
{
    QList<QJsonObject> commands;
    for (const FakeRequest& request : fake.requests()) {
        if (request.url == firmwareUrl)
            commands << QJsonDocument::fromJson(qUncompress(request.body)).object();
    }
    return commands;
}

inline QList<int> commandNumbers(const FakeMaker& fake)
{
    QList<int> numbers;
    for (const QJsonObject& command : firmwareCommands(fake))
        numbers << command.value(QStringLiteral("command")).toInt();
    return numbers;
}

// The store's entries as (appname, ID) for comparisons.
inline QStringList storedNames(const FakeMaker& fake)
{
    QStringList names;
    for (const QJsonValue& entry : fake.firmwareStore())
        names << entry.toObject().value(QStringLiteral("appname")).toString();
    return names;
}

} // namespace firmwaretest
