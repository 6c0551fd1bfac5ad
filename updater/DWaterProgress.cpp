/*
 * Draws the round gauge as layered images. renderLayers() rasterises the two wave SVGs for one
 * device-pixel size. animationStep(), driven by the timer that start() and stop() control, slides
 * the layers in opposite directions and moves the bubbles. paintEvent() composes the water,
 * bubbles, rings and text offscreen and clips the result to a circle. setValue() sets the level
 * that the drawing and the bubbles' ceiling both read.
 */
#include "DWaterProgress.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QTimer>

#include <cmath>

namespace Updater {

DWaterProgress::DWaterProgress(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(100, 100);
    animationTimer = new QTimer(this);
    animationTimer->setInterval(interval);
    // Rendered at the logical size here; the first paint renders again at the device-pixel size,
    // since renderLayers() keeps an image only while its size matches.
    renderLayers(size());
    frontOffset = width();
    backOffset = 0;
    connect(animationTimer, &QTimer::timeout, this, &DWaterProgress::animationStep);

    // Size, sideways amplitude and rising speed for each bubble; the positions start at 0 and are
    // set by the first step.
    bubbles << Bubble{7, -1.8, 0.6, 0, 0} << Bubble{8, 1.2, 1.0, 0, 0} << Bubble{11, 0.8, 1.6, 0, 0};

    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(0, 6);
    shadow->setColor(QColor(1, 153, 248, 63));
    shadow->setBlurRadius(12);
    setGraphicsEffect(shadow);
}

bool DWaterProgress::isAnimating() const
{
    return animationTimer->isActive();
}

void DWaterProgress::start()
{
    animationTimer->start();
}

void DWaterProgress::stop()
{
    animationTimer->stop();
}

void DWaterProgress::setValue(int value)
{
    // An unchanged value returns before the text is built or the signal is sent, so a new gauge
    // set to 0 keeps an empty text; 42 gives "42%".
    if (value == m_value)
        return;
    m_value = value;
    m_text = QStringLiteral("%1%").arg(value);
    emit valueChanged();
}

void DWaterProgress::setTextVisible(bool visible)
{
    textVisible = visible;
}

void DWaterProgress::renderLayers(const QSize& size)
{
    // Each layer holds five gauge widths of waves and reaches a tenth above the top at full level.
    const QSize target(size.width() * 500 / 100, size.height() * 110 / 100);
    const auto render = [&target](QImage& image, const char* file) {
        // Skips the SVG rendering while the size is unchanged, so a call on every paint is cheap;
        // 200 by 200 device pixels gives layers of 1000 by 220.
        if (image.size() == target)
            return;
        QImage layer(target, QImage::Format_ARGB32);
        layer.fill(Qt::transparent);
        QPainter painter(&layer);
        QSvgRenderer(QString::fromLatin1(file)).render(&painter, QRectF(QPointF(0, 0), QSizeF(target)));
        painter.end();
        image = layer;
    };
    render(frontImage, ":/images/water_front.svg");
    render(backImage, ":/images/water_back.svg");
}

void DWaterProgress::animationStep()
{
    // Keeps the division below from dividing by 0.
    interval = qMax(interval, 1);
    const double fps = 1000.0 / interval;
    const int canvas = static_cast<int>(width() * devicePixelRatioF());

    // Speeds are percent of the canvas width per second. At 33 ms (about 30.3 steps a second) and
    // 100 device pixels, the front moves about 1.32 pixels left per step and the back about 1.98
    // pixels right.
    frontOffset -= (40 / fps) * canvas / 100;
    backOffset += (60 / fps) * canvas / 100;
    if (frontOffset > canvas)
        frontOffset = canvas;
    // Once the front layer's right end passes the canvas's right edge, the layer jumps back by one
    // width; paintEvent() draws a second copy one width to the left.
    if (frontOffset < canvas - frontImage.width())
        frontOffset = canvas;
    if (backOffset > backImage.width())
        backOffset = 0;

    const double rise = 25 / fps;
    for (Bubble& bubble : bubbles) {
        bubble.y += bubble.ySpeed * rise;
        // A bubble that rises above the water level starts again at the bottom.
        if (bubble.y > m_value)
            bubble.y = 0;
        // At y 25 the sine is 1, so the first bubble (amplitude -1.8) sits at 50 - 32.4 = 17.6
        // percent.
        bubble.x = std::sin(bubble.y / 100 * 2 * 3.14) * 18 * bubble.xSpeed + 50;
    }
    update();
}

void DWaterProgress::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double ratio = devicePixelRatioF();
    const int w = qRound(width() * ratio);
    const int h = qRound(height() * ratio);
    renderLayers(QSize(w, h));

    // At a value of 0 the top is at 90 percent of the height; at 100 it is at -10, where the
    // 110-percent-high layer still reaches the bottom.
    const int top = (90 - m_value) * h / 100;

    QImage water(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter waterPainter(&water);
    waterPainter.setRenderHint(QPainter::Antialiasing);
    waterPainter.setCompositionMode(QPainter::CompositionMode_Source);
    // Source mode replaces the new image's uninitialised pixels instead of blending with them.
    waterPainter.fillRect(water.rect(), QColor(43, 146, 255, 76));
    waterPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const int back = static_cast<int>(backOffset);
    waterPainter.drawImage(back, top, backImage);
    waterPainter.drawImage(back - backImage.width(), top, backImage);
    const int front = static_cast<int>(frontOffset);
    waterPainter.drawImage(front, top, frontImage);
    waterPainter.drawImage(front - frontImage.width(), top, frontImage);

    if (m_value > 30) {
        waterPainter.setPen(Qt::NoPen);
        waterPainter.setBrush(QColor(77, 208, 255, 255));
        for (const Bubble& bubble : qAsConst(bubbles)) {
            waterPainter.drawEllipse(
                QRectF(bubble.x * w / 100, (100 - bubble.y) * h / 100, bubble.size * w / 100, bubble.size * h / 100));
        }
    }

    // With w 100, k is 2: the outer stroke, centred on an ellipse inset by 1, covers 0 to 2, and
    // the inner one covers 2 to 4.
    const double k = 2.0 * w / 100;
    waterPainter.setBrush(Qt::NoBrush);
    QPen ring(QColor(43, 146, 255, 178), k, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    waterPainter.setPen(ring);
    waterPainter.drawEllipse(QRectF(k / 2, k / 2, w - k, h - k));
    ring.setColor(QColor(234, 242, 255, 127));
    waterPainter.setPen(ring);
    waterPainter.drawEllipse(QRectF(1.5 * k, 1.5 * k, w - 3 * k, h - 3 * k));

    if (textVisible) {
        QFont font = waterPainter.font();
        font.setPixelSize(qMax(1, h * 20 / 100));
        waterPainter.setFont(font);
        waterPainter.setPen(Qt::white);
        waterPainter.drawText(QRectF(0, 0, width() * ratio, height() * ratio), Qt::AlignCenter, m_text);
    }
    waterPainter.end();

    // Drawing the water into this white disc with SourceIn keeps the water only where the disc is
    // opaque, which gives the soft round edge.
    QPixmap mask(w, h);
    mask.fill(Qt::transparent);
    {
        QPainter maskPainter(&mask);
        maskPainter.setRenderHint(QPainter::Antialiasing);
        maskPainter.setPen(QPen(Qt::white, 1));
        maskPainter.setBrush(Qt::white);
        maskPainter.drawEllipse(0, 0, w, h);
    }

    QImage content(w, h, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter contentPainter(&content);
        contentPainter.setCompositionMode(QPainter::CompositionMode_Source);
        contentPainter.fillRect(content.rect(), Qt::transparent);
        contentPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        contentPainter.drawPixmap(0, 0, mask);
        contentPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        contentPainter.drawImage(0, 0, water);
    }
    content.setDevicePixelRatio(ratio);
    painter.drawImage(QRectF(0, 0, width(), height()), content);
}

} // namespace Updater
