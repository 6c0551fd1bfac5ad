/*
 * Keeps one table of interface languages, each with its list text, its translation file and the
 * locale Qt formats dates and numbers with. A row's index is the language number kept in the
 * settings. Any index outside the table falls back to English, row 2, for the file and locale,
 * while the list text is then empty.
 */
#include "Translation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace {

struct Language
{
    const char* itemText;
    const char* file;
    // Dates and numbers that Qt formats (the date fields, their calendars) follow the interface language.
    const char* locale;
};

// The row order fixes each language's saved number. Inserting a row shifts every later language,
// so a new one goes at the end.
const Language languages[] = {
    {QT_TRANSLATE_NOOP("SettingDlg", "Chinese(简体中文)"), "./lang/cn.qm", "zh_CN"},
    {QT_TRANSLATE_NOOP("SettingDlg", "Chinese(繁體中文)"), "./lang/tc.qm", "zh_TW"},
    {QT_TRANSLATE_NOOP("SettingDlg", "English"), "./lang/en.qm", "en_GB"},
    {QT_TRANSLATE_NOOP("SettingDlg", "俄语"), "./lang/ru.qm", "ru_RU"},
    {QT_TRANSLATE_NOOP("SettingDlg", "法语"), "./lang/fr.qm", "fr_FR"},
    {QT_TRANSLATE_NOOP("SettingDlg", "西班牙语"), "./lang/es.qm", "es_ES"},
    {QT_TRANSLATE_NOOP("SettingDlg", "德语"), "./lang/de.qm", "de_DE"},
    {QT_TRANSLATE_NOOP("SettingDlg", "意大利语"), "./lang/it.qm", "it_IT"},
    {QT_TRANSLATE_NOOP("SettingDlg", "波兰语"), "./lang/pl.qm", "pl_PL"},
    {QT_TRANSLATE_NOOP("SettingDlg", "捷克语"), "./lang/cs.qm", "cs_CZ"},
    {QT_TRANSLATE_NOOP("SettingDlg", "荷兰语"), "./lang/nl.qm", "nl_NL"},
};

constexpr int count = int(sizeof(languages) / sizeof(languages[0]));
constexpr int english = 2;

} // namespace

int languageCount()
{
    return count;
}

const char* languageItemText(int language)
{
    return language >= 0 && language < count ? languages[language].itemText : "";
}

QString translationFile(int language)
{
    const int index = language >= 0 && language < count ? language : english;
    return QString::fromLatin1(languages[index].file);
}

void loadTranslator(QTranslator* translator, int language)
{
    // Removing before loading keeps a single installed copy across repeated calls. The install at
    // the end sends the language-change event to which windows retranslate.
    QCoreApplication::removeTranslator(translator);
    translator->load(translationFile(language));
    const int index = language >= 0 && language < count ? language : english;
    QLocale::setDefault(QLocale(QString::fromLatin1(languages[index].locale)));
    QCoreApplication::installTranslator(translator);
}
