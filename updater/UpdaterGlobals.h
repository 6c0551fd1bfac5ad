#pragma once

#include <QString>

class QTranslator;

namespace Updater {

// The main program's name, also the base name of its executable.
extern const QString productName;

// The program folder: absolute, with "/" separators and no trailing "/". It is the folder of the running
// executable unless a test has named another one.
QString programFolder();
void setProgramFolder(const QString& folder);

// The translation file of a language index, relative to the program folder; English for an unknown index.
QString languageFile(int language);

// Swaps the application's translator for the file of `language`. A missing file leaves the Chinese texts.
void loadLanguage(QTranslator& translator, int language);

// The name of the lock file that keeps a second updater off the same program folder.
QString lockFileName(const QString& folder);

} // namespace Updater
