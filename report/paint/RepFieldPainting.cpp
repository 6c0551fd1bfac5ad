// Band and field painting: measuring a band, the frames, texts, rich text, pictures, shapes and cross tables of its
// fields, the per-field script hooks and the HTML fragments.

#include "RepBand.h"
#include "RepCrossTabObject.h"
#include "RepExpressionText.h"
#include "RepFieldObject.h"
#include "RepPageObject.h"
#include "RepTemplateFormat.h"
#include "RepTextDrawing.h"
#include "ReportEngine.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFontMetricsF>
#include <QLoggingCategory>
#include <QPainter>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

using RepExpression::Part;

Q_LOGGING_CATEGORY(lcReportFitting, "corvane.report.fitting", QtWarningMsg)

namespace {

// The smallest size a text is fitted down to, and the step between the sizes tried, in points.
constexpr qreal smallestFittedSize = 7.0;
constexpr qreal fittingStep = 0.5;

// Vertical band of a field's box, in template units, that no other text field of the band covers at the box's top
// or bottom edge; the whole box when the others would leave nothing.
QPair<int, int> fieldRoom(const RepFieldObject* field)
{
    const QRect& box = field->rect;
    const int boxBottom = box.top() + box.height();
    int top = box.top();
    int bottom = boxBottom;
    if (!field->parentBand) {
        return {top, bottom};
    }
    for (const RepFieldObject* other : field->parentBand->fields) {
        const QRect& o = other->rect;
        if (other == field || other->fieldType != FieldLabel || o.width() <= 0 || o.height() <= 0 ||
            o.left() >= box.left() + box.width() || box.left() >= o.left() + o.width()) {
            continue;
        }
        const int oBottom = o.top() + o.height();
        const bool coversTop = o.top() <= box.top() && oBottom > box.top();
        const bool coversBottom = o.top() < boxBottom && oBottom >= boxBottom;
        if (coversTop && !coversBottom) {
            top = qMax(top, oBottom);
        } else if (coversBottom && !coversTop) {
            bottom = qMin(bottom, o.top());
        }
    }
    if (bottom <= top) {
        return {box.top(), boxBottom};
    }
    return {top, bottom};
}

// Whether a text of simple characters (no marks, controls or characters of scripts that are shaped) is narrower
// than `width` by the sum of its characters' own advances, with a margin for the kerning that shaping applies: a
// quick answer for most short texts, false whenever it cannot tell.
bool plainlyNarrower(const QFontMetricsF& metrics, const QString& text, qreal width)
{
    const qreal limit = width * 0.98;
    qreal sum = 0;
    for (const QChar c : text) {
        const ushort code = c.unicode();
        if (code < 0x20 || (code >= 0x0300 && code < 0x0370) || code >= 0x0590 || c.isMark()) {
            return false;
        }
        sum += metrics.horizontalAdvance(c);
        if (sum > limit) {
            return false;
        }
    }
    return true;
}

// Whether `c` ends a line of a field's text: the line edits the values come from show each of these as a space.
bool isLineBreak(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator;
}

// A field's text as the painter lays it out: the painter expands no tabs for a field, so a tab prints as the space it
// is drawn as, and a carriage return as a space; a line feed breaks the line.
QString asPainted(QString text)
{
    // Read through at(), so that a text with none of these is not copied.
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\n')) {
            text[i] = QChar::LineSeparator;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\t')) {
            text[i] = QLatin1Char(' ');
        }
    }
    return text;
}

QString breaksAsSpaces(QString text)
{
    for (QChar& c : text) {
        if (isLineBreak(c)) {
            c = QLatin1Char(' ');
        }
    }
    return text;
}

// The room of a field's text as it is drawn, `height` high in the turned box: how far below the box's top it starts
// and how high it is. Upright or upside down, it is the band of the box no other text field covers (fieldRoom); a
// quarter turn lays the text out across the whole box.
QPair<qreal, qreal> textRoom(const RepFieldObject* field, qreal height, qreal scaleY)
{
    if (field->rotate == 1 || field->rotate == 3) {
        return {0, height};
    }
    const QPair<int, int> room = fieldRoom(field);
    const qreal top = (room.first - field->rect.top()) * scaleY;
    const qreal roomHeight = qMin(height - top, (room.second - room.first) * scaleY);
    // Turned upside down, the box's bottom edge comes first.
    return {field->rotate == 2 ? height - top - roomHeight : top, roomHeight};
}

// Whether a room `height` high holds no more than one line `lineHeight` high. There a line break shows as the line
// edit the value was typed in shows it, as a space.
bool holdsOneLine(qreal height, qreal lineHeight)
{
    return lineHeight > 0 && int(height / lineHeight) <= 1;
}

// The text cut after `lines` lines of `width` at the painter's font, its last line ending in an ellipsis, for
// drawing (line separators where the lines break) and as one run of text. The lines are laid out as the text is
// drawn, a word too long for a line broken where it must be, or, when `wrap` is false, at the text's own line breaks
// only. A text laid out in no more lines, none of them wider than `width`, is kept whole. Otherwise the last line
// kept, from where it starts, takes as many of the text's characters as fit before the ellipsis, across word
// boundaries up to the next line break, and white space before the ellipsis is dropped; a character and its
// combining marks (a cluster) are kept or dropped together.
QPair<QString, QString> cutText(const QPainter* painter, const QString& text, int lines, qreal width, bool wrap)
{
    // A string terminator (U+009C) parts the text into variants of which the painter draws the first that fits its
    // box, else the last: a text cut is one no variant of fits, so what is laid out, measured and cut is the last.
    const int variant = text.lastIndexOf(QChar(0x9C)) + 1;
    const QString laid = asPainted(text.mid(variant));
    QTextLayout layout(laid, painter->font(), painter->device());
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setTextOption(option);
    QList<QPair<int, int>> ranges;
    bool tooWide = false;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid() && ranges.size() <= lines; line = layout.createLine()) {
        line.setLineWidth(width);
        ranges.append({line.textStart(), line.textLength()});
        // A line that does not wrap, or a single cluster wider than the box, is the last one kept.
        if (line.naturalTextWidth() > width) {
            tooWide = true;
            break;
        }
    }
    layout.endLayout();

    QString drawn;
    const int kept = qMin(lines, int(ranges.size()));
    for (int i = 0; i < kept - 1; ++i) {
        QString line = laid.mid(ranges.at(i).first, ranges.at(i).second);
        // A line broken at a soft hyphen was measured with the hyphen it shows there; followed by the separator
        // added below, the soft hyphen no longer ends its line and the painter would show nothing.
        if (line.endsWith(QChar(QChar::SoftHyphen))) {
            line.back() = QLatin1Char('-');
        }
        drawn += line;
        if (!drawn.endsWith(QChar::LineSeparator)) {
            drawn += QChar::LineSeparator;
        }
    }
    if (!tooWide && ranges.size() <= lines) {
        if (kept > 0) {
            drawn += laid.mid(ranges.at(kept - 1).first, ranges.at(kept - 1).second);
        }
        return {drawn, text};
    }
    const int start = ranges.at(kept - 1).first;
    int end = start;
    // The painter breaks no line at a paragraph separator of a field's text: the last line runs on across it.
    while (end < laid.size() && laid.at(end) != QChar::LineSeparator) {
        ++end;
    }
    QVector<int> clusterEnds{start};
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, laid.constData() + start, end - start);
    for (int at = clusters.toNextBoundary(); at > 0; at = clusters.toNextBoundary()) {
        clusterEnds.append(start + at);
    }
    const auto withoutTrailingSpace = [&laid, start](int until) {
        while (until > start && laid.at(until - 1).isSpace()) {
            --until;
        }
        return until;
    };
    const QChar ellipsis(0x2026);
    const QFontMetricsF metrics(painter->font(), painter->device());
    const auto fitsUntil = [&](int until) {
        return metrics.horizontalAdvance(laid.mid(start, withoutTrailingSpace(until) - start) + ellipsis) <= width;
    };
    // A longer run is no narrower: the longest that fits is found by halving, then made sure of against the next.
    int low = 0;
    int high = clusterEnds.size() - 1;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (fitsUntil(clusterEnds.at(middle))) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    while (low + 1 < clusterEnds.size() && fitsUntil(clusterEnds.at(low + 1))) {
        ++low;
    }
    const int until = withoutTrailingSpace(clusterEnds.at(low));
    QString whole = text.mid(variant, until);
    while (!whole.isEmpty() && whole.back().isSpace()) {
        whole.chop(1);
    }
    return {drawn + laid.mid(start, until - start) + ellipsis, whole + ellipsis};
}

bool painterActive(const QPainter* painter)
{
    return painter && painter->isActive();
}

bool isOpaqueWhite(const QColor& colour)
{
    return colour.isValid() && colour.rgba() == qRgba(255, 255, 255, 255);
}

bool isTransparentWhite(const QColor& colour)
{
    return colour.isValid() && colour.rgba() == qRgba(255, 255, 255, 0);
}

// An edge is drawn unless its colour is white (opaque or transparent); no colour counts as a colour.
bool edgeDrawn(const QColor& colour)
{
    return !isOpaqueWhite(colour) && !isTransparentWhite(colour);
}

bool holdsReference(const QString& text)
{
    return (text.contains(QLatin1Char('[')) && text.contains(QLatin1Char(']'))) ||
           (text.contains(QLatin1Char('<')) && text.contains(QLatin1Char('>')));
}

QString joined(const QList<Part>& parts)
{
    QString text;
    for (const Part& part : parts) {
        text += part.text;
    }
    return text;
}

} // namespace

void ReportEngine::applyFieldFont(RepFieldObject* field)
{
    if (painterActive(painter)) {
        painter->setFont(field->font);
        painter->setPen(QColor(0, 0, 0, 255));
    }
}

struct ReportEngine::FittedText
{
    bool fitted = false;
    QFont font;
    // The text as drawn and as the HTML output writes it.
    QString drawn;
    QString html;
    // The room, in the coordinates the text is drawn in: how far below the box's top it starts, and how high it is.
    qreal offset = 0;
    qreal height = 0;
};

ReportEngine::FittedText ReportEngine::fitFieldText(RepFieldObject* field, const QString& text, int flags, int w, int h)
{
    FittedText result;
    if (!m_textFitting || field->renderingMode != 0 || field->autoHeight || w <= 0 || h <= 0 ||
        !painterActive(painter) || field->rotate < 0 || field->rotate > 3) {
        return result;
    }
    // A quarter turn lays the text out h wide and w high; the room is then the whole box.
    const bool quarterTurn = field->rotate == 1 || field->rotate == 3;
    const qreal width = quarterTurn ? h : w;
    const qreal height = quarterTurn ? w : h;
    // The painter has the field's font. A text on one line no wider than the box fits whatever the room holds: most
    // texts are measured only so, before the band's other fields are looked at. Any other is laid out as it would
    // be drawn, and so is a text of variants (see cutText), of which the metrics measure only the first.
    const QFontMetricsF metrics(painter->font(), painter->device());
    const bool breaks = std::any_of(text.begin(), text.end(), isLineBreak);
    if (!breaks && !text.contains(QChar(0x9C)) &&
        (plainlyNarrower(metrics, text, width) || metrics.horizontalAdvance(asPainted(text)) <= width)) {
        return result;
    }
    const QPair<qreal, qreal> room = textRoom(field, height, scaleY);
    const qreal offset = room.first;
    const qreal roomHeight = room.second;
    // A room of one line at the template size shows its line breaks as spaces at every size; a room of several
    // lines keeps the breaks.
    const QString laid = breaks && holdsOneLine(roomHeight, metrics.lineSpacing()) ? breaksAsSpaces(text) : text;
    // Whether the text fits the room at `font`; `lines` is how many lines the room holds, `laidLines` how many the
    // text takes.
    const auto fits = [&](const QFont& font, int* lines, int* laidLines) {
        painter->setFont(font);
        const qreal spacing = QFontMetricsF(painter->font(), painter->device()).lineSpacing();
        *lines = qMax(1, int(roomHeight / spacing));
        const QRectF bound = painter->boundingRect(QRectF(0, 0, width, roomHeight), flags, laid);
        // The lines' height is a little more or less than their spacing: the lines are counted.
        *laidLines = qRound(bound.height() / spacing);
        return bound.width() <= width && *laidLines <= *lines;
    };
    int lines = 1;
    int laidLines = 1;
    if (fits(field->font, &lines, &laidLines)) {
        // Several lines go into the room of a box partly covered; one line stays where the box centres it.
        const bool intoRoom = laidLines > 1 && roomHeight < height;
        if (laid == text && !intoRoom) {
            return result;
        }
        result.fitted = true;
        result.font = field->font;
        result.drawn = laid;
        result.html = laid;
        result.offset = intoRoom ? offset : 0;
        result.height = intoRoom ? roomHeight : height;
        return result;
    }
    result.fitted = true;
    result.font = field->font;
    result.drawn = laid;
    result.html = laid;
    const qreal templateSize = field->font.pointSizeF();
    bool found = false;
    for (qreal size = templateSize - fittingStep; size >= smallestFittedSize - 0.001; size -= fittingStep) {
        result.font.setPointSizeF(size);
        if (fits(result.font, &lines, &laidLines)) {
            found = true;
            break;
        }
    }
    if (!found) {
        result.font.setPointSizeF(qMin(templateSize, smallestFittedSize));
        fits(result.font, &lines, &laidLines);
        const QPair<QString, QString> cut = cutText(painter, laid, lines, width, (flags & Qt::TextWordWrap) != 0);
        result.drawn = cut.first;
        result.html = cut.second;
    }
    // A room lower than one line of the chosen size leaves the line where the box centres it.
    const qreal spacing = QFontMetricsF(painter->font(), painter->device()).lineSpacing();
    if (roomHeight >= qMin(lines * spacing, height)) {
        result.offset = offset;
        result.height = roomHeight;
    } else {
        result.height = height;
    }
    painter->setFont(field->font);
    qCDebug(lcReportFitting).noquote() << field->name << "printed at" << result.font.pointSizeF() << "pt"
                                       << (found ? "" : "cut");
    return result;
}

void ReportEngine::drawBand(RepBand* band, int bandTop, bool draw)
{
    band->realHeight = band->height;
    for (RepFieldObject* field : band->fields) {
        if (field->fieldType != FieldLine) {
            paintField(field, bandTop, false);
        }
    }
    if (!draw) {
        return;
    }
    for (RepFieldObject* field : band->fields) {
        if (field->fieldType == FieldLine) {
            drawLineField(field, bandTop);
        } else {
            paintField(field, bandTop, true);
        }
    }
}

// A hook is a global function of the report script named after the field; it runs under the script time limits
// and receives the printed text as a string value.
QScriptValue ReportEngine::callFieldHook(RepFieldObject* field, const char* suffix, const QString& argument,
                                         bool withArgument)
{
    QScriptValueList arguments;
    if (withArgument) {
        arguments.append(QScriptValue(argument));
    }
    return scriptEngine->callScriptFunction(field->name + QLatin1String(suffix), arguments);
}

void ReportEngine::expandDocumentReferences(QTextDocument* doc, RepBand* band, qreal roomHeight)
{
    struct Found
    {
        int position;
        int length;
        QTextCharFormat format;
        QString expanded;
    };
    QList<Found> found;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid() && holdsReference(fragment.text())) {
                found.append({fragment.position(), fragment.length(), fragment.charFormat(),
                              expandFieldExpression(band, fragment.text(), true, false, QString())});
            }
        }
    }
    // From the end, so that the positions of the fragments before stay valid.
    for (int i = found.size() - 1; i >= 0; --i) {
        QString expanded = found.at(i).expanded;
        // Inserted, a line break starts a new line; where the room holds one line of the text there, the rest would
        // be clipped.
        if (roomHeight >= 0 && std::any_of(expanded.begin(), expanded.end(), isLineBreak)) {
            const QTextBlock block = doc->findBlock(found.at(i).position);
            doc->documentLayout()->blockBoundingRect(block);
            const QTextLine line = block.layout()->lineForTextPosition(found.at(i).position - block.position());
            if (line.isValid() && holdsOneLine(roomHeight, line.height())) {
                expanded = breaksAsSpaces(expanded);
            }
        }
        QTextCursor cursor(doc);
        cursor.setPosition(found.at(i).position);
        cursor.setPosition(found.at(i).position + found.at(i).length, QTextCursor::KeepAnchor);
        cursor.insertText(expanded, found.at(i).format);
    }
}

void ReportEngine::paintField(RepFieldObject* field, int bandTop, bool draw)
{
    field->m_recNo = recNo;
    field->reportPage = reportPage;
    if (draw) {
        field->updateHighlighting();
    }
    if (!field->isCrossTabCell()) {
        emit setField(*field);
    }
    if (!evaluateFormula(field)) {
        return;
    }
    if (field->isCrossTabCell() && field->parentCrossTab) {
        RepCrossTabObject* table = field->parentCrossTab;
        const bool total = table->isTotal(field);
        if (total) {
            table->computeTotal(field);
        } else if (!table->isHeader(field)) {
            emit setField(*field);
        }
    }
    if (draw) {
        callFieldHook(field, "BeforeData", QString(), false);
        if (!field->visible) {
            return;
        }
    }

    const int x = int(field->rect.left() * scaleX);
    const int y = int((field->rect.top() + bandTop) * scaleY);
    const int w = int((field->rect.width() - 1) * scaleX);
    const int h = field->autoHeight && field->parentBand ? int(field->parentBand->realHeight * scaleY)
                                                         : int(field->rect.height() * scaleY);
    field->printedTop = scaleY > 0 ? int(y / scaleY) : 0;
    const QPen pen = borderPen(field);
    const bool active = painterActive(painter);
    const int type = field->fieldType;

    if (!draw) {
        if (type == FieldTextRich && w > 15) {
            QTextDocument doc;
            doc.setHtml(field->value.normalized(QString::NormalizationForm_KC));
            expandDocumentReferences(&doc, field->parentBand);
        } else if (type == FieldLabel) {
            applyFieldFont(field);
            // Only a field that grows with its text needs the text to measure the band.
            if (active && w > 15 && field->autoHeight && field->parentBand && scaleY > 0) {
                const QString text =
                    expandFieldExpression(field->parentBand, field->value, false, false, field->format);
                int flags = field->alignment | Qt::TextDontClip;
                if (field->textWrap) {
                    flags |= Qt::TextWordWrap;
                }
                const QRect bound = painter->boundingRect(QRect(x + 10, y, w - 15, h), flags, text);
                if (bound.height() > h) {
                    field->parentBand->realHeight = qMin(qRound(bound.height() / scaleY), RepTemplate::maxLength);
                }
            }
        }
        return;
    }
    if (type == FieldCrossTab) {
        paintCrossTab(field, bandTop, draw);
        return;
    }
    // A field of no size paints nothing (its HTML fragment of a text is still written below).
    const bool sized = w > 0 && h > 0;

    if (sized && active &&
        (type == FieldLabel || type == FieldLabelImage || type == FieldTextRich || type == FieldDatabaseImage)) {
        if (field->backgroundColor.isValid() && !isOpaqueWhite(field->backgroundColor)) {
            painter->fillRect(QRect(x + 1, y + 1, w - 2, h - 2), field->backgroundColor);
        }
        QPen edge = pen;
        edge.setColor(field->borderColor);
        painter->setPen(edge);
        if (edgeDrawn(field->borderTop)) {
            painter->drawLine(x, y, x + w, y);
        }
        if (edgeDrawn(field->borderBottom)) {
            painter->drawLine(x, y + h, x + w, y + h);
        }
        if (edgeDrawn(field->borderLeft)) {
            painter->drawLine(x, y, x, y + h);
        }
        if (edgeDrawn(field->borderRight)) {
            painter->drawLine(x + w, y, x + w, y + h);
        }
    }

    switch (type) {
    case FieldRectangle:
    case FieldRoundedRectangle:
    case FieldCircle:
    case FieldTriangle:
    case FieldRhombus:
        if (sized) {
            paintShape(field, x, y, w, h, pen);
        }
        break;
    case FieldLabelImage:
    case FieldDatabaseImage: {
        const QImage image = type == FieldLabelImage ? hostImage(field->value) : dataSourceImage(field->value);
        if (image.isNull() || !sized) {
            break;
        }
        const QImage scaled = image.scaled(w, h, Qt::KeepAspectRatio, Qt::FastTransformation);
        int left = x;
        int top = y;
        if (field->alignment & Qt::AlignHCenter) {
            left += (w - scaled.width()) / 2;
        }
        if (field->alignment & Qt::AlignVCenter) {
            top += (h - scaled.height()) / 2;
        }
        if (active) {
            painter->drawImage(left, top, scaled);
        }
        if (outputKind == 2) {
            QBuffer buffer(&field->picture);
            field->picture.clear();
            buffer.open(QIODevice::WriteOnly);
            scaled.save(&buffer, "PNG");
            html += field->htmlStyle();
        }
        break;
    }
    case FieldImage: {
        const QImage image = RepTemplate::imageFromBytes(field->picture, field->imgFormat.toLatin1());
        if (!image.isNull() && sized && active) {
            if (field->ignoreAspectRatio == 1) {
                painter->drawImage(QRect(x, y, w, h), image);
            } else {
                painter->drawImage(x, y, image.scaled(w, h, Qt::KeepAspectRatio, Qt::FastTransformation));
            }
        }
        if (outputKind == 2) {
            html += field->htmlStyle();
        }
        break;
    }
    case FieldTextRich: {
        if (!sized || w <= 15) {
            break;
        }
        QTextDocument doc;
        if (active) {
            doc.setDefaultFont(painter->font());
        }
        doc.setHtml(field->value.normalized(QString::NormalizationForm_KC));
        expandDocumentReferences(&doc, field->parentBand, m_textFitting ? qreal(h) : -1);
        doc.setTextWidth(w - 15);
        if (active) {
            painter->save();
            painter->translate(x + 10, y);
            doc.drawContents(painter, QRectF(0, 0, w - 15, h));
            painter->restore();
        }
        break;
    }
    case FieldLabel: {
        applyFieldFont(field);
        QList<Part> parts = expandFieldParts(field->parentBand, field->value, false, false, field->format);
        QString text = formatNumber(joined(parts), field->format);
        bool marked = text == joined(parts);
        const QScriptValue hooked = callFieldHook(field, "AfterData", text, true);
        // A result that is not undefined replaces the text; an error the hook threw comes back as its text and so
        // prints in place of the text. Only a hook stopped at its time limit, or not run at all (the run's budget
        // spent, another evaluation in progress), answers an error object, and leaves the text as it was.
        if (hooked.isValid() && !hooked.isUndefined() && !hooked.isError()) {
            text = hooked.toString();
            marked = false;
        }
        int flags = field->alignment | Qt::TextDontClip;
        if (field->textWrap) {
            flags |= Qt::TextWordWrap;
        }
        // Marked text is laid out by a document at the template's size; with fitting on, a room of one line shows
        // its line breaks as spaces, as that of plain text does.
        if (m_textFitting && field->renderingMode == 1 && sized && active && !field->autoHeight &&
            std::any_of(text.begin(), text.end(), isLineBreak)) {
            const qreal height = field->rotate == 1 || field->rotate == 3 ? w : h;
            const qreal lineSpacing = QFontMetricsF(painter->font(), painter->device()).lineSpacing();
            if (holdsOneLine(textRoom(field, height, scaleY).second, lineSpacing)) {
                text = breaksAsSpaces(text);
                for (Part& part : parts) {
                    if (part.kind != Part::Mark) {
                        part.text = breaksAsSpaces(part.text);
                    }
                }
            }
        }
        const FittedText fitted = sized ? fitFieldText(field, text, flags, w, h) : FittedText();
        if (active && sized) {
            QPen textPen = pen;
            textPen.setColor(field->fontColor);
            painter->setPen(textPen);
            painter->save();
            bool turned = true;
            switch (field->rotate) {
            case 0:
                painter->translate(x, y);
                break;
            case 1:
                painter->translate(x + w, y);
                painter->rotate(90);
                break;
            case 2:
                painter->translate(x + w, y + h);
                painter->rotate(180);
                break;
            case 3:
                painter->translate(x, y + h);
                painter->rotate(-90);
                break;
            default:
                turned = false;
                break;
            }
            if (turned && fitted.fitted) {
                painter->setFont(fitted.font);
                painter->translate(0, fitted.offset);
                const bool quarterTurn = field->rotate == 1 || field->rotate == 3;
                const QRectF box = quarterTurn ? QRectF(0, 0, fitted.height, h) : QRectF(0, 0, w, fitted.height);
                drawFieldText(painter, fitted.drawn, fitted.font, field->fontColor, box, flags, field->renderingMode,
                              field->rotate);
            } else if (turned) {
                const QRectF box(0, 0, w, h);
                if (marked) {
                    drawFieldParts(painter, parts, field->font, field->fontColor, box, flags, field->renderingMode,
                                   field->rotate);
                } else {
                    drawFieldText(painter, text, field->font, field->fontColor, box, flags, field->renderingMode,
                                  field->rotate);
                }
            }
            painter->restore();
        }
        if (outputKind == 2) {
            // Rendering mode 1 writes its marks as the HTML marks they stand for, as the painter draws them.
            QString content;
            if (field->renderingMode == 1) {
                content = marked ? markedPartsToHtmlText(parts) : markedTextToHtmlText(text);
            } else {
                content = (fitted.fitted ? fitted.html : text).toHtmlEscaped();
            }
            html += QStringLiteral("<div ") + (fitted.fitted ? field->htmlStyle(fitted.font) : field->htmlStyle()) +
                    QLatin1Char('>') + content + QStringLiteral("</div>\n");
        }
        break;
    }
    default:
        break;
    }
}

void ReportEngine::paintCrossTab(RepFieldObject* field, int bandTop, bool draw)
{
    RepCrossTabObject* table = field->crossTab;
    if (!table) {
        return;
    }
    if (!table->isBuilt()) {
        table->buildCells();
    }
    const int perBlock = table->rowsPerBlock();
    int row = -1;
    int lastRow = -1;
    for (int index = table->getCurrentIndex(); index < table->cells.size(); ++index) {
        RepFieldObject* cell = table->cells.at(index);
        const int r = table->rowIndex(cell);
        if (r != lastRow) {
            ++row;
            lastRow = r;
        }
        // One block a time; with no whole row per block the table is one block.
        if (perBlock > 0 && row > perBlock - 1) {
            const int bandType = field->parentBand ? field->parentBand->type : NoBandType;
            // Later sheets go on with the next cell: for a page header or footer the page object adds sheets while
            // the table has not ended, a data row goes on on sheets of its own (continueCrossTables); any other
            // band prints the first block only.
            if (bandType == PageHeader || bandType == PageFooter) {
                m_crossTabPending = true;
            }
            return;
        }
        cell->rect.moveTop(field->rect.top() + table->getRowHeight() * row);
        cell->rect.setHeight(table->getRowHeight());
        paintField(cell, bandTop, draw);
        table->setCurrentIndex(index + 1);
    }
}
