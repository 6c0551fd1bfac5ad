/*
 * Tests for plug-in data sources. The plug-in is looked up only in the "reportplugins" folder
 * beside the test program, by a plain base name with or without the library suffix. loadXML loads
 * the library and gets the plug-in object. It hands over either the CDATA text through setDataStr
 * or the file name through setDataFile, then passes the whole document to loadXML. Record counts
 * and values are then asked of the plug-in. Names that contain any path part are refused, as are
 * names not found in the folder. A source whose plug-in failed to load answers 0 records and empty
 * values.
 */
#include "RepDsPlugin.h"

#include "ReportFixtures.h"

#include <QtTest>

// Plug-in data sources: loaded only from "reportplugins" of the program folder, by a plain base name.
class TestRepDsPlugin : public QObject
{
    Q_OBJECT

private:
    static QDomDocument documentFor(const QString& pluginName)
    {
        // The fixture's PLUGIN placeholder is replaced with the name under test.
        return ReportFixtures::document(QStringLiteral("datasource-plugin.xml"), {{"PLUGIN", pluginName}});
    }

private slots:
    void pluginFolderIsBesideTheProgram()
    {
        QCOMPARE(RepDsPlugin::pluginFolder(),
                 QCoreApplication::applicationDirPath() + QStringLiteral("/reportplugins"));
        // The sample plug-in must be built into that folder for the loading tests to pass.
        QVERIFY(QFile::exists(RepDsPlugin::pluginFolder() + QStringLiteral("/reportplugin_sample.so")));
    }

    void servesRecordsFromInlineData()
    {
        const QDomDocument doc = documentFor(QStringLiteral("reportplugin_sample"));
        RepDsPlugin ds;
        ds.loadXML(ReportFixtures::element(doc, QStringLiteral("DataSource"), 0));
        QVERIFY(ds.pluginObject);
        QVERIFY(ds.library.isLoaded());
        QCOMPARE(ds.name(), QStringLiteral("served"));
        QCOMPARE(ds.dsAliasName, QStringLiteral("alias1"));
        QCOMPARE(ds.dataText, QStringLiteral("pos;pressure\nFL;230"));
        // The source's own record count stays 0; the count of 1 comes from the plug-in, which sees
        // two lines minus the names line.
        QCOMPARE(ds.recordCount, 0);
        QCOMPARE(ds.getRecordCount(), 1);
        QCOMPARE(ds.getValue(QStringLiteral("pressure"), 0), QStringLiteral("230"));
        // Record 1 would be the plug-in's third line, which does not exist.
        QCOMPARE(ds.getValue(QStringLiteral("pressure"), 1), QString());
        // Inline data goes to the plug-in instead of the file name, then the whole document.
        QCOMPARE(ds.pluginObject->property("calls").toStringList(),
                 QStringList({"setDataStr:pos;pressure\nFL;230", "loadXML", "getRecordCount:alias1",
                              "getValue:pressure:0", "getValue:pressure:1"}));
        // The plug-in receives the document serialised with an indent of 1.
        QCOMPARE(ds.pluginObject->property("documentText").toString(), doc.toString(1));
    }

    void dataThatIsNoCdataHandsOverTheFile()
    {
        const QDomDocument doc = documentFor(QStringLiteral("reportplugin_sample"));
        RepDsPlugin ds;
        ds.loadXML(ReportFixtures::element(doc, QStringLiteral("DataSource"), 1));
        QVERIFY(ds.pluginObject);
        QVERIFY(ds.dataText.isEmpty());
        // Data without CDATA sends the file name, and no setDataStr call is made.
        QCOMPARE(ds.pluginObject->property("calls").toStringList(), QStringList({"setDataFile:tyres.csv", "loadXML"}));
        // With no lines handed over, the plug-in answers qMax(0, -1) = 0.
        QCOMPARE(ds.getRecordCount(), 0);
    }

    void refusedNames_data()
    {
        QTest::addColumn<QString>("pluginName");
        QTest::addColumn<QString>("reason");
        const QString built =
            QCoreApplication::applicationDirPath() + QStringLiteral("/reportplugins/reportplugin_sample.so");
        // Even the path to the real built plug-in is refused, because the name must not carry a
        // folder.
        QTest::newRow("absolute path to a real plug-in") << built << "not a plain base name";
        QTest::newRow("relative path") << "reportplugins/reportplugin_sample"
                                       << "not a plain base name";
        QTest::newRow("parent folder") << "../reportplugin_sample"
                                       << "not a plain base name";
        QTest::newRow("backslash") << "..\\reportplugin_sample"
                                   << "not a plain base name";
        QTest::newRow("drive") << "C:reportplugin_sample"
                               << "not a plain base name";
        QTest::newRow("dot dot") << ".."
                                 << "not a plain base name";
        QTest::newRow("not there") << "nosuchplugin"
                                   << "no library";
        // A system library is not found either, because only the plug-in folder is searched.
        QTest::newRow("system library by name") << "libc.so.6"
                                                << "no library";
    }
    void refusedNames()
    {
        QFETCH(QString, pluginName);
        QFETCH(QString, reason);
        // The reason becomes part of a regular expression, so it must stay free of special
        // characters.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Loading failed! .*") + reason));
        const QDomDocument doc = documentFor(pluginName);
        RepDsPlugin ds;
        ds.loadXML(ReportFixtures::element(doc, QStringLiteral("DataSource"), 0));
        QVERIFY(!ds.pluginObject);
        QVERIFY(!ds.library.isLoaded());
        QCOMPARE(ds.getRecordCount(), 0);
        QCOMPARE(ds.getValue(QStringLiteral("pos"), 0), QString());
        // With no plug-in object, these calls must not fail.
        ds.setDataStr(QStringLiteral("x"));
        ds.setDataFile(QStringLiteral("y"));
    }

    void noPluginName()
    {
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Loading failed! .*no plug-in name")));
        QDomDocument doc;
        // No plug-in name at all; the rowCount attribute does not give a count.
        doc.setContent(QStringLiteral("<DataSource type='INLINE' name='x' rowCount='4'/>"));
        RepDsPlugin ds;
        ds.loadXML(doc.documentElement());
        QCOMPARE(ds.getRecordCount(), 0);
    }

    void resolvesTheLibraryFile_data()
    {
        QTest::addColumn<QString>("pluginName");
        QTest::newRow("base name") << "reportplugin_sample";
        QTest::newRow("with suffix") << "reportplugin_sample.so";
    }
    void resolvesTheLibraryFile()
    {
        QFETCH(QString, pluginName);
        QString reason;
        // The base name gets the library suffix added, and a name that already carries it resolves
        // to the same file.
        QCOMPARE(RepDsPlugin::resolvePluginFile(pluginName, &reason),
                 QDir(RepDsPlugin::pluginFolder()).absoluteFilePath(QStringLiteral("reportplugin_sample.so")));
        // A successful lookup leaves the reason empty.
        QVERIFY(reason.isEmpty());
    }
};

QTEST_MAIN(TestRepDsPlugin)
#include "tst_RepDsPlugin.moc"
