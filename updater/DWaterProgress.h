#pragma once

#include <QImage>
#include <QList>
#include <QWidget>

class QTimer;

namespace Updater {

// The round water-level gauge: water up to the value, two wave layers sliding in opposite directions, rising
// bubbles, two rings at the edge and the value in the middle. Animates at about 30 frames per second once
// started.
class DWaterProgress : public QWidget
{
    Q_OBJECT

public:
    struct Bubble
    {
        double size;   // diameter, percent of the gauge
        double xSpeed; // amplitude of the sideways swing
        double ySpeed; // rising speed
        double x;      // left edge, percent of the width
        double y;      // height above the bottom, percent of the height
    };

    explicit DWaterProgress(QWidget* parent = nullptr);

    int value() const { return m_value; }
    QString text() const { return m_text; }
    bool isTextVisible() const { return textVisible; }
    bool isAnimating() const;
    const QList<Bubble>& bubbleList() const { return bubbles; }
    double frontLayerOffset() const { return frontOffset; }
    double backLayerOffset() const { return backOffset; }
    QSize layerSize() const { return frontImage.size(); }

signals:
    void valueChanged();

public slots:
    void start();
    void stop();
    void setValue(int value);
    void setTextVisible(bool visible);
    // One step of the animation (the timer's slot; public so that a test can step it).
    void animationStep();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void renderLayers(const QSize& size);

    QImage frontImage;
    QImage backImage;
    QString m_text;
    QTimer* animationTimer = nullptr;
    QList<Bubble> bubbles;
    int interval = 33;
    int m_value = 0;
    double frontOffset = 0;
    double backOffset = 0;
    bool textVisible = true;
};

} // namespace Updater
