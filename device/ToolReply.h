#pragma once

#include "InstalledSoftware.h"

#include <QByteArray>
#include <QString>

// Decoding of the tool's replies to its read commands. Plain functions of the received bytes; the
// acknowledgement test is the caller's.
class ToolReply
{
public:
    // The version number of a version reply: the data without "V", "v" and ".", as a decimal number; 0 when
    // that is not a number.
    static int Version(const QByteArray& reply);
    // Whether that is a number.
    static bool IsVersionNumber(const QByteArray& reply);

    // The text of a reply's data, decoded with the local 8-bit codec.
    static QString Text(const QByteArray& reply);

    // The two fields of an identity reply, separated by "|". False, and both left as they are, unless there
    // are exactly two.
    static bool IdentityFields(const QByteArray& reply, QString& first, QString& second);

    // The installed-software list of a software-list reply: the bytes from offset 7 without the last 6 (check
    // bytes and CR LF), "|"-separated slots of the form key "-" version; empty slots ("NULL") and malformed
    // slots are left out.
    static QList<InstalledSoftware> SoftwareList(const QByteArray& reply, bool newNames);
};
