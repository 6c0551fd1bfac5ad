#pragma once

#include "AppOffer.h"

#include <QString>

// The tool's file-name tables, one per tool generation: an application's name and file extension give the file
// name under which the tool knows the application and its flash address.
//
// The rows are tried in ascending order of their file names (by UTF-16 code unit); the first row whose base
// name (the text before its first ".") occurs in appName and whose file name contains the extension, both
// ignoring case, wins. The result carries fileName, flashAddress and appName; fileName stays empty when no
// row matches.
AppOffer FindAppFileOld(const QString& appName, const QString& extension); // tool versions below 200
AppOffer FindAppFileNew(const QString& appName, const QString& extension); // tool versions 200 and above
