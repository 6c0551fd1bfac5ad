#pragma once

#include <QString>
#include <QStringList>

// The tool needs no driver here: the kernel's cdc_acm binds it. What it needs is access to its port and
// ModemManager kept off it, which the udev rule of drv/ gives once installed.

// The file name of the udev rule, in drv/ of the program folder and in a rules folder once installed.
QString toolUdevRuleName();

// The folders udev reads rules from, in its order of precedence.
QStringList udevRuleFolders();

// The installed copy of the rule in `folders`, or an empty text.
QString installedToolUdevRule(const QStringList& folders = udevRuleFolders());

// The start-up's driver step: installs nothing and writes one debug line saying whether the rule is installed.
void InstallUsbDriver();
