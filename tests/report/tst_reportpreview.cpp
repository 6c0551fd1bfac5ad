// The preview dialog of the report engine, driven through the file-question seam: its two export actions, what
// they write and open, and what closing the dialog releases.

#include "FileQuestion.h"
#include "FontSubstitutes.h"
#include "ReportEngine.h"
#include "ReportTestHost.h"

#include <QAction>
#include <QDesktopServices>
#include <QDialog>
#include <QScreen>
#include <QSignalSpy>
#include <QToolBar>
#include <QtTest>

class TestReportPreview : public QObject
{
    Q_OBJECT

public slots:
    void openUrl(const QUrl& url) { opened.append(url); }

private slots:
    void initTestCase()
    {
        installFontSubstitutions();
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl");
    }
    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        FileQuestion::setModalHandler(nullptr);
    }

    void exportActionsAndRelease()
    {
        QTemporaryDir dir;
        ReportEngine engine;
        ReportTestHost host(&engine);
        host.values = {{QStringLiteral("ReportTitle"), QStringLiteral("车辆诊断报告")},
                       {QStringLiteral("pos"), QStringLiteral("FL")},
                       {QStringLiteral("Pos"), QStringLiteral("位置")}};
        connect(&engine, &ReportEngine::setDSInfo, &engine, [](DataSetInfo& info) { info.recordCount = 4; });
        QVERIFY(engine.openTemplate(QStringLiteral(CORVANE_SOURCE_DIR "/resources/report/5.xml")));

        const QString pdf = dir.filePath(QStringLiteral("saved.pdf"));
        const QString html = dir.filePath(QStringLiteral("saved #1.html"));
        QStringList lastTwo;
        bool iconsShown = false;
        int toolBarActions = -1;
        const auto inspect = [&](QDialog* dialog) {
            QToolBar* toolBar = dialog->findChild<QToolBar*>();
            QVERIFY(toolBar);
            const QList<QAction*> actions = toolBar->actions();
            toolBarActions = actions.size();
            QVERIFY(actions.size() >= 2);
            lastTwo = QStringList({actions.at(actions.size() - 2)->objectName(), actions.last()->objectName()});
            iconsShown = !actions.last()->icon().isNull() && !actions.at(actions.size() - 2)->icon().isNull();
        };
        FileQuestion::setModalHandler([&](QDialog* dialog) {
            inspect(dialog);
            QVERIFY(engine.previewWidget);
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            QTest::qWait(300);
            // Under a display server (xvfb-run with QT_QPA_PLATFORM=xcb) the screen itself, else the widget.
            const QPixmap shot = QGuiApplication::platformName() == QLatin1String("xcb")
                                     ? dialog->screen()->grabWindow(0)
                                     : dialog->grab();
            shot.save(QStringLiteral(CORVANE_TEST_BINARY_DIR "/report-preview.png"));
            FileQuestion::queueSaveFileName(pdf);
            const QList<QAction*> actions = dialog->findChild<QToolBar*>()->actions();
            actions.at(actions.size() - 2)->trigger();
            FileQuestion::queueSaveFileName(html);
            actions.last()->trigger();
            dialog->reject();
        });
        QSignalSpy destroyed(&engine, &ReportEngine::previewDestroyed);
        QVERIFY(engine.printOrPreview(true, false, QString()));
        QCOMPARE(lastTwo, QStringList({QStringLiteral("actExpToPdf"), QStringLiteral("actExpToHtml")}));
        QVERIFY(iconsShown);
        // "Save as PDF" writes without opening, "Save as HTML" opens what it wrote.
        QVERIFY(QFileInfo(pdf).size() > 0);
        QVERIFY(QFileInfo(html).size() > 0);
        QCOMPARE(opened, QList<QUrl>({QUrl::fromLocalFile(html)}));
        QCOMPARE(destroyed.count(), 1);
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
        QVERIFY(engine.printOrPreview(false, false, QString()));
        QCOMPARE(toolBarActions, first);
        QCOMPARE(destroyed.count(), 2);
    }

private:
    QList<QUrl> opened;
};

QTEST_MAIN(TestReportPreview)
#include "tst_reportpreview.moc"
