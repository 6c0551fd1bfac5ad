#pragma once

#include <QString>

class QTranslator;

// Number of user-interface languages; indexes run from 0 to languageCount() - 1.
int languageCount();

// The list-item text of a language (source text, context "SettingDlg"), empty for an unknown index.
const char* languageItemText(int language);

// The translation file of a language index, relative to the program folder: "./lang/en.qm" for an index
// outside the table.
QString translationFile(int language);

// Swaps the application's translator for the file of `language`; exactly one copy stays installed, even
// when the file is missing (the Chinese source texts are then shown).
void loadTranslator(QTranslator* translator, int language);
