/*
 * Checks pinyinInitials, pinyinInitial and pinyinSortKey against expected strings. The initials
 * and sortKey slots take their rows from the matching _data tables. levelOneAgainstIcu builds
 * every GB2312 level-1 position and has uconv turn those positions into characters, then into
 * Han-Latin readings. It then compares each character's tag letter with the first letter of its
 * reading. It is skipped when no uconv executable is found.
 */
#include "PinyinInitials.h"

#include <QtTest>

// Pinyin initials from GBK positions, checked by hand and against ICU's own reading of every level-1 character.
class TestPinyinInitials : public QObject
{
    Q_OBJECT

private slots:
    void initials_data();
    void initials();
    void levelOneAgainstIcu();
    void sortKey_data();
    void sortKey();
};

void TestPinyinInitials::initials_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("中国") << QStringLiteral("中国") << QStringLiteral("#Z#G");
    QTest::newRow("中国X5") << QStringLiteral("中国X5") << QStringLiteral("#Z#GX5");
    QTest::newRow("latin and digits") << QStringLiteral("BMW X5 40i") << QStringLiteral("BMW X5 40i");
    QTest::newRow("讴 level 2 with a letter") << QStringLiteral("讴歌") << QStringLiteral("#O#G");
    QTest::newRow("岚 level 2 with a letter") << QStringLiteral("岚图") << QStringLiteral("#L#T");
    QTest::newRow("鑫 level 2 with a letter") << QStringLiteral("鑫源") << QStringLiteral("#X#Y");
    // A level-2 character with no letter gives the bare "##" tag, unlike the level-2 rows above.
    QTest::newRow("another level 2") << QStringLiteral("丐") << QStringLiteral("##");
    QTest::newRow("长 polyphonic, by its table range") << QStringLiteral("长城") << QStringLiteral("#C#C");
    // Each full-width or punctuation character gives its own "##", so two characters give four
    // marks.
    QTest::newRow("full-width letter and digit") << QStringLiteral("Ａ１") << QStringLiteral("####");
    QTest::newRow("Chinese punctuation") << QStringLiteral("。（") << QStringLiteral("####");
    // 國 is GBK 87 F8: outside GB2312, so its first byte as a Latin-1 character.
    QTest::newRow("traditional outside GB2312") << QStringLiteral("國") << QString(QChar(0x87));
    // 長 is GBK E9 4C: the second byte is below A1.
    QTest::newRow("second byte below A1") << QStringLiteral("長") << QString(QChar(0xE9));
    // U+20000 is two UTF-16 code units, and each unit gives its own "?".
    QTest::newRow("astral: one result per code unit") << QStringLiteral("\U00020000") << QStringLiteral("??");
    QTest::newRow("lone surrogate") << QString(QChar(0xDC00)) << QStringLiteral("?");
    QTest::newRow("unencodable") << QStringLiteral("ª한") << QStringLiteral("??");
}

void TestPinyinInitials::initials()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(pinyinInitials(text), expected);
}

// The 3755 level-1 characters, made from their GB2312 positions by uconv; ICU's Han-Latin reading starts with
// the tag's letter except for the polyphonic characters whose table range follows another reading.
void TestPinyinInitials::levelOneAgainstIcu()
{
    const QString uconv = QStandardPaths::findExecutable(QStringLiteral("uconv"));
    if (uconv.isEmpty())
        QSKIP("uconv (icu-devtools) is not installed");
    QByteArray gb2312;
    // Zones 16 to 55 with 94 positions each give 40 × 94 = 3760 codes. Zone 55 stops after
    // position 89, which drops 5 and leaves the 3755 checked below.
    for (int zone = 16; zone <= 55; ++zone) {
        for (int position = 1; position <= 94; ++position) {
            if (zone == 55 && position > 89)
                break;
            // Adding 160 turns a zone/position into a GB2312 byte; for example, zone 16, position
            // 1 becomes B0 A1.
            gb2312 += char(zone + 160);
            gb2312 += char(position + 160);
            gb2312 += '\n';
        }
    }
    auto run = [&uconv](const QStringList& arguments, const QByteArray& input) {
        QProcess p;
        p.start(uconv, arguments);
        p.write(input);
        p.closeWriteChannel();
        // The default wait time-out and exit status are not checked. A stalled or failing uconv
        // shows up only as a short line count in the size comparisons.
        p.waitForFinished();
        // Empty lines are dropped, so a position that converts to nothing would shift every later
        // index; the counts at 77 and 81 catch this.
        return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    };
    const QStringList characters =
        run({QStringLiteral("-f"), QStringLiteral("GB2312"), QStringLiteral("-t"), QStringLiteral("UTF-8")}, gb2312);
    QCOMPARE(characters.size(), 3755);
    const QStringList readings = run({QStringLiteral("-f"), QStringLiteral("UTF-8"), QStringLiteral("-t"),
                                      QStringLiteral("UTF-8"), QStringLiteral("-x"), QStringLiteral("Han-Latin")},
                                     characters.join(QLatin1Char('\n')).toUtf8());
    QCOMPARE(readings.size(), characters.size());

    QString differing;
    for (int i = 0; i < characters.size(); ++i) {
        // Only the first code unit is tagged; each line holds one level-1 character.
        const QString tag = pinyinInitial(characters.at(i).at(0));
        QVERIFY2(tag.size() == 2 && tag.at(0) == QLatin1Char('#') && tag.at(1).isUpper(),
                 qPrintable(characters.at(i) + QStringLiteral(" gives ") + tag));
        // NFD splits a toned vowel into base letter plus mark, so for example "ā" becomes "a" and
        // is compared as "A".
        const QChar first = readings.at(i).normalized(QString::NormalizationForm_D).at(0).toUpper();
        if (first != tag.at(1))
            differing += characters.at(i);
    }
    // The expected characters appear in GB2312 order, the order the loop appends them.
    QCOMPARE(differing, QStringLiteral("辟泊长匙脯蛤槛咯咳傀埔茄炔伺厦畜吁曾轧辗椎"));
}

void TestPinyinInitials::sortKey_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Chinese") << QStringLiteral("比亚迪") << QStringLiteral("#B#Y#D");
    QTest::newRow("ASCII unchanged") << QStringLiteral("Ford F-150") << QStringLiteral("Ford F-150");
    QTest::newRow("unencodable stays ?") << QStringLiteral("ª") << QStringLiteral("?");
    // Text after the first zero character is not part of the key.
    QTest::newRow("stops at a zero") << QStringLiteral("AB") + QChar(0) + QStringLiteral("C") << QStringLiteral("AB");
}

void TestPinyinInitials::sortKey()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(pinyinSortKey(text), expected);
}

QTEST_GUILESS_MAIN(TestPinyinInitials)
#include "tst_pinyininitials.moc"
