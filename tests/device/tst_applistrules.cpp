// The rules that turn an application list into update rows: the service reply's filter, file names and
// regions, the version rules, the file-name tables and the rows a whole list gives.

#include "AppFileTables.h"
#include "AppListBuild.h"
#include "AppListRequest.h"
#include "ToolModels.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

namespace {

// The default marks the entry plain; a null encrypt leaves the key out, as the "main" entry below
// does.
QJsonObject entry(const QString& appName, const QString& encrypt = QStringLiteral("0"))
{
    QJsonObject file{{QStringLiteral("appname"), appName}, {QStringLiteral("size"), 100}};
    if (!encrypt.isNull())
        file.insert(QStringLiteral("encrypt"), encrypt);
    return file;
}

// Builds a service body with root "r", so the filter's output can be checked for a kept root.
QByteArray reply(int type, const QJsonArray& files, const QString& code = QStringLiteral("000000"))
{
    const QJsonObject list{{QStringLiteral("root"), QStringLiteral("r")}, {QStringLiteral("files"), files}};
    return QJsonDocument(QJsonObject{{QStringLiteral("code"), code},
                                     {QStringLiteral("type"), type},
                                     {QStringLiteral("list"), list}})
        .toJson(QJsonDocument::Compact);
}

QStringList appNames(const QJsonObject& list)
{
    QStringList names;
    for (const QJsonValue& value : list.value(QStringLiteral("files")).toArray())
        names << value.toObject().value(QStringLiteral("appname")).toString();
    return names;
}

InstalledSoftware record(int appId, const QString& name, const QString& version)
{
    InstalledSoftware software;
    software.appId = appId;
    software.name = name;
    software.version = version;
    return software;
}

} // namespace

class TestAppListRules : public QObject
{
    Q_OBJECT

private slots:
    void familyAndEncryptionFilter_data();
    void familyAndEncryptionFilter();
    void unusableReplies_data();
    void unusableReplies();
    void fileNames_data();
    void fileNames();
    void regions_data();
    void regions();
    void numberRule_data();
    void numberRule();
    void textRule_data();
    void textRule();
    void fileTables_data();
    void fileTables();
    void rowsOfAList_data();
    void rowsOfAList();
    void rowCarriesTheOffer();
};

void TestAppListRules::familyAndEncryptionFilter_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("toolEncrypted");
    QTest::addColumn<QStringList>("kept");

    // Every list holds the same six entries; see the function below.
    QTest::newRow("Ravenor drops the Quandel sensor")
        << ToolModels::Ravenor << 0 << QStringList{"SensorRavenor", "Diag", "diag", "main"};
    // Name matching is case-sensitive: "Diag" goes, "diag" stays.
    QTest::newRow("Quandel drops Diag, not diag")
        << ToolModels::Quandel << 0 << QStringList{"SensorQuandel", "diag", "main"};
    QTest::newRow("generic drops both sensors") << ToolModels::Generic << 0 << QStringList{"Diag", "diag", "main"};
    QTest::newRow("Sorvik: no name rule")
        << ToolModels::Sorvik << 0 << QStringList{"SensorRavenor", "SensorQuandel", "Diag", "diag", "main"};
    // An encrypted tool keeps only entries marked "1", whatever the family; "main", without the
    // key, goes too.
    QTest::newRow("encrypted tool keeps only encrypted entries") << 0 << 1 << QStringList{"enc"};
    QTest::newRow("encrypted Quandel") << ToolModels::Quandel << 1 << QStringList{"enc"};
}

void TestAppListRules::familyAndEncryptionFilter()
{
    QFETCH(int, type);
    QFETCH(int, toolEncrypted);
    QFETCH(QStringList, kept);
    const QJsonArray files{entry("SensorRavenor"), entry("SensorQuandel"), entry("Diag"),
                           entry("diag"),          entry("enc", "1"),      entry("main", QString())};
    const QJsonObject list = filterAppListReply(reply(type, files), toolEncrypted);
    QCOMPARE(appNames(list), kept);
    QCOMPARE(list.value(QStringLiteral("root")).toString(), QStringLiteral("r"));
}

void TestAppListRules::unusableReplies_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("other code") << reply(0, {entry("main")}, QStringLiteral("000001"));
    QTest::newRow("not JSON") << QByteArray("<html>busy</html>");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("no files") << QByteArray(R"({"code":"000000","type":0,"list":{"root":"r"}})");
    // A numeric 0 is not the text "000000" and gives no list.
    QTest::newRow("numeric code") << QByteArray(R"({"code":0,"list":{"files":[]}})");
}

void TestAppListRules::unusableReplies()
{
    QFETCH(QByteArray, body);
    QVERIFY(filterAppListReply(body, 0).isEmpty());
}

void TestAppListRules::fileNames_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("appName");
    QTest::addColumn<QString>("versionPart");
    QTest::addColumn<QString>("extension");
    // The name splits at underscores into region, app name and version part; the extension follows
    // the last dot of the whole name.
    QTest::newRow("three parts") << "CN_manager_V1.2.bin" << true << "CN"
                                 << "manager"
                                 << "V1.2.bin"
                                 << "bin";
    // With two parts the region becomes "-".
    QTest::newRow("two parts: no region") << "manager_V1.2.bin" << true << "-"
                                          << "manager"
                                          << "V1.2.bin"
                                          << "bin";
    // Parts after the third are ignored for the version, yet the extension is taken after the last
    // dot, giving "y".
    QTest::newRow("more parts ignored") << "DE_Diag_V3.app_x.y" << true << "DE"
                                        << "Diag"
                                        << "V3.app"
                                        << "y";
    // An empty first part stays an empty region, not "-".
    QTest::newRow("leading underscore") << "_main_V1.app" << true << ""
                                        << "main"
                                        << "V1.app"
                                        << "app";
    // A name without an underscore is invalid; its other fields are not checked.
    QTest::newRow("one part") << "manager.bin" << false << ""
                              << ""
                              << ""
                              << "";
}

void TestAppListRules::fileNames()
{
    QFETCH(QString, fileName);
    const AppFileName name = parseAppFileName(fileName);
    QTEST(name.valid, "valid");
    if (!name.valid)
        return;
    QTEST(name.region, "region");
    QTEST(name.appName, "appName");
    QTEST(name.versionPart, "versionPart");
    QTEST(name.extension, "extension");
}

void TestAppListRules::regions_data()
{
    QTest::addColumn<QString>("regionCode");
    QTest::addColumn<QString>("region");
    QTest::addColumn<bool>("shown");
    QTest::newRow("same") << "CN"
                          << "CN" << true;
    // Regions compare without case, in both directions.
    QTest::newRow("lower-case file region") << "CN"
                                            << "cn" << true;
    QTest::newRow("lower-case code") << "cn"
                                     << "CN" << true;
    QTest::newRow("other region") << "DE"
                                  << "CN" << false;
    QTest::newRow("GL file under GL") << "GL"
                                      << "GL" << true;
    // A GL code also shows EU files; other codes do not.
    QTest::newRow("EU file under GL") << "GL"
                                      << "EU" << true;
    QTest::newRow("EU file under DE") << "DE"
                                      << "EU" << false;
    // "-" and an empty region are shown under every code.
    QTest::newRow("no region: every code") << "TR"
                                           << "-" << true;
    QTest::newRow("empty region: every code") << "TR"
                                              << "" << true;
}

void TestAppListRules::regions()
{
    QFETCH(QString, regionCode);
    QFETCH(QString, region);
    QTEST(regionShown(regionCode, region), "shown");
}

void TestAppListRules::numberRule_data()
{
    QTest::addColumn<QString>("versionPart");
    QTest::addColumn<QString>("installedVersion"); // empty: not on the tool
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("shown");
    // State 0 is not installed, 1 is the same or newer installed, 2 an offer above the installed.
    // The rows fit digits read with the dots removed: 1.2 and 12 both give 12, so state 1.
    QTest::newRow("V1.2 against the dotless V12") << "V1.2.bin"
                                                  << "V12" << 1 << "V1.2";
    QTest::newRow("V1.2 against V11") << "V1.2.bin"
                                      << "V11" << 2 << "V1.2";
    // 99 against 100: the offer is lower, state 1.
    QTest::newRow("V9.9 against V10.0") << "V9.9.bin"
                                        << "V10.0" << 1 << "V9.9";
    QTest::newRow("V10.0 against itself") << "V10.0.bin"
                                          << "V10.0" << 1 << "V10";
    // 201 over 200 gives state 2.
    QTest::newRow("V2.0.1 over V2.0.0") << "V2.0.1.bin"
                                        << "V2.0.0" << 2 << "V2";
    QTest::newRow("V10.0 over V9.9") << "V10.0.bin"
                                     << "V9.9" << 2 << "V10";
    QTest::newRow("not installed") << "V12.aut"
                                   << "" << 0 << "V12";
}

void TestAppListRules::numberRule()
{
    QFETCH(QString, versionPart);
    QFETCH(QString, installedVersion);
    QList<InstalledSoftware> installed{record(5, "Diag.bin", "V1.0")};
    if (!installedVersion.isEmpty())
        installed.prepend(record(1, "manager.bin", installedVersion));
    // The installed name "manager.bin" is found under "MANAGER.bin", so the lookup ignores case;
    // the Diag record, id 5, never matches.
    QTEST(InstallStateByNumber(installed, "MANAGER.bin", offeredNumberToken(versionPart)), "state");
    QTEST(numberRuleText(versionPart), "shown");
}

void TestAppListRules::textRule_data()
{
    QTest::addColumn<QString>("versionPart");
    QTest::addColumn<QString>("installedVersion");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("shown");
    // 1.10 above 1.9 means the parts are compared as numbers; plain text order would put "V1.10"
    // before "V1.9".
    QTest::newRow("V1.10 over V1.9") << "V1.10.app"
                                     << "V1.9" << 2 << "V1.10";
    QTest::newRow("same") << "V1.2.3.app"
                          << "V1.2.3" << 1 << "V1.2.3";
    // An older offer gives 1, the same state as an equal one.
    QTest::newRow("older offer") << "V1.2.app"
                                 << "V1.3" << 1 << "V1.2";
    QTest::newRow("no extension") << "V2"
                                  << "V1" << 2 << "V2";
}

void TestAppListRules::textRule()
{
    QFETCH(QString, versionPart);
    QFETCH(QString, installedVersion);
    const QList<InstalledSoftware> installed{record(1, "main.app", installedVersion)};
    const QString shown = textRuleText(versionPart);
    QTEST(shown, "shown");
    QTEST(InstallStateByText(installed, "main.app", shown), "state");
    // Another name finds no record and gives 0.
    QCOMPARE(InstallStateByText(installed, "sensor.app", shown), 0);
}

void TestAppListRules::fileTables_data()
{
    QTest::addColumn<bool>("newTable");
    QTest::addColumn<QString>("appName");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<uint>("address");
    // The old table maps "SensorQuandel" with "bin" to sensor.bin at 0x00460000.
    QTest::newRow("sibling sensor") << false << "SensorQuandel"
                                    << "bin"
                                    << "sensor.bin" << 0x00460000u;
    // Both the name and the extension are matched without case.
    QTest::newRow("case ignored") << false << "diag"
                                  << "AUT"
                                  << "Diag.aut" << 0x80C00000u;
    // A name containing both "main" and "Diag" resolves to Diag.app, so Diag is tried first.
    QTest::newRow("Diag before main") << true << "mainDiag"
                                      << "app"
                                      << "Diag.app" << 0x004E0000u;
    // Found nothing: empty file name and address 0.
    QTest::newRow("no app in the old table") << false << "manager"
                                             << "app"
                                             << "" << 0u;
    QTest::newRow("new resource") << true << "main"
                                  << "res"
                                  << "main.res" << 0x80000000u;
    QTest::newRow("unknown application") << true << "radio"
                                         << "app"
                                         << "" << 0u;
}

void TestAppListRules::fileTables()
{
    QFETCH(bool, newTable);
    QFETCH(QString, appName);
    QFETCH(QString, extension);
    const AppOffer offer = newTable ? FindAppFileNew(appName, extension) : FindAppFileOld(appName, extension);
    QTEST(offer.fileName, "fileName");
    QTEST(offer.flashAddress, "address");
    // The asked app name is kept in the offer, found or not.
    QCOMPARE(offer.appName, appName);
}

void TestAppListRules::rowsOfAList_data()
{
    QTest::addColumn<QString>("regionCode");
    QTest::addColumn<QStringList>("paths");

    // The list: see the function below. "abc" is its root.
    QTest::newRow("CN") << "CN" << QStringList{"abc/CN_manager_V1.2.bin", "abcmanager_V1.3.aut", "abc/x/_Diag_V1.bin"};
    QTest::newRow("cn") << "cn" << QStringList{"abc/CN_manager_V1.2.bin", "abcmanager_V1.3.aut", "abc/x/_Diag_V1.bin"};
    // DE loses only the CN file; the files without region stay.
    QTest::newRow("DE") << "DE" << QStringList{"abcmanager_V1.3.aut", "abc/x/_Diag_V1.bin"};
    // GL adds the GL file and the EU one.
    QTest::newRow("GL") << "GL"
                        << QStringList{"abcmanager_V1.3.aut", "abc/x/_Diag_V1.bin", "abcGL_Diag_V2.bin",
                                       "abcEU_sensor_V2.aut"};
}

void TestAppListRules::rowsOfAList()
{
    QFETCH(QString, regionCode);
    QFETCH(QStringList, paths);
    const QJsonArray files{
        entry("/CN_manager_V1.2.bin"), entry("manager_V1.3.aut"), entry("/x/_Diag_V1.bin"),
        entry("GL_Diag_V2.bin"),       entry("EU_sensor_V2.aut"), entry("CN_main_V1.app"), // no old table row
        entry("CN_sensor_V1.0.bin"),                                                       // installed, same
        entry("manager.bin"),                                                              // one part
    };
    const QJsonObject list{{QStringLiteral("root"), QStringLiteral("abc")}, {QStringLiteral("files"), files}};
    // Installed "V10" equals the offered V1.0, so that entry gives no row under any code, like
    // CN_main_V1.app and the one-part name.
    const QList<InstalledSoftware> installed{record(3, "sensor.bin", "V10")};
    QStringList shown;
    for (const AppRow& row : buildAppRows(list, installed, regionCode, AppListKind::ServerOld))
        shown << row.offer.path;
    QCOMPARE(shown, paths);
}

void TestAppListRules::rowCarriesTheOffer()
{
    const QJsonArray files{
        QJsonObject{{"Path", "./update/CN_sensor_V1.3.app"}, {"Size", 40960}},
        QJsonObject{{"Path", "./update/main_V2.0.res"}, {"Size", 1024}},
    };
    const QList<InstalledSoftware> installed{record(3, "sensor.app", "V1.2")};
    // This list uses "Path" and "Size" keys, and the path is taken whole, without a root.
    const QVector<AppRow> rows =
        buildAppRows(QJsonObject{{"files", files}}, installed, QStringLiteral("CN"), AppListKind::LocalNew);
    QCOMPARE(rows.size(), 2);
    const AppOffer& upgrade = rows.at(0).offer;
    // sensor V1.3 over installed V1.2 gives mode 2; main.res, not installed, gives mode 1.
    QCOMPARE(rows.at(0).mode, 2);
    QCOMPARE(upgrade.fileName, QStringLiteral("sensor.app"));
    // The same address the old table gives sensor.bin.
    QCOMPARE(upgrade.flashAddress, 0x00460000u);
    QCOMPARE(upgrade.version, QStringLiteral("V1.3"));
    QCOMPARE(upgrade.appName, QStringLiteral("sensor"));
    QCOMPARE(upgrade.size, 40960);
    QCOMPARE(upgrade.region, QStringLiteral("CN"));
    QCOMPARE(upgrade.path, QStringLiteral("./update/CN_sensor_V1.3.app"));
    QCOMPARE(upgrade.notes, QString());
    QCOMPARE(rows.at(1).mode, 1);
    QCOMPARE(rows.at(1).offer.fileName, QStringLiteral("main.res"));
    // A two-part name leaves the region "-".
    QCOMPARE(rows.at(1).offer.region, QStringLiteral("-"));
}

QTEST_GUILESS_MAIN(TestAppListRules)
#include "tst_applistrules.moc"
