// The account button: log-in window or account window.
#include "AccountWindows.h"
#include "MainWindow.h"

void MainWindow::ShowAccountWindow(bool openLogin)
{
    openAccountWindow(openLogin, this);
}

void MainWindow::OnShowLogin()
{
    openLoginWindowOnce();
}
