/*
 * Reports at start-up whether the udev rule for the tool is installed. It checks udev's rule
 * folders in order of precedence and writes a debug line to its own logging category, without
 * changing anything on the system.
 */
#include "UsbDriver.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcDriver, "corvane.driver")

QString toolUdevRuleName()
{
    return QStringLiteral("70-corvane-pellix.rules");
}

QStringList udevRuleFolders()
{
    return {QStringLiteral("/etc/udev/rules.d"), QStringLiteral("/run/udev/rules.d"),
            QStringLiteral("/usr/lib/udev/rules.d"), QStringLiteral("/lib/udev/rules.d")};
}

QString installedToolUdevRule(const QStringList& folders)
{
    // The first folder holding a regular file of that name wins, so a copy in /etc/udev/rules.d is
    // reported ahead of one in /lib/udev/rules.d.
    for (const QString& folder : folders) {
        const QFileInfo rule(QDir(folder).filePath(toolUdevRuleName()));
        if (rule.isFile())
            return rule.filePath();
    }
    return QString();
}

void InstallUsbDriver()
{
    const QString rule = installedToolUdevRule();
    if (rule.isEmpty())
        qCDebug(lcDriver).noquote() << "udev rule for the tool not installed:" << toolUdevRuleName()
                                    << "(see drv/ and the README)";
    else
        qCDebug(lcDriver).noquote() << "udev rule for the tool installed:" << rule;
}
