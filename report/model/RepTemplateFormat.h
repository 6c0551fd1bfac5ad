#pragma once

#include <QByteArray>
#include <QColor>
#include <QDomElement>
#include <QImage>
#include <QString>

// Codes of the "type" attribute of a "ReportBand" element. A band with any other type text gets NoBandType, which
// no band look-up finds.
enum BandType : int {
    NoBandType = 0,
    PageHeader = 1,
    ReportTitle = 2,
    MasterHeader = 3,
    DataGroupHeader = 4,
    MasterData = 5,
    DataGroupFooter = 6,
    MasterFooter = 7,
    ReportSummary = 8,
    PageFooter = 9
};

// Codes of a field's kind, decided from its "type" and "picture" attributes (RepFieldObject::readFieldType).
enum FieldType : int {
    FieldLabel = 0,
    FieldLabelImage = 1,
    FieldTextRich = 2,
    FieldImage = 3,
    FieldDiagram = 4,
    FieldRectangle = 5,
    FieldRoundedRectangle = 6,
    FieldCircle = 7,
    FieldTriangle = 8,
    FieldRhombus = 9,
    FieldLine = 10,
    FieldBarcode = 11,
    FieldDatabaseImage = 12,
    FieldCrossTab = 13
};

// The colour of a colour text "rgba(r,g,b,a)"; an empty text gives an invalid colour (no colour). The word before
// "(" is not checked and missing or non-numeric parts read 0, so "rgba(1,2,3)" is transparent.
QColor colorFromRgbaText(const QString& text);
// "rgba(r,g,b,a)" in decimal without spaces; the empty text for no colour, so that it reads back as no colour.
QString colorToRgbaText(const QColor& colour);

// Readers of template attribute values. An absent attribute takes the given text; a present but empty one reads
// as the empty text (so an empty integer is 0 and an empty colour is no colour).
namespace RepTemplate {

// Every position and size a template gives (in quarter millimetres) is clamped to this magnitude, 25 m: far past
// any sheet, yet small enough that sums of a few thousand of them stay inside an int.
constexpr int maxLength = 100000;
// Font sizes above this many points are clamped.
constexpr int maxFontSize = 1000;
// Pictures decoded from a template larger than this many pixels are refused (a 16-bit-by-16-bit header could
// otherwise ask for gigabytes).
constexpr qint64 maxImagePixels = qint64(64) * 1024 * 1024;

QString readText(const QDomElement& element, const QString& name, const QString& absent = QString());
// A decimal whole number with an optional sign; anything else ("12px", "1.5", "", "abc") reads 0.
int readInt(const QDomElement& element, const QString& name, const QString& absent = QStringLiteral("0"));
// An integer that is not 0: "1" and "2" are true, "true" and "yes" false.
bool readFlag(const QDomElement& element, const QString& name, const QString& absent = QStringLiteral("0"));
// A number with "." as the decimal point; anything else reads 0.
double readDecimal(const QDomElement& element, const QString& name, const QString& absent = QStringLiteral("0"));
QColor readColor(const QDomElement& element, const QString& name, const QString& absent = QString());
// Base64 text decoded to bytes.
QByteArray readPicture(const QDomElement& element, const QString& name, const QString& absent = QString());
// An integer position or size, clamped to plus or minus maxLength.
int readLength(const QDomElement& element, const QString& name, const QString& absent = QStringLiteral("0"));
int clampLength(int value);

// The band type code of a "type" text; NoBandType for any text not in the table.
int bandTypeFromName(const QString& name);

// An image decoded from template bytes in the given format (empty: recognised from the data); a null image when the
// bytes hold no readable image or one larger than maxImagePixels.
QImage imageFromBytes(const QByteArray& bytes, const QByteArray& format = QByteArray());

} // namespace RepTemplate
