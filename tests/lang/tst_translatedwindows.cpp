// Every language's built translation in the windows of both programs, as the program loads it: nothing is cut
// (labels, buttons, tabs and header sections hold their texts, the vehicle boxes the widest value each can be
// given, the VIN field a whole VIN), every window and page is saved as a screenshot, a language switch through the
// settings dialog gives the texts of a fresh start, and the dialogs the windows open, Qt's own among them, keep
// their buttons' padding.

#include "AppGlobals.h"
#include "BulkUpload.h"
#include "FakeMaker.h"
#include "FirmwareTestSupport.h"
#include "FontSubstitutes.h"
#include "HttpFunctions.h"
#include "LookupLists.h"
#include "MainWindow.h"
#include "Manager.h"
#include "MessageBoxes.h"
#include "OpenedDialogs.h"
#include "OptGuide.h"
#include "PathItemDelegate.h"
#include "Pellix.h"
#include "Report.h"
#include "SettingDlg.h"
#include "SimTool.h"
#include "ToolModels.h"
#include "Translation.h"
#include "UpLoad.h"
#include "UpdateLog.h"
#include "UserInfo.h"
#include "UserManage.h"
#include "UserReg.h"
#include "UserResetPassword.h"
#include "WidgetFit.h"
#include "WindowHelpers.h"
#include "WindowTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The language files in the order of the settings dialog's list.
const char* const languageCodes[] = {"cn", "tc", "en", "ru", "fr", "es", "de", "it", "pl", "cs", "nl"};
const QString listUrl = QStringLiteral("http://127.0.0.2:19320/api/tpms/getlist");

QJsonObject file(const QString& appName, const QString& notes = QString())
{
    return QJsonObject{{"appname", "/" + appName}, {"uplog", notes}, {"size", 40960}, {"encrypt", "0"}};
}

// An upgrade and installs for the simulated tool, so that the update page has rows of both kinds.
QByteArray listBody()
{
    const QJsonArray files{file("CN_sensor_V1.3.app", "更快的学习"), file("CN_main_V2.1.app"), file("main_V1.0.res"),
                           file("CN_manager_V2.1.bin"), file("DE_Diag_V1.1.app")};
    const QJsonObject reply{{"code", "000000"},
                            {"type", ToolModels::Ravenor},
                            {"list", QJsonObject{{"root", "./Upload/pellix"}, {"files", files}}}};
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

// The tables that may scroll sideways: the look-up pages' results, whose columns are fitted to whatever the
// vehicle data holds, and the record list, whose nine columns keep the form's default width.
const QStringList wideTables{QStringLiteral("tableWidget"), QStringLiteral("tableWidget_2"),
                             QStringLiteral("tbPrintLog")};

struct Page
{
    const char* button;
    const char* name;
};

// The program folder's files the windows read: every language, the vehicle database and the region list.
QStringList programFiles()
{
    QStringList files{QStringLiteral("tpms.bin"), QStringLiteral("regioncode.txt")};
    for (const char* code : languageCodes)
        files << QStringLiteral("lang/%1.qm").arg(QLatin1String(code));
    return files;
}

// What a window may do that the window check otherwise reports, and what it must do beyond it.
struct Allowances
{
    QStringList mayScroll; // tables that may scroll sideways
    QStringList mayElide;  // table columns that shorten their texts on purpose ("<table> column <n>")
    // The room a push button keeps clear on either side of its text, in the windows of both programs.
    int buttonPadding = ButtonTextPadding;
};

// Everything the window check finds in a shown window: cut texts, widgets outside their parents or over each other.
QStringList faultsOf(QWidget* window, const QString& language, const QString& name,
                     const Allowances& allowed = Allowances())
{
    return WidgetFit::unfitTexts(window, language, name, allowed.buttonPadding) +
           WidgetFit::outsideParents(window, language, name, allowed.mayScroll, allowed.mayElide) +
           WidgetFit::overlappingSiblings(window, language, name);
}

// The tables of the main window that may scroll sideways.
const Allowances mainWindowAllows{wideTables, {}};

// corvane-firmware's windows: the bulk window's file column shortens its paths, and pathFaults checks what it shows.
const Allowances firmwareAllows{{}, {QStringLiteral("tableWidget column 0")}};

// The firmware entries of the service's list, so that the list window shows rows with their buttons.
QJsonArray firmwareEntries()
{
    QFile file(QStringLiteral(CORVANE_SOURCE_DIR "/tests/fakes/maker/firmware_seed.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).array();
}

// Two firmware files of one deep folder, whose paths differ only in the file name.
const QString firmwareFolder = QStringLiteral(
    "/home/werkstatt/Firmware-Sammlung/Kundendienst/Reifendruck-Kontrollsysteme/2026-12/Sensoren/Programmierung/");
const QStringList firmwareFiles{firmwareFolder + QStringLiteral("de_Sensor_V1.02.bin"),
                                firmwareFolder + QStringLiteral("de_Sensor_V1.03.bin")};

// The bulk window's file column as the table paints it: each file's text ends with its file name, fits its
// column, and no two files show the same text.
QStringList pathFaults(QTableWidget* table, const QString& language)
{
    QStringList problems;
    const QString prefix = language + QStringLiteral("\tbulk firmware upload\ttableWidget column 0\t");
    QStringList shownTexts;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QModelIndex index = table->model()->index(row, 0);
        QStyleOptionViewItem option;
        option.initFrom(table->viewport());
        option.widget = table;
        option.font = table->font();
        option.fontMetrics = table->fontMetrics();
        option.textElideMode = table->textElideMode();
        option.rect = table->visualRect(index);
        if (table->wordWrap())
            option.features |= QStyleOptionViewItem::WrapText;
        const auto* delegate = qobject_cast<const PathItemDelegate*>(table->itemDelegateForColumn(0));
        if (!delegate)
            return {prefix + QStringLiteral("\tthe column does not shorten its paths")};
        const QString path = index.data().toString();
        const QString shown = delegate->shownText(option, index);
        const QString name = QFileInfo(path).fileName();
        if (!shown.endsWith(name))
            problems << prefix + shown + QStringLiteral("\tdoes not show the file name ") + name;
        if (option.fontMetrics.horizontalAdvance(shown) > table->columnWidth(0))
            problems << prefix + shown + QStringLiteral("\twider than its column");
        if (shownTexts.contains(shown))
            problems << prefix + shown + QStringLiteral("\tshown for two files");
        shownTexts << shown;
    }
    return problems;
}

// The boxes whose entries another box's choice brings: the print page's vehicle and the look-up tabs, each with the
// statement that finds every value it can be given. The print page offers the values of every area; the look-up tabs
// those of the areas they list (China alone in Chinese, every other area otherwise), which %1 narrows to.
struct ChainedBox
{
    const char* box;
    const char* values;
};
const ChainedBox chainedBoxes[] = {
    {"cbinfoPlatform", "select distinct platform from data"},
    {"cbinfoCarType", "select distinct model from data"},
    {"cbInfoYear", "select distinct year from data"},
    {"cbPlatform_2", "select distinct platform from data where %1"},
    {"cbModel_2", "select distinct model from data where %1"},
    {"cbYear", "select distinct year from data where %1"},
    {"cbDev_2", "select distinct dev from data where %1"},
    {"cbNumber", "select printingnumber from data where %1 union select partnumber from data where %1"},
    {"cbDev", "select distinct dev from data where %1"},
    {"cbPlatform", "select distinct platform from data where %1"},
    {"cbModel", "select distinct model from data where %1"},
};

// A VIN of wide letters and digits.
const QString wideVin = QStringLiteral("WMWZC3C5XBWM12345");
// A customer's phone number (15 characters) and e-mail address (24) as a workshop types them.
const QString phoneNumber = QStringLiteral("+34 612 345 678");
const QString mailAddress = QStringLiteral("werkstatt.mueller@gmx.de");

// The widest of the values the statement finds, in the box's font.
QString widestValue(const QComboBox* box, const QString& statement)
{
    QSqlQuery query(QSqlDatabase::database());
    if (!query.exec(statement))
        return QString();
    QString widest;
    while (query.next()) {
        const QString value = query.value(0).toString();
        if (box->fontMetrics().horizontalAdvance(value) > box->fontMetrics().horizontalAdvance(widest))
            widest = value;
    }
    return widest;
}

// The print page's phone and e-mail fields, each holding what a workshop types, where they are shown.
QStringList contactFaults(QWidget* window, const QString& language, const QString& name)
{
    QStringList problems;
    for (const auto& [field, text] : {std::pair{"edtPhone", phoneNumber}, std::pair{"edtMail", mailAddress}}) {
        auto* edit = window->findChild<QLineEdit*>(QLatin1String(field));
        if (edit && edit->isVisible())
            problems << WidgetFit::scrolledText(edit, text, language, name);
    }
    return problems;
}

// The shown page's chained boxes, each holding the widest value it can be given, the VIN field holding a VIN, and the
// contact fields as contactFaults checks them.
QStringList givenValueFaults(QWidget* window, const QString& language, const QString& name)
{
    QStringList problems;
    const QString areas = isChineseUi() ? QStringLiteral("area = '中国'") : QStringLiteral("area <> '中国'");
    for (const ChainedBox& chained : chainedBoxes) {
        auto* box = window->findChild<QComboBox*>(QLatin1String(chained.box));
        if (!box || !box->isVisible())
            continue;
        const QString widest = widestValue(box, QString::fromLatin1(chained.values).arg(areas));
        if (widest.isEmpty())
            problems << language + QLatin1Char('\t') + name + QLatin1Char('\t') + QLatin1String(chained.box) +
                            QStringLiteral("\t\tno value found");
        else
            problems << WidgetFit::unfitEntries(box, {widest}, language, name);
    }
    auto* vin = window->findChild<QLineEdit*>(QStringLiteral("edtVIN"));
    if (vin && vin->isVisible())
        problems << WidgetFit::scrolledText(vin, wideVin, language, name);
    return problems + contactFaults(window, language, name);
}

// Customers' names of 28 to 45 characters: the first stored alone, all three later; the last two differ only in
// their middles.
const QStringList storedNames{QStringLiteral("Christopher Montgomery Fitzwilliam-Harrington"),
                              QStringLiteral("Константин Петрович Преображенский-Ли"),
                              QStringLiteral("Константин Павлович Преображенский-Ли")};

// The customer records hold these names, and nothing else.
bool storeNames(const QStringList& names)
{
    QSqlDatabase db = QSqlDatabase::database(QStringLiteral("printdb"));
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("DELETE FROM tire_data")))
        return false;
    for (const QString& name : names) {
        if (!query.prepare(QStringLiteral("INSERT INTO tire_data (name, phone, mail, operationdate) "
                                          "VALUES (?, '0421 123456', 'info@example.com', '2026-12-16')")))
            return false;
        query.addBindValue(name);
        if (!query.exec())
            return false;
    }
    return true;
}

// The widths of the print page's customer boxes and of the make box, laid out.
QList<int> customerBoxWidths(QWidget* window)
{
    QList<int> widths;
    for (const char* box : {"cbName", "edtPhone", "edtMail", "cbinfoPlatform"})
        widths << window->findChild<QWidget*>(QLatin1String(box))->width();
    return widths;
}

// Each push button's least width, named by its object name or its text, in a stable order: what the padding rule
// gives it.
QStringList buttonWidths(QWidget* window)
{
    QStringList lines;
    const QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
    for (const QPushButton* button : buttons) {
        if (!button->isVisibleTo(window))
            continue;
        const QString name = button->objectName().isEmpty() ? button->text() : button->objectName();
        lines << QStringLiteral("%1 least width\t%2").arg(name).arg(button->minimumWidth());
    }
    lines.sort();
    return lines;
}

// Qt's own dialogs as the windows open them, and the program's message boxes: each push button keeps the padding
// on the drawn button, and every dialog is saved as <lang>-dialog-<n>-<class>.png. A file dialog that saves is given
// `existing`, so that it asks whether to replace it; a print dialog prints into a file, and opens its properties,
// its file dialog and, given `existing`, its question.
void lookAtDialog(QDialog* dialog, const QString& language, int number, const QString& existing, QStringList* problems)
{
    const QString name = QString::fromLatin1(dialog->metaObject()->className());
    *problems << WidgetFit::unpaddedButtons(dialog, language, name, ButtonTextPadding);
    const QString file =
        QStringLiteral(CORVANE_SCREENSHOT_DIR "/%1-dialog-%2-%3.png").arg(language).arg(number).arg(name);
    if (!dialog->grab().save(file))
        *problems << language + QLatin1Char('\t') + name + QStringLiteral("\tno screenshot ") + file;
    if (auto* chooser = qobject_cast<QFileDialog*>(dialog);
        chooser && chooser->acceptMode() == QFileDialog::AcceptSave) {
        chooser->selectFile(existing);
        QMetaObject::invokeMethod(chooser, "accept");
    } else if (auto* print = qobject_cast<QPrintDialog*>(dialog)) {
        auto* printers = print->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* properties = print->findChild<QPushButton*>(QStringLiteral("properties"));
        auto* browse = print->findChild<QToolButton*>(QStringLiteral("fileBrowser"));
        auto* output = print->findChild<QLineEdit*>(QStringLiteral("filename"));
        auto* answers = print->findChild<QDialogButtonBox*>();
        if (!printers || !properties || !browse || !output || !answers) {
            *problems << language + QLatin1Char('\t') + name + QStringLiteral("\tnot Qt's own print dialog");
            return;
        }
        // The last entry prints into a file, whatever printers the machine has.
        printers->setCurrentIndex(printers->count() - 1);
        properties->click();
        browse->click();
        output->setText(existing);
        // The dialog's own button, which checks the fields before it accepts.
        const QList<QAbstractButton*> buttons = answers->buttons();
        for (QAbstractButton* button : buttons) {
            if (answers->buttonRole(button) == QDialogButtonBox::AcceptRole)
                button->click();
        }
    }
}

const Page pages[] = {
    {"btnUpdate", "update"},  {"btnPrint", "installed"}, {"btnPrintScan", "print"},
    {"btnCheck", "vehicles"}, {"btnHelp", "manual"},
};

} // namespace

class TestTranslatedWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void nothingIsCut_data();
    void nothingIsCut();
    void oldToolUpdatePage_data();
    void oldToolUpdatePage();
    void switchGivesAFreshStart_data();
    void switchGivesAFreshStart();
    void printPageWithStoredNames_data();
    void printPageWithStoredNames();
    void dialogButtonsKeepTheirPadding_data();
    void dialogButtonsKeepTheirPadding();

private:
    void useLanguage(int language);
    std::unique_ptr<MainWindow> makeMainWindow();
    // Shows the window, runs `ready` (which waits for what the window has to show and checks it), lists what does
    // not fit, and closes it.
    QStringList shown(QWidget* window, const QString& language, const QString& name,
                      const Allowances& allowed = Allowances(), const std::function<QStringList()>& ready = {});

    WindowTestFolder folder{programFiles()};
    FakeMaker fake;
    LinkedSimTool tool{folder.toolLink()};
};

void TestTranslatedWindows::initTestCase()
{
    QVERIFY2(folder.isValid(), qPrintable(folder.errorString()));

    // The program's font, as its start-up sets it.
    installFontSubstitutions();
    QApplication::setFont(QFont(QStringLiteral("Microsoft YaHei UI"), 9));

    QVERIFY(firmwaretest::startFake(fake));
    QDir().mkpath(QStringLiteral(CORVANE_SCREENSHOT_DIR));
}

void TestTranslatedWindows::init()
{
    QVERIFY(fake.reset());
    QVERIFY(fake.answer(listUrl, FakeMaker::reply(200, listBody())));
    MessageBoxSeam::reset();
    MessageBoxSeam::setCollecting(true);
    configMode = 0;
    deviceSerial.clear();
    QString error;
    QVERIFY2(tool.start(&error), qPrintable(error));
    tool->EditModel([](SimToolModel& model) { model.SetInstalled(3, QStringLiteral("V1.2")); });
    QVERIFY(tool.plugIn());
}

void TestTranslatedWindows::cleanup()
{
    tool.stop();
    MessageBoxSeam::reset();
}

void TestTranslatedWindows::cleanupTestCase()
{
    FakeMaker::clearProxy();
    loadTranslator(&appTranslator, 2);
}

void TestTranslatedWindows::useLanguage(int language)
{
    loadTranslator(&appTranslator, language);
}

std::unique_ptr<MainWindow> TestTranslatedWindows::makeMainWindow()
{
    auto window = std::make_unique<MainWindow>();
    QCoreApplication::processEvents();
    auto* rows = window->findChild<QTableWidget*>(QStringLiteral("tbUpdateList"));
    // The tool is identified while the window is built; its update list follows from the service.
    if (!QTest::qWaitFor([rows] { return !rows || rows->rowCount() > 0; }, 30000))
        qWarning("the update page got no rows");
    return window;
}

QStringList TestTranslatedWindows::shown(QWidget* window, const QString& language, const QString& name,
                                         const Allowances& allowed, const std::function<QStringList()>& ready)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return {language + QLatin1Char('\t') + name + QStringLiteral("\tthe window was not shown")};
    QStringList problems = ready ? ready() : QStringList();
    QCoreApplication::processEvents();
    problems << faultsOf(window, language, name, allowed);
    QString file = name;
    file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
    const QString shot = QStringLiteral(CORVANE_SCREENSHOT_DIR "/%1-%2.png").arg(language, file);
    if (!window->grab().save(shot))
        problems << language + QLatin1Char('\t') + name + QStringLiteral("\tno screenshot ") + shot;
    window->close();
    return problems;
}

void TestTranslatedWindows::nothingIsCut_data()
{
    QTest::addColumn<int>("language");
    for (int i = 0; i < int(sizeof(languageCodes) / sizeof(languageCodes[0])); ++i)
        QTest::newRow(languageCodes[i]) << i;
}

void TestTranslatedWindows::nothingIsCut()
{
    QFETCH(int, language);
    const QString code = QString::fromLatin1(languageCodes[language]);
    useLanguage(language);
    QStringList problems;

    {
        std::unique_ptr<MainWindow> window = makeMainWindow();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Every page is checked at the window's default size.
        QCOMPARE(window->size(), QSize(765, 565));
        QVERIFY2(window->findChild<QTableWidget*>(QStringLiteral("tbUpdateList"))->rowCount() > 0,
                 "the update page has no rows");
        auto* stack = window->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
        for (const Page& page : pages) {
            auto* button = window->findChild<QAbstractButton*>(QLatin1String(page.button));
            QVERIFY(button);
            // The manual's button shows only with a manual; its page is shown all the same.
            button->isVisible() ? button->click() : button->toggle();
            if (!button->isVisible())
                stack->setCurrentWidget(window->findChild<QWidget*>(QStringLiteral("pageHelp")));
            QCoreApplication::processEvents();
            const QString pageName = QLatin1String(page.name);
            const QList<QTabWidget*> tabs = stack->currentWidget()->findChildren<QTabWidget*>();
            const QString where = QStringLiteral("main window, ") + pageName;
            problems << faultsOf(window.get(), code, where, mainWindowAllows) +
                            givenValueFaults(window.get(), code, where);
            for (QTabWidget* tab : tabs) {
                for (int i = 1; i < tab->count(); ++i) {
                    tab->setCurrentIndex(i);
                    QCoreApplication::processEvents();
                    const QString where = QStringLiteral("main window, %1 tab %2").arg(pageName).arg(i);
                    problems << faultsOf(window.get(), code, where, mainWindowAllows) +
                                    givenValueFaults(window.get(), code, where);
                }
                tab->setCurrentIndex(0);
            }
            QCoreApplication::processEvents();
            const QString shot = QStringLiteral(CORVANE_SCREENSHOT_DIR "/%1-%2.png").arg(code, pageName);
            QVERIFY2(window->grab().save(shot), qPrintable(shot));
        }
        // The print page as a workshop fills it: make, model and year chosen from their lists, a VIN typed.
        window->findChild<QAbstractButton*>(QStringLiteral("btnPrintScan"))->click();
        for (const auto& [box, value] :
             {std::pair{"cbinfoPlatform", "Jeep"}, std::pair{"cbinfoCarType", "Grand Cherokee"},
              std::pair{"cbInfoYear", "2024"}}) {
            auto* combo = window->findChild<QComboBox*>(QLatin1String(box));
            QVERIFY2(combo->findText(QLatin1String(value)) >= 0, box);
            combo->setCurrentIndex(combo->findText(QLatin1String(value)));
        }
        window->findChild<QLineEdit*>(QStringLiteral("edtVIN"))->setText(wideVin);
        QCoreApplication::processEvents();
        problems << faultsOf(window.get(), code, QStringLiteral("main window, print, vehicle chosen"),
                             mainWindowAllows);
        const QString chosen = QStringLiteral(CORVANE_SCREENSHOT_DIR "/%1-print-vehicle-chosen.png").arg(code);
        QVERIFY2(window->grab().save(chosen), qPrintable(chosen));

        SettingDlg settings(window.get());
        problems << shown(&settings, code, QStringLiteral("settings"));
    }

    {
        UserManage logIn;
        problems << shown(&logIn, code, QStringLiteral("log-in"));
        UserReg registration;
        problems << shown(&registration, code, QStringLiteral("registration"));
        // A bound tool's row, so that its unbind cell is shown.
        const QByteArray loggedOut = accountReply;
        accountReply = R"({"return_code":"0","return_message":{"account_info":{"username":"werkstatt-nord",)"
                       R"("phone_number":"+34612345678"},"device_info_TPMS":[{"sn":"9","devid":"RV2100457"}]}})";
        UserInfo account;
        accountReply = loggedOut;
        QVERIFY(account.findChild<QTableWidget*>(QStringLiteral("tbDevInfo"))->rowCount() > 0);
        problems << shown(&account, code, QStringLiteral("account"));
        for (const char* way : {"btnByPhone", "btnByMail"}) {
            UserResetPassword reset;
            reset.findChild<QPushButton*>(QLatin1String(way))->click();
            problems << shown(&reset, code, QStringLiteral("password reset (%1)").arg(QLatin1String(way)));
        }
        auto* notes = new UpdateLog;
        notes->SetInfo(QStringLiteral("Corvane"), QStringLiteral("V3.3"), QStringLiteral("-"));
        problems << shown(notes, code, QStringLiteral("release notes"));
        delete notes;
        OptGuide guide;
        problems << shown(&guide, code, QStringLiteral("guide"));
        Report report;
        problems << shown(&report, code, QStringLiteral("report"));
    }

    {
        // The list with its rows, each with its delete button.
        QVERIFY(fake.setFirmwareStore(firmwareEntries()));
        Manager manager;
        problems << shown(&manager, code, QStringLiteral("firmware list"), firmwareAllows, [&] {
            manager.findChild<QPushButton*>(QStringLiteral("btnRefresh"))->click();
            auto* tree = manager.findChild<QTreeWidget*>(QStringLiteral("treeWidget"));
            if (!QTest::qWaitFor([tree] { return !tree->findChildren<QPushButton*>().isEmpty(); }, 20000))
                return QStringList{code + QStringLiteral("\tfirmware list\ttreeWidget\t\tno rows came")};
            return QStringList();
        });
        UpLoad upload;
        problems << shown(&upload, code, QStringLiteral("firmware upload"), firmwareAllows);
        BulkUpload bulk;
        bulk.SetRootDir(firmwareFolder);
        bulk.SetFiles(firmwareFiles);
        auto* files = bulk.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
        problems << shown(&bulk, code, QStringLiteral("bulk firmware upload"), firmwareAllows,
                          [&] { return pathFaults(files, code); });
    }
    MessageBoxSeam::takeShown();
    QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("\nTexts that do not fit (language, window, widget, "
                                                           "text, room):\n") +
                                            problems.join(QLatin1Char('\n'))));
}

void TestTranslatedWindows::oldToolUpdatePage_data()
{
    nothingIsCut_data();
}

// A tool of the first generation is offered the older file names ("manager.bin"), which the update table holds
// as well.
void TestTranslatedWindows::oldToolUpdatePage()
{
    QFETCH(int, language);
    const QString code = QString::fromLatin1(languageCodes[language]);
    useLanguage(language);
    tool->EditModel([](SimToolModel& model) { model.versionText = QByteArrayLiteral("V1.05"); });
    std::unique_ptr<MainWindow> window = makeMainWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(window->size(), QSize(765, 565));
    auto* rows = window->findChild<QTableWidget*>(QStringLiteral("tbUpdateList"));
    QVERIFY(!rows->findItems(QStringLiteral("manager.bin"), Qt::MatchExactly).isEmpty());
    QCoreApplication::processEvents();
    const QString name = QStringLiteral("main window, update, first-generation tool");
    const QStringList problems = faultsOf(window.get(), code, name);
    const QString shot = QStringLiteral(CORVANE_SCREENSHOT_DIR "/%1-update-old-tool.png").arg(code);
    QVERIFY2(window->grab().save(shot), qPrintable(shot));
    MessageBoxSeam::takeShown();
    QVERIFY2(problems.isEmpty(), qPrintable(QLatin1Char('\n') + problems.join(QLatin1Char('\n'))));
}

void TestTranslatedWindows::switchGivesAFreshStart_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("language");
    // From Simplified Chinese, or from English to Simplified Chinese.
    for (int i = 0; i < int(sizeof(languageCodes) / sizeof(languageCodes[0])); ++i)
        QTest::newRow(languageCodes[i]) << (i == 0 ? 2 : 0) << i;
    // Between two languages whose dates read differently ("16.12.2026", "16/12/2026").
    QTest::newRow("ru to en") << 3 << 2;
    // From long texts to short ones: the buttons that grew for the longer texts give the room back.
    QTest::newRow("fr to cn") << 4 << 0;
}

void TestTranslatedWindows::switchGivesAFreshStart()
{
    QFETCH(int, start);
    QFETCH(int, language);
    useLanguage(start);
    QStringList switched;
    QStringList faults;
    {
        std::unique_ptr<MainWindow> window = makeMainWindow();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(chooseLanguageInSettings(window.get(), language));
        QCoreApplication::processEvents();
        switched = WidgetFit::allTexts(window.get()) + buttonWidths(window.get());
        // The relabelled row buttons and the form's buttons keep their padding.
        faults = faultsOf(window.get(), QString::fromLatin1(languageCodes[language]),
                          QStringLiteral("main window, after the switch"), mainWindowAllows);
    }
    tool.stop();
    init();

    useLanguage(language);
    std::unique_ptr<MainWindow> fresh = makeMainWindow();
    fresh->show();
    QVERIFY(QTest::qWaitForWindowExposed(fresh.get()));
    QCoreApplication::processEvents();
    const QStringList started = WidgetFit::allTexts(fresh.get()) + buttonWidths(fresh.get());
    QStringList differences = faults;
    for (const QString& line : switched) {
        if (!started.contains(line))
            differences << QStringLiteral("after the switch: ") + line;
    }
    for (const QString& line : started) {
        if (!switched.contains(line))
            differences << QStringLiteral("fresh start:      ") + line;
    }
    MessageBoxSeam::takeShown();
    QVERIFY2(differences.isEmpty(), qPrintable(QLatin1Char('\n') + differences.join(QLatin1Char('\n'))));
}

void TestTranslatedWindows::printPageWithStoredNames_data()
{
    nothingIsCut_data();
}

// The print page after a restart with long names stored: the boxes keep the widths of a start without them, and the
// name box's open list shows every name whole.
void TestTranslatedWindows::printPageWithStoredNames()
{
    QFETCH(int, language);
    const QString code = QString::fromLatin1(languageCodes[language]);
    useLanguage(language);
    QList<int> firstDay;
    QStringList problems;
    for (int count : {0, 1, 3}) {
        const QStringList names = storedNames.mid(0, count);
        {
            // The names are stored while the program runs; the next start reads them.
            std::unique_ptr<MainWindow> window = makeMainWindow();
            QVERIFY(storeNames(names));
        }
        std::unique_ptr<MainWindow> window = makeMainWindow();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->findChild<QAbstractButton*>(QStringLiteral("btnPrintScan"))->click();
        QCoreApplication::processEvents();
        auto* nameBox = window->findChild<QComboBox*>(QStringLiteral("cbName"));
        QCOMPARE(nameBox->count(), count + 1);
        const QList<int> widths = customerBoxWidths(window.get());
        if (count == 0) {
            firstDay = widths;
            continue;
        }
        // Name, phone, e-mail and make, in pixels.
        QCOMPARE(widths, firstDay);
        const QString where = QStringLiteral("main window, print, %1 names stored").arg(count);
        problems << WidgetFit::unfitList(nameBox, code, where) + contactFaults(window.get(), code, where);
        if (count < 3)
            continue;
        const QString shot = QStringLiteral(CORVANE_SCREENSHOT_DIR "/%1-print-stored-names.png").arg(code);
        QVERIFY2(window->grab().save(shot), qPrintable(shot));
        nameBox->showPopup();
        QCoreApplication::processEvents();
        // On a display the page with its open list; elsewhere the list alone.
        QWidget* list = nameBox->view()->window();
        const QPixmap picture =
            QGuiApplication::platformName() == QLatin1String("xcb")
                ? window->screen()->grabWindow(0, window->x(), window->y(), window->width(), window->height())
                : list->grab();
        const QString listShot = QStringLiteral(CORVANE_SCREENSHOT_DIR "/%1-print-stored-names-list.png").arg(code);
        QVERIFY2(picture.save(listShot), qPrintable(listShot));
        nameBox->hidePopup();
        // The later suites start without stored names.
        QVERIFY(storeNames({}));
    }
    MessageBoxSeam::takeShown();
    QVERIFY2(problems.isEmpty(), qPrintable(QLatin1Char('\n') + problems.join(QLatin1Char('\n'))));
}

void TestTranslatedWindows::dialogButtonsKeepTheirPadding_data()
{
    nothingIsCut_data();
}

// The dialogs that the windows of both programs open, Qt's own among them: every push button keeps the padding beside
// what it draws, in the skin that reaches it where the window opens it.
void TestTranslatedWindows::dialogButtonsKeepTheirPadding()
{
    QFETCH(int, language);
    const QString code = QString::fromLatin1(languageCodes[language]);
    useLanguage(language);
    QTemporaryDir saved;
    const QString existing = saved.filePath(QStringLiteral("report.pdf"));
    QFile file(existing);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QStringList problems;
    int opened = 0;
    const OpenedDialogs dialogs([&](QDialog* dialog) { lookAtDialog(dialog, code, ++opened, existing, &problems); });
    const QString fileDialog = QStringLiteral("QFileDialog");
    const QString question = QStringLiteral("QMessageBox");
    const QStringList printing{QStringLiteral("QPrintDialog"), QStringLiteral("QPrintPropertiesDialog"), fileDialog,
                               question};
    QStringList expected;
    {
        std::unique_ptr<MainWindow> window = makeMainWindow();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The report of the print page's form; the record is not saved.
        window->findChild<QAbstractButton*>(QStringLiteral("btnPrintScan"))->click();
        MessageBoxSeam::setNextAnswer(QMessageBox::No);
        window->findChild<QAbstractButton*>(QStringLiteral("btnUserPrint"))->click();
        auto* report = window->findChild<Report*>();
        QVERIFY(report && report->isVisible());
        report->findChild<QAbstractButton*>(QStringLiteral("btnSave"))->click();
        expected << fileDialog << question;
        report->findChild<QAbstractButton*>(QStringLiteral("btnPrint"))->click();
        expected << printing;
        // The tool print-output page's print dialog.
        window->findChild<QAbstractButton*>(QStringLiteral("btnStartPrint"))->click();
        expected << printing;
        // The program's own boxes.
        const QString title = QCoreApplication::translate("MainWindow", "提示");
        askQuestion(window.get(), title, QCoreApplication::translate("MainWindow", "将要卸载软件,是否继续？"));
        MessageBoxSeam::setCollecting(false);
        showInfoBox(window.get(), title, QCoreApplication::translate("MainWindow", "有任务正在进行,请稍候再操作."));
        MessageBoxSeam::setCollecting(true);
        expected << question << question;
        QTRY_VERIFY2(dialogs.seen() == expected, qPrintable(dialogs.seen().join(QLatin1Char(' '))));
        // The information box, which opens without a loop of its own, is closed once it has been seen.
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }
    {
        // corvane-firmware's file and folder choosers.
        UpLoad upload;
        upload.show();
        QVERIFY(QTest::qWaitForWindowExposed(&upload));
        upload.findChild<QAbstractButton*>(QStringLiteral("btnView"))->click();
        Manager manager;
        manager.show();
        QVERIFY(QTest::qWaitForWindowExposed(&manager));
        manager.findChild<QAbstractButton*>(QStringLiteral("btnAddDir"))->click();
        expected << fileDialog << fileDialog;
    }
    QVERIFY2(dialogs.seen() == expected, qPrintable(dialogs.seen().join(QLatin1Char(' '))));
    MessageBoxSeam::takeShown();
    QVERIFY2(problems.isEmpty(), qPrintable(QLatin1Char('\n') + problems.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestTranslatedWindows)
#include "tst_translatedwindows.moc"
