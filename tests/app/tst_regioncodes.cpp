// The region list: which lines become entries, which code each entry sends, and that the code comes from the
// untranslated line whatever the translation shows.
#include "RefusedFiles.h"
#include "RegionCodes.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// Rewrites every region name the way a careless translation might: "中国 +86" -> "China (+0086)".
class RewritingTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "String") != 0)
            return QString();
        const QString line = QString::fromUtf8(source);
        return QStringLiteral("Region (+00%1)").arg(regionCodeOfLine(line));
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class TestRegionCodes : public QObject
{
    Q_OBJECT

private slots:
    void lines_data();
    void lines();
    void missingFile();
    void refusedFile_data();
    void refusedFile();
    void shippedList();
    void codeIgnoresTheTranslation();

private:
    QTemporaryDir folder;
};

void TestRegionCodes::lines_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("codes");

    QTest::newRow("plain") << QByteArray("中国 +86\n美国 +1\n") << QStringList{"中国 +86", "美国 +1"}
                           << QStringList{"86", "1"};
    QTest::newRow("spaces around") << QByteArray("  德国 +  49  \r\n") << QStringList{"德国 +  49"}
                                   << QStringList{"49"};
    QTest::newRow("two plus signs") << QByteArray("x +1+684\n") << QStringList{"x +1+684"} << QStringList{"1+684"};
    QTest::newRow("no plus") << QByteArray("  无代码  \n") << QStringList{"无代码"} << QStringList{"无代码"};
    QTest::newRow("blank lines") << QByteArray("\n  \n中国 +86\n\n\t\n") << QStringList{"中国 +86"}
                                 << QStringList{"86"};
    QTest::newRow("no line end") << QByteArray("日本 +81") << QStringList{"日本 +81"} << QStringList{"81"};
}

void TestRegionCodes::lines()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, codes);

    const QString path = folder.filePath(QStringLiteral("regioncode.txt"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(file);
    out.close();

    QCOMPARE(readRegionLines(path), lines);
    QComboBox combo;
    fillRegionCombo(&combo, path);
    QCOMPARE(combo.count(), lines.size());
    for (int i = 0; i < codes.size(); ++i) {
        combo.setCurrentIndex(i);
        QCOMPARE(combo.currentText(), lines[i]);
        QCOMPARE(currentRegionCode(&combo), codes[i]);
    }
}

void TestRegionCodes::missingFile()
{
    QComboBox combo;
    fillRegionCombo(&combo, folder.filePath(QStringLiteral("absent.txt")));
    QCOMPARE(combo.count(), 0);
    QCOMPARE(currentRegionCode(&combo), QString());
}

void TestRegionCodes::refusedFile_data()
{
    addRefusedFileRows();
}

void TestRegionCodes::refusedFile()
{
    QFETCH(RefusedKind, refused);
    QTemporaryDir programFolder;
    const QString path = programFolder.filePath(QStringLiteral("regioncode.txt"));
    RefusedFileAt file(refused, path, MaxRegionFileBytes);
    QVERIFY(file.isMade());
    QComboBox combo;
    fillRegionCombo(&combo, path);
    QCOMPARE(combo.count(), 0);
    QVERIFY(!file.pipeWasOpened());
}

void TestRegionCodes::shippedList()
{
    const QStringList lines = readRegionLines(QStringLiteral(CORVANE_DIST_DIR "/regioncode.txt"));
    QVERIFY(lines.size() > 20);
    QCOMPARE(lines.first(), QStringLiteral("中国 +86"));
    const QRegularExpression form(QStringLiteral("^\\S+ \\+\\d{1,4}$"));
    for (const QString& line : lines)
        QVERIFY2(form.match(line).hasMatch(), qPrintable(line));
    for (const char* market : {"美国 +1", "德国 +49", "荷兰 +31", "意大利 +39", "日本 +81", "波兰 +48", "葡萄牙 +351",
                               "俄罗斯 +7", "瑞典 +46", "韩国 +82", "土耳其 +90", "捷克 +420", "匈牙利 +36"})
        QVERIFY2(lines.contains(QString::fromUtf8(market)), market);
}

void TestRegionCodes::codeIgnoresTheTranslation()
{
    RewritingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QComboBox combo;
    fillRegionCombo(&combo, QStringLiteral(CORVANE_DIST_DIR "/regioncode.txt"));
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(combo.currentText(), QStringLiteral("Region (+0086)"));
    QCOMPARE(currentRegionCode(&combo), QStringLiteral("86"));
}

QTEST_MAIN(TestRegionCodes)
#include "tst_regioncodes.moc"
