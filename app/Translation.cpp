#include "Translation.h"

#include <QCoreApplication>
#include <QTranslator>

namespace {

struct Language
{
    const char* itemText;
    const char* file;
};

const Language languages[] = {
    {QT_TRANSLATE_NOOP("SettingDlg", "Chinese(简体中文)"), "./lang/cn.qm"},
    {QT_TRANSLATE_NOOP("SettingDlg", "Chinese(繁體中文)"), "./lang/tc.qm"},
    {QT_TRANSLATE_NOOP("SettingDlg", "English"), "./lang/en.qm"},
    {QT_TRANSLATE_NOOP("SettingDlg", "俄语"), "./lang/ru.qm"},
    {QT_TRANSLATE_NOOP("SettingDlg", "法语"), "./lang/fr.qm"},
    {QT_TRANSLATE_NOOP("SettingDlg", "西班牙语"), "./lang/es.qm"},
    {QT_TRANSLATE_NOOP("SettingDlg", "德语"), "./lang/de.qm"},
    {QT_TRANSLATE_NOOP("SettingDlg", "意大利语"), "./lang/it.qm"},
    {QT_TRANSLATE_NOOP("SettingDlg", "波兰语"), "./lang/pl.qm"},
    {QT_TRANSLATE_NOOP("SettingDlg", "捷克语"), "./lang/cs.qm"},
    {QT_TRANSLATE_NOOP("SettingDlg", "荷兰语"), "./lang/nl.qm"},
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
    QCoreApplication::removeTranslator(translator);
    translator->load(translationFile(language));
    QCoreApplication::installTranslator(translator);
}
