// The geometric painting of the report engine: the frame pen, shapes, lines with arrow heads, the set-up of printer
// and painter for a page object, and the watermark.

#include "RepBand.h"
#include "RepFieldObject.h"
#include "RepPageObject.h"
#include "RepTemplateFormat.h"
#include "RepTextDrawing.h"
#include "ReportEngine.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

namespace {

// Draws report fields as outlined shapes and lines with optional arrow heads, and sets up the
// printer and painter for one page object at a time. preparePage copies a page object's size,
// margins, watermark and frame settings into engine state, sizes the paper in millimetres, turns
// the painter for landscape and derives scaleX and scaleY as device pixels per template unit.
// drawPageFrame, drawWatermark, drawLineField and paintShape read that state, so preparePage must
// run for a page object before anything on it is drawn. Every drawing step returns quietly when
// the painter is missing or inactive.
bool painterActive(const QPainter* painter)
{
    return painter && painter->isActive();
}

} // namespace

// Starts from the painter's current pen so its other settings carry over; the width is scaled by 5
// unless printerMode is ScreenResolution, so a border width of 2 becomes 10 on the printer and 2
// on screen.
QPen ReportEngine::borderPen(RepFieldObject* field)
{
    QPen pen;
    if (painterActive(painter)) {
        pen = painter->pen();
    }
    pen.setWidth(field->borderWidth * (printerMode != QPrinter::ScreenResolution ? 5 : 1));
    pen.setStyle(penStyleFromText(field->borderStyle));
    return pen;
}

// The pen is a copy, so setting its colour here leaves the caller's pen unchanged; field types
// without a case below draw nothing.
void ReportEngine::paintShape(RepFieldObject* field, int x, int y, int w, int h, QPen pen)
{
    if (!painterActive(painter)) {
        return;
    }
    pen.setColor(field->borderColor);
    painter->setPen(pen);
    // No colour fills nothing.
    const QBrush brush = field->backgroundColor.isValid() ? QBrush(field->backgroundColor) : QBrush(Qt::NoBrush);
    painter->setBrush(brush);
    // Centre by integer division: x 10 and w 41 give cx 30.
    const int cx = x + w / 2;
    const int cy = y + h / 2;
    switch (field->fieldType) {
    case FieldRhombus:
    case FieldTriangle: {
        QPainterPath path;
        // The rhombus corners sit at the midpoints of the box edges, pulled in by one pixel at
        // top, bottom and left; the path is stroked and filled separately because strokePath and
        // fillPath ignore the painter's pen and brush.
        if (field->fieldType == FieldRhombus) {
            path.moveTo(cx, y + h - 1);
            path.lineTo(x + w, cy);
            path.lineTo(cx, y + 1);
            path.lineTo(x + 1, cy);
            path.lineTo(cx, y + h - 1);
        } else {
            path.moveTo(x, y + h - 1);
            path.lineTo(x + w, y + h - 1);
            path.lineTo(cx, y);
            path.lineTo(x, y + h - 1);
        }
        painter->strokePath(path, pen);
        painter->fillPath(path, brush);
        break;
    }
    case FieldRoundedRectangle:
        // The corner radius is 40 device units whatever the box size, and the rectangle shrinks by
        // 2 so its outline stays inside the field's box.
        painter->drawRoundedRect(QRectF(x, y, w - 2, h - 2), 40, 40, Qt::AbsoluteSize);
        break;
    case FieldRectangle:
        painter->drawRect(QRectF(x, y, w - 2, h - 2));
        break;
    case FieldCircle:
        painter->drawEllipse(QRect(x, y, w, h));
        break;
    default:
        break;
    }
}

// Template coordinates are scaled to device pixels, with bandTop added to y before scaling:
// lineStartY 10, bandTop 100 and scaleY 2 give y1 220. Only FieldLine draws the line itself, but
// arrow heads are drawn for any field that reaches them with arrowStart or arrowEnd set.
void ReportEngine::drawLineField(RepFieldObject* field, int bandTop)
{
    if (!evaluateFormula(field)) {
        return;
    }
    const int x1 = int(field->lineStartX * scaleX);
    const int x2 = int(field->lineEndX * scaleX);
    const int y1 = int((field->lineStartY + bandTop) * scaleY);
    const int y2 = int((field->lineEndY + bandTop) * scaleY);
    QPen pen = borderPen(field);
    pen.setColor(field->borderColor);
    const bool active = painterActive(painter);
    if (active) {
        painter->setPen(pen);
    }
    if (field->fieldType == FieldLine && active) {
        painter->drawLine(x1, y1, x2, y2);
    }
    const double length = std::hypot(double(x2 - x1), double(y2 - y1));
    if (active) {
        painter->setBrush(QBrush(field->borderColor));
    }
    // A line of no length points nowhere: it gets no arrow heads.
    if (!active || length <= 0.0) {
        return;
    }
    // acos gives the direction within 0 to pi, and it is mirrored when the line runs down the
    // page. Tracing a line to the right: dx over length is 1, so the angle is 0, then 2 pi; the
    // end head's corners fall at x2 minus 0.866 s, above and below y2 by 0.5 s, so the tip points
    // right.
    double angle = std::acos((x2 - x1) / length);
    if (y2 - y1 >= 0) {
        angle = 2 * M_PI - angle;
    }
    // Heads are 10 template units long at the current scaleX, truncated; an unusable page has
    // scaleX 0 and so draws heads of size 0.
    const int s = int(scaleX * 10);
    // Tip at (px, py); the other two corners lie size pixels away along angles a and b, and the
    // brush set above fills them in the border colour.
    const auto head = [this](double px, double py, double a, double b, int size) {
        const QPolygonF triangle({QPointF(px, py), QPointF(px + std::sin(a) * size, py + std::cos(a) * size),
                                  QPointF(px + std::sin(b) * size, py + std::cos(b) * size)});
        painter->drawPolygon(triangle, Qt::OddEvenFill);
    };
    if (field->arrowStart) {
        head(x1, y1, angle + M_PI / 3, angle + M_PI - M_PI / 3, s);
    }
    if (field->arrowEnd) {
        head(x2, y2, angle - M_PI / 3, angle - M_PI + M_PI / 3, s);
    }
}

void ReportEngine::preparePage(QPrinter* printer_, int pageIndex)
{
    // A missing page object or printer marks the page unusable and unframed, but leaves the rest
    // of the earlier state as it was.
    RepPageObject* page = pageList.value(pageIndex);
    if (!page || !printer_) {
        m_pageUsable = false;
        m_pageFramed = false;
        return;
    }
    pageHeight = page->pageHeight;
    pageWidth = page->pageWidth;
    marginsLeft = page->marginsLeft;
    marginsRight = page->marginsRight;
    marginsTop = page->marginsTop;
    marginsBottom = page->marginsBottom;
    if (page->watermark) {
        pageWatermark = &page->watermarkPixmap;
        watermarkOpacity = page->watermarkOpacity;
    } else {
        pageWatermark = nullptr;
    }

    const bool landscape = page->orientation == 1;
    // Template units are quarter millimetres: a landscape page of 1188 by 840 gives 297 by 210 mm,
    // swapped to a 210 by 297 portrait sheet, since the painter does the turning. The size is only
    // changed while the printer is not yet Active.
    qreal paperWidth = pageWidth / 4;
    qreal paperHeight = pageHeight / 4;
    if (printer_->printerState() != QPrinter::Active && paperWidth > 0 && paperHeight > 0) {
        if (landscape) {
            std::swap(paperWidth, paperHeight);
        }
        printer_->setPageOrientation(QPageLayout::Portrait);
        printer_->setPageSize(QPageSize(QSizeF(paperWidth, paperHeight), QPageSize::Millimeter));
    }
    const qreal left = marginsLeft / 4 + 0.01;
    const qreal top = marginsTop / 4 + 0.01;
    const qreal right = marginsRight / 4 + 0.01;
    const qreal bottom = marginsBottom / 4 + 0.01;
    // In landscape each template margin is handed to the side of the portrait sheet it lands on
    // once the painter is turned by 90 degrees.
    if (landscape) {
        printer_->setPageMargins(QMarginsF(left, right, top, bottom), QPageLayout::Millimeter);
    } else {
        printer_->setPageMargins(QMarginsF(left, top, right, bottom), QPageLayout::Millimeter);
    }
    const QRect r = printer_->pageRect(QPrinter::DevicePixel).toRect();

    // The frame is drawn on each sheet of this page object as it begins (drawPageFrame), never here: the sheet
    // current now may still be the previous page object's.
    m_pageFramed = page->border;
    if (m_pageFramed) {
        m_pageFramePen = QPen(page->borderColor);
        m_pageFramePen.setWidth(page->borderWidth * 5);
        m_pageFramePen.setStyle(penStyleFromText(page->borderStyle));
        const QRect paper = printer_->paperRect(QPrinter::DevicePixel).toRect();
        // Subtracting the page rect's corner moves paper coordinates into the painter's
        // coordinates, whose origin is the page rect.
        m_pageFrame = QRect(92 - r.left(), 92 - r.top(), paper.width() - 192, paper.height() - 192);
    }

    // Every page object turns the painter for itself, also when the one before it was turned the same way.
    pageOrientation = page->orientation;
    if (painterActive(painter)) {
        painter->resetTransform();
        if (landscape) {
            // After the 90 degree turn the content would sit off the sheet; translating by the
            // viewport width brings it back.
            painter->rotate(90);
            painter->translate(0, -painter->viewport().width());
        }
    }

    const int printableHeight = pageHeight - marginsBottom - marginsTop;
    const int printableWidth = pageWidth - marginsRight - marginsLeft;
    // In landscape the device axes are swapped so each scale matches the turned template axes.
    const int deviceWidth = landscape ? r.height() : r.width();
    const int deviceHeight = landscape ? r.width() : r.height();
    m_pageUsable = printableHeight > 0 && printableWidth > 0 && deviceWidth > 0 && deviceHeight > 0;
    if (!m_pageUsable) {
        qCDebug(lcReport) << "page object" << pageIndex << "has no printable area (" << printableWidth << "x"
                          << printableHeight << "template units); it prints no sheets";
        // With zero scales, every coordinate computed from them comes out as 0.
        scaleX = 0;
        scaleY = 0;
        return;
    }
    // Device pixels per template unit: 6000 pixels over 1000 printable units give scaleY 6.
    scaleY = double(deviceHeight) / printableHeight;
    scaleX = double(deviceWidth) / printableWidth;
}

void ReportEngine::drawPageFrame(bool draw)
{
    // Callers pass false to skip the frame on a sheet; save and restore bring back the caller's
    // transform, pen and brush.
    if (!draw || !m_pageFramed || !painterActive(painter)) {
        return;
    }
    // On the unturned sheet, and only the outline: a brush a shape or a line left on the painter must not fill it.
    painter->save();
    painter->resetTransform();
    painter->setBrush(Qt::NoBrush);
    painter->setPen(m_pageFramePen);
    painter->drawRect(m_pageFrame);
    painter->restore();
}

void ReportEngine::drawWatermark(bool draw)
{
    if (!draw || !painterActive(painter)) {
        return;
    }
    // Transparent background mode stays set even when there is no watermark.
    painter->setBackgroundMode(Qt::TransparentMode);
    // pageWatermark points into the page object, so it holds only while that object lives. The
    // pixmap is stretched from the painter's origin over the page size less twice the left and
    // twice the top margins; opacity is then set to 1.0, not to whatever it was before.
    if (pageWatermark && !pageWatermark->isNull()) {
        painter->setOpacity(watermarkOpacity);
        const int w = int(pageWidth * scaleX - 2 * marginsLeft * scaleX);
        const int h = int(pageHeight * scaleY - 2 * marginsTop * scaleY);
        if (w > 0 && h > 0) {
            painter->drawPixmap(QRect(0, 0, w, h), *pageWatermark);
        }
        painter->setOpacity(1.0);
    }
}
