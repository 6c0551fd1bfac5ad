/*
 * Draws a field's text either as plain painter text or as rich text laid out by QTextDocument. In
 * rich mode the six marks become private-use sentinel characters. The text is HTML-escaped around
 * them, and the sentinels are then turned back into real tags, so only marks become markup. Any
 * mark left open is closed at the end. The result is wrapped in a one-cell table with the box's
 * size, the alignment from the flags and a span with the font and colour, then drawn by drawHtml.
 * Text given as parts takes the same path, but only its Mark parts can become marks.
 */
#include "RepTextDrawing.h"

#include "RepTemplateFormat.h"

#include <QPainter>
#include <QTextDocument>
#include <QVector>

using RepExpression::Part;

namespace {

// The marks in the order their escaped forms are restored.
const char* const markNames[] = {"sub", "sup", "b", "i", "u", "s"};
constexpr int markCount = 6;

// A mark stands in the text as one private-use character while the text is escaped, so that only a real mark, never
// text that reads like one, becomes markup: opening mark k is U+E000 + 2k, its closing mark the next one.
constexpr ushort sentinelBase = 0xE000;

// Gives the sentinel for an exact mark, such as "<i>" (index 3, so U+E006) or "</i>" (U+E007), or
// -1 for any other text, upper-case or spaced forms included.
int sentinelOf(const QString& mark)
{
    for (int k = 0; k < markCount; ++k) {
        const QString name = QLatin1String(markNames[k]);
        if (mark == QLatin1Char('<') + name + QLatin1Char('>')) {
            return sentinelBase + 2 * k;
        }
        if (mark == QStringLiteral("</") + name + QLatin1Char('>')) {
            return sentinelBase + 2 * k + 1;
        }
    }
    return -1;
}

bool isSentinel(QChar c)
{
    return c.unicode() >= sentinelBase && c.unicode() < sentinelBase + 2 * markCount;
}

QString withoutSentinels(QString text)
{
    // A character already in the sentinel range, U+E000 to U+E00B, gets U+FFFD in its place, so it
    // can never be read back as a mark.
    for (QChar& c : text) {
        if (isSentinel(c)) {
            c = QChar(QChar::ReplacementCharacter);
        }
    }
    return text;
}

// The encoded text with a closing mark appended for every mark it leaves open, innermost first, so that a mark opened
// in a field ends with the field's content. A closing mark with no opening one before it is left as it is.
QString withOpenMarksClosed(QString encoded)
{
    QVector<ushort> open;
    for (const QChar c : qAsConst(encoded)) {
        if (!isSentinel(c)) {
            continue;
        }
        const ushort code = c.unicode();
        if ((code - sentinelBase) % 2 == 0) {
            open.append(code);
        } else {
            // A closing mark removes the latest matching opening mark even if others were opened
            // after it, so "<b><i></b>" leaves only <i> open and gets "</i>" appended.
            const int at = open.lastIndexOf(ushort(code - 1));
            if (at >= 0) {
                open.remove(at);
            }
        }
    }
    // Walking the list from its end closes the innermost mark first: "<b><i>" leaves both open and
    // gains "</i></b>".
    for (int k = open.size() - 1; k >= 0; --k) {
        encoded += QChar(ushort(open.at(k) + 1));
    }
    return encoded;
}

QString encodedMarks(const QString& text)
{
    // Stray sentinels are cleared before the textual marks are replaced, so only marks written out
    // become sentinels; "a<b>x" becomes a, U+E004, x and then gains U+E005.
    QString encoded = withoutSentinels(text);
    for (int k = 0; k < markCount; ++k) {
        const QString name = QLatin1String(markNames[k]);
        encoded.replace(QLatin1Char('<') + name + QLatin1Char('>'), QChar(ushort(sentinelBase + 2 * k)));
        encoded.replace(QStringLiteral("</") + name + QLatin1Char('>'), QChar(ushort(sentinelBase + 2 * k + 1)));
    }
    return withOpenMarksClosed(encoded);
}

QString encodedParts(const QList<Part>& parts)
{
    QString encoded;
    for (const Part& part : parts) {
        // A Mark part whose text is not one of the twelve exact marks goes to the literal branch
        // and is escaped later, so it prints as written.
        const int sentinel = part.kind == Part::Mark ? sentinelOf(part.text) : -1;
        if (sentinel >= 0) {
            encoded += QChar(ushort(sentinel));
        } else {
            encoded += withoutSentinels(part.text);
        }
    }
    return withOpenMarksClosed(encoded);
}

// Escaped text whose sentinels become the marks they stand for.
QString withMarks(QString html)
{
    for (int k = 0; k < markCount; ++k) {
        const QString name = QLatin1String(markNames[k]);
        html.replace(QChar(ushort(sentinelBase + 2 * k)), QLatin1Char('<') + name + QLatin1Char('>'));
        html.replace(QChar(ushort(sentinelBase + 2 * k + 1)), QStringLiteral("</") + name + QLatin1Char('>'));
    }
    return html;
}

QString htmlOfEncoded(const QString& encoded, const QRectF& box, int flags, const QFont& font, const QColor& color,
                      int rotate)
{
    // convertFromPlainText escapes <, > and & and wraps the text in paragraphs while the sentinels
    // pass through; only afterwards do they become tags, so a "<" typed in the text stays escaped.
    QString html = withMarks(Qt::convertFromPlainText(encoded, Qt::WhiteSpacePre));

    QString align;
    // Each later test overrides an earlier one, so flags with both 0x01 and 0x02 give right
    // alignment, and 0x08 wins over all of them.
    if (flags & 0x84) {
        align = QStringLiteral("align='center'");
    }
    if (flags & 0x01) {
        align = QStringLiteral("align='left'");
    }
    if (flags & 0x02) {
        align = QStringLiteral("align='right'");
    }
    if (flags & 0x08) {
        align = QStringLiteral("align='justify'");
    }
    QString valign;
    if (flags & 0x20) {
        valign += QStringLiteral(" valign='top'");
    }
    if (flags & 0x40) {
        valign += QStringLiteral(" valign='bottom'");
    }
    if (flags & 0x80) {
        valign += QStringLiteral(" valign='middle'");
    }
    const bool quarterTurn = rotate == 1 || rotate == 3;
    // For a quarter turn the table takes the box on its side: a box 100 wide and 40 high with
    // rotate 1 gives a table 40 wide and 100 high.
    const int width = int(quarterTurn ? box.height() : box.width());
    const int height = int(quarterTurn ? box.width() : box.height());

    const QString head = QStringLiteral("<table cellpadding='0' width='") + QString::number(width) +
                         QStringLiteral("' height='") + QString::number(height) + QStringLiteral("'><tr><td") + valign +
                         QStringLiteral("><span style='font-size:") + QString::number(font.pointSize()) +
                         QStringLiteral("pt;font-family:") + font.family() + QStringLiteral(";color:") + color.name() +
                         QStringLiteral(";'>");
    // The user's text was escaped, so the only "<p>" left are the generated paragraphs, and each
    // one gets the alignment attribute.
    html.replace(QStringLiteral("<p>"), QStringLiteral("<p ") + align + QLatin1Char('>'));
    // Bold, italic and underline of the font wrap the whole text inside the span, with underline
    // outermost.
    if (font.weight() > 57) {
        html = QStringLiteral("<b>") + html + QStringLiteral("</b>");
    }
    if (font.style() != QFont::StyleNormal) {
        html = QStringLiteral("<i>") + html + QStringLiteral("</i>");
    }
    if (font.underline()) {
        html = QStringLiteral("<u>") + html + QStringLiteral("</u>");
    }
    return head + html + QStringLiteral("</span></td></tr></table>");
}

void drawHtml(QPainter* painter, const QString& html, const QRectF& box, int rotate)
{
    QTextDocument document;
    document.setDefaultFont(painter->font());
    document.setHtml(html);
    // The layout width follows the same turn as the table; for a rotate value outside 0 to 3 no
    // width is set and the document keeps its natural width.
    if (rotate == 0 || rotate == 2) {
        document.setTextWidth(box.width());
    } else if (rotate == 1 || rotate == 3) {
        document.setTextWidth(box.height());
    }
    // save and restore keep the shift out of the caller's transformation.
    painter->save();
    painter->translate(-3, -3);
    document.drawContents(painter);
    painter->restore();
}

void drawPlain(QPainter* painter, const QString& text, const QRectF& box, int flags, int rotate)
{
    // Only rotation 0 draws where the box lies. The other turns draw in a rectangle at the origin,
    // with width and height swapped for 1 and 3, so the caller's transformation places and turns
    // the text.
    switch (rotate) {
    case 0:
        painter->drawText(box, flags, text);
        break;
    case 2:
        painter->drawText(QRect(0, 0, int(box.width()), int(box.height())), flags, text);
        break;
    case 1:
    case 3:
        painter->drawText(QRect(0, 0, int(box.height()), int(box.width())), flags, text);
        break;
    default:
        break;
    }
}

} // namespace

Qt::PenStyle penStyleFromText(const QString& name)
{
    if (name == QLatin1String("dashed")) {
        return Qt::DashLine;
    }
    if (name == QLatin1String("dotted")) {
        return Qt::DotLine;
    }
    if (name == QLatin1String("dot-dash")) {
        return Qt::DashDotLine;
    }
    if (name == QLatin1String("dot-dot-dash")) {
        return Qt::DashDotDotLine;
    }
    return Qt::SolidLine;
}

QSet<int> shapeFieldTypes()
{
    return {FieldRectangle, FieldRoundedRectangle, FieldCircle, FieldTriangle, FieldRhombus};
}

QString markedTextToHtml(const QString& text, const QRectF& box, int flags, const QFont& font, const QColor& color,
                         int rotate)
{
    return htmlOfEncoded(encodedMarks(text), box, flags, font, color, rotate);
}

QString markedPartsToHtml(const QList<Part>& parts, const QRectF& box, int flags, const QFont& font,
                          const QColor& color, int rotate)
{
    return htmlOfEncoded(encodedParts(parts), box, flags, font, color, rotate);
}

QString markedTextToHtmlText(const QString& text)
{
    // toHtmlEscaped adds no paragraph, so the result is inline content; the sentinels survive the
    // escaping and become marks afterwards.
    return withMarks(encodedMarks(text).toHtmlEscaped());
}

QString markedPartsToHtmlText(const QList<Part>& parts)
{
    return withMarks(encodedParts(parts).toHtmlEscaped());
}

void drawFieldText(QPainter* painter, const QString& text, const QFont& font, const QColor& color, const QRectF& box,
                   int flags, int renderingMode, int rotate)
{
    if (renderingMode == 1) {
        drawHtml(painter, markedTextToHtml(text, box, flags, font, color, rotate), box, rotate);
    } else {
        drawPlain(painter, text, box, flags, rotate);
    }
}

void drawFieldParts(QPainter* painter, const QList<Part>& parts, const QFont& font, const QColor& color,
                    const QRectF& box, int flags, int renderingMode, int rotate)
{
    if (renderingMode == 1) {
        drawHtml(painter, markedPartsToHtml(parts, box, flags, font, color, rotate), box, rotate);
        return;
    }
    // In plain mode the texts of all parts, marks included, are joined and drawn as they read, so
    // a Mark part "<b>" prints its brackets.
    QString text;
    for (const Part& part : parts) {
        text += part.text;
    }
    drawPlain(painter, text, box, flags, rotate);
}
