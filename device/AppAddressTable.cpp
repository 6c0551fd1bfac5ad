/*
 * Holds a fixed table of six applications and answers lookups against it by id, by flash address
 * and by software-list key. Each lookup scans the rows in table order and returns the first match,
 * or 0 or an empty string when none matches. The file names are marked with QT_TRANSLATE_NOOP and
 * translated at lookup time through the "Pellix" context.
 */
#include "AppAddressTable.h"

#include <QCoreApplication>

const QVector<AppAddressTable::Entry>& AppAddressTable::Entries()
{
    // Initialised once on first call and kept until program exit, so callers may hold on to the
    // returned reference.
    static const QVector<Entry> entries = {
        {1, "ID1", 0x00420000u, QT_TRANSLATE_NOOP("Pellix", "manager.bin"), QT_TRANSLATE_NOOP("Pellix", "main.app")},
        {2, "ID2", 0x80000000u, QT_TRANSLATE_NOOP("Pellix", "manager.aut"), QT_TRANSLATE_NOOP("Pellix", "main.res")},
        {3, "ID3", 0x00460000u, QT_TRANSLATE_NOOP("Pellix", "sensor.bin"), QT_TRANSLATE_NOOP("Pellix", "sensor.app")},
        {4, "ID4", 0x80300000u, QT_TRANSLATE_NOOP("Pellix", "sensor.aut"), QT_TRANSLATE_NOOP("Pellix", "sensor.res")},
        {5, "ID5", 0x004E0000u, QT_TRANSLATE_NOOP("Pellix", "Diag.bin"), QT_TRANSLATE_NOOP("Pellix", "Diag.app")},
        {6, "ID6", 0x80C00000u, QT_TRANSLATE_NOOP("Pellix", "Diag.aut"), QT_TRANSLATE_NOOP("Pellix", "Diag.res")},
    };
    return entries;
}

uint AppAddressTable::AddressOf(int appId)
{
    for (const Entry& entry : Entries()) {
        if (entry.appId == appId)
            return entry.flashAddress;
    }
    // No row uses id 0 or address 0, so 0 cannot be mistaken for a match.
    return 0;
}

int AppAddressTable::AppIdOf(uint address)
{
    for (const Entry& entry : Entries()) {
        if (entry.flashAddress == address)
            return entry.appId;
    }
    // Only an exact start address matches; an address inside an image, such as 0x00420010, gives
    // 0.
    return 0;
}

QString AppAddressTable::NameOfKey(const QString& key, bool newNames)
{
    for (const Entry& entry : Entries()) {
        // The key comparison is case-sensitive, so "id1" matches no row.
        if (key == QLatin1String(entry.key))
            return QCoreApplication::translate("Pellix", newNames ? entry.newName : entry.oldName);
    }
    return {};
}

QString AppAddressTable::NameOf(int appId, bool newNames)
{
    for (const Entry& entry : Entries()) {
        if (entry.appId == appId)
            return QCoreApplication::translate("Pellix", newNames ? entry.newName : entry.oldName);
    }
    return {};
}
