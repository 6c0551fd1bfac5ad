// The main window without a tool: its form, state, skin, pages, search, column widths, progress events, head
// bar and language change.
#include "AppGlobals.h"
#include "MainWindowProbe.h"
#include "MessageBoxes.h"
#include "Pellix.h"
#include "ProgressEvent.h"
#include "ProgressRange.h"
#include "SettingDlg.h"
#include "Translation.h"
#include "WindowTestSupport.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// One object the main window's form must hold: its object name, and the exact class name its
// meta-object reports.
struct FormObject
{
    // Looked up among all of the window's descendants, so the name must occur exactly once in the
    // whole tree.
    const char* name;
    // Compared by string with metaObject()->className(), so a base class does not match: a
    // QPushButton listed as "QToolButton" fails.
    const char* className;
};

// Layouts and button groups are listed too, because formObjects searches QObject children and not
// only widgets; a failing entry ends the test at that entry.
const FormObject expectedFormObjects[] = {
    {"centralWidget", "QWidget"},
    {"verticalLayout_3", "QVBoxLayout"},
    {"wgHead", "QWidget"},
    {"verticalLayout", "QVBoxLayout"},
    {"widget_title", "QWidget"},
    {"horizontalLayout_3", "QHBoxLayout"},
    {"lab_Ico", "QLabel"},
    {"lab_Title", "QLabel"},
    {"widget_menu", "QWidget"},
    {"horizontalLayout_4", "QHBoxLayout"},
    {"btnUserLogin", "QPushButton"},
    {"btnMin", "QPushButton"},
    {"btnMax", "QPushButton"},
    {"btnClose", "QPushButton"},
    {"widget", "QWidget"},
    {"gridLayout", "QGridLayout"},
    {"wgToolBar", "QWidget"},
    {"verticalLayout_7", "QVBoxLayout"},
    {"btnUpdate", "QToolButton"},
    {"btnPrint", "QToolButton"},
    {"btnPrintScan", "QToolButton"},
    {"btnCheck", "QToolButton"},
    {"btnHelp", "QToolButton"},
    {"btnSetting", "QToolButton"},
    {"stackedWidget", "QStackedWidget"},
    {"page", "QWidget"},
    {"gridLayout_3", "QGridLayout"},
    {"tbUpdateList", "QTableWidget"},
    {"wgOptions", "QWidget"},
    {"horizontalLayout", "QHBoxLayout"},
    {"wgLanguage", "QWidget"},
    {"layoutLanguage", "QHBoxLayout"},
    {"btnCN", "QPushButton"},
    {"btnOneKeyUpdate", "QPushButton"},
    {"progressBar", "QProgressBar"},
    {"pageSearchDTC", "QWidget"},
    {"gridLayout_2", "QGridLayout"},
    {"cbbSearch", "QComboBox"},
    {"tbErrList", "QTableWidget"},
    {"pageUnistall", "QWidget"},
    {"gridLayout_7", "QGridLayout"},
    {"tbUnistallList", "QTableWidget"},
    {"pagePrint", "QWidget"},
    {"verticalLayout_2", "QVBoxLayout"},
    {"edtPrint", "QPlainTextEdit"},
    {"wgPrintOptions", "QWidget"},
    {"gridLayout_6", "QGridLayout"},
    {"btnClear", "QPushButton"},
    {"btnStartPrint", "QPushButton"},
    {"pageHelp", "QWidget"},
    {"gridLayout_8", "QGridLayout"},
    {"lstHelp", "QListWidget"},
    {"pageCheck", "QWidget"},
    {"gridLayout_4", "QGridLayout"},
    {"tabWidget", "QTabWidget"},
    {"tab", "QWidget"},
    {"verticalLayout_4", "QVBoxLayout"},
    {"widget_2", "QWidget"},
    {"gridLayout_5", "QGridLayout"},
    {"btnCheckNumber", "QPushButton"},
    {"cbPlatform", "QComboBox"},
    {"label_3", "QLabel"},
    {"label_4", "QLabel"},
    {"label", "QLabel"},
    {"label_2", "QLabel"},
    {"cbNumber", "QComboBox"},
    {"label_5", "QLabel"},
    {"cbDev", "QComboBox"},
    {"cbModel", "QComboBox"},
    {"cbArea", "QComboBox"},
    {"widget_3", "QWidget"},
    {"gridLayout_10", "QGridLayout"},
    {"tableWidget", "QTableWidget"},
    {"tab_2", "QWidget"},
    {"verticalLayout_5", "QVBoxLayout"},
    {"widget_4", "QWidget"},
    {"gridLayout_11", "QGridLayout"},
    {"btnCheck_2", "QPushButton"},
    {"cbYear", "QComboBox"},
    {"label_6", "QLabel"},
    {"label_7", "QLabel"},
    {"label_8", "QLabel"},
    {"label_9", "QLabel"},
    {"cbPlatform_2", "QComboBox"},
    {"label_10", "QLabel"},
    {"cbModel_2", "QComboBox"},
    {"cbDev_2", "QComboBox"},
    {"cbArea_2", "QComboBox"},
    {"widget_5", "QWidget"},
    {"gridLayout_12", "QGridLayout"},
    {"tableWidget_2", "QTableWidget"},
    {"widget_6", "QWidget"},
    {"horizontalLayout_2", "QHBoxLayout"},
    {"label_11", "QLabel"},
    {"page_Print_", "QWidget"},
    {"gridLayout_13", "QGridLayout"},
    {"tabWidget_2", "QTabWidget"},
    {"tab_3", "QWidget"},
    {"verticalLayout_6", "QVBoxLayout"},
    {"groupBox_2", "QGroupBox"},
    {"gridLayout_17", "QGridLayout"},
    {"label_12", "QLabel"},
    {"label_14", "QLabel"},
    {"edtPhone", "QLineEdit"},
    {"label_15", "QLabel"},
    {"label_13", "QLabel"},
    {"edtMail", "QLineEdit"},
    {"edtAddress", "QLineEdit"},
    {"edtUserRemark", "QLineEdit"},
    {"label_16", "QLabel"},
    {"cbName", "QComboBox"},
    {"groupBox", "QGroupBox"},
    {"gridLayout_14", "QGridLayout"},
    {"label_21", "QLabel"},
    {"label_22", "QLabel"},
    {"cbinfoCarType", "QComboBox"},
    {"label_20", "QLabel"},
    {"cbInfoYear", "QComboBox"},
    {"label_17", "QLabel"},
    {"cbinfoPlatform", "QComboBox"},
    {"deDate", "QDateEdit"},
    {"label_24", "QLabel"},
    {"edtVIN", "QLineEdit"},
    {"label_23", "QLabel"},
    {"label_18", "QLabel"},
    {"edtCarInfoRemark", "QLineEdit"},
    {"label_19", "QLabel"},
    {"edtCarNumber", "QLineEdit"},
    {"edtMileage", "QLineEdit"},
    {"groupBox_3", "QGroupBox"},
    {"gridLayout_15", "QGridLayout"},
    {"tbTire", "QTableWidget"},
    {"widget_8", "QWidget"},
    {"horizontalLayout_5", "QHBoxLayout"},
    {"btnUserPrint", "QPushButton"},
    {"tab_4", "QWidget"},
    {"gridLayout_16", "QGridLayout"},
    {"tbPrintLog", "QTableWidget"},
    {"statusBar", "QStatusBar"},
    {"buttonGroup", "QButtonGroup"},
    {"btnLanguageGroup", "QButtonGroup"},
};

// A cell widget holding one row button, as the update and installed tables carry them.
QPushButton* addButtonRow(QTableWidget* table, int column, int mode)
{
    // The new row goes at the end, so its index is the old row count: 0 on an empty table, then 1
    // for the next button.
    const int row = table->rowCount();
    table->insertRow(row);
    auto* cell = new QWidget;
    auto* layout = new QHBoxLayout(cell);
    // The text "?" differs from every expected translation, so a later comparison passes only if a
    // language change rewrote this button.
    auto* button = new QPushButton(QStringLiteral("?"));
    // With mode 0 the button carries no "Mode" property at all, as the installed table's buttons
    // do; modes 1 and 2 are expected to read "Install" and "Upgrade" in English.
    if (mode != 0)
        button->setProperty("Mode", mode);
    layout->addWidget(button);
    // The table takes the cell widget, so the returned button lives as long as its row.
    table->setCellWidget(row, column, cell);
    return button;
}

QStringList historyLines()
{
    // A relative path, so the file is read from the current directory of the test.
    QFile file(QStringLiteral("history.txt"));
    // A file that cannot be opened, for example because no search has written it yet, counts as no
    // history.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // SkipEmptyParts drops the empty piece after a trailing newline, so "P010\nP010\n" gives two
    // lines, not three.
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

// Every test slot gets a fresh folder and window from init, and cleanup destroys both and fails
// the test on any warning it caught.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsOnTheUpdatePage();
    void formObjects();
    void everySheetPictureLoads();
    void tablesAreDrawnInTheSkin();
    void pageButtons_data();
    void pageButtons();
    void pageButtonsAreExclusive();
    void printPageTabsInReadingOrder();
    void printPageActiveFollowsThePage();
    void toolPagesRefreshOnlyWhenIdle();
    void searchTable_data();
    void searchTable();
    void historyOnlyWhenFound();
    void setColumnWidths_data();
    void setColumnWidths();
    void progressEvent_data();
    void progressEvent();
    void titleDoubleClickMaximises();
    void settingsDialogWearsTheSkin();
    void englishAfterLanguageChange();
    void formRegionButtonOutlivesTheRegionBar();
    void closeIsAcceptedWhileIdle();

private:
    // Made before the window in init and dropped after it in cleanup.
    std::unique_ptr<WindowTestFolder> folder;
    std::unique_ptr<MainWindow> window;
    // Not owned: it points into the current window's form and is taken again in init, since the
    // previous one dies with its window.
    Ui::MainWindow* ui = nullptr;
};

void TestMainWindow::initTestCase()
{
    // Installed once for the run; cleanup drains it after each test, so a warning is charged to
    // the test that caused it.
    OwnWarnings::install();
    Pellix::SetTimeScale(0.05);
    // With collecting on, takeShown hands back the boxes shown since its last call; cleanup
    // discards them so that each test starts with none.
    MessageBoxSeam::setCollecting(true);
}

void TestMainWindow::init()
{
    folder = std::make_unique<WindowTestFolder>();
    // Language 0 is loaded before the window is built, so its texts start as the untranslated
    // sources that startsOnTheUpdatePage checks.
    loadTranslator(&appTranslator, 0);
    window = std::make_unique<MainWindow>();
    ui = MainWindowProbe::form(*window);
}

void TestMainWindow::cleanup()
{
    // Reverse order of init: the window goes first, while its folder still exists.
    window.reset();
    folder.reset();
    MessageBoxSeam::takeShown();
    // All warnings of the test are reported at once, joined one per line.
    const QStringList warnings = OwnWarnings::take();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

void TestMainWindow::startsOnTheUpdatePage()
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(ui->stackedWidget->currentWidget(), ui->page);
    QVERIFY(ui->btnUpdate->isChecked());
    QVERIFY(ui->progressBar->isHidden());
    QVERIFY(ui->wgOptions->isHidden());
    QVERIFY(ui->btnHelp->isHidden());
    QVERIFY(!ui->btnPrintScan->isHidden());
    // The mask removes the window-type bits, so only the flag hints are compared, as one number.
    QCOMPARE(int(window->windowFlags() & ~Qt::WindowType_Mask), 0x6800);
    QCOMPARE(window->size(), QSize(765, 565));
    QCOMPARE(window->minimumSize(), QSize(765, 565));
    QCOMPARE(window->windowTitle(), QStringLiteral("Corvane V3.3"));
    QCOMPARE(ui->lab_Title->text(), QStringLiteral("Corvane V3.3"));
    QVERIFY(window->property("CanMove").toBool());
    QVERIFY(window->property("Form").toBool());

    QCOMPARE(ui->lab_Ico->text(), QString(QChar(0xF015)));
    QCOMPARE(ui->btnClose->text(), QString(QChar(0xF00D)));
    QCOMPARE(ui->btnMax->text(), QString(QChar(0xF2D0)));
    QCOMPARE(ui->btnMin->text(), QString(QChar(0xF068)));
    QCOMPARE(ui->btnUserLogin->text(), QString(QChar(0xF2BE)));
    // Without a translation the Chinese source texts show.
    QCOMPARE(ui->btnUpdate->text(), QStringLiteral("可升级"));
    QCOMPARE(ui->btnSetting->text(), QStringLiteral("设置"));
}

void TestMainWindow::formObjects()
{
    // One window for the whole table: every object once, with its class.
    for (const FormObject& object : expectedFormObjects) {
        // findChildren searches recursively, and requiring a count of exactly one catches both a
        // missing and a duplicated name.
        const QList<QObject*> found = window->findChildren<QObject*>(QString::fromLatin1(object.name));
        QVERIFY2(found.size() == 1, object.name);
        QVERIFY2(qstrcmp(found.first()->metaObject()->className(), object.className) == 0, object.name);
    }
}

void TestMainWindow::everySheetPictureLoads()
{
    // The window's own style sheet plus that of every descendant widget.
    QStringList sheets{window->styleSheet()};
    for (const QWidget* widget : window->findChildren<QWidget*>())
        sheets << widget->styleSheet();
    // Captures the text inside "url(...)" up to the first ")": "url(:/images/a.png)" gives
    // ":/images/a.png", and trimmed() drops surrounding spaces.
    const QRegularExpression url(QStringLiteral("url\\(([^)]+)\\)"));
    QStringList pictures;
    for (const QString& sheet : sheets) {
        for (auto it = url.globalMatch(sheet); it.hasNext();)
            pictures << it.next().captured(1).trimmed();
    }
    pictures.removeDuplicates();
    // Requiring at least five pictures keeps the test from passing when the expression matches
    // nothing and the loop below never runs.
    QVERIFY(pictures.size() >= 5);
    for (const QString& picture : pictures)
        QVERIFY2(!QImage(picture).isNull(), qPrintable(picture));
    for (const char* icon : {":/images/a.png", ":/images/b.png", ":/images/d.png", ":/images/e.png", ":/images/f.png"})
        QCOMPARE(QImage(QString::fromLatin1(icon)).size(), QSize(48, 48));
}

// Tab walks the print page's boxes group by group, row by row, each row from left to right, and then the tyre
// table and the print button.
void TestMainWindow::printPageTabsInReadingOrder()
{
    window->show();
    // btnPrintScan opens page_Print_, the page holding the boxes walked below.
    ui->btnPrintScan->click();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QStringList expected{"cbName", "edtPhone",       "edtAddress",       "edtMail",       "edtUserRemark",
                               "deDate", "cbinfoPlatform", "cbInfoYear",       "cbinfoCarType", "edtCarNumber",
                               "edtVIN", "edtMileage",     "edtCarInfoRemark", "tbTire",        "btnUserPrint"};
    // The widgets Tab stops at, in the focus chain (a box's own line edit stands for the box).
    QStringList walked;
    // The walk follows nextInFocusChain from cbName and stops on wrapping back to it, or once it
    // has as many names as expected, so a longer chain is cut there before the comparison.
    QWidget* at = ui->cbName;
    do {
        // Only widgets Tab can land on count: tab focus in their policy, no focus proxy passing
        // focus elsewhere, visible within the window, and enabled.
        if ((at->focusPolicy() & Qt::TabFocus) && !at->focusProxy() && at->isVisibleTo(window.get()) &&
            at->isEnabled()) {
            QWidget* named = at;
            // Unnamed inner widgets and Qt's own "qt_" children climb to their nearest named
            // ancestor, so the line edit inside cbName counts as cbName.
            while (named->objectName().isEmpty() || named->objectName().startsWith(QLatin1String("qt_")))
                named = named->parentWidget();
            // Consecutive stops on the same named widget collapse, so a box and its inner edit
            // give one entry.
            if (walked.isEmpty() || walked.constLast() != named->objectName())
                walked.append(named->objectName());
        }
        at = at->nextInFocusChain();
    } while (at != ui->cbName && walked.size() < expected.size());
    QCOMPARE(walked, expected);
}

void TestMainWindow::tablesAreDrawnInTheSkin()
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QHeaderView* header = ui->tbUpdateList->horizontalHeader();
    // Pixels are read from the header as drawn; the rows and columns below assume the first
    // section is at least two pixels wide.
    const QImage picture = header->grab().toImage();
    const int firstWidth = header->sectionSize(0);
    // Sections: black on white, a grey line at their right; the header: a blue line at its bottom.
    QCOMPARE(QColor(picture.pixel(firstWidth / 2, 3)), QColor(0xff, 0xff, 0xff));
    QCOMPARE(QColor(picture.pixel(firstWidth - 1, 5)), QColor(0xd8, 0xd8, 0xd8));
    QCOMPARE(QColor(picture.pixel(firstWidth / 2, picture.height() - 1)), QColor(0xad, 0xc6, 0xe5));

    // The tool bar is blue, the centre frame's background #CFD6E5 shows nowhere else.
    const QImage bar = ui->wgToolBar->grab().toImage();
    // Two pixels in from the left and two above the bottom of the tool bar; the check only asks
    // for strong blue and little red, not one exact colour.
    const QColor barColour(bar.pixel(2, bar.height() - 2));
    QVERIFY2(barColour.blue() > 150 && barColour.red() < 60, qPrintable(barColour.name()));
}

void TestMainWindow::pageButtons_data()
{
    // Each row pairs a page button's object name with the object name of the page it must show.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("page");
    QTest::newRow("update") << "btnUpdate"
                            << "page";
    QTest::newRow("installed") << "btnPrint"
                               << "pageUnistall";
    QTest::newRow("print") << "btnPrintScan"
                           << "page_Print_";
    QTest::newRow("vehicles") << "btnCheck"
                              << "pageCheck";
    QTest::newRow("manual") << "btnHelp"
                            << "pageHelp";
}

void TestMainWindow::pageButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, page);
    // Start elsewhere, so that the button has a page to change to.
    ui->stackedWidget->setCurrentWidget(ui->pageSearchDTC);
    // Null if no child has that name or it is not a QToolButton, and the test stops there.
    auto* pageButton = window->findChild<QToolButton*>(button);
    QVERIFY(pageButton);
    pageButton->click();
    QCOMPARE(ui->stackedWidget->currentWidget()->objectName(), page);
    QVERIFY(pageButton->isChecked());
}

void TestMainWindow::pageButtonsAreExclusive()
{
    // btnUpdate is checked at start, so it going unchecked shows the group's exclusivity.
    ui->btnCheck->click();
    QVERIFY(ui->btnCheck->isChecked());
    QVERIFY(!ui->btnUpdate->isChecked());
    QCOMPARE(ui->buttonGroup->checkedButton(), ui->btnCheck);
    QVERIFY(!ui->btnSetting->isCheckable());
    QVERIFY(!ui->buttonGroup->buttons().contains(ui->btnSetting));
}

void TestMainWindow::printPageActiveFollowsThePage()
{
    // The page is set directly rather than by its button, so the flag follows the current page
    // however it got there.
    ui->stackedWidget->setCurrentWidget(ui->pagePrint);
    QVERIFY(MainWindowProbe::printPageActive(*window));
    ui->btnUpdate->click();
    QVERIFY(!MainWindowProbe::printPageActive(*window));
    ui->stackedWidget->setCurrentWidget(ui->pagePrint);
    // Closing clears the flag even though the print page is still the current one.
    window->close();
    QVERIFY(!MainWindowProbe::printPageActive(*window));
}

void TestMainWindow::toolPagesRefreshOnlyWhenIdle()
{
    // Without a tool a refresh would find nothing; the rows shown stay.
    ui->tbUnistallList->setRowCount(2);
    // The probe returns a reference into the window, so this assignment changes its own state.
    MainWindowProbe::toolReady(*window) = false;
    ui->btnPrint->click();
    QCOMPARE(ui->stackedWidget->currentWidget(), ui->pageUnistall);
    // Two rows still there show that opening the page neither cleared nor refilled the table.
    QCOMPARE(ui->tbUnistallList->rowCount(), 2);
}

void TestMainWindow::searchTable_data()
{
    QTest::addColumn<QStringList>("cells");   // one row each: "col0|col1"
    QTest::addColumn<QStringList>("calls");   // "text@column" or "text@column@other" for the second table
    QTest::addColumn<QList<int>>("selected"); // row selected by each call, -1 for a false result

    // For "P0420" in column 0 the matches are rows 0, 2 ("p0420b", case ignored) and 4; row 1 has
    // it only in column 1, and row 3 holds "C1234".
    const QStringList three{"P0420|cat", "x|P0420 in column 1", "p0420b|b", "C1234|c", "P0420c|d"};
    // Each call goes on after the last row found: rows 0, 2 and 4, then a false result with
    // nothing selected, and the next call starts again at row 0.
    QTest::newRow("three matches cycle") << three << QStringList{"P0420@0", "P0420@0", "P0420@0", "P0420@0", "P0420@0"}
                                         << QList<int>{0, 2, 4, -1, 0};
    QTest::newRow("one match every time") << three << QStringList{"C12@0", "C12@0", "C12@0"} << QList<int>{3, 3, 3};
    QTest::newRow("none") << three << QStringList{"zzz@0", "zzz@0"} << QList<int>{-1, -1};
    // A different text resets the position: "C1234" finds row 3, and "P0420" then starts at row 0,
    // not after row 3.
    QTest::newRow("new text starts afresh")
        << three << QStringList{"P0420@0", "P0420@0", "C1234@0", "P0420@0"} << QList<int>{0, 2, 3, 0};
    // The same text on another table starts from that table's first row.
    QTest::newRow("other table starts afresh")
        << three << QStringList{"P0420@0", "P0420@0", "P0420@0@other"} << QList<int>{0, 2, 0};
    // Column -1 searches every column, so row 1 joins the matches: 0, 1, 2, 4.
    QTest::newRow("any column") << three << QStringList{"P0420@-1", "P0420@-1", "P0420@-1", "P0420@-1"}
                                << QList<int>{0, 1, 2, 4};
    // A single match is found again on each call, whatever the case of the text.
    QTest::newRow("case ignored") << three << QStringList{"P0420B@0", "p0420B@0"} << QList<int>{2, 2};
}

void TestMainWindow::searchTable()
{
    QFETCH(QStringList, cells);
    QFETCH(QStringList, calls);
    QFETCH(QList<int>, selected);

    // Both tables hold the same cells, so only which table is passed differs between calls.
    QTableWidget first(cells.size(), 2);
    QTableWidget other(cells.size(), 2);
    for (QTableWidget* table : {&first, &other}) {
        for (int row = 0; row < cells.size(); ++row) {
            const QStringList parts = cells.at(row).split(QLatin1Char('|'));
            for (int column = 0; column < 2; ++column)
                table->setItem(row, column, new QTableWidgetItem(parts.at(column)));
        }
    }
    for (int i = 0; i < calls.size(); ++i) {
        const QStringList call = calls.at(i).split(QLatin1Char('@'));
        // A third part after the second "@" sends the call to the other table.
        QTableWidget* table = call.size() > 2 ? &other : &first;
        // Cleared first, so that a false result must leave nothing selected rather than the
        // previous call's row.
        table->clearSelection();
        const bool found = window->SearchTable(call.at(0), table, call.at(1).toInt());
        const QModelIndexList rows = table->selectionModel()->selectedRows();
        // The first selected row, or -1 when the search selected none.
        const int row = rows.isEmpty() ? -1 : rows.first().row();
        QCOMPARE(found, selected.at(i) != -1);
        QCOMPARE(row, selected.at(i));
    }
}

void TestMainWindow::historyOnlyWhenFound()
{
    ui->tbErrList->setRowCount(2);
    ui->tbErrList->setItem(0, 0, new QTableWidgetItem(QStringLiteral("P0101")));
    ui->tbErrList->setItem(1, 0, new QTableWidgetItem(QStringLiteral("P0102")));
    // Entering a new text also adds it to the list, and choosing from the list searches once more; without that
    // only the keys search here.
    ui->cbbSearch->setInsertPolicy(QComboBox::NoInsert);
    // "P010" is in both rows, so the first two searches find rows 0 and 1.
    ui->cbbSearch->setEditText(QStringLiteral("P010"));
    // Two matches, then one call that finds nothing more.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(ui->cbbSearch, Qt::Key_Return);
    // Only the two searches that found a row were written to the history, one line each.
    QCOMPARE(historyLines(), (QStringList{"P010", "P010"}));
    ui->cbbSearch->setEditText(QStringLiteral("nothing"));
    // Enter searches as Return does; this text matches nothing, so the history keeps its two
    // lines.
    QTest::keyClick(ui->cbbSearch, Qt::Key_Enter);
    QCOMPARE(historyLines().size(), 2);
}

void TestMainWindow::setColumnWidths_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("widths");
    QTest::addColumn<QList<int>>("expected"); // -1: left as it was

    // The empty part and the "x" both give width 0; columns past the list keep the default 99.
    QTest::newRow("gaps and text on 8") << 8 << "10,,x,40" << QList<int>{10, 0, 0, 40, -1, -1, -1, -1};
    // Widths beyond the table's column count are ignored: 44 has no column.
    QTest::newRow("four on 3") << 3 << "11,22,33,44" << QList<int>{11, 22, 33};
    QTest::newRow("two on 8") << 8 << "70,80" << QList<int>{70, 80, -1, -1, -1, -1, -1, -1};
}

void TestMainWindow::setColumnWidths()
{
    QFETCH(int, columns);
    QFETCH(QString, widths);
    QFETCH(QList<int>, expected);
    QTableWidget table(0, columns);
    // A minimum of 0 lets a width of 0 stand, and the default of 99 marks columns left untouched.
    table.horizontalHeader()->setMinimumSectionSize(0);
    table.horizontalHeader()->setDefaultSectionSize(99);
    MainWindow::SetColumnWidths(&table, widths);
    for (int column = 0; column < columns; ++column)
        QCOMPARE(table.columnWidth(column), expected.at(column) == -1 ? 99 : expected.at(column));
}

void TestMainWindow::progressEvent_data()
{
    QTest::addColumn<double>("total");
    QTest::addColumn<double>("current");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    const int most = std::numeric_limits<int>::max();
    // Both values fit an int and are taken as they are.
    QTest::newRow("quarter") << 200.0 << 50.0 << 200 << 50;
    // A maximum of 0 with the minimum at 0 makes QProgressBar show a busy indicator.
    QTest::newRow("busy bar") << 0.0 << 0.0 << 0 << 0;
    // The total exceeds an int, so both are scaled by most / 6e9: the maximum becomes the largest
    // int and the value half of it.
    QTest::newRow("beyond int") << 6e9 << 3e9 << most << most / 2;
    // The scale comes from the larger current, most / 4.4e9, so the value becomes the largest int
    // and the maximum about 488 million.
    QTest::newRow("current beyond int") << 1e9 << 4.4e9 << int(1e9 * (most / 4.4e9)) << most;
    // Negative totals and currents give an empty range.
    QTest::newRow("negative") << -5.0 << -1.0 << 0 << 0;
    // A NaN current gives value 0 while the total of 100 stays.
    QTest::newRow("not a number") << 100.0 << std::nan("") << 100 << 0;
}

void TestMainWindow::progressEvent()
{
    QFETCH(double, total);
    QFETCH(double, current);
    QFETCH(int, maximum);
    QFETCH(int, value);

    const ProgressRange range = progressRange(total, current);
    QCOMPARE(range.maximum, maximum);
    // Scaling rounds, so the value may be one off.
    QVERIFY(qAbs(range.value - value) <= 1);

    // The bar shows the transfers of a tool that is there.
    MainWindowProbe::toolReady(*window) = true;
    ProgressEvent event(total, current);
    // sendEvent returns the window's event handler's result, so true means the window took the
    // event.
    QVERIFY(QCoreApplication::sendEvent(window.get(), &event));
    QVERIFY(!ui->progressBar->isHidden());
    QCOMPARE(ui->progressBar->maximum(), maximum);
    // Only checked when the value lies in the range: in "current beyond int" the value exceeds the
    // maximum, and QProgressBar ignores a value outside its range.
    if (maximum > 0 && value <= maximum)
        QVERIFY(qAbs(ui->progressBar->value() - value) <= 1);

    // One still on its way after the tool went is not shown.
    MainWindowProbe::toolReady(*window) = false;
    // Hidden first, so still being hidden afterwards proves the late event did not show it.
    ui->progressBar->hide();
    ProgressEvent late(total, current);
    QVERIFY(QCoreApplication::sendEvent(window.get(), &late));
    QVERIFY(ui->progressBar->isHidden());
}

void TestMainWindow::titleDoubleClickMaximises()
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // A point inside the title bar; the property and the max button's glyph change at once.
    QTest::mouseDClick(ui->widget_title, Qt::LeftButton, {}, QPoint(200, 10));
    QVERIFY(window->property("MAX").toBool());
    QCOMPARE(ui->btnMax->text(), QString(QChar(0xF2D2)));
    // QTRY because the maximised state can arrive later from the window system.
    QTRY_VERIFY(window->isMaximized());
    QTest::mouseDClick(ui->widget_title, Qt::LeftButton, {}, QPoint(200, 10));
    QVERIFY(!window->property("MAX").toBool());
    QCOMPARE(ui->btnMax->text(), QString(QChar(0xF2D0)));
    QTRY_VERIFY(!window->isMaximized());
}

void TestMainWindow::settingsDialogWearsTheSkin()
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    ui->btnSetting->click();
    // The dialog opens beside the window, without a loop of its own.
    auto* dialog = qobject_cast<SettingDlg*>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    QCOMPARE(dialog->parentWidget(), window.get());
    // Becomes null once the dialog is deleted, which is what shows it went.
    const QPointer<SettingDlg> open(dialog);
    auto* apply = dialog->findChild<QPushButton*>(QStringLiteral("btnUpdateAuthorize"));
    // Grabbed before the click, because applying closes the dialog.
    const QImage face = apply->grab().toImage();
    const QColor buttonColour(face.pixel(face.width() / 2, face.height() - 3));
    auto* languages = dialog->findChild<QComboBox*>(QStringLiteral("cmbLangluage"));
    // Index 2 selects the language whose texts the final check expects.
    languages->setCurrentIndex(2);
    apply->click();
    // Closed, it goes.
    QTRY_VERIFY(!open);
    // The window's blue button skin, not the plain style.
    QVERIFY2(buttonColour.blue() > 120 && buttonColour.red() < 60, qPrintable(buttonColour.name()));
    // btnSetting is not checkable, so opening the dialog leaves it unchecked.
    QVERIFY(!ui->btnSetting->isChecked());
    // The new language applies at once.
    QCOMPARE(ui->btnUpdate->text(), QStringLiteral("Updates"));
}

void TestMainWindow::englishAfterLanguageChange()
{
    // Two update rows with button modes 1 and 2 in column 7, one installed row in column 2 without
    // a mode.
    QPushButton* install = addButtonRow(ui->tbUpdateList, 7, 1);
    QPushButton* upgrade = addButtonRow(ui->tbUpdateList, 7, 2);
    QPushButton* uninstall = addButtonRow(ui->tbUnistallList, 2, 0);
    ui->statusBar->showMessage(QStringLiteral("old"));

    MainWindowProbe::changeLanguage(*window, 2);

    QCOMPARE(ui->btnUpdate->text(), QStringLiteral("Updates"));
    QCOMPARE(ui->btnPrint->text(), QStringLiteral("Installed"));
    QCOMPARE(ui->btnSetting->text(), QStringLiteral("Settings"));
    QCOMPARE(ui->tbUpdateList->horizontalHeaderItem(0)->text(), QStringLiteral("Software"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Corvane V3.3"));
    QCOMPARE(ui->lab_Title->text(), QStringLiteral("Corvane V3.3"));
    QCOMPARE(ui->btnClose->text(), QString(QChar(0xF00D)));
    QCOMPARE(ui->lab_Ico->text(), QString(QChar(0xF015)));
    QCOMPARE(install->text(), QStringLiteral("Install"));
    QCOMPARE(upgrade->text(), QStringLiteral("Upgrade"));
    QCOMPARE(uninstall->text(), QStringLiteral("Uninstall"));
    // No tool: the status bar says nothing.
    QCOMPARE(ui->statusBar->currentMessage(), QString());

    // Back to language 0 rewrites the row buttons too; the title is the same in both languages.
    MainWindowProbe::changeLanguage(*window, 0);
    QCOMPARE(upgrade->text(), QStringLiteral("升级"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Corvane V3.3"));
}

void TestMainWindow::formRegionButtonOutlivesTheRegionBar()
{
    // The guarded pointer turns null when the added button is deleted.
    QPointer<QPushButton> region = new QPushButton(QStringLiteral("DE"));
    // Added to the layout and the group as the region bar's own buttons are.
    ui->layoutLanguage->addWidget(region);
    ui->btnLanguageGroup->addButton(region);

    // Empties the language layout and group; the added button is deleted, while the form's btnCN
    // stays, hidden.
    MainWindowProbe::takeLanguageButtons(*window);
    QCOMPARE(ui->layoutLanguage->count(), 0);
    QVERIFY(ui->btnLanguageGroup->buttons().isEmpty());
    QVERIFY(ui->btnCN->isHidden());
    // QTRY because the deletion may happen in a later event pass.
    QTRY_VERIFY(region.isNull());
    // The language change sets the form's button again.
    MainWindowProbe::changeLanguage(*window, 2);
    // The language change still reaches the hidden btnCN and leaves it hidden.
    QCOMPARE(ui->btnCN->text(), QStringLiteral("cn"));
    QVERIFY(ui->btnCN->isHidden());
}

void TestMainWindow::closeIsAcceptedWhileIdle()
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // close() returns true only when the close is accepted; with no work running no message box
    // appears.
    QVERIFY(window->close());
    QVERIFY(MessageBoxSeam::takeShown().isEmpty());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
