/*
 * Turns a byte count into short text by powers of 1024, and turns a signed listed size into that
 * same text.
 */
#include "SizeText.h"

#include <QStringList>

QString formatBytes(quint64 bytes)
{
    static const QStringList units = {QStringLiteral(" Bytes"), QStringLiteral(" KB"), QStringLiteral(" MB"),
                                      QStringLiteral(" GB"),    QStringLiteral(" TB"), QStringLiteral(" PB"),
                                      QStringLiteral(" EB"),    QStringLiteral(" ZB"), QStringLiteral(" YB")};
    if (bytes == 0)
        return QStringLiteral("0 Bytes");
    int i = 0;
    quint64 unit = 1;
    // Whole-number division picks the unit. For 1536 bytes the unit becomes 1024 and i becomes 1.
    // The value 1.5 then rounds with no decimals to "2 KB".
    while (i + 1 < units.size() && bytes / unit >= 1024) {
        unit *= 1024;
        ++i;
    }
    const double value = static_cast<double>(bytes) / static_cast<double>(unit);
    return QString::number(value, 'f', i >= 2 ? 2 : 0) + units.at(i);
}

QString listedSizeText(qint64 size)
{
    // A size of 0 or below becomes 0, which takes the early "0 Bytes" return.
    return formatBytes(size > 0 ? static_cast<quint64>(size) : 0);
}
