// Qt's own windows follow the chosen language: each built translation file also carries Qt's catalogue, so the
// one application translator translates the file chooser, the print preview and the edit menus.

#include "AppGlobals.h"
#include "Translation.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

// Checks that once the application's translator is loaded for a language, Qt's own dialogs and
// widgets show that language's texts. initTestCase copies the built translation files into a
// temporary working folder. Each data row then loads the system's Qt catalogue as a reference and
// loads the application translator. It compares translations of a few Qt texts, then the texts
// that a file dialog and a line edit's context menu actually show. cleanupTestCase reloads
// translator 2 so later code does not keep the last row's language.
class TestQtTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void qtTextsFollowTheLanguage_data();
    void qtTextsFollowTheLanguage();

private:
    QTemporaryDir folder;
};

void TestQtTexts::initTestCase()
{
    QVERIFY(folder.isValid());
    // The copies land in a "lang" folder under the new working directory; QFile::copy fails if the
    // destination already exists, so the folder must start empty.
    QVERIFY(QDir::setCurrent(folder.path()));
    QDir().mkpath(QStringLiteral("lang"));
    for (const char* code : {"cn", "de", "ru", "en"}) {
        const QString name = QStringLiteral("lang/%1.qm").arg(QLatin1String(code));
        QVERIFY2(QFile::copy(QStringLiteral(CORVANE_DIST_DIR "/") + name, folder.filePath(name)), qPrintable(name));
    }
}

void TestQtTexts::cleanupTestCase()
{
    loadTranslator(&appTranslator, 2);
}

void TestQtTexts::qtTextsFollowTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("qtCatalogue"); // Debian's catalogue of Qt's texts in that language
    QTest::newRow("cn") << 0 << QStringLiteral("zh_CN");
    QTest::newRow("de") << 6 << QStringLiteral("de");
    QTest::newRow("ru") << 3 << QStringLiteral("ru");
}

void TestQtTexts::qtTextsFollowTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, qtCatalogue);
    QTranslator qt;
    // The reference catalogue comes from a fixed system path, so the row fails wherever that file
    // is missing.
    QVERIFY(qt.load(QStringLiteral("/usr/share/qt5/translations/qtbase_") + qtCatalogue));
    loadTranslator(&appTranslator, language);

    // (context, source) of texts that Qt's windows show.
    const std::pair<const char*, const char*> texts[] = {
        {"QPrintPreviewDialog", "Previous page"},
        {"QFileDialog", "&Open"},
        {"QFileDialog", "Look in:"},
        {"QLineEdit", "&Copy"},
        {"QPlatformTheme", "Cancel"},
    };
    for (const auto& [context, source] : texts) {
        const QString expected = qt.translate(context, source);
        // Without this guard, a reference equal to the source text would let the comparison pass
        // even when nothing is translated.
        QVERIFY2(!expected.isEmpty() && expected != QLatin1String(source), source);
        QCOMPARE(QCoreApplication::translate(context, source), expected);
    }

    // The widgets themselves: the file chooser's accept button and the line edit's menu.
    QFileDialog chooser(nullptr, QString(), folder.path());
    // Asks for Qt's own dialog instead of the platform's, so the QDialogButtonBox exists as a
    // child for findChild.
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    chooser.setFileMode(QFileDialog::ExistingFile);
    chooser.setAcceptMode(QFileDialog::AcceptOpen);
    auto* buttons = chooser.findChild<QDialogButtonBox*>();
    QVERIFY(buttons);
    QCOMPARE(buttons->button(QDialogButtonBox::Open)->text(), qt.translate("QFileDialog", "&Open"));

    QLineEdit edit;
    // The caller owns the menu that createStandardContextMenu returns, so unique_ptr deletes it.
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList actions;
    for (const QAction* action : menu->actions())
        actions << action->text();
    // Accepts the action text either with a tab and the native Copy shortcut or bare; on failure
    // the message lists every action text.
    QVERIFY2(actions.contains(qt.translate("QLineEdit", "&Copy") + QLatin1Char('\t') +
                              QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText)) ||
                 actions.contains(qt.translate("QLineEdit", "&Copy")),
             qPrintable(actions.join(QLatin1String(" | "))));
}

QTEST_MAIN(TestQtTexts)
#include "tst_qttexts.moc"
