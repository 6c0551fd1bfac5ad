#pragma once

#include <QObject>

// Application-wide event filter that lets the user drag every window whose dynamic property "CanMove" is
// true with the left mouse button, except from a child picture label named "lbPic".
class AppInit : public QObject
{
    Q_OBJECT

public:
    explicit AppInit(QObject* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_offsetX = 0;
    int m_offsetY = 0;
    bool m_pressed = false;
};
