#pragma once

#include "DeviceNotifications.h"

#include <QString>

class QFileSystemWatcher;

// The tool is found among the serial ports by its USB vendor and product ids. A pseudo-terminal (the simulated
// tool) has no such ids and Qt never lists it, so during development an environment variable names the port to
// use in place of that search.

// Name of the environment variable that names the tool's port.
const char* toolPortVariable();

// The port named by toolPortVariable(), or an empty text when it is unset or empty.
QString toolPortOverride();

// Watches the named development port as the tool's hot-plug: the path appearing is an arrival, vanishing a
// removal, a link re-pointed to another terminal both. A port present when the watch starts is not reported.
// The path counts as present while it resolves to an existing file.
class ToolPortWatcher : public DeviceChangeSource
{
    Q_OBJECT

public:
    explicit ToolPortWatcher(const QString& path, QObject* parent = nullptr);

    // False when the path's folder cannot be watched.
    bool IsWatching() const { return watching; }
    // The interface name the notifications carry: the tool's USB ids and the port's file name as serial.
    QString InterfaceName() const;

private:
    void OnFolderChanged();
    // The file the path resolves to, or an empty text while it resolves to nothing.
    QString Target() const;

    QString path;
    QString target;
    QFileSystemWatcher* watcher;
    bool watching = false;
};
