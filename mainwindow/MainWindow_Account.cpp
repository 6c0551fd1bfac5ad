// The account button: log-in window or account window.
#include "MainWindow.h"

void MainWindow::ShowAccountWindow(bool) {}

void MainWindow::OnShowLogin() {}
