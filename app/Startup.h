#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class AppInit;
class QFont;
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

// What the shared start-up steps leave in place for the program's windows. Destroyed after the windows, in
// the reverse order of construction: dragger, font, settings.
struct StartupResources
{
    StartupResources();
    ~StartupResources();
    StartupResources(StartupResources&&) noexcept;
    StartupResources& operator=(StartupResources&&) noexcept;

    std::unique_ptr<QSettings> settings;
    std::unique_ptr<QFont> font;
    std::unique_ptr<AppInit> dragger;
};

enum class LeftoverFiles { Remove, Keep };
// Steps only Corvane itself takes: the crash report, the USB driver step and the first-run guide.
enum class MainProgramSteps { Run, Skip };

// The start-up steps every program of the folder runs once its application object exists: the program folder
// as working folder, libcurl, the leftovers of an update (when asked), "config.ini" read (never written), the
// translation, the fonts, the frameless-window dragger and the server choice (serverHost); with `mainSteps` Run
// also the crash report, the USB driver step and the first-run guide.
StartupResources runStartupSteps(LeftoverFiles leftovers, MainProgramSteps mainSteps = MainProgramSteps::Skip);

// Makes the main window once start-up has chosen the server; the program hands it in, since the window's
// library sits above this one.
using MainWindowFactory = std::function<std::unique_ptr<QWidget>()>;

// The whole life of the program, from the single-instance guard to the end of the event loop.
int runCorvane(int& argc, char** argv, const MainWindowFactory& makeMainWindow);
