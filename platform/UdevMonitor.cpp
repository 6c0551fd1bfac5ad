/*
 * Watches udev's netlink socket for events of the "tty" subsystem and turns them into DeviceChange
 * signals. Start builds the libudev context and the monitor, then puts a Qt socket notifier on the
 * monitor's descriptor, so OnReadable runs from the event loop whenever an event is queued.
 * OnReadable copies the event's properties and classifies them with udevNotification. It remembers
 * the name of each arrival by sysfs path, so that the removal is reported under the same name. The
 * destructor releases the notifier, the monitor and the context in the reverse order of their
 * creation.
 */
#include "UdevMonitor.h"

#include <QSocketNotifier>

#include <libudev.h>

std::unique_ptr<UdevMonitor> UdevMonitor::Start(QString* error)
{
    // On every early return below, the unique_ptr deletes the half-built object, and the
    // destructor releases whichever of the context and the monitor was created.
    std::unique_ptr<UdevMonitor> result(new UdevMonitor);
    result->context = udev_new();
    if (!result->context) {
        *error = QStringLiteral("udev_new failed");
        return nullptr;
    }
    result->monitor = udev_monitor_new_from_netlink(result->context, "udev");
    if (!result->monitor) {
        *error = QStringLiteral("no udev netlink monitor");
        return nullptr;
    }
    // The subsystem filter keeps events of other subsystems from reaching the socket, and
    // receiving must be enabled before the descriptor yields any events.
    if (udev_monitor_filter_add_match_subsystem_devtype(result->monitor, "tty", nullptr) < 0 ||
        udev_monitor_enable_receiving(result->monitor) < 0) {
        *error = QStringLiteral("the udev monitor does not receive");
        return nullptr;
    }
    const int fd = udev_monitor_get_fd(result->monitor);
    if (fd < 0) {
        *error = QStringLiteral("the udev monitor has no descriptor");
        return nullptr;
    }
    // The notifier is a child of the monitor object, and it fires on the Qt event loop of the
    // thread that owns it.
    result->notifier = new QSocketNotifier(fd, QSocketNotifier::Read, result.get());
    connect(result->notifier, &QSocketNotifier::activated, result.get(), &UdevMonitor::OnReadable);
    return result;
}

UdevMonitor::~UdevMonitor()
{
    // The notifier goes first, so that nothing watches the descriptor once the monitor that owns
    // it is released.
    delete notifier;
    if (monitor)
        udev_monitor_unref(monitor);
    if (context)
        udev_unref(context);
}

void UdevMonitor::OnReadable()
{
    udev_device* device = udev_monitor_receive_device(monitor);
    if (!device)
        return;
    const QString action = QString::fromUtf8(udev_device_get_action(device));
    const QString sysPath = QString::fromUtf8(udev_device_get_syspath(device));
    QMap<QString, QString> properties;
    for (udev_list_entry* entry = udev_device_get_properties_list_entry(device); entry;
         entry = udev_list_entry_get_next(entry)) {
        properties.insert(QString::fromUtf8(udev_list_entry_get_name(entry)),
                          QString::fromUtf8(udev_list_entry_get_value(entry)));
    }
    // Everything needed is already copied into QStrings, because the texts returned by libudev
    // belong to the device being released here.
    udev_device_unref(device);

    QString name;
    const uint event = udevNotification(action, properties, &name);
    // Only arrivals that udevNotification classifies as DeviceArrival are remembered and reported,
    // and events other than "add" and "remove" are ignored.
    if (action == QLatin1String("add") && event == DeviceArrival) {
        namesBySysPath.insert(sysPath, name);
        emit DeviceChange(DeviceArrival, DeviceBroadcast{DeviceTypeInterface, name});
    } else if (action == QLatin1String("remove")) {
        // take() also drops the entry, so the map holds only ports that are present. A port that
        // was there before Start has no entry, so it keeps the name udevNotification derived from
        // the removal's own properties.
        const QString arrived = namesBySysPath.take(sysPath);
        if (!arrived.isEmpty())
            name = arrived;
        if (!name.isEmpty())
            emit DeviceChange(DeviceRemoveComplete, DeviceBroadcast{DeviceTypeInterface, name});
    }
}
