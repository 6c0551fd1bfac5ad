/*
 * Reads versions out of texts and file names in two ways: as one double (firstNumber,
 * versionFromName) or as dotted parts compared one by one. compareVersions keeps only digits and
 * points, splits at the points and pads the shorter list with zeros.
 */
#include "VersionHelpers.h"

#include <QRegularExpression>
#include <QStringList>

double firstNumber(const QString& text)
{
    // The pattern is static, so it is compiled once. A leading point is skipped, so ".5" gives 5,
    // while "2." gives 2.
    static const QRegularExpression number(QStringLiteral("\\d+\\.?\\d*"));
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured(0).toDouble() : 0.0;
}

double versionFromName(const QString& name)
{
    const int v = name.indexOf(QLatin1Char('v'), 0, Qt::CaseInsensitive);
    if (v < 0)
        return 0.1;
    QString digits;
    for (const QChar c : name.midRef(v + 1)) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    }
    if (!digits.isEmpty())
        digits.insert(1, QLatin1Char('.'));
    return digits.toDouble();
}

QString versionToken(const QString& name)
{
    const int v = name.indexOf(QLatin1Char('v'), 0, Qt::CaseInsensitive);
    if (v < 0)
        return QString();
    int end = v + 1;
    while (end < name.size() && (name.at(end).isDigit() || name.at(end) == QLatin1Char('.')))
        ++end;
    QString token = name.mid(v + 1, end - v - 1);
    while (token.endsWith(QLatin1Char('.')))
        token.chop(1);
    return token;
}

QString digitsAndDots(const QString& text)
{
    QString kept;
    for (const QChar c : text) {
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.'))
            kept += c;
    }
    return kept;
}

QVector<int> versionParts(const QString& text)
{
    QVector<int> parts;
    // Empty parts are kept and count 0, so "1..2" gives 1, 0 and 2.
    const QStringList pieces = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    parts.reserve(pieces.size());
    for (const QString& piece : pieces)
        parts.append(piece.toInt());
    return parts;
}

int compareVersions(const QString& a, const QString& b)
{
    const QVector<int> pa = versionParts(digitsAndDots(a));
    const QVector<int> pb = versionParts(digitsAndDots(b));
    const int n = qMax(pa.size(), pb.size());
    for (int i = 0; i < n; ++i) {
        // A missing part counts 0, so "1.2" and "1.2.0" compare equal, and "1.10" beats "1.9"
        // because 10 > 9.
        const int x = i < pa.size() ? pa.at(i) : 0;
        const int y = i < pb.size() ? pb.at(i) : 0;
        if (x < y)
            return -1;
        if (x > y)
            return 1;
    }
    return 0;
}
