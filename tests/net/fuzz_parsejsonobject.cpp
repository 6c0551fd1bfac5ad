// libFuzzer target: parseJsonObject over whatever a server sends back. It must not crash or leak, and what it
// hands on must be consistent: a cleared ok flag comes with an empty object, and a set one with the object the
// bytes hold (empty for any other JSON value).

#include "HttpFunctions.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    bool ok = true;
    const QJsonObject object = parseJsonObject(bytes, &ok);
    (void)parseJsonObject(bytes, nullptr);

    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (ok != (error.error == QJsonParseError::NoError))
        std::abort();
    if (!ok && !object.isEmpty())
        std::abort();
    if (ok && object != (document.isObject() ? document.object() : QJsonObject()))
        std::abort();
    return 0;
}
