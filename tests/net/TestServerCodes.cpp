// The result-code table and the region languages.
#include "RegionLanguages.h"
#include "ServerCodeMessages.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

class TestServerCodes : public QObject
{
    Q_OBJECT

private slots:
    void table();
    void lookUp_data();
    void lookUp();
    void translatedAtLookUp();
    void regionLanguages();
};

void TestServerCodes::table()
{
    // The table must hold 66 entries, each keyed by a four-character code with a non-empty
    // message.
    QCOMPARE(ServerCodeMessages.size(), 66);
    for (auto it = ServerCodeMessages.constBegin(); it != ServerCodeMessages.constEnd(); ++it) {
        QCOMPARE(it.key().size(), 4);
        QVERIFY2(!it.value().isEmpty(), qPrintable(it.key()));
    }
}

void TestServerCodes::lookUp_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");

    // Each row's code is the int whose hex digits match the row name, so 0x0201 is looked up for
    // "0201".
    QTest::newRow("0201") << 0x0201 << QStringLiteral("验证码不正确");
    QTest::newRow("0203 with a key name") << 0x0203 << QStringLiteral("user_secret不正确");
    // Two codes can share one message, as 0504 and 0627 do here.
    QTest::newRow("0504 shares with 0627") << 0x0504 << QStringLiteral("LIMITED_REQUESTS");
    QTest::newRow("0627") << 0x0627 << QStringLiteral("LIMITED_REQUESTS");
    QTest::newRow("0588 space before parenthesis") << 0x0588 << QStringLiteral("WRONG_FORMAT (COUNTRY)");
    QTest::newRow("0606") << 0x0606 << QStringLiteral("密码错误");
    QTest::newRow("0180 ASCII punctuation") << 0x0180 << QStringLiteral("链接解析错误,若重新尝试失败请联系开发商.");
    QTest::newRow("0183") << 0x0183 << QStringLiteral("连接服务器失败,检查网络或稍后重试.");
    QTest::newRow("0701 last row") << 0x0701 << QStringLiteral("软件签名错误");
    // Codes missing from the table, including success, hex letters and the highest value, must
    // give a null string.
    QTest::newRow("0000 success") << 0x0000 << QString();
    QTest::newRow("0619") << 0x0619 << QString();
    QTest::newRow("0620") << 0x0620 << QString();
    QTest::newRow("hex letters") << 0x060A << QString();
    QTest::newRow("FFFF") << 0xFFFF << QString();
    QTest::newRow("decimal 606 is 0x025E") << 606 << QString();
}

void TestServerCodes::lookUp()
{
    QFETCH(int, code);
    QFETCH(QString, message);
    QCOMPARE(serverCodeMessage(static_cast<quint16>(code)), message);
    // Because isNull is compared as well, an empty but non-null return for an unknown code fails
    // the row.
    QCOMPARE(serverCodeMessage(static_cast<quint16>(code)).isNull(), message.isNull());
}

void TestServerCodes::translatedAtLookUp()
{
    // The English catalogue from the dist directory is installed for the duration of the lookups.
    // A code in the table comes back translated, and an unknown code stays null.
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(CORVANE_DIST_DIR "/lang/en.qm")));
    QCoreApplication::installTranslator(&english);
    QCOMPARE(serverCodeMessage(0x0606), QStringLiteral("Incorrect password"));
    QCOMPARE(serverCodeMessage(0x0619), QString());
    QCoreApplication::removeTranslator(&english);
    // A language switch shows at the next look-up.
    QCOMPARE(serverCodeMessage(0x0606), QStringLiteral("密码错误"));
}

void TestServerCodes::regionLanguages()
{
    // Every region maps to its languages joined by '|', and the table must hold exactly these
    // fourteen regions.
    const QMap<QString, QString> expected{
        {"NL", "en|nl|fr"}, {"CN", "cn"},    {"DE", "en|de|fr"}, {"GL", "en|fr|es"}, {"HU", "en|hu"},
        {"IT", "en|it|de"}, {"JP", "jp|en"}, {"PL", "en|pl"},    {"PT", "en|pt|es"}, {"RU", "ru|en"},
        {"SE", "en|se"},    {"KR", "en|kr"}, {"TR", "en|tr"},    {"CZ", "en|cz"},
    };
    QCOMPARE(RegionLanguages, expected);
}

QTEST_GUILESS_MAIN(TestServerCodes)
#include "TestServerCodes.moc"
