/*
 * Lets the user drag movable windows with the left mouse button. The constructor installs the
 * object as a filter on the whole application. A press records the cursor's offset from the
 * widget's corner, each move keeps that offset, and a release ends the drag. One offset and one
 * pressed flag are shared by every watched widget.
 */
#include "AppInit.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>

AppInit::AppInit(QObject* parent)
    : QObject(parent)
{
    // Installing on qApp routes every object's events through eventFilter, so no window installs
    // it itself.
    qApp->installEventFilter(this);
}

bool AppInit::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
        return QObject::eventFilter(watched, event);

    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !widget->property("CanMove").toBool())
        return QObject::eventFilter(watched, event);

    auto* mouse = static_cast<QMouseEvent*>(event);
    // A picture label of that name never starts a drag.
    if (const QLabel* picture = widget->findChild<QLabel*>(QStringLiteral("lbPic"))) {
        // The test runs on each event, so any press, move or release over the picture itself is
        // passed on untouched.
        if (QApplication::widgetAt(mouse->globalPos()) == picture)
            return QObject::eventFilter(watched, event);
    }

    switch (type) {
    case QEvent::MouseButtonPress:
        if (mouse->button() == Qt::LeftButton) {
            m_pressed = true;
            // Example: a press at global (500, 300) on a widget at (400, 250) stores the offset
            // (100, 50); a move to (520, 310) then places the widget at (420, 260).
            const QPoint offset = mouse->globalPos() - widget->pos();
            m_offsetX = offset.x();
            m_offsetY = offset.y();
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        // A release of any button ends the drag and is consumed, not only a release of the left
        // one.
        m_pressed = false;
        return true;
    case QEvent::MouseMove:
        if (m_pressed && mouse->buttons() != Qt::NoButton) {
            widget->move(mouse->globalPos() - QPoint(m_offsetX, m_offsetY));
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
