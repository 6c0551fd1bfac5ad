#pragma once

#include "RepExpressionText.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPen>
#include <QRectF>
#include <QSet>
#include <QString>

class QPainter;

// The painting primitives of report fields that need no engine: pen styles, the shape types, and the drawing of a
// field's text inside its box. They paint with the painter's font, pen and transformation as the caller set them.

// "dashed", "dotted", "dot-dash", "dot-dot-dash" (exactly so); every other name, the empty one included, is solid.
Qt::PenStyle penStyleFromText(const QString& name);

// The field types drawn as shapes: rectangle, rounded rectangle, circle, triangle and rhombus.
QSet<int> shapeFieldTypes();

// Draws `text` into `box`. Rendering mode 1 reads the six rich-text marks (<b>, <i>, <u>, <s>, <sub>, <sup> and
// their closing marks) and lays the text out as a document in `font` and `color`; any other mode draws plain text.
// A quarter turn (1 or 3) lays the text out in a box as wide as `box` is high; a rotation other than 0 to 3 draws
// nothing in plain mode.
void drawFieldText(QPainter* painter, const QString& text, const QFont& font, const QColor& color, const QRectF& box,
                   int flags, int renderingMode, int rotate);
// The same for a printed text given as parts: only Mark parts are marks; a Literal part is drawn as it reads, so a
// value "<b>x</b>" prints its angle brackets.
void drawFieldParts(QPainter* painter, const QList<RepExpression::Part>& parts, const QFont& font, const QColor& color,
                    const QRectF& box, int flags, int renderingMode, int rotate);

// The HTML of a marked text: escaped, marks restored and every mark the text leaves open closed at its end, in a
// one-cell table of the box's size (turned for a quarter turn) with the alignment of `flags` and a span in the font's
// size, family and colour.
QString markedTextToHtml(const QString& text, const QRectF& box, int flags, const QFont& font, const QColor& color,
                         int rotate);
QString markedPartsToHtml(const QList<RepExpression::Part>& parts, const QRectF& box, int flags, const QFont& font,
                          const QColor& color, int rotate);
// The same text as the content of an HTML element: escaped, with only the six marks written as HTML marks, and those
// it leaves open closed at its end, so no mark reaches the elements after it.
QString markedTextToHtmlText(const QString& text);
QString markedPartsToHtmlText(const QList<RepExpression::Part>& parts);
