/*
 * Lists the local application images. localAppFolder and localAppPatterns pick the folder and name
 * patterns for the tool's kind, and listLocalApps turns the matching files into the service's JSON
 * shape and logs it.
 */
#include "LocalAppListing.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcAppList)

QString localAppFolder(int toolEncrypted)
{
    // Only the value 1 selects the encrypted folder; 0, 2 and every other value give "./update".
    return toolEncrypted == 1 ? QStringLiteral("./update/enc") : QStringLiteral("./update");
}

QStringList localAppPatterns(bool newTool)
{
    return newTool ? QStringList{QStringLiteral("*.res"), QStringLiteral("*.app")}
                   : QStringList{QStringLiteral("*.bin"), QStringLiteral("*.aut")};
}

QJsonObject listLocalApps(const QString& folder, const QStringList& patterns)
{
    // Without QDir::CaseSensitive the patterns match "X.BIN" as well.
    const QFileInfoList entries =
        QDir(folder).entryInfoList(patterns, QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    QJsonArray files;
    for (const QFileInfo& entry : entries) {
        QJsonObject file;
        // The folder is kept as given, so "./update" and "a.bin" give "./update/a.bin".
        file.insert(QStringLiteral("Path"), folder + QLatin1Char('/') + entry.fileName());
        // Stored as a double, as all JSON numbers are, which holds every size up to 2^53 exactly.
        file.insert(QStringLiteral("Size"), static_cast<double>(entry.size()));
        files.append(file);
    }
    QJsonObject listing;
    listing.insert(QStringLiteral("files"), files);
    qCDebug(lcAppList).noquote() << QJsonDocument(listing).toJson(QJsonDocument::Indented);
    return listing;
}
