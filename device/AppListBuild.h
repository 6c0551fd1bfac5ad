#pragma once

#include "AppOffer.h"
#include "InstalledSoftware.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVector>

// The rules that turn an application list (the service's or a local folder's) into the update page's rows.

// An application file name split into its parts: region "_" application "_" version ("." extension), or
// application "_" version without a region ("-").
struct AppFileName
{
    bool valid = false; // false for a name of one part
    QString region;
    QString appName;
    QString versionPart;
    QString extension; // the text after the last ".", empty without one
};
AppFileName parseAppFileName(const QString& fileName);

// A region code as the lists compare it: every "gl" becomes "eu", ignoring case.
QString listRegion(const QString& code);
// Whether the file region `region` is shown for the page's region `regionCode`: the code contains the region
// (ignoring case, "GL" and "EU" alike), or the file has no region ("-").
bool regionShown(const QString& regionCode, const QString& region);

// Install state of an offered file against the tool's list: 0 not on the tool, 1 on the tool and not older,
// 2 on the tool and older than the offer. The record is the first whose name contains fileName, ignoring case.
enum InstallState { NotInstalled = 0, Installed = 1, Older = 2 };

// Older tools (below version 200). Both sides are version tokens compared part by part; `offeredToken` is
// offeredNumberToken() of the file's version part.
int InstallStateByNumber(const QList<InstalledSoftware>& installed, const QString& fileName,
                         const QString& offeredToken);
// Newer tools: the installed version against the offered version text, part by part.
int InstallStateByText(const QList<InstalledSoftware>& installed, const QString& fileName,
                       const QString& offeredVersion);

// Number rule: the shown version ("V1.2", "V12") and the token compared ("1.2", "10.0", "2.0.1").
QString numberRuleText(const QString& versionPart);
QString offeredNumberToken(const QString& versionPart);
// The token of a version the tool reports. Older tools write a version without a point ("V12"): its point
// stands after the first digit ("1.2").
QString installedNumberToken(const QString& version);
// Text rule: the version part without its extension ("V1.2.3.app" gives "V1.2.3").
QString textRuleText(const QString& versionPart);

// Which list a build reads and which rules it applies.
enum class AppListKind { LocalOld, LocalNew, ServerOld, ServerNew };
bool isNewGeneration(AppListKind kind);

struct AppRow
{
    AppOffer offer;
    int mode = 0; // 1 install, 2 upgrade
};

// The rows of one region: every entry of `list` ("root" and "files") that the region shows, that a file-name
// table row matches and that is not on the tool or newer than the tool's copy, in list order.
QVector<AppRow> buildAppRows(const QJsonObject& list, const QList<InstalledSoftware>& installed,
                             const QString& regionCode, AppListKind kind);
