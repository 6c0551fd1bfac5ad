/*
 * Holds the simulated tool's state and answers each request payload with a reply frame built by
 * SimToolProfile. Handle dispatches on the payload's first byte and hands the rest to a handler
 * for that command. When a handler's checks fail, it returns a refusal and leaves the state
 * unchanged. Flash contents are kept per area base and install records per app id; Activate turns
 * a record into an installed version, and Erase clears all three for its area. SimTool calls
 * Handle under its own mutex, one request at a time.
 */
#include "SimToolModel.h"

#include "SimToolProfile.h"

#include <QStringList>
#include <QtEndian>

namespace {

quint32 le32(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

quint16 le16(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

} // namespace

SimToolModel::SimToolModel()
    : versionText(SimToolProfile::DefaultVersionText())
    , modelText(SimToolProfile::DefaultModelText())
    , identityText(SimToolProfile::DefaultIdentityText())
{}

QByteArray SimToolModel::Handle(const QByteArray& payload)
{
    // An empty payload has no command byte, so it is refused as command 0.
    if (payload.isEmpty())
        return SimToolProfile::RefusalFrame(0, SimToolProfile::BadParameters);
    const quint8 command = static_cast<quint8>(payload.at(0));
    const QByteArray params = payload.mid(1);
    switch (command) {
    case 0x10:
        return SimToolProfile::AckFrame(command, versionText);
    case 0x11:
        return SimToolProfile::AckFrame(command, modelText);
    case 0x12:
        return SimToolProfile::AckFrame(command, identityText);
    case 0x13:
        // While softwareListOverridden is set, softwareListData is sent as it is, in place of the
        // list built from the installed versions.
        return SimToolProfile::AckFrame(command, softwareListOverridden ? softwareListData : SoftwareListData());
    case 0x15:
        return InstallRecord(command, params);
    case 0x24:
        // The clock text is stored as sent, with no format check, and acknowledged without data.
        clockText = QString::fromUtf8(params);
        return SimToolProfile::AckFrame(command);
    case 0x25:
        return Uninstall(command, params);
    case 0x2A:
        return Erase(command, params);
    case 0x2C:
        return WriteBlock(command, params);
    case 0x2D:
        return Activate(command, params);
    case 0x30:
        return Query(command, params);
    case 0x40:
        return FinishBoot(command, params);
    default:
        return SimToolProfile::RefusalFrame(command, SimToolProfile::UnknownCommand);
    }
}

QByteArray SimToolModel::Dump(uint base) const
{
    // An area never written, or erased since, dumps as an empty array.
    return flash.value(base);
}

QByteArray SimToolModel::SoftwareListData() const
{
    QStringList entries;
    for (const SimToolProfile::Area& area : SimToolProfile::Areas()) {
        // Every area is listed, installed or not; one with no version shows NULL.
        const QString version = installed.value(area.appId, QStringLiteral("NULL"));
        entries << QStringLiteral("ID%1-%2").arg(area.appId).arg(version);
    }
    // The sort is by text, so an ID10 entry comes before an ID2 entry. For example, ids 2 and 10
    // with only 2 installed as 1.0 give "ID10-NULL|ID2-1.0".
    entries.sort();
    return entries.join(QLatin1Char('|')).toUtf8();
}

bool SimToolModel::SetInstalled(int appId, const QString& version)
{
    // Ids with no area are rejected, so the list never names an unknown app.
    if (!SimToolProfile::AreaOfApp(appId))
        return false;
    installed.insert(appId, version);
    return true;
}

QByteArray SimToolModel::Erase(quint8 command, const QByteArray& params)
{
    // The only parameter is the area's start address. Any other address, even one inside an area,
    // is refused.
    if (params.size() != 4)
        return SimToolProfile::RefusalFrame(command, SimToolProfile::BadParameters);
    const SimToolProfile::Area* area = SimToolProfile::AreaStartingAt(le32(params, 0));
    if (!area)
        return SimToolProfile::RefusalFrame(command, SimToolProfile::BadAddress);
    // Erasing drops the area's contents, any pending install record and the installed version, so
    // Activate needs a new record after an erase.
    flash.remove(area->base);
    records.remove(area->appId);
    installed.remove(area->appId);
    ++eraseCount;
    return SimToolProfile::AckFrame(command);
}

QByteArray SimToolModel::WriteBlock(quint8 command, const QByteArray& params)
{
    // address (4), index (2), data (1 to 2048), sum of the data (2)
    const int dataSize = params.size() - 8;
    if (dataSize < 1 || dataSize > SimToolProfile::BlockSize)
        return SimToolProfile::RefusalFrame(command, SimToolProfile::BadParameters);
    const uint address = le32(params, 0);
    const quint16 index = le16(params, 4);
    const QByteArray data = params.mid(6, dataSize);
    const quint16 sum = le16(params, 6 + dataSize);
    quint32 actual = 0;
    for (const char c : data)
        actual += static_cast<quint8>(c);
    // Only the low 16 bits of the byte sum are compared. For example, 2048 bytes of 0xFF sum to
    // 0x7F800, which is checked as 0xF800.
    if ((actual & 0xFFFF) != sum)
        return SimToolProfile::RefusalFrame(command, SimToolProfile::BadCheckSum);
    // The whole block must fit inside one area.
    const SimToolProfile::Area* area = SimToolProfile::AreaHolding(address, static_cast<uint>(dataSize));
    if (!area)
        return SimToolProfile::RefusalFrame(command, SimToolProfile::BadAddress);
    const uint offset = address - area->base;
    // A block must start on a block boundary, and its index must equal its block number within the
    // area, modulo 65536. For example, a block at an offset of 3 blocks needs index 3.
    if (offset % SimToolProfile::BlockSize != 0 || ((offset / SimToolProfile::BlockSize) & 0xFFFF) != index)
        return SimToolProfile::RefusalFrame(command, SimToolProfile::BadBlock);

    QByteArray& contents = flash[area->base];
    const int end = static_cast<int>(offset) + dataSize;
    // Blocks may arrive in any order. The gap up to this block's end is filled with 0xFF, and a
    // block written again replaces its bytes.
    if (contents.size() < end)
        contents.append(QByteArray(end - contents.size(), '\xFF'));
    contents.replace(static_cast<int>(offset), dataSize, data);
    ++blocksWritten;
    return SimToolProfile::AckFrame(command);
}

QByteArray SimToolModel::InstallRecord(quint8 command, const QByteArray& params)
{
    // "ID", the decimal id, "|", four image bytes
    if (params.size() < 8 || !params.startsWith("ID"))
        return SimToolProfile::RefusalFrame(command, SimToolProfile::BadParameters);
    // The bar is found from the end, five bytes back, because the four image bytes may hold any
    // value. For example, "ID7|" plus four bytes puts it at index 3. The minimum of 8 bytes covers
    // "ID", one digit, the bar and the image bytes.
    const int bar = params.size() - 5;
    if (params.at(bar) != '|')
        return SimToolProfile::RefusalFrame(command, SimToolProfile::BadParameters);
    bool ok = false;
    const int appId = params.mid(2, bar - 2).toInt(&ok);
    if (!ok || !SimToolProfile::AreaOfApp(appId))
        return SimToolProfile::RefusalFrame(command, SimToolProfile::BadParameters);
    // A second record for the same app replaces the first.
    records.insert(appId, params.right(4));
    return SimToolProfile::AckFrame(command);
}

QByteArray SimToolModel::Activate(quint8 command, const QByteArray& params)
{
    if (params.size() != 4)
        return SimToolProfile::RefusalFrame(command, SimToolProfile::BadParameters);
    const SimToolProfile::Area* area = SimToolProfile::AreaStartingAt(le32(params, 0));
    if (!area)
        return SimToolProfile::RefusalFrame(command, SimToolProfile::BadAddress);
    // Activation requires the record and consumes it, so a second Activate without a new
    // InstallRecord is refused.
    if (!records.contains(area->appId))
        return SimToolProfile::RefusalFrame(command, SimToolProfile::NoInstallRecord);
    installed.insert(area->appId, SimToolProfile::VersionFromRecord(records.take(area->appId)));
    return SimToolProfile::AckFrame(command);
}

QByteArray SimToolModel::Uninstall(quint8 command, const QByteArray& params)
{
    // Here the app id is one raw byte, unlike the decimal text in install records.
    if (params.size() != 1 || !SimToolProfile::AreaOfApp(static_cast<quint8>(params.at(0))))
        return SimToolProfile::RefusalFrame(command, SimToolProfile::BadParameters);
    // Only the installed version goes; the area's flash and any pending record stay.
    installed.remove(static_cast<quint8>(params.at(0)));
    return SimToolProfile::AckFrame(command);
}

QByteArray SimToolModel::Query(quint8 command, const QByteArray& params)
{
    // With an address: whether the tool takes encrypted images. Without: a general query, answered with the
    // model text.
    if (params.isEmpty())
        return SimToolProfile::AckFrame(command, modelText);
    if (params.size() != 4)
        return SimToolProfile::RefusalFrame(command, SimToolProfile::BadParameters);
    // The answer comes from the encrypted flag; the address is checked only for its length.
    return encrypted ? SimToolProfile::AckFrame(command)
                     : SimToolProfile::RefusalFrame(command, SimToolProfile::NotEncrypted);
}

QByteArray SimToolModel::FinishBoot(quint8 command, const QByteArray& params)
{
    // A wrong length or any other address is refused as a bad address.
    if (params.size() != 4 || le32(params, 0) != SimToolProfile::BootAddress)
        return SimToolProfile::RefusalFrame(command, SimToolProfile::BadAddress);
    // Counted only when the request is accepted.
    ++bootFinishCount;
    return SimToolProfile::AckFrame(command);
}
