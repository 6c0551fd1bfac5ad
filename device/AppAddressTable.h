#pragma once

#include <QString>
#include <QVector>

// The fixed correspondence between the tool's application ids, the flash addresses of their images and the
// application file names. Odd ids are program images, even ids their resource files.
class AppAddressTable
{
public:
    struct Entry
    {
        int appId;
        const char* key; // key in the tool's software list
        uint flashAddress;
        const char* oldName; // file name for tool versions below 200
        const char* newName; // file name for tool versions 200 and above
    };

    static const QVector<Entry>& Entries();

    // The flash address of `appId`, 0 when the id is not in the table.
    static uint AddressOf(int appId);
    // The application id whose image starts at `address`, 0 when none does.
    static int AppIdOf(uint address);
    // The translated file name for the software-list key ("ID1" to "ID6"), empty for any other key.
    static QString NameOfKey(const QString& key, bool newNames);
    // The translated file name of `appId`, empty when the id is not in the table.
    static QString NameOf(int appId, bool newNames);
};
