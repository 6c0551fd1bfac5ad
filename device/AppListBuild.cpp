/*
 * Turns the "files" array of an application list into update-page rows. Each file name is split
 * into region, application and version, filtered by region, matched to a tool file through the
 * generation's file-name table, and compared with the tool's installed software. Old-generation
 * lists use the number rule and new-generation lists the text rule. Rows whose file is already
 * installed and not older are dropped; the rest keep list order.
 */
#include "AppListBuild.h"

#include "AppFileTables.h"
#include "VersionHelpers.h"

#include <QJsonArray>
#include <QStringList>

namespace {

const InstalledSoftware* findInstalled(const QList<InstalledSoftware>& installed, const QString& fileName)
{
    for (const InstalledSoftware& record : installed) {
        // The first record whose name contains the file name wins, so "main.app" also matches a
        // longer name that holds it.
        if (record.name.contains(fileName, Qt::CaseInsensitive))
            return &record;
    }
    return nullptr;
}

} // namespace

AppFileName parseAppFileName(const QString& fileName)
{
    AppFileName name;
    QStringList parts = fileName.split(QLatin1Char('_'), Qt::KeepEmptyParts);
    // A two-part name gets region "-": "manager_V12.bin" parses as region "-", application
    // "manager", version part "V12.bin". Parts after the third are ignored.
    if (parts.size() == 2)
        parts.prepend(QStringLiteral("-"));
    if (parts.size() < 3)
        return name;
    name.valid = true;
    name.region = parts.at(0);
    name.appName = parts.at(1);
    name.versionPart = parts.at(2);
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    // The extension comes from the whole file name, so "EU_main_V1.2.app" gives "app".
    name.extension = dot < 0 ? QString() : fileName.mid(dot + 1);
    return name;
}

QString listRegion(const QString& code)
{
    // The copy is needed because replace() changes its string in place; "GL,US" becomes "eu,US".
    return QString(code).replace(QLatin1String("gl"), QLatin1String("eu"), Qt::CaseInsensitive);
}

bool regionShown(const QString& regionCode, const QString& region)
{
    // Page code "EU,US" shows a "GL" file, since "eu" is contained ignoring case.
    return region == QLatin1String("-") || listRegion(regionCode).contains(listRegion(region), Qt::CaseInsensitive);
}

QString numberRuleText(const QString& versionPart)
{
    // Format 'g' with precision 6 prints at most six significant digits and drops trailing zeros,
    // so 1.2 shows as "V1.2".
    return QStringLiteral("V") + QString::number(firstNumber(versionPart), 'g', 6);
}

QString offeredNumberToken(const QString& versionPart)
{
    const QString token = versionToken(versionPart);
    return token.isEmpty() ? QString::number(firstNumber(versionPart), 'g', 6) : token;
}

QString installedNumberToken(const QString& version)
{
    QString token = versionToken(version);
    if (token.isEmpty())
        return QString::number(versionFromName(version), 'g', 6);
    // A token of two or more characters without a point gets one after its first character, so
    // "12" becomes "1.2"; a one-character token stays as it is.
    if (!token.contains(QLatin1Char('.')) && token.size() > 1)
        token.insert(1, QLatin1Char('.'));
    return token;
}

QString textRuleText(const QString& versionPart)
{
    const int dot = versionPart.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? versionPart : versionPart.left(dot);
}

int InstallStateByNumber(const QList<InstalledSoftware>& installed, const QString& fileName,
                         const QString& offeredToken)
{
    const InstalledSoftware* record = findInstalled(installed, fileName);
    if (!record)
        return NotInstalled;
    // Only an offered token that compares greater than the installed one counts as Older; an equal
    // or lower offer counts as Installed, and its row is dropped.
    return compareVersions(offeredToken, installedNumberToken(record->version)) > 0 ? Older : Installed;
}

int InstallStateByText(const QList<InstalledSoftware>& installed, const QString& fileName,
                       const QString& offeredVersion)
{
    const InstalledSoftware* record = findInstalled(installed, fileName);
    if (!record)
        return NotInstalled;
    // The installed version is the first argument here, the reverse of InstallStateByNumber.
    return compareVersions(record->version, offeredVersion) == -1 ? Older : Installed;
}

bool isNewGeneration(AppListKind kind)
{
    return kind == AppListKind::LocalNew || kind == AppListKind::ServerNew;
}

QVector<AppRow> buildAppRows(const QJsonObject& list, const QList<InstalledSoftware>& installed,
                             const QString& regionCode, AppListKind kind)
{
    const bool local = kind == AppListKind::LocalOld || kind == AppListKind::LocalNew;
    const bool newGeneration = isNewGeneration(kind);
    // Local folder lists name their keys "Path", "log" and "Size"; service lists use "appname",
    // "uplog" and "size".
    const QString pathKey = local ? QStringLiteral("Path") : QStringLiteral("appname");
    const QString notesKey = local ? QStringLiteral("log") : QStringLiteral("uplog");
    const QString sizeKey = local ? QStringLiteral("Size") : QStringLiteral("size");
    const QString root = list.value(QStringLiteral("root")).toString();

    QVector<AppRow> rows;
    const QJsonArray files = list.value(QStringLiteral("files")).toArray();
    for (const QJsonValue& value : files) {
        const QJsonObject entry = value.toObject();
        const QString path = entry.value(pathKey).toString();
        // Only the text after the last "/" is parsed; a path without one is taken whole.
        const QString fileName = path.section(QLatin1Char('/'), -1);
        const AppFileName name = parseAppFileName(fileName);
        if (!name.valid || !regionShown(regionCode, name.region))
            continue;

        AppRow row;
        row.offer =
            newGeneration ? FindAppFileNew(name.appName, name.extension) : FindAppFileOld(name.appName, name.extension);
        // Files that match no row of the file-name table are left out.
        if (row.offer.fileName.isEmpty())
            continue;
        row.offer.region = name.region;
        row.offer.size = entry.value(sizeKey).toInt();
        row.offer.notes = entry.value(notesKey).toString();
        // No separator is inserted between root and path.
        row.offer.path = root + path;
        int state = NotInstalled;
        if (newGeneration) {
            row.offer.version = textRuleText(name.versionPart);
            state = InstallStateByText(installed, row.offer.fileName, row.offer.version);
        } else {
            row.offer.version = numberRuleText(name.versionPart);
            state = InstallStateByNumber(installed, row.offer.fileName, offeredNumberToken(name.versionPart));
        }
        if (state == Installed)
            continue;
        // Reaching this point leaves NotInstalled (mode 1, install) or Older (mode 2, upgrade).
        row.mode = state == Older ? 2 : 1;
        rows.append(row);
    }
    return rows;
}
