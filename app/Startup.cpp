/*
 * Runs the program's start. runCorvane builds the single-instance application and returns 0 at
 * once when another instance answers. Otherwise it calls runStartupSteps, makes and shows the main
 * window through the factory it is handed, and runs the event loop. runStartupSteps sets the
 * working folder to the program folder before anything reads a relative path. It then reads the
 * settings, loads the translation and sets the application font before any window exists. The
 * StartupResources it returns keeps the settings, font and dragger alive until runCorvane returns.
 */
#include "Startup.h"

#include "AppGlobals.h"
#include "AppInit.h"
#include "CrashReport.h"
#include "FontSubstitutes.h"
#include "IconHelper.h"
#include "OptGuide.h"
#include "ServerChoice.h"
#include "SilentLogin.h"
#include "SingleApplication.h"
#include "Translation.h"
#include "UsbDriver.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFont>
#include <QSettings>
#include <QWidget>
#include <QtConcurrent>

#include <curl/curl.h>

#include <memory>

StartupSettings readStartupSettings(const QSettings& settings)
{
    StartupSettings result;
    // Each key falls back on its own when the file or the key is missing: language 2, mode 0,
    // guide shown.
    result.language = settings.value(QStringLiteral("config/language"), 2).toInt();
    result.mode = settings.value(QStringLiteral("config/mode"), 0).toInt();
    result.showGuide = settings.value(QStringLiteral("config/showguide"), true).toBool();
    return result;
}

QStringList removeLeftoverFiles(const QString& programFolder, const QString& applicationName)
{
    QStringList removed;
    const QDir folder(programFolder);
    for (const QString& suffix : {QStringLiteral("_Old"), QStringLiteral("_~tmp")}) {
        const QString path = folder.filePath(applicationName + suffix);
        // QFile::remove returns false for a file that is not there, so only files actually deleted
        // are reported.
        if (QFile::remove(path))
            removed << path;
    }
    // Hidden files are matched too, while symbolic links are not listed and so are never removed.
    QDirIterator it(programFolder, {QStringLiteral("*.~tmp")}, QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (QFile::remove(path))
            removed << path;
    }
    return removed;
}

StartupResources::StartupResources() = default;
StartupResources::~StartupResources() = default;
StartupResources::StartupResources(StartupResources&&) noexcept = default;
StartupResources& StartupResources::operator=(StartupResources&&) noexcept = default;

StartupResources runStartupSteps(LeftoverFiles leftovers, MainProgramSteps mainSteps)
{
    const bool mainProgram = mainSteps == MainProgramSteps::Run;
    StartupResources resources;
    // This must come first, because "config.ini", "crash.dmp" and the "./lang" files below all
    // resolve against the working folder.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    curl_global_init(CURL_GLOBAL_ALL);
    if (leftovers == LeftoverFiles::Remove)
        removeLeftoverFiles(QDir::currentPath(), QCoreApplication::applicationName());
    if (mainProgram)
        installCrashReport(QDir::current().absoluteFilePath(QStringLiteral("crash.dmp")).toLocal8Bit().constData());

    resources.settings = std::make_unique<QSettings>(QStringLiteral("config.ini"), QSettings::IniFormat);
    const StartupSettings startup = readStartupSettings(*resources.settings);
    configMode = startup.mode;

    loadTranslator(&appTranslator, startup.language);

    installFontSubstitutions();
    resources.font = std::make_unique<QFont>(QStringLiteral("Microsoft YaHei UI"), 9);
    if (mainProgram)
        QtConcurrent::run(InstallUsbDriver);
    qDebug() << ScaledSize(12);
    // Only a scaled size that is positive and not 10 swaps the 9-point size for a pixel size. With
    // a result of exactly 10, the 9-point font stays.
    if (ScaledSize(10) != 10 && ScaledSize(10) > 0)
        resources.font->setPixelSize(ScaledSize(10));
    QApplication::setFont(*resources.font);
    QCoreApplication::installTranslator(&appTranslator);

    resources.dragger = std::make_unique<AppInit>();
    if (mainProgram && startup.showGuide) {
        qDebug() << startup.language;
        ShowGuide(startup.language);
    }

    serverHost = startupServerHost();
    qDebug() << serverHost;
    return resources;
}

int runCorvane(int& argc, char** argv, const MainWindowFactory& makeMainWindow)
{
    SingleApplication app(argc, argv);
    if (app.isRunning())
        return 0;

    StartupResources resources = runStartupSteps(LeftoverFiles::Remove, MainProgramSteps::Run);

    std::unique_ptr<QWidget> window = makeMainWindow();
    app.mainWindow = window.get();
    window->show();
    // With "自动登录" in the saved log-in, the account button finds the user logged in.
    startSilentLogin(window.get());
    const int result = QApplication::exec();

    // The window goes before `resources` leaves scope, so while it is destroyed it still finds the
    // settings, font and dragger.
    window.reset();
    return result;
}
