#pragma once

#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <memory>

// Device-change notifications in the shape the main window's handler was written for: an event code and a
// broadcast record naming the device interface that arrived or went away. On Linux they come from a udev
// monitor of the "tty" subsystem, or, while a development port is named (toolPortVariable()), from a watch on
// that path.

constexpr uint DeviceArrival = 0x8000;        // a device interface arrived
constexpr uint DeviceRemoveComplete = 0x8004; // a device interface went away
constexpr uint DeviceTypeInterface = 5;       // the broadcast names a device interface

struct DeviceBroadcast
{
    uint deviceType = DeviceTypeInterface;
    // "\\?\USB#VID_xxxx&PID_yyyy#<serial>#{a5dcbf10-6530-11d2-901f-00c04fb951ed}"
    QString name;
};
Q_DECLARE_METATYPE(DeviceBroadcast)

// The interface name of a USB device with the given ids (four hexadecimal digits each) and serial number.
QString usbInterfaceName(const QString& vendorId, const QString& productId, const QString& serial);

// What a udev event of a serial port means: DeviceArrival for "add", DeviceRemoveComplete for "remove", 0 for
// every other action or for a port without USB ids ("ID_VENDOR_ID", "ID_MODEL_ID"). `name` receives the
// interface name built from the ids and "ID_SERIAL_SHORT".
uint udevNotification(const QString& action, const QMap<QString, QString>& properties, QString* name);

// A source of device-change notifications.
class DeviceChangeSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void DeviceChange(uint event, DeviceBroadcast broadcast);
};

// Starts the source that fits the environment: the watch on the named development port when one is named,
// else the udev monitor. Null, after one debug line, when neither can start; the program then works without
// hot-plug.
std::unique_ptr<DeviceChangeSource> startDeviceNotifications();
