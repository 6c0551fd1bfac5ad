/*
 * Converts template attribute text into values: colours to and from "rgba(...)" text, integers,
 * flags, decimals, clamped lengths, base64 picture bytes, band type codes and size-checked images.
 * Each reader falls back to a value, usually 0, on text it cannot parse, so a malformed template
 * yields defaults instead of errors.
 */
#include "RepTemplateFormat.h"

#include <QBuffer>
#include <QDebug>
#include <QImageReader>
#include <QStringList>

namespace {

int component(const QStringList& parts, int index)
{
    // A part past the end reads 0, so "rgba(1,2)" gets blue and alpha 0.
    if (index >= parts.size()) {
        return 0;
    }
    // The colour type rejects components outside 0..255 with a warning; clamp them instead.
    return qBound(0, parts.at(index).toInt(), 255);
}

} // namespace

QColor colorFromRgbaText(const QString& text)
{
    if (text.isEmpty()) {
        return QColor();
    }
    // The text between the first "(" and the next ")" is split on commas, so "rgba(10,20,30,40)"
    // gives the parts 10, 20, 30 and 40. Without "(" the whole text is split, and without ")"
    // everything after "(" is.
    const int open = text.indexOf(QLatin1Char('('));
    const int start = open < 0 ? 0 : open + 1;
    const int close = text.indexOf(QLatin1Char(')'), start);
    const QString inner = close < 0 ? text.mid(start) : text.mid(start, close - start);
    const QStringList parts = inner.split(QLatin1Char(','));
    QColor colour(0, 0, 0, 255);
    colour.setRed(component(parts, 0));
    colour.setGreen(component(parts, 1));
    colour.setBlue(component(parts, 2));
    colour.setAlpha(component(parts, 3));
    return colour;
}

QString colorToRgbaText(const QColor& colour)
{
    if (!colour.isValid()) {
        return QString();
    }
    // Converting to RGB first lets a colour held in another spec still give its red, green and
    // blue.
    const QColor rgb = colour.toRgb();
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(rgb.red()).arg(rgb.green()).arg(rgb.blue()).arg(rgb.alpha());
}

namespace RepTemplate {

QString readText(const QDomElement& element, const QString& name, const QString& absent)
{
    return element.attribute(name, absent);
}

int readInt(const QDomElement& element, const QString& name, const QString& absent)
{
    bool ok = false;
    const int value = element.attribute(name, absent).toInt(&ok, 10);
    return ok ? value : 0;
}

bool readFlag(const QDomElement& element, const QString& name, const QString& absent)
{
    return readInt(element, name, absent) != 0;
}

double readDecimal(const QDomElement& element, const QString& name, const QString& absent)
{
    bool ok = false;
    const double value = element.attribute(name, absent).toDouble(&ok);
    return ok ? value : 0.0;
}

QColor readColor(const QDomElement& element, const QString& name, const QString& absent)
{
    return colorFromRgbaText(element.attribute(name, absent));
}

QByteArray readPicture(const QDomElement& element, const QString& name, const QString& absent)
{
    return QByteArray::fromBase64(element.attribute(name, absent).toLatin1());
}

int clampLength(int value)
{
    // Example: 250000 becomes 100000, and -250000 becomes -100000.
    return qBound(-maxLength, value, maxLength);
}

int readLength(const QDomElement& element, const QString& name, const QString& absent)
{
    return clampLength(readInt(element, name, absent));
}

int bandTypeFromName(const QString& name)
{
    static const struct
    {
        const char* name;
        int type;
    } table[] = {
        {"ReportTitle", ReportTitle},   {"PageHeader", PageHeader},           {"MasterData", MasterData},
        {"PageFooter", PageFooter},     {"ReportSummary", ReportSummary},     {"MasterFooter", MasterFooter},
        {"MasterHeader", MasterHeader}, {"DataGroupHeader", DataGroupHeader}, {"DataGroupFooter", DataGroupFooter}};
    for (const auto& row : table) {
        // Matching is exact and case-sensitive, so "pageheader" gives NoBandType.
        if (name == QLatin1String(row.name)) {
            return row.type;
        }
    }
    return NoBandType;
}

QImage imageFromBytes(const QByteArray& bytes, const QByteArray& format)
{
    if (bytes.isEmpty()) {
        return QImage();
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // size() reads only the header, so an oversized picture is refused before any pixels are
    // decoded, and the 64-bit product keeps 65535 by 65535 from overflowing. The bound is strict:
    // 8192 by 8192 is exactly the limit and still loads. When the header gives no size, the image
    // is read anyway.
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > maxImagePixels) {
        qDebug() << "Template picture refused:" << size.width() << "x" << size.height() << "pixels is more than"
                 << maxImagePixels;
        return QImage();
    }
    return reader.read();
}

} // namespace RepTemplate
