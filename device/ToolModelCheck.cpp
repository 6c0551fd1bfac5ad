/*
 * Maps a tool's model text to a family number for the boot-image check by a case-insensitive name
 * search. It also decides when the main application is due for removal after a boot update.
 */
#include "ToolModelCheck.h"

#include "ToolModels.h"

int localBootCheckModel(const QString& modelText)
{
    static const struct
    {
        const char* name;
        int model;
    } families[] = {{"quandel", ToolModels::Quandel}, {"ravenor", ToolModels::Ravenor}, {"sorvik", ToolModels::Sorvik}};
    // Table order decides the result, so a text naming both Ravenor and Sorvik gives Ravenor.
    for (const auto& family : families) {
        if (modelText.contains(QLatin1String(family.name), Qt::CaseInsensitive))
            return family.model;
    }
    return 0;
}

int serverBootCheckModel(const QString& modelText)
{
    if (modelText.contains(QLatin1String("quandel"), Qt::CaseInsensitive))
        return 0;
    return modelText.contains(QLatin1String("ravenor"), Qt::CaseInsensitive) ? ToolModels::Ravenor : 0;
}

bool mainAppDueForRemoval(bool bootUpdated, int versionAtBootUpdate, int version)
{
    return bootUpdated && versionAtBootUpdate < version;
}
