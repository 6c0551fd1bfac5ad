#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// What the simulated tool assumes about the real one where the desktop's protocol leaves it open. Every such
// assumption lives here, so that it can be corrected against a real tool in one place.
class SimToolProfile
{
public:
    // A flash area: erased as a whole, written in blocks. `appId` is the application whose image starts at
    // `base` (the boot image shares the area of application 1).
    struct Area
    {
        uint base;
        uint size;
        int appId;
    };

    // The flash areas, one per application id; their sizes are guesses that leave room for real images.
    static const QVector<Area>& Areas();
    // The area that starts exactly at `address`, or nullptr.
    static const Area* AreaStartingAt(uint address);
    // The area that holds `size` bytes from `address`, or nullptr.
    static const Area* AreaHolding(uint address, uint size);
    // The area of application `appId`, or nullptr.
    static const Area* AreaOfApp(int appId);

    static constexpr quint8 AckStatus = 0x80;
    // A refusal: a reply frame whose payload is this status, the command byte and one reason byte.
    static constexpr quint8 RefusalStatus = 0x7F;
    enum Reason : quint8 {
        BadCheckSum = 0x01,
        UnknownCommand = 0x02,
        BadParameters = 0x03,
        BadAddress = 0x04,
        BadBlock = 0x05,
        NoInstallRecord = 0x06,
        NotEncrypted = 0x07,
        Injected = 0x7E,
    };

    static constexpr int BlockSize = 2048;
    static constexpr int MaxPayload = 4096; // a longer length field is taken as noise
    static constexpr uint BootAddress = 0x00420000u;

    // A reply frame: the request layout, with a check sum over the length bytes and the payload (the desktop
    // ignores it).
    static QByteArray ReplyFrame(quint8 status, quint8 command, const QByteArray& data);
    static QByteArray AckFrame(quint8 command, const QByteArray& data = {});
    static QByteArray RefusalFrame(quint8 command, Reason reason);

    // The version text that the software list shows for an application whose install record carried `bytes`
    // (the four image bytes 16 bytes before its end): the bytes as text when they are printable ASCII,
    // otherwise "V" and their hexadecimal digits.
    static QString VersionFromRecord(const QByteArray& bytes);

    // Replies of a fresh tool.
    static QByteArray DefaultVersionText() { return QByteArrayLiteral("V2.05"); }
    static QByteArray DefaultModelText() { return QByteArrayLiteral("PX-200"); }
    static QByteArray DefaultIdentityText() { return QByteArrayLiteral("PX2026000001|A1B2C3D4"); }
};
