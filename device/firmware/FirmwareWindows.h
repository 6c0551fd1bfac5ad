#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// The main window's skin (":/qss/mainwindow.qss").
QString mainWindowStyleSheet();
// The upload window's skin: the main window's without its rule for checked buttons.
QString uploadWindowStyleSheet();

// What the firmware windows do in their constructors: the dynamic properties "Form" and "CanMove" (dragging
// through AppInit), the window title from the head bar's label, the head bar's glyphs, and the close and
// minimise buttons wired; the maximise button only shows its glyph.
void prepareFirmwareHeadBar(QWidget* window, QLabel* icon, QLabel* title, QPushButton* minimise, QPushButton* maximise,
                            QPushButton* close);
