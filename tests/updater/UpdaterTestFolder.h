#pragma once

#include <QByteArray>
#include <QString>

// Helpers for the program folders that the updater's tests build in temporary folders.
namespace UpdaterTestFolder {

void writeFile(const QString& path, const QByteArray& contents);
QByteArray readFile(const QString& path);
QString md5Hex(const QByteArray& contents);

// One "files" element of a manifest.
QByteArray entryJson(const QString& path, const QByteArray& contents, bool upperCaseHash = false);
QByteArray manifestJson(const QString& root, const QList<QByteArray>& entries);

} // namespace UpdaterTestFolder
