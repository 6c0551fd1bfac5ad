#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// The skin of the account windows (":/qss/userwindow.qss"), shared with the release-notes windows.
QString accountWindowStyleSheet();

// The registration window's skin: the shared one with the rule that hides the menu arrow of its code button.
QString registrationWindowStyleSheet();

// Shows a new account window the way every creator does: no parent, deleted on close, application-modal.
void showAsAccountWindow(QWidget* window);

// What every account window does in its constructor: the skin, the dynamic properties "Form" and "CanMove"
// (dragging through AppInit), a frameless window with system menu and minimise hint, the head bar's
// glyphs (home on the icon label, a cross on the close button, which closes the window), and the form's push
// buttons padded (padButtonTexts). Called after setupUi; a text set later is padded where it is set.
void prepareAccountWindow(QWidget* window, QLabel* icon, QPushButton* closeButton,
                          const QString& styleSheet = accountWindowStyleSheet());
