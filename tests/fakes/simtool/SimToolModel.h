#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// The simulated tool's state and its answer to every command: flash areas, install records, the installed
// applications and the tool's own texts. Plain data, no line; SimTool drives it.
class SimToolModel
{
public:
    // The reply frame to one request payload (command byte and parameters).
    QByteArray Handle(const QByteArray& payload);

    // What the tool reports about itself.
    QByteArray versionText;
    QByteArray modelText;
    QByteArray identityText;
    bool encrypted = false;
    // When set, the software-list reply carries these data in place of the list built from the records.
    bool softwareListOverridden = false;
    QByteArray softwareListData;

    // What the desktop has done to it.
    QString clockText;
    int eraseCount = 0;
    int blocksWritten = 0;
    int bootFinishCount = 0;

    SimToolModel();

    // The written contents of the area that starts at `base`: the bytes up to the highest one written, gaps
    // erased (0xFF); empty when nothing was written since the last erase.
    QByteArray Dump(uint base) const;
    // The version text of every installed application, by id.
    QMap<int, QString> Installed() const { return installed; }
    // The software-list data as the tool sends them: "ID1-V1.0|ID2-NULL|...".
    QByteArray SoftwareListData() const;
    // Marks application `appId` as installed with `version`, as an activated install would; false for an id
    // that has no flash area.
    bool SetInstalled(int appId, const QString& version);
    // The application's record that waits for activation, empty when there is none.
    QByteArray PendingRecord(int appId) const { return records.value(appId); }

private:
    QByteArray Erase(quint8 command, const QByteArray& params);
    QByteArray WriteBlock(quint8 command, const QByteArray& params);
    QByteArray InstallRecord(quint8 command, const QByteArray& params);
    QByteArray Activate(quint8 command, const QByteArray& params);
    QByteArray Uninstall(quint8 command, const QByteArray& params);
    QByteArray Query(quint8 command, const QByteArray& params);
    QByteArray FinishBoot(quint8 command, const QByteArray& params);

    QMap<uint, QByteArray> flash;
    QMap<int, QByteArray> records;
    QMap<int, QString> installed;
};
