/*
 * Decodes the tool's replies into a version number, text, identity fields or installed-software
 * entries. All but SoftwareList take the data through ToolFrame::ReplyData; SoftwareList cuts the
 * frame at fixed offsets itself.
 */
#include "ToolReply.h"

#include "AppAddressTable.h"
#include "ToolFrame.h"

#include <QStringList>

namespace {

// Shared by Version and IsVersionNumber: "V1.02" loses "V" and "." and reads as 102; text that is
// then not a decimal number leaves ok false.
int versionNumber(const QByteArray& reply, bool* ok)
{
    QString text = ToolReply::Text(reply);
    text.remove(QLatin1Char('V'));
    text.remove(QLatin1Char('v'));
    text.remove(QLatin1Char('.'));
    return text.toInt(ok, 10);
}

} // namespace

int ToolReply::Version(const QByteArray& reply)
{
    bool ok = false;
    const int version = versionNumber(reply, &ok);
    return ok ? version : 0;
}

bool ToolReply::IsVersionNumber(const QByteArray& reply)
{
    bool ok = false;
    versionNumber(reply, &ok);
    return ok;
}

QString ToolReply::Text(const QByteArray& reply)
{
    return QString::fromLocal8Bit(ToolFrame::ReplyData(reply));
}

bool ToolReply::IdentityFields(const QByteArray& reply, QString& first, QString& second)
{
    const QList<QByteArray> parts = ToolFrame::ReplyData(reply).split('|');
    if (parts.size() != 2)
        return false;
    first = QString::fromUtf8(parts.at(0));
    second = QString::fromUtf8(parts.at(1));
    return true;
}

QList<InstalledSoftware> ToolReply::SoftwareList(const QByteArray& reply, bool newNames)
{
    QList<InstalledSoftware> list;
    // Seven leading bytes plus six trailing bytes: a reply of 13 bytes or fewer holds no slot data
    // and gives an empty list.
    if (reply.size() <= 7 + 6)
        return list;
    const QByteArray data = reply.mid(7, reply.size() - 7 - 6);
    for (const QByteArray& slot : data.split('|')) {
        // A slot may carry NUL padding; only the text before the first NUL counts.
        const int nul = slot.indexOf('\0');
        const QString text = QString::fromUtf8(nul >= 0 ? slot.left(nul) : slot);
        const QStringList fields = text.split(QLatin1Char('-'), Qt::KeepEmptyParts, Qt::CaseSensitive);
        if (fields.size() != 2)
            continue;
        InstalledSoftware entry;
        const QString& key = fields.at(0);
        // The app id is the key's last character when it is an ASCII digit, so key "APP3" gives 3.
        // isDigit alone also accepts non-ASCII digits, whose code minus '0' is not 0–9. Any other
        // key leaves appId at its default.
        if (!key.isEmpty() && key.back().isDigit() && key.back().unicode() < 0x80)
            entry.appId = key.back().unicode() - '0';
        entry.flashAddress = AppAddressTable::AddressOf(entry.appId);
        entry.name = AppAddressTable::NameOfKey(key, newNames);
        entry.version = fields.at(1);
        if (entry.version.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0)
            continue;
        list.append(entry);
    }
    return list;
}
