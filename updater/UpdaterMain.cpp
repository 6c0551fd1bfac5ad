/*
 * Sets up the application and then runs the main window until the event loop ends.
 */
#include "UpdaterMain.h"

#include "FontSubstitutes.h"
#include "MainWindow.h"
#include "UpdateBoxes.h"
#include "UpdaterGlobals.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTranslator>

namespace Updater {

int runUpdater(int& argc, char** argv)
{
    QApplication application(argc, argv);
    // The program is `update` whatever its file is called: the run log is "log/update.log".
    QCoreApplication::setApplicationName(QStringLiteral("update"));
    // Makes the program folder the current folder, so the relative "config.ini" and "./lang/..."
    // paths are found there.
    QDir::setCurrent(programFolder());
    installFontSubstitutions();
    UpdateBoxSeam::useEnvironment();

    QTranslator translator;
    QSettings config(QStringLiteral("config.ini"), QSettings::IniFormat);
    // A missing language key reads as 2.
    loadLanguage(translator, config.value(QStringLiteral("config/language"), 2).toInt());

    int result = 0;
    {
        MainWindow window;
        window.show();
        result = application.exec();
    }
    return result;
}

} // namespace Updater
