/*
 * Builds the compressed JSON bodies of the firmware store's upload, list and delete commands,
 * posts them and judges the replies, and splits list entries into the parts the list window shows.
 * Every body passes through firmwareCommandBody, which adds the manage key before compressing.
 * postFirmwareCommand pairs httpPostJson with isFirmwareSuccess.
 */
#include "FirmwareRequest.h"

#include "AppGlobals.h"
#include "HttpFunctions.h"
#include "VersionHelpers.h"
#include "corvane_hosts.h"

#include <QJsonDocument>

QString firmwareServiceUrl()
{
    return QStringLiteral("http://%1:19320/universalex.kva").arg(serverHost);
}

QByteArray firmwareCommandBody(int command, QJsonObject data)
{
    // data is taken by value, so the caller's object does not get the key.
    data.insert(QStringLiteral("manage"), QStringLiteral(CORVANE_MANAGE_KEY));
    const QJsonObject request{{QStringLiteral("command"), command}, {QStringLiteral("data"), data}};
    // qCompress puts the uncompressed length, as four big-endian bytes, in front of the zlib data.
    return qCompress(QJsonDocument(request).toJson(QJsonDocument::Compact));
}

QByteArray firmwareListBody()
{
    return firmwareCommandBody(ListFirmwareCommand, {});
}

QByteArray firmwareDeleteBody(const QString& id)
{
    return firmwareCommandBody(DeleteFirmwareCommand, {{QStringLiteral("id"), id}});
}

QByteArray firmwareUploadBody(const QByteArray& fileBytes, const QString& name, const QString& log, int encrypt,
                              bool withDir, const QString& dir)
{
    // Hex doubles the size: a 10 MiB file becomes 20 MiB of text before compression.
    QJsonObject data{{QStringLiteral("data"), QString::fromLatin1(fileBytes.toHex())},
                     {QStringLiteral("encrypt"), encrypt},
                     {QStringLiteral("log"), log},
                     {QStringLiteral("name"), name}};
    if (withDir)
        data.insert(QStringLiteral("dir"), dir);
    return firmwareCommandBody(UploadFirmwareCommand, data);
}

bool isFirmwareSuccess(const QByteArray& reply)
{
    bool ok = false;
    const QJsonObject object = parseJsonObject(reply, &ok);
    const QJsonValue code = object.value(QStringLiteral("code"));
    // Only the six-character string passes; a numeric code, even 0, fails.
    return ok && code.isString() && code.toString() == QLatin1String("000000");
}

bool postFirmwareCommand(const QByteArray& body, const QString& url, QByteArray* reply, const std::atomic<bool>* cancel)
{
    long status = 0;
    // The HTTP status is fetched but not used; success rests on the reply body alone.
    const QByteArray bytes = httpPostJson(url, body, &status, cancel);
    if (reply)
        *reply = bytes;
    return isFirmwareSuccess(bytes);
}

FirmwareEntry readFirmwareEntry(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    // A missing key or a non-string value turns into an empty text through toString().
    const auto text = [&object](const char* key) { return object.value(QLatin1String(key)).toString(); };
    FirmwareEntry entry;
    entry.id = text("ID");
    entry.appname = text("appname");
    entry.time = text("time");
    entry.uplog = text("uplog");
    entry.state = text("state").toInt();
    entry.encrypt = text("encrypt").toInt();
    return entry;
}

bool splitFirmwareName(const QString& appname, FirmwareName* out)
{
    const int slash = appname.lastIndexOf(QLatin1Char('/'));
    const QString fileName = slash < 0 ? appname : appname.mid(slash + 1);
    // "fw/Sensor_V2.bin" splits into "Sensor" and "V2.bin" and gets "-" in front, so the first
    // part is "-" and the name is "Sensor".
    QStringList parts = fileName.split(QLatin1Char('_'));
    if (parts.size() == 2)
        parts.prepend(QStringLiteral("-"));
    if (parts.size() < 3)
        return false;
    // The dot is searched in the whole appname, so an appname without a dot becomes its own
    // extension.
    const int dot = appname.lastIndexOf(QLatin1Char('.'));
    out->folder = slash < 0 ? QStringLiteral("/") : appname.left(slash);
    out->firstPart = parts.at(0);
    out->name = parts.at(1);
    out->version = firstNumber(parts.at(2));
    out->extension = dot < 0 ? appname : appname.mid(dot + 1);
    return true;
}

QString firmwareVersionText(double version)
{
    // Precision -1 means six significant digits in 'g' format, with trailing zeros dropped: 1.02
    // gives "V1.02" and 2 gives "V2".
    return QStringLiteral("V%1").arg(version, 0, 'g', -1);
}
