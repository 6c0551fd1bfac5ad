/*
 * Provides a paint device that reports the printer's page size and resolution but throws away
 * every drawing call. A QPainter on it can lay out and measure as on the printer without producing
 * output. The device owns its do-nothing engine, and metric asks the printer afresh on each query
 * before passing the numbers to metricOf.
 */
#include "RepMeasureDevice.h"

#include <QPrinter>

namespace {

class DroppingPaintEngine : public QPaintEngine
{
public:
    DroppingPaintEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {}
    // begin returns true so a QPainter accepts the device, and every drawing override is left
    // empty.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTextItem(const QPointF&, const QTextItem&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawLines(const QLineF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawEllipse(const QRect&) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawPoints(const QPoint*, int) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    Type type() const override { return QPaintEngine::User; }
};

} // namespace

RepMeasureDevice::RepMeasureDevice(QPrinter* printer)
    : m_printer(printer)
    , m_engine(new DroppingPaintEngine)
{}

RepMeasureDevice::~RepMeasureDevice()
{
    delete m_engine;
}

QPaintEngine* RepMeasureDevice::paintEngine() const
{
    return m_engine;
}

int RepMeasureDevice::metric(PaintDeviceMetric metric) const
{
    // Sizes come from the printable page rectangle in device pixels, not from the whole paper.
    return metricOf(metric, m_printer->pageRect(QPrinter::DevicePixel).toRect().size(), m_printer->resolution());
}

int RepMeasureDevice::metricOf(PaintDeviceMetric metric, const QSize& pixels, int dpi)
{
    switch (metric) {
    case PdmWidth:
        return pixels.width();
    case PdmHeight:
        return pixels.height();
    case PdmWidthMM:
        // Millimetres follow from pixels and dots per inch: 2480 pixels at 300 dpi give 2480 ×
        // 25.4 / 300 ≈ 209.97, rounded to 210.
        return qRound(pixels.width() * 25.4 / dpi);
    case PdmHeightMM:
        return qRound(pixels.height() * 25.4 / dpi);
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return dpi;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(QPaintDevice::devicePixelRatioFScale());
    }
    return 0;
}
