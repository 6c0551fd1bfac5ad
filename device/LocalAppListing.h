#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

// The local application sources of the setting "mode" = 1: the images in a folder of the program folder,
// listed in the shape of the service's list so that the same build reads them.

// "./update", or "./update/enc" for an encrypted tool.
QString localAppFolder(int toolEncrypted);
// "*.bin" and "*.aut" for tool versions below 200, "*.res" and "*.app" from 200 on.
QStringList localAppPatterns(bool newTool);

// {"files": [{"Path": folder + "/" + name, "Size": bytes}, ...]}: the files of `folder` (no folders, nothing
// below it) whose names match a pattern ignoring case, sorted by name ignoring case. A missing folder gives
// an empty "files".
QJsonObject listLocalApps(const QString& folder, const QStringList& patterns);
