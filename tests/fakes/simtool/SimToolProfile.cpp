/*
 * Answers the profile's lookups from one fixed table of six flash areas, and builds the reply
 * frames the simulated tool sends. The three area lookups each scan that table in order and return
 * a pointer into it, so the pointers stay valid for the whole run. AckFrame and RefusalFrame both
 * go through ReplyFrame.
 */
#include "SimToolProfile.h"

const QVector<SimToolProfile::Area>& SimToolProfile::Areas()
{
    // A function-local static is built once, on the first call, and lives until the program ends.
    // This is what lets the lookups below return pointers to its entries.
    static const QVector<Area> areas = {
        {0x00420000u, 0x00040000u, 1}, {0x80000000u, 0x00300000u, 2}, {0x00460000u, 0x00080000u, 3},
        {0x80300000u, 0x00900000u, 4}, {0x004E0000u, 0x00120000u, 5}, {0x80C00000u, 0x00400000u, 6},
    };
    return areas;
}

const SimToolProfile::Area* SimToolProfile::AreaStartingAt(uint address)
{
    for (const Area& area : Areas()) {
        if (area.base == address)
            return &area;
    }
    return nullptr;
}

const SimToolProfile::Area* SimToolProfile::AreaHolding(uint address, uint size)
{
    for (const Area& area : Areas()) {
        // The end is summed in 64 bits so that an address near the top of the range cannot wrap.
        // For example, 0x80C00000 plus 0x00400000 ends exactly at 0x81000000, and that passes
        // because the test is <=.
        if (address >= area.base && quint64(address) + size <= quint64(area.base) + area.size)
            return &area;
    }
    return nullptr;
}

const SimToolProfile::Area* SimToolProfile::AreaOfApp(int appId)
{
    for (const Area& area : Areas()) {
        if (area.appId == appId)
            return &area;
    }
    return nullptr;
}

QByteArray SimToolProfile::ReplyFrame(quint8 status, quint8 command, const QByteArray& data)
{
    QByteArray body;
    // The length counts the status and command bytes as well as the data. Three data bytes give 5,
    // written low byte first.
    const int length = data.size() + 2;
    body.append(static_cast<char>(length & 0xFF));
    body.append(static_cast<char>((length >> 8) & 0xFF));
    body.append(static_cast<char>(status));
    body.append(static_cast<char>(command));
    body.append(data);
    // The sum covers the two length bytes, status, command and data, but not the three header
    // bytes.
    quint32 sum = 0;
    for (const char c : body)
        sum += static_cast<quint8>(c);

    QByteArray frame("\xA5\x5A\x00", 3);
    frame.append(body);
    // The 32-bit sum is appended low byte first, as four bytes.
    for (int shift = 0; shift < 32; shift += 8)
        frame.append(static_cast<char>((sum >> shift) & 0xFF));
    frame.append("\r\n");
    return frame;
}

QByteArray SimToolProfile::AckFrame(quint8 command, const QByteArray& data)
{
    return ReplyFrame(AckStatus, command, data);
}

QByteArray SimToolProfile::RefusalFrame(quint8 command, Reason reason)
{
    return ReplyFrame(RefusalStatus, command, QByteArray(1, static_cast<char>(reason)));
}

QString SimToolProfile::VersionFromRecord(const QByteArray& bytes)
{
    // Empty input is never taken as printable, so it falls through to the hex form. '|' and '-'
    // are refused because they separate the entries of the software list. Bytes 01 02, for
    // example, give "V0102".
    bool printable = !bytes.isEmpty();
    for (const char c : bytes)
        printable = printable && c > 0x20 && c < 0x7F && c != '|' && c != '-';
    if (printable)
        return QString::fromLatin1(bytes);
    return QStringLiteral("V") + QString::fromLatin1(bytes.toHex().toUpper());
}
