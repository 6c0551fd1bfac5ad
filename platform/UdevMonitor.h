#pragma once

#include "DeviceNotifications.h"

#include <QHash>

#include <memory>

class QSocketNotifier;
struct udev;
struct udev_monitor;

// Reports the arrival and removal of every USB serial port ("tty" devices with USB ids) as a device-change
// notification. A removal carries the interface name of its arrival, since the device's attributes are gone by
// then; a port that was present before the monitor started is named from its removal event's properties.
class UdevMonitor : public DeviceChangeSource
{
    Q_OBJECT

public:
    // Null, with the reason in `error`, when libudev cannot be used.
    static std::unique_ptr<UdevMonitor> Start(QString* error);
    ~UdevMonitor() override;

private:
    UdevMonitor() = default;
    void OnReadable();

    udev* context = nullptr;
    udev_monitor* monitor = nullptr;
    QSocketNotifier* notifier = nullptr;
    QHash<QString, QString> namesBySysPath;
};
