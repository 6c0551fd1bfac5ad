#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QSettings;
class QWidget;

// What "config.ini" says at start.
struct StartupSettings
{
    int language = 2;
    int mode = 0;
    bool showGuide = true;
};

StartupSettings readStartupSettings(const QSettings& settings);

// Deletes what an interrupted update can leave in the program folder: "<app>_Old", "<app>_~tmp" and every
// "*.~tmp" file below the folder. Returns the paths it removed.
QStringList removeLeftoverFiles(const QString& programFolder, const QString& applicationName);

// Makes the main window once start-up has chosen the server; the program hands it in, since the window's
// library sits above this one.
using MainWindowFactory = std::function<std::unique_ptr<QWidget>()>;

// The whole life of the program, from the single-instance guard to the end of the event loop.
int runCorvane(int& argc, char** argv, const MainWindowFactory& makeMainWindow);
