// The generated application fixtures as the program and the fake use them: every image carries its version
// where the tool reads the install record, and the catalogue gives the demo tool an upgrade and installs.

#include "AppListBuild.h"
#include "AppListRequest.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

namespace {

// The image inside a file: the unpacked bytes of a qCompress frame (a big-endian length below 1 MiB, then a
// zlib stream), or the file's bytes. A raw image's first bytes would make qUncompress reserve whatever length
// they spell.
QByteArray imageOf(const QByteArray& bytes)
{
    const bool framed = bytes.size() > 6 && bytes.at(0) == 0 && static_cast<quint8>(bytes.at(1)) < 0x10 &&
                        static_cast<quint8>(bytes.at(4)) == 0x78;
    return framed ? qUncompress(bytes) : bytes;
}

QString versionOf(const QString& fileName)
{
    const QString part = fileName.section(QLatin1Char('_'), -1);
    return part.left(part.lastIndexOf(QLatin1Char('.')));
}

} // namespace

class TestAppFixtures : public QObject
{
    Q_OBJECT

private slots:
    void imagesCarryTheirVersion_data();
    void imagesCarryTheirVersion();
    void catalogueOffersTheDemoToolAnUpgrade();
};

void TestAppFixtures::imagesCarryTheirVersion_data()
{
    QTest::addColumn<QString>("path");
    const QStringList folders{QStringLiteral(CORVANE_APP_IMAGES), QStringLiteral(CORVANE_DIST_DIR "/update")};
    int compressed = 0;
    for (const QString& folder : folders) {
        QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            if (path.endsWith(QLatin1String(".txt")))
                continue;
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            compressed += imageOf(file.readAll()).size() != file.size() ? 1 : 0;
            QTest::newRow(qPrintable(QDir(folder).relativeFilePath(path))) << path;
        }
    }
    QVERIFY(compressed > 0);
}

void TestAppFixtures::imagesCarryTheirVersion()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray image = imageOf(file.readAll());
    QVERIFY(image.size() > 16 * 1024);
    QCOMPARE(QString::fromLatin1(image.mid(image.size() - 16, 4)), versionOf(path));
}

void TestAppFixtures::catalogueOffersTheDemoToolAnUpgrade()
{
    QFile catalogue(QStringLiteral(CORVANE_APP_CATALOGUE));
    QVERIFY(catalogue.open(QIODevice::ReadOnly));
    QByteArray newList;
    for (const QJsonValue& rule : QJsonDocument::fromJson(catalogue.readAll()).array()) {
        if (rule.toObject().value("match").toObject().value("bootver").toInt() == 200)
            newList = rule.toObject().value("answer").toObject().value("body").toString().toUtf8();
    }
    QVERIFY(!newList.isEmpty());

    // The demo tool: plain, version 2.05, sensor V1.2 installed.
    InstalledSoftware sensor;
    sensor.appId = 3;
    sensor.name = QStringLiteral("sensor.app");
    sensor.version = QStringLiteral("V1.2");
    const QVector<AppRow> rows =
        buildAppRows(filterAppListReply(newList, 0), {sensor}, QStringLiteral("CN"), AppListKind::ServerNew);
    QStringList shown;
    for (const AppRow& row : rows)
        shown << QStringLiteral("%1 %2 %3").arg(row.offer.fileName, row.offer.version).arg(row.mode);
    QCOMPARE(shown, (QStringList{"sensor.app V1.3 2", "main.app V2.1 1", "main.res V1.0 1"}));
    // An encrypted tool gets the encrypted entries instead.
    QCOMPARE(buildAppRows(filterAppListReply(newList, 1), {}, QStringLiteral("CN"), AppListKind::ServerNew).size(), 2);
}

QTEST_GUILESS_MAIN(TestAppFixtures)
#include "tst_appfixtures.moc"
