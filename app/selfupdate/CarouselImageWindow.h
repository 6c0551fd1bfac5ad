#pragma once

#include <QList>
#include <QPixmap>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class QButtonGroup;
class QHBoxLayout;
class QPropertyAnimation;
class QRadioButton;

// A picture panel that shows its pictures one after another: every 3000 ms the next one fades in over
// 1500 ms, and a row of small radio buttons at the bottom jumps to a picture. Without pictures it shows the
// fallback picture ":/images/update.png". Each picture file is decoded once, when the panel starts.
//
// The button group, the button row's layout and the buttons are the panel's children from the start, so they
// go with the panel; a single picture shows no button.
class CarouselImageWindow : public QWidget
{
    Q_OBJECT

public:
    explicit CarouselImageWindow(QWidget* parent = nullptr);
    ~CarouselImageWindow() override;

    // The pictures to show, file or resource paths; set before Start().
    void SetImageList(const QStringList& imageFiles);

    // Builds the switch buttons and starts showing the pictures; call once.
    void Start();

    int CurrentIndex() const { return currentIndex; }

signals:
    // Every mouse press on the panel, with the current index.
    void onclicked(int nIndex);

public slots:
    // Fades from the current picture to the next one.
    void onImageChangeTimeout();
    // Fades from the picture before `buttonId` to picture `buttonId` and restarts the timer.
    void onImageSwitchButtonClicked(int buttonId);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void BuildSwitchButtons();
    QPixmap Picture(int index) const;

    QStringList imageFileNames;
    QTimer switchTimer;
    int currentIndex = 0;
    QPixmap currentPixmap;
    QPixmap nextPixmap;
    QPropertyAnimation* opacityAnimation = nullptr;
    QList<QRadioButton*> switchButtons;
    QList<QPixmap> pictures;
    QPixmap fallback;
    QButtonGroup* buttonGroup = nullptr;
    QHBoxLayout* buttonLayout = nullptr;
};
