#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// What the translation suites ask of a shown window.
namespace WidgetFit {

// One line per visible widget whose text does not fit: labels without word wrap, push buttons, tool buttons,
// check boxes, radio buttons, tabs and header sections. Each line names the language, the window, the widget's
// object name (or its class and its parent's name) and the text.
QStringList unfitTexts(QWidget* window, const QString& language, const QString& windowName);

// Every text the window and its widgets show or hold (hidden pages included; a date field's displayed text too), one
// "path<TAB>text" line each in a stable order, for comparing two windows built the same way.
QStringList allTexts(QWidget* window);

} // namespace WidgetFit
