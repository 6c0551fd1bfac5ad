/*
 * Builds the compressed application-list request for the tool-software service, posts it, and
 * trims the reply's file list to what the tool may install. fetchAppList calls appListRequestJson,
 * appListUrl, httpPostMulti and filterAppListReply in that order. The filter drops entries hidden
 * from the tool family named by the reply and entries whose encryption flag differs from the
 * tool's.
 */
#include "AppListRequest.h"

#include "HttpFunctions.h"
#include "ToolModels.h"
#include "corvane_hosts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcAppList, "corvane.applist", QtInfoMsg)

namespace {

// Whether the family named by the reply's "type" must not see the application `name`.
bool removedForFamily(int type, const QString& name)
{
    // The name checks are case-sensitive substring tests; a type matching no family removes
    // nothing.
    if (type == ToolModels::Ravenor)
        return name.contains(QLatin1String("SensorQuandel"));
    if (type == ToolModels::Quandel)
        return name.contains(QLatin1String("SensorRavenor")) || name.contains(QLatin1String("Diag"));
    if (type == ToolModels::Generic)
        return name.contains(QLatin1String("SensorRavenor")) || name.contains(QLatin1String("SensorQuandel"));
    return false;
}

} // namespace

QByteArray appListRequestJson(bool newTool, int toolEncrypted, const QString& serial)
{
    QJsonObject request;
    // QJsonObject keeps its keys sorted, so the compact output lists them in ascending order
    // whatever the insertion order.
    request.insert(QStringLiteral("bootver"), newTool ? 200 : 0);
    request.insert(QStringLiteral("encrypt"), toolEncrypted);
    request.insert(QStringLiteral("manage"), QStringLiteral(CORVANE_MANAGE_KEY));
    request.insert(QStringLiteral("sn"), serial);
    request.insert(QStringLiteral("state"), 1);
    request.insert(QStringLiteral("ver"), QStringLiteral("v2"));
    return QJsonDocument(request).toJson(QJsonDocument::Compact);
}

QJsonObject filterAppListReply(const QByteArray& body, int toolEncrypted)
{
    bool ok = false;
    const QJsonObject reply = parseJsonObject(body, &ok);
    // "code" must be the string "000000"; a numeric 0 fails this test.
    if (!ok || reply.value(QStringLiteral("code")).toString() != QLatin1String("000000"))
        return {};
    const int type = reply.value(QStringLiteral("type")).toInt();
    QJsonObject list = reply.value(QStringLiteral("list")).toObject();
    if (!list.contains(QStringLiteral("files")))
        return {};
    QJsonArray files = list.value(QStringLiteral("files")).toArray();
    // The index advances only when an entry is kept, because removeAt shifts the later entries
    // down.
    for (int i = 0; i < files.size();) {
        const QJsonObject entry = files.at(i).toObject();
        const QString name = entry.value(QStringLiteral("appname")).toString();
        // "encrypt" is read as a string; a numeric JSON value gives an empty string and so 0.
        const int encrypt = entry.value(QStringLiteral("encrypt")).toString().toInt();
        if (removedForFamily(type, name) || encrypt != toolEncrypted)
            files.removeAt(i);
        else
            ++i;
    }
    // The array was copied out of the list, so the filtered copy has to be written back.
    list.insert(QStringLiteral("files"), files);
    return list;
}

QString appListUrl(const QString& host)
{
    return QStringLiteral("http://%1:19320/api/tpms/getlist").arg(host);
}

QJsonObject fetchAppList(const QString& host, bool newTool, int toolEncrypted, const QString& serial)
{
    if (serial.isEmpty())
        return {};
    const QByteArray request = appListRequestJson(newTool, toolEncrypted, serial);
    long status = 0;
    // qCompress prepends a four-byte big-endian length to the zlib stream, so the service receives
    // that form.
    const QByteArray body = httpPostMulti(appListUrl(host), qCompress(request), &status);
    qCDebug(lcAppList) << "11111" << QString::fromUtf8(body);
    qCDebug(lcAppList) << "22222" << QString::fromUtf8(request);
    return filterAppListReply(body, toolEncrypted);
}
