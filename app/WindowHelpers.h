#pragma once

#include <QString>

// True while a top-level window whose widget is named `name` exists (compared without regard to case).
bool windowExists(const QString& name);

class QComboBox;
class QHeaderView;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

// The room every push button keeps clear on either side of what it draws of its text and icon: the skins give
// buttons no padding, and a text would otherwise run into the button's rounded edges.
constexpr int ButtonTextPadding = 6;

// The width a push button needs to show its text (and icon) with ButtonTextPadding on either side, in the font and
// skin the style sheets reaching it give it: beside the advances its font gives the text, and beside the pixels the
// style draws, which a glyph may place past them (the hook of a "J"), checked or not.
int paddedButtonWidth(const QPushButton* button);

// The button's least width becomes paddedButtonWidth, or the form's least width where that is more; a maximum below
// it is raised to it, so that no text is cut. Called again after the text or the font changes: the form's least and
// greatest widths, kept on the first call, stay the measure, so that a shorter text gives the button back its form
// widths.
void padButtonText(QPushButton* button);

// padButtonText for every push button of the window that shows a text, except the cell widgets of item views, whose
// owners size them as they place them (growWidthToSizeHint). Called once the window has its skin, its texts and its
// head bar's glyphs, and again after a language change.
void padButtonTexts(QWidget* window);

// Widens every section of the header that is narrower than its text (the set widths stay as the least), so that
// no translated header is cut.
void widenSectionsToTexts(QHeaderView* header);

// The width an item's text and icon take in its cell.
int itemContentWidth(const QTableWidget* table, int row, int column);

// Widens the column where it is narrower than `contentWidth` and the grid line beside it.
void widenColumnTo(QTableWidget* table, int column, int contentWidth);

// Widens each column of the table to its header text, its items' texts and icons and the size hints of its cell
// widgets.
void widenColumnsToContents(QTableWidget* table);

// A widget to which the form gives a fixed or capped width grows to the width of its size hint (for a push button,
// at least paddedButtonWidth): the form's width stays the least, there is no maximum, and the widget takes what it
// needs, no more.
void growWidthToSizeHint(QWidget* widget, int leastWidth);

// The combo box's least width becomes the one at which its closed box shows every entry whole once chosen (the
// widest text and icon with what the style puts around them, in the style sheets that reach the box), or the
// form's least width where that is more. Called again after the entries change.
void fitWidthToEntries(QComboBox* combo);

// The box's open list is as wide as its widest entry needs (the width of a closed box that shows the entry whole,
// with the list's scroll bar where it has one), never narrower than Qt opens it, never wider than the screen, and
// moved left where it would reach past the screen's right edge. The box's own width does not change.
void widenListToEntries(QComboBox* combo);

// The line edit's least width becomes the one at which it shows `text` whole without scrolling (with the frame,
// padding and text margins that the style and the style sheets reaching it put around its text), or the form's least
// width where that is more. Called again after the font changes.
void fitWidthToText(QLineEdit* edit, const QString& text);
