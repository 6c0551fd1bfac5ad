/*
 * Holds the process-wide settings of the updater: the program folder, with a test override, the
 * language file and the lock file name.
 */
#include "UpdaterGlobals.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

namespace Updater {

const QString productName = QStringLiteral("Corvane");

namespace {
QString& folderOverride()
{
    static QString folder;
    return folder;
}
} // namespace

QString programFolder()
{
    QString folder = folderOverride().isEmpty() ? QCoreApplication::applicationDirPath() : folderOverride();
    folder = QDir::fromNativeSeparators(QDir(folder).absolutePath());
    // Trailing slashes are dropped, so "/opt/app/" gives "/opt/app", while a lone "/" is kept.
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

void setProgramFolder(const QString& folder)
{
    folderOverride() = folder;
}

QString languageFile(int language)
{
    static const char* const files[] = {"./lang/cn.qm", "./lang/tc.qm", "./lang/en.qm", "./lang/ru.qm"};
    // Only indices 0 to 3 name a file; every other value falls back to index 2.
    if (language < 0 || language > 3)
        language = 2;
    return QString::fromLatin1(files[language]);
}

void loadLanguage(QTranslator& translator, int language)
{
    // Removed before loading and installed again afterwards, so the application picks up the new
    // contents even when the same translator was installed already.
    QCoreApplication::removeTranslator(&translator);
    (void)translator.load(languageFile(language));
    QCoreApplication::installTranslator(&translator);
}

QString lockFileName(const QString& folder)
{
    return folder + QStringLiteral("/update.lock");
}

} // namespace Updater
