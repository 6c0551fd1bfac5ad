#pragma once

#include <QString>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QWidget;

// What the translation suites ask of a shown window.
namespace WidgetFit {

// One line per visible widget whose text does not fit: labels (a word-wrapped one in height, the others in
// width), push buttons, tool buttons, check boxes, radio buttons, tabs, header sections and combo boxes (each
// entry in the closed box as if chosen, and each row of the open list, which is opened for the measure and
// closed again). Each line names the language, the window, the widget's object name (or its class and its
// parent's name) and the text. A push button's text and icon also keep `buttonPadding` px clear of either edge of the
// button, measured on the drawn button (where its pixels differ from the button drawn without them).
QStringList unfitTexts(QWidget* window, const QString& language, const QString& windowName, int buttonPadding = 0);

// One line per visible push button of the window (not of the windows it opened) whose text does not fit or whose
// drawn text and icon come closer than `padding` px to its left or right edge, measured and named as unfitTexts does;
// for windows whose other texts are not the program's own (Qt's dialogs).
QStringList unpaddedButtons(QWidget* window, const QString& language, const QString& windowName, int padding);

// One line per visible widget that reaches outside its parent's box (widgets that a view or a scroll area places
// in its viewport excepted: they scroll), per table column narrower than its contents (texts, icons, cell
// widgets), and per table whose columns run past its viewport or scroll area that shows a horizontal scroll bar,
// unless its object name is in `mayScroll`. The contents of a column named in `mayElide` ("<table> column <n>"),
// whose cells shorten their texts on purpose, are not measured. Lines are named as unfitTexts names them.
QStringList outsideParents(QWidget* window, const QString& language, const QString& windowName,
                           const QStringList& mayScroll = QStringList(), const QStringList& mayElide = QStringList());

// One line per pair of visible sibling widgets whose boxes share a pixel, named as unfitTexts names them.
QStringList overlappingSiblings(QWidget* window, const QString& language, const QString& windowName);

// One line per entry that the combo box's open list does not show whole, measured as unfitTexts measures a list,
// and one when the list reaches outside the screen; for a box whose closed field may be narrower than its entries.
QStringList unfitList(QComboBox* combo, const QString& language, const QString& windowName);

// One line per text of `entries` that the closed combo box does not show whole once that text is its current
// entry, measured as unfitTexts measures a closed box; for the values a box can be given that it does not hold
// yet. The box's entries, current entry and text are as before afterwards, and no signal is sent.
QStringList unfitEntries(QComboBox* combo, const QStringList& entries, const QString& language,
                         const QString& windowName);

// One line when the line edit, holding `text`, scrolls it: the text is wider than the line the edit shows it in.
// The edit's text is as before afterwards, and no signal is sent.
QStringList scrolledText(QLineEdit* edit, const QString& text, const QString& language, const QString& windowName);

// Every text the window and its widgets show or hold (hidden pages included; a date field's displayed text too), one
// "path<TAB>text" line each in a stable order, for comparing two windows built the same way.
QStringList allTexts(QWidget* window);

} // namespace WidgetFit
