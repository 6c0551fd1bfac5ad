#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// The main window's skin (":/qss/mainwindow.qss").
QString mainWindowStyleSheet();
// The upload window's skin: the main window's without its rule for checked buttons.
QString uploadWindowStyleSheet();

// The room the firmware windows keep on either side of a push button's text: their skins give buttons none, and a
// text would otherwise run into the button's rounded edges.
constexpr int ButtonTextPadding = 6;

// The width a push button needs to show its text (and icon) with ButtonTextPadding on either side.
int paddedButtonWidth(const QPushButton* button);

// Every push button of the window that shows a text gets at least paddedButtonWidth as its least width; the form's
// least width stays where it is more. Called once the window has its skin and its head bar's glyphs.
void padButtonTexts(QWidget* window);

// What the firmware windows do in their constructors: the dynamic properties "Form" and "CanMove" (dragging
// through AppInit), the window title from the head bar's label, the head bar's glyphs, and the close and
// minimise buttons wired; the maximise button only shows its glyph.
void prepareFirmwareHeadBar(QWidget* window, QLabel* icon, QLabel* title, QPushButton* minimise, QPushButton* maximise,
                            QPushButton* close);
