#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

// One slot of the tool's installed-software list.
struct InstalledSoftware
{
    int appId = 0;
    QString name;
    uint flashAddress = 0;
    QString version;
};

Q_DECLARE_METATYPE(InstalledSoftware)
