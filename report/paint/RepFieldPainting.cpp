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

#include <QBuffer>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using RepExpression::Part;

namespace {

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

void ReportEngine::expandDocumentReferences(QTextDocument* doc, RepBand* band)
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
        QTextCursor cursor(doc);
        cursor.setPosition(found.at(i).position);
        cursor.setPosition(found.at(i).position + found.at(i).length, QTextCursor::KeepAnchor);
        cursor.insertText(found.at(i).expanded, found.at(i).format);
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
        expandDocumentReferences(&doc, field->parentBand);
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
            if (turned) {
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
                content = text.toHtmlEscaped();
            }
            html +=
                QStringLiteral("<div ") + field->htmlStyle() + QLatin1Char('>') + content + QStringLiteral("</div>\n");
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
