/*
 * Shows a list of pictures in turn with a cross-fade. Start decodes the files, builds one radio
 * button per picture and starts a 3000 ms timer. Each tick or button click makes
 * onImageChangeTimeout advance currentIndex, load the outgoing and incoming pictures and restart a
 * 1500 ms animation of "ImageOpacity" from 1 to 0. paintEvent blends the two pictures by that
 * value.
 */
#include "CarouselImageWindow.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPainter>
#include <QPropertyAnimation>
#include <QRadioButton>
#include <QVBoxLayout>

CarouselImageWindow::CarouselImageWindow(QWidget* parent)
    : QWidget(parent)
{
    // The property exists before the animation that drives it.
    setProperty("ImageOpacity", 1.0);
    opacityAnimation = new QPropertyAnimation(this, "ImageOpacity", this);
    opacityAnimation->setDuration(1500);
    opacityAnimation->setStartValue(1.0);
    opacityAnimation->setEndValue(0.0);
    connect(opacityAnimation, &QPropertyAnimation::valueChanged, this, [this] { update(); });
    connect(&switchTimer, &QTimer::timeout, this, &CarouselImageWindow::onImageChangeTimeout);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
}

CarouselImageWindow::~CarouselImageWindow() = default;

void CarouselImageWindow::SetImageList(const QStringList& imageFiles)
{
    imageFileNames = imageFiles;
}

QPixmap CarouselImageWindow::Picture(int index) const
{
    // QList::value returns a null pixmap for an index out of range, so a miss draws nothing.
    return pictures.value(index);
}

void CarouselImageWindow::BuildSwitchButtons()
{
    // The group, the row and its buttons belong to the panel from the start. With one picture the row is there
    // but its button stays hidden: there is nothing to switch to.
    buttonGroup = new QButtonGroup(this);
    auto* panelLayout = new QVBoxLayout(this);
    panelLayout->addStretch();
    buttonLayout = new QHBoxLayout;
    panelLayout->addLayout(buttonLayout);
    // The stretch above and the 10-pixel bottom margin put the button row at the panel's bottom
    // edge; the stretches on either side centre it.
    panelLayout->setContentsMargins(0, 0, 0, 10);
    buttonLayout->addStretch();
    for (int i = 0; i < imageFileNames.size(); ++i) {
        auto* button = new QRadioButton(this);
        button->setFixedSize(16, 16);
        button->setCheckable(true);
        // The id is the picture's index, which idClicked passes to onImageSwitchButtonClicked.
        buttonGroup->addButton(button, i);
        switchButtons.append(button);
        buttonLayout->addWidget(button);
    }
    buttonLayout->addStretch();
    buttonLayout->setSpacing(10);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    connect(buttonGroup, &QButtonGroup::idClicked, this, &CarouselImageWindow::onImageSwitchButtonClicked);
    if (imageFileNames.size() == 1)
        switchButtons.first()->hide();
}

void CarouselImageWindow::Start()
{
    pictures.clear();
    for (const QString& file : qAsConst(imageFileNames))
        pictures.append(QPixmap(file));
    if (imageFileNames.isEmpty())
        fallback = QPixmap(QStringLiteral(":/images/update.png"));
    BuildSwitchButtons();
    if (imageFileNames.isEmpty())
        return;
    // On the first call currentIndex is 0, so the first button starts checked.
    switchButtons.at(currentIndex)->setChecked(true);
    if (imageFileNames.size() >= 2) {
        currentPixmap = Picture(currentIndex);
        switchTimer.start(3000);
        update();
    }
}

void CarouselImageWindow::onImageChangeTimeout()
{
    if (imageFileNames.isEmpty())
        return;
    currentPixmap = Picture(currentIndex);
    // Example with three pictures: index 2 makes picture 2 the outgoing one, wraps the index to 0
    // and fades in picture 0.
    currentIndex = (currentIndex + 1) % imageFileNames.size();
    nextPixmap = Picture(currentIndex);
    if (currentIndex < switchButtons.size())
        switchButtons.at(currentIndex)->setChecked(true);
    // Stopping first makes a fade already running start again from full opacity.
    opacityAnimation->stop();
    opacityAnimation->start();
}

void CarouselImageWindow::onImageSwitchButtonClicked(int buttonId)
{
    if (imageFileNames.isEmpty())
        return;
    // Steps back one so that the shared advance lands on buttonId; button 0 steps back to the last
    // picture. With four pictures, clicking button 0 sets 3, and the fade runs from picture 3 to
    // picture 0.
    currentIndex = buttonId == 0 ? imageFileNames.size() - 1 : buttonId - 1;
    onImageChangeTimeout();
    switchTimer.start(3000);
    update();
}

void CarouselImageWindow::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    emit onclicked(currentIndex);
}

void CarouselImageWindow::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    const QRect area = rect();
    if (imageFileNames.isEmpty()) {
        painter.drawPixmap(area, fallback);
        return;
    }
    if (imageFileNames.size() == 1) {
        painter.drawPixmap(area, Picture(0));
        return;
    }
    const double opacity = property("ImageOpacity").toDouble();
    if (opacityAnimation->state() != QAbstractAnimation::Running) {
        // Between fades the picture switched to stays.
        painter.drawPixmap(area, nextPixmap.isNull() ? currentPixmap : nextPixmap);
        return;
    }
    // The property falls from 1 to 0, so the incoming picture grows in while the outgoing one,
    // drawn over it, fades; at the midpoint both are drawn at 0.5.
    painter.setOpacity(1.0 - opacity);
    painter.drawPixmap(area, nextPixmap);
    painter.setOpacity(opacity);
    painter.drawPixmap(area, currentPixmap);
}
