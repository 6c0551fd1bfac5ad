// The preview dialog of the report engine, driven through the file-question seam: its two export actions, what
// they write and open, and what closing the dialog releases.

#include "FakeXdgOpen.h"
#include "FileQuestion.h"
#include "FontSubstitutes.h"
#include "RepViewer.h"
#include "ReportEngine.h"
#include "ReportTestHost.h"

#include <QAction>
#include <QDesktopServices>
#include <QDialog>
#include <QMessageBox>
#include <QScreen>
#include <QSignalSpy>
#include <QToolBar>
#include <QtTest>

class TestReportPreview : public QObject
{
    Q_OBJECT

public slots:
    // Registered in initTestCase as the handler for file URLs, so a QDesktopServices::openUrl on a
    // local file lands here instead of starting a viewer; each call appends, so the list keeps
    // both the order and the count of opened files.
    void openUrl(const QUrl& url) { opened.append(url); }

private slots:
    void initTestCase()
    {
        installFontSubstitutions();
        // The slot is named as a string, which works only because openUrl is declared under public
        // slots; the handler stays in place for the whole run.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl");
    }
    void cleanupTestCase()
    {
        // Both hooks are process-wide, so they are cleared here rather than left pointing at a
        // test object that is about to be destroyed.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        FileQuestion::setModalHandler(nullptr);
    }

    void exportActionsAndRelease()
    {
        QTemporaryDir dir;
        ReportEngine engine;
        ReportTestHost host(&engine);
        // Keys differ only in case ("pos" and "Pos"), so a lookup that ignored case would pick the
        // wrong value.
        host.values = {{QStringLiteral("ReportTitle"), QStringLiteral("车辆诊断报告")},
                       {QStringLiteral("pos"), QStringLiteral("FL")},
                       {QStringLiteral("Pos"), QStringLiteral("位置")}};
        // Every dataset the engine asks about reports four records; the engine is also the context
        // object, so the connection ends with it.
        connect(&engine, &ReportEngine::setDSInfo, &engine, [](DataSetInfo& info) { info.recordCount = 4; });
        QVERIFY(engine.openTemplate(QStringLiteral(CORVANE_SOURCE_DIR "/resources/report/5.xml")));

        const QString pdf = dir.filePath(QStringLiteral("saved.pdf"));
        // The space and '#' must come back unchanged through QUrl::fromLocalFile when the opened
        // URLs are compared.
        const QString html = dir.filePath(QStringLiteral("saved #1.html"));
        QStringList lastTwo;
        bool iconsShown = false;
        // Stays -1 if inspect never ran.
        int toolBarActions = -1;
        // Records the names of the last two toolbar actions and whether both have icons; a failed
        // QVERIFY returns only from this lambda, so the checks on lastTwo after the preview are
        // what fail the test.
        const auto inspect = [&](QDialog* dialog) {
            QToolBar* toolBar = dialog->findChild<QToolBar*>();
            QVERIFY(toolBar);
            const QList<QAction*> actions = toolBar->actions();
            toolBarActions = actions.size();
            QVERIFY(actions.size() >= 2);
            lastTwo = QStringList({actions.at(actions.size() - 2)->objectName(), actions.last()->objectName()});
            iconsShown = !actions.last()->icon().isNull() && !actions.at(actions.size() - 2)->icon().isNull();
        };
        // The handler runs while the dialog is up, so everything inside happens before
        // printOrPreview returns.
        FileQuestion::setModalHandler([&](QDialog* dialog) {
            inspect(dialog);
            QVERIFY(engine.previewWidget);
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            // Gives pending paints time to finish before the screenshot.
            QTest::qWait(300);
            // Under a display server (xvfb-run with QT_QPA_PLATFORM=xcb) the screen itself, else the widget.
            const QPixmap shot = QGuiApplication::platformName() == QLatin1String("xcb")
                                     ? dialog->screen()->grabWindow(0)
                                     : dialog->grab();
            shot.save(QStringLiteral(CORVANE_TEST_BINARY_DIR "/report-preview.png"));
            // Each name is queued just before its action fires, so the PDF export takes pdf and
            // the HTML export takes html.
            FileQuestion::queueSaveFileName(pdf);
            const QList<QAction*> actions = dialog->findChild<QToolBar*>()->actions();
            actions.at(actions.size() - 2)->trigger();
            FileQuestion::queueSaveFileName(html);
            actions.last()->trigger();
            // Closing the dialog is what lets printOrPreview return.
            dialog->reject();
        });
        // Created before the preview so the first dialog's destruction is counted.
        QSignalSpy destroyed(&engine, &ReportEngine::previewDestroyed);
        QVERIFY(engine.printOrPreview(true, false, QString()));
        QCOMPARE(lastTwo, QStringList({QStringLiteral("actExpToPdf"), QStringLiteral("actExpToHtml")}));
        QVERIFY(iconsShown);
        // "Save as PDF" writes without opening, "Save as HTML" opens what it wrote.
        QVERIFY(QFileInfo(pdf).size() > 0);
        QVERIFY(QFileInfo(html).size() > 0);
        // Exactly one URL, the HTML file: the PDF export opened nothing.
        QCOMPARE(opened, QList<QUrl>({QUrl::fromLocalFile(html)}));
        QCOMPARE(destroyed.count(), 1);
        // After printOrPreview returns, the printer, painter, preview widget and action list must
        // all be released.
        QVERIFY(!engine.printer);
        QVERIFY(!engine.painter);
        QVERIFY(!engine.previewWidget);
        QVERIFY(engine.previewActions.isEmpty());

        // A second preview gets the same two actions, not two more.
        const int first = toolBarActions;
        FileQuestion::setModalHandler([&](QDialog* dialog) {
            inspect(dialog);
            dialog->reject();
        });
        // If the export actions were appended again, toolBarActions would be two higher than
        // first.
        QVERIFY(engine.printOrPreview(false, false, QString()));
        QCOMPARE(toolBarActions, first);
        QCOMPARE(destroyed.count(), 2);
    }

    // A viewer that cannot start for the saved HTML file is said in a box over the dialog, whether that is known at
    // once (no xdg-open, no platform viewer) or when the launcher ends; the dialog is never held meanwhile.
    void htmlViewerThatDoesNotStartIsShown_data()
    {
        // The value FakeXdgOpen exits with; -1 stands for the row where no xdg-open exists.
        QTest::addColumn<int>("exitCode");
        QTest::newRow("no application for HTML files") << 3;
        QTest::newRow("no xdg-open") << -1;
    }
    void htmlViewerThatDoesNotStartIsShown()
    {
        QFETCH(int, exitCode);
        QTemporaryDir dir;
        ReportEngine engine;
        ReportTestHost host(&engine);
        QVERIFY(engine.openTemplate(QStringLiteral(CORVANE_SOURCE_DIR "/resources/report/5.xml")));
        FakeXdgOpen xdgOpen(exitCode);
        QVERIFY(xdgOpen.isValid());
        RepViewer::install();
        const QString html = dir.filePath(QStringLiteral("shown.html"));
        QString before;
        QString after;
        FileQuestion::setModalHandler([&](QDialog* dialog) {
            FileQuestion::queueSaveFileName(html);
            dialog->findChild<QToolBar*>()->actions().last()->trigger();
            // Empty unless a message box child of the dialog is currently visible.
            const auto boxText = [dialog] {
                const QMessageBox* box = dialog->findChild<QMessageBox*>();
                return box && box->isVisible() ? box->text() : QString();
            };
            // Read before the fake launcher is released, so only a failure known at once can show
            // here.
            before = boxText();
            xdgOpen.release();
            // Polls for up to 30 seconds while the event loop runs, so the launcher's end can be
            // handled inside the still-open dialog.
            QTRY_VERIFY_WITH_TIMEOUT(!boxText().isEmpty(), 30000);
            after = boxText();
            dialog->reject();
        });
        QVERIFY(engine.printOrPreview(false, false, QString()));
        // Points file URLs back at openUrl after whatever RepViewer::install set up, for the tests
        // that run after this one.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl");
        const QString message = QStringLiteral("HTML文件 %1 已保存,但无法启动查看程序").arg(html);
        // With -1 the message is already up before release; with 3 nothing shows until the
        // launcher ends.
        QCOMPARE(before, exitCode < 0 ? message : QString());
        QCOMPARE(after, message);
        // The file is written even though no viewer started.
        QVERIFY(QFileInfo(html).size() > 0);
    }

private:
    QList<QUrl> opened;
};

QTEST_MAIN(TestReportPreview)
#include "tst_reportpreview.moc"
