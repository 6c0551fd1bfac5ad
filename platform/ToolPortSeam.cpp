/*
 * Reads the development port from the environment and watches the port's folder rather than the
 * port, so a path that does not exist yet, or a link re-pointed in place, still raises a change.
 * Each change compares the resolved target with the last one seen.
 */
#include "ToolPortSeam.h"

#include <QByteArray>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QtGlobal>

const char* toolPortVariable()
{
    return "CORVANE_TOOL_PORT";
}

QString toolPortOverride()
{
    return QString::fromLocal8Bit(qgetenv(toolPortVariable())).trimmed();
}

ToolPortWatcher::ToolPortWatcher(const QString& portPath, QObject* parent)
    : DeviceChangeSource(parent)
    , path(QFileInfo(portPath).absoluteFilePath())
    , watcher(new QFileSystemWatcher(this))
{
    // Taken before the watch starts, so a port already present gives no arrival.
    target = Target();
    watching = watcher->addPath(QFileInfo(path).absolutePath());
    connect(watcher, &QFileSystemWatcher::directoryChanged, this, &ToolPortWatcher::OnFolderChanged);
}

QString ToolPortWatcher::InterfaceName() const
{
    return usbInterfaceName(QStringLiteral("03EB"), QStringLiteral("6124"), QFileInfo(path).fileName());
}

QString ToolPortWatcher::Target() const
{
    return QFileInfo(path).canonicalFilePath();
}

void ToolPortWatcher::OnFolderChanged()
{
    const QString now = Target();
    if (now == target)
        return;
    const QString before = target;
    target = now;
    const DeviceBroadcast broadcast{DeviceTypeInterface, InterfaceName()};
    // A re-pointed link gives a removal, then an arrival, both with the same interface name, since
    // the name comes from the path, not its target.
    if (!before.isEmpty())
        emit DeviceChange(DeviceRemoveComplete, broadcast);
    if (!now.isEmpty())
        emit DeviceChange(DeviceArrival, broadcast);
}
