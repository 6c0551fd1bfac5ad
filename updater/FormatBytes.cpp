/*
 * Picks the largest power of 1024 not above the count as the unit and prints the quotient.
 */
#include "FormatBytes.h"

#include <QStringList>

#include <cmath>

namespace Updater {

QString formatBytes(quint64 count)
{
    static const QStringList units = {QStringLiteral(" Bytes"), QStringLiteral(" KB"), QStringLiteral(" MB"),
                                      QStringLiteral(" GB"),    QStringLiteral(" TB"), QStringLiteral(" PB"),
                                      QStringLiteral(" EB"),    QStringLiteral(" ZB"), QStringLiteral(" YB")};
    if (count == 0)
        return QStringLiteral("0 Bytes");
    const double bytes = static_cast<double>(count);
    // 1536 gives a base-1024 logarithm of about 1.06, so i is 1 and 1.5 prints as "2 KB"; 1572864
    // gives i 2 and "1.50 MB".
    const int i = qBound(0, static_cast<int>(std::floor(std::log(bytes) / std::log(1024.0))), units.size() - 1);
    const double value = bytes / std::pow(1024.0, i);
    return QString::number(value, 'f', i >= 2 ? 2 : 0) + units.at(i);
}

} // namespace Updater
