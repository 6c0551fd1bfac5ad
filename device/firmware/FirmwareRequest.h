#pragma once

#include "FirmwareImage.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <atomic>

// The numbered commands of the tool-software service's firmware store. Every body is the qCompress framing of
// the compact JSON text {"command": n, "data": {...}}, keys in ascending order, "data" always holding "manage".
// A reply succeeds only when it is a JSON object whose "code" is the text "000000".

enum FirmwareCommand {
    UploadFirmwareCommand = 98,
    ListFirmwareCommand = 99,
    DeleteFirmwareCommand = 100,
};

// The largest firmware file the windows send: 10 MiB; a file of exactly this size is sent.
constexpr qint64 MaxFirmwareBytes = MaxImageFileBytes;

// "http://<serverHost>:19320/universalex.kva"; reads serverHost, so it is called on the GUI thread.
QString firmwareServiceUrl();

// The body of any command; "manage" is added to data.
QByteArray firmwareCommandBody(int command, QJsonObject data);
QByteArray firmwareListBody();
QByteArray firmwareDeleteBody(const QString& id);

// Command 98: the file's bytes as lower-case hex, its name without folder, the notes and the encrypted flag.
// dir is sent only when withDir is set (the bulk upload sends it, empty or not).
QByteArray firmwareUploadBody(const QByteArray& fileBytes, const QString& name, const QString& log, int encrypt,
                              bool withDir = false, const QString& dir = {});

// Whether a reply says "000000".
bool isFirmwareSuccess(const QByteArray& reply);

// Posts a list or delete command to url with httpPostJson and judges the reply. *reply gets the bytes when given.
// url is firmwareServiceUrl(), made on the GUI thread. A set cancel flag ends the transfer as a failure.
bool postFirmwareCommand(const QByteArray& body, const QString& url, QByteArray* reply = nullptr,
                         const std::atomic<bool>* cancel = nullptr);

// One entry of the list reply, read as the service gives it: texts of another JSON type read empty, "state" and
// "encrypt" are decimal texts (a number or any other text in their place reads 0).
struct FirmwareEntry
{
    QString id;
    QString appname;
    QString time;
    QString uplog;
    int state = 0;
    int encrypt = 0;
};
FirmwareEntry readFirmwareEntry(const QJsonValue& value);

// How the list shows an entry's "appname": "fw/new/en_Sensor_V1.02.bin" gives folder "fw/new", first part "en",
// name "Sensor", version 1.02 and extension "bin". False for a file name with fewer than three "_"-parts after
// "-" is put in front of a two-part name: such an entry gets no row.
struct FirmwareName
{
    QString folder;
    QString firstPart;
    QString name;
    double version = 0;
    QString extension;
};
bool splitFirmwareName(const QString& appname, FirmwareName* out);

// "V1.02", "V2": the version in its shortest form.
QString firmwareVersionText(double version);
