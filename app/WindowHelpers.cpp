#include "WindowHelpers.h"

#include <QGuiApplication>
#include <QWindow>

bool windowExists(const QString& name)
{
    const QString windowName = name + QStringLiteral("Window");
    const QList<QWindow*> windows = QGuiApplication::allWindows();
    for (const QWindow* window : windows) {
        if (window->objectName().compare(windowName, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}
