/*
 * Checks the language dialog against a config.ini in its working folder. init moves each test into
 * a fresh temporary folder and cleanup moves back and deletes it, so every test starts with no
 * stored language. The tests write and read the config/language key directly through QSettings and
 * watch the SetLanguage signal with a QSignalSpy. Index 2 is what the dialog shows, emits and
 * stores when nothing valid is stored.
 */
#include "SettingDlg.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class TestSettingDlg : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void preselectsLanguage_data();
    void preselectsLanguage();
    void enterStoresAndEmits();
    void applyWithoutChoiceKeepsLanguage();
    void escapeIsIgnored();
    void listsElevenLanguages();

private:
    // Finds the combo by its object name as it stands; with no such child this returns null and
    // the test crashes rather than failing.
    static QComboBox* languages(SettingDlg& dialog) { return dialog.findChild<QComboBox*>("cmbLangluage"); }
    // Reads config.ini in the current folder, which is the per-test temporary one; -1 means the
    // key was never written, as escapeIsIgnored expects.
    static int storedLanguage()
    {
        return QSettings("config.ini", QSettings::IniFormat).value("config/language", -1).toInt();
    }

    QTemporaryDir* m_dir = nullptr;
    QString m_oldCurrent;
};

void TestSettingDlg::init()
{
    // The old folder is saved before the switch so cleanup can return to it; a QVERIFY failure
    // after this line still runs cleanup.
    m_oldCurrent = QDir::currentPath();
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    QDir::setCurrent(m_dir->path());
}

void TestSettingDlg::cleanup()
{
    QDir::setCurrent(m_oldCurrent);
    delete m_dir;
}

// A row with an invalid QVariant writes nothing; 42 lies outside the eleven entries and falls back
// to 2, the same as a missing value.
void TestSettingDlg::preselectsLanguage_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("expected");
    QTest::newRow("missing: the one in effect") << QVariant() << 2;
    QTest::newRow("Czech") << QVariant(9) << 9;
    QTest::newRow("Chinese") << QVariant(0) << 0;
    QTest::newRow("out of range") << QVariant(42) << 2;
}

void TestSettingDlg::preselectsLanguage()
{
    QFETCH(QVariant, stored);
    QFETCH(int, expected);
    if (stored.isValid())
        QSettings("config.ini", QSettings::IniFormat).setValue("config/language", stored);
    SettingDlg dialog;
    QCOMPARE(languages(dialog)->currentIndex(), expected);
}

void TestSettingDlg::enterStoresAndEmits()
{
    QSettings("config.ini", QSettings::IniFormat).setValue("config/language", 0);
    SettingDlg dialog;
    dialog.show();
    QSignalSpy spy(&dialog, &SettingDlg::SetLanguage);
    // The stored 0 is changed to 2 so the signal argument and the stored value can only come from
    // the new selection.
    languages(dialog)->setCurrentIndex(2);
    // Return must accept: one signal carrying 2, the value saved, and the dialog hidden.
    QTest::keyClick(&dialog, Qt::Key_Return);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toInt(), 2);
    QCOMPARE(storedLanguage(), 2);
    QVERIFY(!dialog.isVisible());
}

void TestSettingDlg::applyWithoutChoiceKeepsLanguage()
{
    SettingDlg dialog;
    QSignalSpy spy(&dialog, &SettingDlg::SetLanguage);
    // No selection change and no stored value, yet the click still emits and stores the
    // preselected 2.
    dialog.findChild<QPushButton*>("btnUpdateAuthorize")->click();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toInt(), 2);
    QCOMPARE(storedLanguage(), 2);
}

void TestSettingDlg::escapeIsIgnored()
{
    SettingDlg dialog;
    dialog.show();
    QSignalSpy spy(&dialog, &SettingDlg::SetLanguage);
    // Escape must neither close the dialog nor emit, and the -1 shows nothing was written.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    QCOMPARE(spy.count(), 0);
    QCOMPARE(storedLanguage(), -1);
}

void TestSettingDlg::listsElevenLanguages()
{
    SettingDlg dialog;
    QComboBox* list = languages(dialog);
    QCOMPARE(list->count(), 11);
    QCOMPARE(list->itemText(0), QStringLiteral("Chinese(简体中文)"));
    QCOMPARE(list->itemText(2), QStringLiteral("English"));
    QCOMPARE(list->itemText(10), QStringLiteral("荷兰语"));
    // Besides the eleven entries, the window is frameless, movable through its CanMove property,
    // and shows close but not minimize.
    QVERIFY(dialog.property("CanMove").toBool());
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!dialog.findChild<QPushButton*>("btnMin")->isVisibleTo(&dialog));
    QVERIFY(dialog.findChild<QPushButton*>("btnClose")->isVisibleTo(&dialog));
}

QTEST_MAIN(TestSettingDlg)
#include "tst_settingdlg.moc"
