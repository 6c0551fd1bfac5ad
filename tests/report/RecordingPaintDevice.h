/*
 * Records each draw call as an Item in the public items list instead of painting pixels. The
 * engine copies the pen, brush, transform and font from updateState. Each draw call then stamps
 * those into a new item and maps its geometry through the recorded transform. Integer overloads
 * convert to floating point and forward, so both kinds of call give the same items. The device's
 * size is 9921×14031 pixels at 1200 dpi: 9921/1200×25.4 ≈ 210 mm and 14031/1200×25.4 ≈ 297 mm.
 * ofKind and texts filter items while keeping the drawing order.
 */
#pragma once

#include "RepMeasureDevice.h"

#include <QImage>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QString>
#include <QTransform>

// A paint device for the painting suites: it keeps what was drawn on it, in device units (the painter's
// transformation applied), with the pen and brush it was drawn with. 1200 dots per inch, an A4 sheet.
class RecordingPaintDevice : public QPaintDevice
{
public:
    // Each item holds the geometry of its own kind, with the other fields left at their defaults.
    // It also stores the transform, pen, brush and font that were current when it was drawn.
    struct Item
    {
        enum Kind { Text, Line, Rect, Ellipse, Path, Polygon, Image };
        Kind kind = Text;
        QString text;
        QLineF line;
        QRectF rect;
        QPolygonF polygon;
        QSize imageSize;
        QTransform transform;
        QPen pen;
        QBrush brush;
        QFont font;
    };

    RecordingPaintDevice()
        : m_engine(this)
    {}

    // The engine is a member, so every painter opened on this device shares its recorded state and
    // appends to the same list.
    QPaintEngine* paintEngine() const override { return const_cast<Engine*>(&m_engine); }

    // Nothing here ever clears the list. Items from every painting session add up until the caller
    // clears it.
    QList<Item> items;

    QList<Item> ofKind(Item::Kind kind) const
    {
        QList<Item> result;
        for (const Item& item : items) {
            if (item.kind == kind) {
                result.append(item);
            }
        }
        return result;
    }
    QStringList texts() const
    {
        QStringList result;
        for (const Item& item : ofKind(Item::Text)) {
            result.append(item.text);
        }
        return result;
    }

protected:
    // Metrics are answered from the sheet's pixel size and the dots per inch.
    int metric(PaintDeviceMetric metric) const override
    {
        return RepMeasureDevice::metricOf(metric, QSize(9921, 14031), 1200);
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        explicit Engine(RecordingPaintDevice* owner)
            : QPaintEngine(QPaintEngine::AllFeatures)
            , m_owner(owner)
        {}
        // begin and end do nothing and always succeed, so a painter can always be opened on the
        // device.
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return QPaintEngine::User; }
        // Only the parts marked dirty are copied. Every other part keeps its earlier value, even
        // from a previous painter.
        void updateState(const QPaintEngineState& state) override
        {
            if (state.state() & DirtyPen) {
                m_pen = state.pen();
            }
            if (state.state() & DirtyBrush) {
                m_brush = state.brush();
            }
            if (state.state() & DirtyTransform) {
                m_transform = state.transform();
            }
            if (state.state() & DirtyFont) {
                m_font = state.font();
            }
        }
        // The engine claims all features, so it receives untransformed coordinates and applies the
        // recorded transform itself.
        void drawLines(const QLineF* lines, int count) override
        {
            for (int i = 0; i < count; ++i) {
                Item item = make(Item::Line);
                item.line = m_transform.map(lines[i]);
                add(item);
            }
        }
        // Each integer line is forwarded on its own, so every line still becomes one item.
        void drawLines(const QLine* lines, int count) override
        {
            for (int i = 0; i < count; ++i) {
                const QLineF line(lines[i]);
                drawLines(&line, 1);
            }
        }
        void drawRects(const QRectF* rects, int count) override
        {
            for (int i = 0; i < count; ++i) {
                Item item = make(Item::Rect);
                item.rect = m_transform.mapRect(rects[i]);
                add(item);
            }
        }
        void drawRects(const QRect* rects, int count) override
        {
            for (int i = 0; i < count; ++i) {
                const QRectF rect(rects[i]);
                drawRects(&rect, 1);
            }
        }
        void drawEllipse(const QRectF& rect) override
        {
            Item item = make(Item::Ellipse);
            item.rect = m_transform.mapRect(rect);
            add(item);
        }
        void drawEllipse(const QRect& rect) override { drawEllipse(QRectF(rect)); }
        void drawPath(const QPainterPath& path) override
        {
            Item item = make(Item::Path);
            // Curves are flattened into the fill polygon, and rect is that polygon's bounding box.
            item.polygon = m_transform.map(path).toFillPolygon();
            item.rect = item.polygon.boundingRect();
            add(item);
        }
        void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override
        {
            Item item = make(Item::Polygon);
            for (int i = 0; i < count; ++i) {
                item.polygon.append(m_transform.map(points[i]));
            }
            item.rect = item.polygon.boundingRect();
            add(item);
        }
        void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override
        {
            QPolygonF polygon;
            for (int i = 0; i < count; ++i) {
                polygon.append(points[i]);
            }
            drawPolygon(polygon.constData(), count, mode);
        }
        // The source rectangle is ignored. imageSize records the size of the whole pixmap, not the
        // part that was drawn.
        void drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF&) override
        {
            Item item = make(Item::Image);
            item.rect = m_transform.mapRect(rect);
            item.imageSize = pixmap.size();
            add(item);
        }
        void drawImage(const QRectF& rect, const QImage& image, const QRectF&, Qt::ImageConversionFlags) override
        {
            Item item = make(Item::Image);
            item.rect = m_transform.mapRect(rect);
            item.imageSize = image.size();
            add(item);
        }
        void drawTextItem(const QPointF& position, const QTextItem& textItem) override
        {
            Item item = make(Item::Text);
            item.text = textItem.text();
            // A text item keeps only its mapped position, as a rectangle of zero size. Its font
            // comes from the text item, replacing the state font that make set.
            item.rect = QRectF(m_transform.map(position), QSizeF());
            item.font = textItem.font();
            add(item);
        }

    private:
        // Every item starts as a copy of the engine's current pen, brush, transform and font.
        Item make(Item::Kind kind) const
        {
            Item item;
            item.kind = kind;
            item.transform = m_transform;
            item.pen = m_pen;
            item.brush = m_brush;
            item.font = m_font;
            return item;
        }
        void add(const Item& item) { m_owner->items.append(item); }

        RecordingPaintDevice* m_owner;
        QPen m_pen;
        QBrush m_brush;
        QTransform m_transform;
        QFont m_font;
    };

    Engine m_engine;
};
