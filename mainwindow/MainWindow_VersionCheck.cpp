// The program's own version check and the release-notes dialog.
#include "MainWindow.h"

// Starts the check on the global thread pool; it emits UpdateAvailable from there.
void MainWindow::StartVersionCheck() {}

void MainWindow::OnUpdateAvailable() {}
