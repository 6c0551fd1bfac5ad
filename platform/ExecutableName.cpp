/*
 * Joins folder and base name with a slash, adding ".exe" only on Windows.
 */
#include "ExecutableName.h"

QString executablePath(const QString& folder, const QString& baseName)
{
#ifdef Q_OS_WIN
    return QStringLiteral("%1/%2.exe").arg(folder, baseName);
#else
    return QStringLiteral("%1/%2").arg(folder, baseName);
#endif
}
