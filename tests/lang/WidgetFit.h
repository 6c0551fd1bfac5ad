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

// One line per visible widget that reaches outside its parent's box (widgets that a view or a scroll area places
// in its viewport excepted: they scroll), per table column narrower than its contents (texts, icons, cell
// widgets), and per table whose columns run past its viewport or scroll area that shows a horizontal scroll bar,
// unless its object name is in `mayScroll`. Lines are named as unfitTexts names them.
QStringList outsideParents(QWidget* window, const QString& language, const QString& windowName,
                           const QStringList& mayScroll = QStringList());

// Every text the window and its widgets show or hold (hidden pages included; a date field's displayed text too), one
// "path<TAB>text" line each in a stable order, for comparing two windows built the same way.
QStringList allTexts(QWidget* window);

} // namespace WidgetFit
