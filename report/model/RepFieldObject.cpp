/*
 * Holds one report field. readXml fills its geometry, borders, font, colours, kind and shape data
 * from a template element through the RepTemplate readers, and creates an owned cross-tab object
 * when the kind is cross-tab. Scripts then reach the field through its meta-object properties and
 * invokable setters, which clamp geometry the same way the template readers do. For the HTML
 * export, htmlStyle turns the current state into an inline style attribute for text labels or a
 * positioned div around a base64 image for picture kinds. It places them with the printedTop given
 * through setPrintedTop, not the template's top.
 */
#include "RepFieldObject.h"

#include "GraphData.h"
#include "RepBand.h"
#include "RepCrossTabObject.h"
#include "RepTemplateFormat.h"

#include <QtMath>

using namespace RepTemplate;

namespace {

// Writes red, green and blue as two lowercase hex digits each, padded with zeros, and drops alpha,
// so (255, 0, 16) gives "#ff0010".
QString htmlColour(const QColor& colour)
{
    return QStringLiteral("#%1%2%3")
        .arg(colour.red(), 2, 16, QLatin1Char('0'))
        .arg(colour.green(), 2, 16, QLatin1Char('0'))
        .arg(colour.blue(), 2, 16, QLatin1Char('0'));
}

} // namespace

// These are defaults for a field built without a template, and readXml overwrites every one of
// them; for example, an absent colour attribute there becomes no colour rather than black.
RepFieldObject::RepFieldObject(QObject* parent)
    : QObject(parent)
    , borderTop(Qt::black)
    , borderBottom(Qt::black)
    , borderLeft(Qt::black)
    , borderRight(Qt::black)
    , borderColor(Qt::black)
    , fontColor(Qt::black)
    , backgroundColor(Qt::white)
    , alignment(Qt::AlignLeft | Qt::AlignVCenter)
    , highlighting(QLatin1String(""))
    , printing(QStringLiteral("1"))
    , savedFontColor(Qt::black)
    , savedBackgroundColor(Qt::white)
{
    // 12 points is also what readXml falls back to for a missing or non-positive font size.
    font.setPointSize(12);
    // Registers the list type under that name so its values can pass through QVariant and
    // meta-object calls.
    qRegisterMetaType<GraphDataList>("GraphDataList");
}

RepFieldObject::~RepFieldObject()
{
    // Only a cross-tab field ever has one; deleting whatever is set also covers a type changed afterwards.
    delete crossTab;
}

void RepFieldObject::readXml(ReportEngine* engine_, const QDomElement& element)
{
    // The engine pointer is kept for the later highlighting evaluation; each attribute is read on
    // its own, so a missing one simply takes its reader's default.
    engine = engine_;
    highlighting = readText(element, QStringLiteral("highlighting"), QLatin1String(""));
    printing = readText(element, QStringLiteral("printing"), QStringLiteral("1"));
    renderingMode = readInt(element, QStringLiteral("renderingMode"));
    setName(readText(element, QStringLiteral("name"), QLatin1String("")));
    value = readText(element, QStringLiteral("value"), QLatin1String(""));
    // Resetting first and then setting left and top before width and height matters: setLeft and
    // setTop move one edge and change the size, while setWidth and setHeight place the far edge
    // from the current near one. Example: left 40 and width 200 give right 239.
    rect = QRect();
    rect.setLeft(readLength(element, QStringLiteral("left")));
    rect.setTop(readLength(element, QStringLiteral("top")));
    rect.setWidth(readLength(element, QStringLiteral("width")));
    rect.setHeight(readLength(element, QStringLiteral("height")));
    borderTop = readColor(element, QStringLiteral("borderTop"));
    borderBottom = readColor(element, QStringLiteral("borderBottom"));
    borderLeft = readColor(element, QStringLiteral("borderLeft"));
    borderRight = readColor(element, QStringLiteral("borderRight"));
    {
        QString width = readText(element, QStringLiteral("borderWidth"), QStringLiteral("1"));
        // Stripping the suffix makes "2px" read 2; text that is still not a whole number, such as
        // "1.5", gives a width of 0 rather than the default 1.
        width.remove(QStringLiteral("px"), Qt::CaseSensitive);
        bool ok = false;
        const int parsed = width.toInt(&ok, 10);
        borderWidth = ok ? clampLength(parsed) : 0;
    }
    borderStyle = readText(element, QStringLiteral("borderStyle"), QStringLiteral("solid"));
    borderColor = readColor(element, QStringLiteral("borderColor"));
    rotate = readInt(element, QStringLiteral("rotate"));
    alignment = readAlignment(element);
    autoHeight = readFlag(element, QStringLiteral("autoHeight"));

    const QString family = readText(element, QStringLiteral("fontFamily"), QLatin1String(""));
    // The font is rebuilt from scratch, so nothing from the constructor's font or an earlier read
    // survives; an empty family leaves the default family.
    font = QFont();
    if (!family.isEmpty()) {
        font.setFamily(family);
    }
    const int size = readInt(element, QStringLiteral("fontSize"));
    // A size of 0, a negative size or unreadable text falls back to 12, and anything above
    // maxFontSize is cut to it, so 5000 becomes 1000.
    font.setPointSize(size > 0 ? qMin(size, maxFontSize) : 12);
    font.setWeight(readFlag(element, QStringLiteral("fontBold")) ? QFont::Bold : QFont::Normal);
    font.setItalic(readFlag(element, QStringLiteral("fontItalic")));
    font.setUnderline(readFlag(element, QStringLiteral("fontUnderline")));
    font.setStrikeOut(readFlag(element, QStringLiteral("fontStrikeout")));

    backgroundColor = readColor(element, QStringLiteral("backgroundColor"));
    // The saved colours start out equal to the template's colours; setCellBackground later keeps
    // the background pair in step.
    savedBackgroundColor = backgroundColor;
    fontColor = readColor(element, QStringLiteral("fontColor"));
    savedFontColor = fontColor;
    imgFormat = readText(element, QStringLiteral("imgFormat"), QStringLiteral("PNG"));
    textWrap = readFlag(element, QStringLiteral("textWrap"), QStringLiteral("1"));
    // The kind depends on both the type and the picture attributes, and it has to be known before
    // the cross-tab check below.
    fieldType = readFieldType(element);
    format = readText(element, QStringLiteral("format"), QLatin1String(""));
    barcodeType = readInt(element, QStringLiteral("barcodeType"), QStringLiteral("13"));
    barcodeFrameType = readInt(element, QStringLiteral("barcodeFrameType"));
    barcodeHeight = readLength(element, QStringLiteral("barcodeHeight"), QStringLiteral("50"));
    // The absent default is the same "text" marker that readFieldType compares the picture
    // attribute against.
    picture = readPicture(element, QStringLiteral("picture"), QStringLiteral("text"));
    ignoreAspectRatio = readInt(element, QStringLiteral("ignoreAspectRatio"), QStringLiteral("1"));
    lineStartX = readLength(element, QStringLiteral("lineStartX"));
    lineEndX = readLength(element, QStringLiteral("lineEndX"));
    lineStartY = readLength(element, QStringLiteral("lineStartY"));
    lineEndY = readLength(element, QStringLiteral("lineEndY"));
    arrowStart = readFlag(element, QStringLiteral("arrowStart"));
    arrowEnd = readFlag(element, QStringLiteral("arrowEnd"));

    // Only a cross-tab field gets the object, and any earlier one is deleted first so that reading
    // twice leaves no stray object. The new object gets the field's rectangle and a back pointer
    // before its own readXml runs on the same element.
    if (fieldType == FieldCrossTab) {
        delete crossTab;
        crossTab = new RepCrossTabObject;
        crossTab->rect = rect;
        crossTab->parentField = this;
        crossTab->readXml(element);
    }
}

int RepFieldObject::readFieldType(const QDomElement& element)
{
    // A missing type reads as "label", and all matching is exact and case-sensitive. Names in the
    // first table win even when a picture is present; the image check runs before the second
    // table. Example: type "line" with picture "abc" gives FieldImage, while "barcode" with that
    // picture stays FieldBarcode, and an unknown type with no picture gives FieldLabel.
    const QString type = element.attribute(QStringLiteral("type"), QStringLiteral("label"));
    static const struct
    {
        const char* name;
        int code;
    } named[] = {
        {"barcode", FieldBarcode},   {"reactangle", FieldRectangle}, {"roundedReactangle", FieldRoundedRectangle},
        {"circle", FieldCircle},     {"triangle", FieldTriangle},    {"rhombus", FieldRhombus},
        {"textRich", FieldTextRich}, {"label", FieldLabel},          {"labelImage", FieldLabelImage}};
    for (const auto& row : named) {
        if (type == QLatin1String(row.name)) {
            return row.code;
        }
    }
    // A picture other than the marker "text" makes a picture field of every remaining type name.
    if (type == QLatin1String("image") ||
        element.attribute(QStringLiteral("picture"), QStringLiteral("text")) != QLatin1String("text")) {
        return FieldImage;
    }
    static const struct
    {
        const char* name;
        int code;
    } late[] = {{"diagram", FieldDiagram},
                {"line", FieldLine},
                {"DatabaseImage", FieldDatabaseImage},
                {"crossTab", FieldCrossTab}};
    for (const auto& row : late) {
        if (type == QLatin1String(row.name)) {
            return row.code;
        }
    }
    return FieldLabel;
}

int RepFieldObject::readAlignment(const QDomElement& element)
{
    // Each axis is matched on its own, and a missing or unknown value adds no flag for that axis,
    // so both missing give 0. Example: "hCenter" with "vBottom" gives AlignHCenter | AlignBottom.
    const QString h = element.attribute(QStringLiteral("aligmentH"));
    const QString v = element.attribute(QStringLiteral("aligmentV"));
    int horizontal = 0;
    if (h == QLatin1String("hJustify")) {
        horizontal = Qt::AlignJustify;
    } else if (h == QLatin1String("hCenter")) {
        horizontal = Qt::AlignHCenter;
    } else if (h == QLatin1String("hLeft")) {
        horizontal = Qt::AlignLeft;
    } else if (h == QLatin1String("hRight")) {
        horizontal = Qt::AlignRight;
    }
    int vertical = 0;
    if (v == QLatin1String("vCenter")) {
        vertical = Qt::AlignVCenter;
    } else if (v == QLatin1String("vBottom")) {
        vertical = Qt::AlignBottom;
    } else if (v == QLatin1String("vTop")) {
        vertical = Qt::AlignTop;
    }
    return horizontal | vertical;
}

void RepFieldObject::setName(const QString& text)
{
    // Keeps the field's own name and its QObject object name equal, so a look-up by object name
    // finds the field under its template name.
    name = text;
    setObjectName(text);
}

void RepFieldObject::setCellBackground(const QColor& colour)
{
    // Sets the shown and the saved background together, so both hold the same cell colour.
    backgroundColor = colour;
    savedBackgroundColor = colour;
}

void RepFieldObject::setPrintedTop(int top)
{
    printedTop = top;
}

bool RepFieldObject::isCrossTabCell() const
{
    // A field counts as a cell exactly when its parent cross-tab pointer has been set; readXml
    // never sets that pointer.
    return parentCrossTab != nullptr;
}

bool RepFieldObject::isVisible() const
{
    return visible;
}

int RepFieldObject::recNo() const
{
    return m_recNo;
}

void RepFieldObject::setVisible(bool value_)
{
    visible = value_;
}

// Scripts may pass any number; the same bound as for template lengths keeps the rectangle's edges in range.
void RepFieldObject::setWidth(int value_)
{
    rect.setWidth(clampLength(value_));
}

int RepFieldObject::getWidth() const
{
    return rect.width();
}

void RepFieldObject::setHeight(int value_)
{
    rect.setHeight(clampLength(value_));
}

int RepFieldObject::getHeight() const
{
    return rect.height();
}

void RepFieldObject::setTop(int value_)
{
    // QRect::setTop keeps the bottom edge, so the height changes too: with top 10 and height 20
    // (bottom 29), setTop(15) leaves a height of 15.
    rect.setTop(clampLength(value_));
}

int RepFieldObject::getTop() const
{
    return rect.top();
}

void RepFieldObject::setLeft(int value_)
{
    // Like setTop, this keeps the right edge, so the width changes along with the left edge.
    rect.setLeft(clampLength(value_));
}

int RepFieldObject::getLeft() const
{
    return rect.left();
}

QString RepFieldObject::htmlAlignmentWord() const
{
    // Later tests overwrite earlier ones, so when several horizontal flags are set the last match
    // wins, in the order right, left, center, justify. With no horizontal flag the word is empty
    // and the style writes "text-align:;".
    QString word;
    if (alignment & Qt::AlignRight) {
        word = QStringLiteral("right");
    }
    if (alignment & Qt::AlignLeft) {
        word = QStringLiteral("left");
    }
    if (alignment & Qt::AlignHCenter) {
        word = QStringLiteral("center");
    }
    if (alignment & Qt::AlignJustify) {
        word = QStringLiteral("justify");
    }
    return word;
}

QString RepFieldObject::htmlStyle()
{
    return htmlStyle(font);
}

QString RepFieldObject::htmlStyle(const QFont& printed)
{
    const QString word = htmlAlignmentWord();
    // For an auto-height field inside a band, the rectangle's height is first set to the band's
    // realHeight, and it stays that way after the call.
    if (autoHeight && parentBand) {
        rect.setHeight(parentBand->realHeight);
    }
    // Only labels and the three picture kinds produce output; every other kind gives the empty
    // string.
    switch (fieldType) {
    case FieldLabel: {
        // No colour writes no background.
        const QString background = backgroundColor.isValid() ? QStringLiteral("background:") +
                                                                   htmlColour(backgroundColor) + QStringLiteral(";")
                                                             : QString();
        // The pixel size is the point size plus 5, so a 12-point font writes "font-size:17px".
        // Left, width and height come from the rectangle but top comes from printedTop, and all of
        // them are written without units.
        QString style = QStringLiteral("style='color:") + htmlColour(fontColor) + QStringLiteral(";") + background +
                        QStringLiteral("border-left: solid thin ") + htmlColour(borderLeft) + QStringLiteral(";") +
                        QStringLiteral("border-right: solid thin ") + htmlColour(borderRight) + QStringLiteral(";") +
                        QStringLiteral("border-top: solid thin ") + htmlColour(borderTop) + QStringLiteral(";") +
                        QStringLiteral("border-bottom: solid thin ") + htmlColour(borderBottom) + QStringLiteral(";") +
                        QStringLiteral("text-align:") + word + QStringLiteral(";") + QStringLiteral("font-size:") +
                        QString::number(printed.pointSize() + 5) + QStringLiteral("px;") +
                        QStringLiteral("position: absolute; left: ") + QString::number(rect.left()) +
                        QStringLiteral(";") + QStringLiteral("top: ") + QString::number(printedTop) +
                        QStringLiteral(";") + QStringLiteral("width: ") + QString::number(rect.width()) +
                        QStringLiteral(";") + QStringLiteral("height: ") + QString::number(rect.height()) +
                        QStringLiteral(";");
        // Weights above 57 are written as bold, and any style other than normal, oblique included,
        // is written as italic.
        if (printed.weight() > 57) {
            style += QStringLiteral("font-weight: bold;");
        }
        if (printed.style() != QFont::StyleNormal) {
            style += QStringLiteral("font-style: italic;");
        }
        style += QStringLiteral("'");
        return style;
    }
    case FieldLabelImage:
    case FieldImage:
    case FieldDatabaseImage:
        // Picture kinds get a whole positioned div with the image element inside, not just an
        // attribute as labels do.
        return QStringLiteral("<div style='position: absolute; left: ") + QString::number(rect.left()) +
               QStringLiteral(";") + QStringLiteral("top: ") + QString::number(printedTop) + QStringLiteral(";") +
               QStringLiteral("width: ") + QString::number(rect.width()) + QStringLiteral(";") +
               QStringLiteral("height: ") + QString::number(rect.height()) + QStringLiteral(";") +
               QStringLiteral("text-align:") + word + QStringLiteral(";") + QStringLiteral("'>") + htmlImage() +
               QStringLiteral("</div>\n");
    default:
        return QString();
    }
}

// The image element: the picture fitted into the field's rectangle with its own aspect ratio (the rectangle's
// own size when the bytes hold no readable image).
QString RepFieldObject::htmlImage() const
{
    // The image is decoded only to learn its aspect ratio. The box height is kept and the width
    // follows from it; only when that is wider than the box is the width capped and the height
    // recomputed. Example: a box of 200 by 100 and an image of 400 by 100 (ratio 4) give width
    // 400, over 200, so the result is width 200 and height 50.
    int width = rect.width();
    int height = rect.height();
    const QImage image = imageFromBytes(picture);
    if (!image.isNull() && image.height() > 0 && width > 0 && height > 0) {
        const double ratio = double(image.width()) / image.height();
        width = qRound(height * ratio);
        if (width > rect.width()) {
            width = rect.width();
            height = qRound(width / ratio);
        }
    }
    // The raw picture bytes are embedded as base64, whatever came out of the decoding above.
    return QStringLiteral("<img width=") + QString::number(width) + QStringLiteral(" height=") +
           QString::number(height) + QStringLiteral(" src=\"data:image/png;base64,") +
           QString::fromLatin1(picture.toBase64()) + QStringLiteral("\" />");
}
