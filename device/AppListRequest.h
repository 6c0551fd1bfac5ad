#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// The application-list request to the tool-software service and the filtering of its reply.

// The request body before compression: compact JSON with the keys in ascending order,
// {"bootver":200|0,"encrypt":0|1,"manage":...,"sn":...,"state":1,"ver":"v2"}.
QByteArray appListRequestJson(bool newTool, int toolEncrypted, const QString& serial);

// The reply's "list" object with its "files" filtered for the tool family named by "type" and for the tool's
// encryption flag; an empty object when the body is not JSON, its "code" is not "000000" or its list has no
// "files".
QJsonObject filterAppListReply(const QByteArray& body, int toolEncrypted);

// Asks the service on `host` (port 19320) for the applications of the tool `serial` and returns the filtered
// list. Keeps processing events while it waits. Empty on any failure, and without a request for an empty serial.
QJsonObject fetchAppList(const QString& host, bool newTool, int toolEncrypted, const QString& serial);

// The address of the list request on `host`.
QString appListUrl(const QString& host);
