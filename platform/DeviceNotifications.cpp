/*
 * Turns udev events of serial ports into the event codes and interface names of
 * DeviceNotifications.h, and picks the notification source at start: the watch on the development
 * port when the environment names one, else the udev monitor. Both derive from DeviceChangeSource,
 * so the caller connects to the same DeviceChange signal either way.
 */
#include "DeviceNotifications.h"

#include "ToolPortSeam.h"
#include "UdevMonitor.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcDeviceChange, "corvane.platform.devicechange")

QString usbInterfaceName(const QString& vendorId, const QString& productId, const QString& serial)
{
    // The ids are upper-cased, so "03eb" and "6124" give "VID_03EB&PID_6124"; the serial is kept
    // as it came.
    return QStringLiteral("\\\\?\\USB#VID_%1&PID_%2#%3#{a5dcbf10-6530-11d2-901f-00c04fb951ed}")
        .arg(vendorId.toUpper(), productId.toUpper(), serial);
}

uint udevNotification(const QString& action, const QMap<QString, QString>& properties, QString* name)
{
    uint event = 0;
    if (action == QLatin1String("add"))
        event = DeviceArrival;
    else if (action == QLatin1String("remove"))
        event = DeviceRemoveComplete;
    const QString vendor = properties.value(QStringLiteral("ID_VENDOR_ID"));
    const QString product = properties.value(QStringLiteral("ID_MODEL_ID"));
    // Any other action, or a missing id, gives 0 and leaves `name` untouched.
    if (event == 0 || vendor.isEmpty() || product.isEmpty())
        return 0;
    if (name)
        *name = usbInterfaceName(vendor, product, properties.value(QStringLiteral("ID_SERIAL_SHORT")));
    return event;
}

std::unique_ptr<DeviceChangeSource> startDeviceNotifications()
{
    if (!toolPortOverride().isEmpty()) {
        auto watcher = std::make_unique<ToolPortWatcher>(toolPortOverride());
        if (watcher->IsWatching())
            return watcher;
        qCDebug(lcDeviceChange) << "cannot watch the tool port" << toolPortOverride() << "; no hot-plug";
        return nullptr;
    }
    QString error;
    auto monitor = UdevMonitor::Start(&error);
    if (!monitor)
        qCDebug(lcDeviceChange) << "no udev monitor:" << error << "; no hot-plug";
    return monitor;
}
