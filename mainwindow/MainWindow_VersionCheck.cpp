// The program's own version check and the release-notes dialog.
#include "MainWindow.h"

#include "MessageBoxes.h"
#include "Pellix.h"
#include "UpdateInfo.h"
#include "VersionCheck.h"

// Asks the web host once. The check is a child of the window, so an answer after the window is gone is dropped.
void MainWindow::StartVersionCheck()
{
    auto* check = new VersionCheck(this);
    connect(check, &VersionCheck::NewerVersion, this, &MainWindow::UpdateAvailable);
    check->Start();
}

void MainWindow::OnUpdateAvailable()
{
    UpdateInfo dialog;
    // Quitting now would end a flash write half done: the same box as closing the window.
    dialog.SetStartGuard([this, &dialog] {
        if (!device || !device->IsWriting())
            return true;
        showInfoBox(&dialog, tr("提示"), tr("正在写入设备,请等待写入完成后再关闭."));
        return false;
    });
    dialog.exec();
}
