/*
 * Builds a map from the tool's file names to flash addresses out of AppAddressTable, one map per
 * tool generation, and matches an application name and extension against it. Each public function
 * keeps its own static map, built on its first call, and both share findIn for the search.
 */
#include "AppFileTables.h"

#include "AppAddressTable.h"

#include <QMap>

namespace {

QMap<QString, uint> fileTable(bool newNames)
{
    QMap<QString, uint> table;
    for (const AppAddressTable::Entry& entry : AppAddressTable::Entries())
        table.insert(QLatin1String(newNames ? entry.newName : entry.oldName), entry.flashAddress);
    return table;
}

AppOffer findIn(const QMap<QString, uint>& table, const QString& appName, const QString& extension)
{
    AppOffer offer;
    offer.appName = appName;
    for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
        // "Diag.aut" gives base "Diag": appName "Diag" with extension "aut" matches it, while
        // "bin" does not. An empty extension matches any row.
        const QString base = it.key().section(QLatin1Char('.'), 0, 0);
        if (appName.contains(base, Qt::CaseInsensitive) && it.key().contains(extension, Qt::CaseInsensitive)) {
            offer.fileName = it.key();
            offer.flashAddress = it.value();
            break;
        }
    }
    return offer;
}

} // namespace

AppOffer FindAppFileOld(const QString& appName, const QString& extension)
{
    static const QMap<QString, uint> table = fileTable(false);
    return findIn(table, appName, extension);
}

AppOffer FindAppFileNew(const QString& appName, const QString& extension)
{
    static const QMap<QString, uint> table = fileTable(true);
    return findIn(table, appName, extension);
}
