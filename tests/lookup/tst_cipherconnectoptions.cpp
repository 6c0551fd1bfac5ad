/*
 * Tests CipherConnectOptions::parse, which reads a semicolon-separated connect-option string into
 * one settings value. Each of the three data-driven tests parses a fresh string per row, so rows
 * share no state. parse checks one integer setting per row, picked by name from a hash built over
 * the parsed result. keyMode checks the key mode together with the new key. regexp checks the
 * regexp flag together with its cache size.
 */
#include "CipherConnectOptions.h"

#include <QtTest>

// QTest::addColumn and QFETCH need the enum registered as a metatype before it can be a column
// type in keyMode_data.
Q_DECLARE_METATYPE(CipherConnectOptions::KeyMode)

class TestCipherConnectOptions : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void keyMode_data();
    void keyMode();
    void regexp_data();
    void regexp();
};

// Each row reads one setting after parsing; "field" names it.
void TestCipherConnectOptions::parse_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("expected");
    // An empty string keeps every default; for the busy timeout that is 5000.
    QTest::newRow("busy default") << ""
                                  << "busy" << 5000;
    // Spaces around the name, the '=' and the value are tolerated, and a further flag after the
    // semicolon does not disturb the timeout.
    QTest::newRow("busy with spaces") << " QSQLITE_BUSY_TIMEOUT = 200 ;QSQLITE_ENABLE_REGEXP"
                                      << "busy" << 200;
    QTest::newRow("busy not a number") << "QSQLITE_BUSY_TIMEOUT=abc"
                                       << "busy" << 5000;
    // A negative timeout passes through as given, unlike the KDF counts and HMAC settings below,
    // which are clamped.
    QTest::newRow("busy negative unchanged") << "QSQLITE_BUSY_TIMEOUT=-5"
                                             << "busy" << -5;
    QTest::newRow("name is case-sensitive") << "qsqlite_busy_timeout=7"
                                            << "busy" << 5000;
    QTest::newRow("cipher none") << ""
                                 << "cipher" << 0;
    // Cipher names match in any letter case ("ChaCha20" gives 3), while option names do not, as
    // the row above shows.
    QTest::newRow("cipher lower-cased") << "QSQLITE_USE_CIPHER=ChaCha20"
                                        << "cipher" << 3;
    QTest::newRow("cipher aes128cbc") << "QSQLITE_USE_CIPHER=aes128cbc"
                                      << "cipher" << 1;
    QTest::newRow("cipher aes256cbc") << "QSQLITE_USE_CIPHER=AES256CBC"
                                      << "cipher" << 2;
    QTest::newRow("cipher sqlcipher") << "QSQLITE_USE_CIPHER=sqlcipher"
                                      << "cipher" << 4;
    // An unknown cipher name sets the id to 0; the next row shows it also overrides an earlier
    // valid choice.
    QTest::newRow("cipher unknown") << "QSQLITE_USE_CIPHER=rc4"
                                    << "cipher" << 0;
    QTest::newRow("last cipher wins") << "QSQLITE_USE_CIPHER=sqlcipher;QSQLITE_USE_CIPHER=rc4"
                                      << "cipher" << 0;
    // Legacy flags become 0 or 1: any non-zero value, 5 here or -1 in the chacha20 row, reads as
    // 1.
    QTest::newRow("aes128 legacy non-zero") << "AES128CBC_LEGACY=5"
                                            << "aes128Legacy" << 1;
    QTest::newRow("aes256 legacy zero") << "AES256CBC_LEGACY=0"
                                        << "aes256Legacy" << 0;
    QTest::newRow("aes256 kdf default") << ""
                                        << "aes256KdfIter" << 4001;
    // KDF iteration counts below 1 are raised to 1, while a value that is not a number keeps the
    // default.
    QTest::newRow("aes256 kdf below one") << "AES256CBC_KDF_ITER=0"
                                          << "aes256KdfIter" << 1;
    QTest::newRow("chacha20 kdf default") << ""
                                          << "chacha20KdfIter" << 64007;
    QTest::newRow("chacha20 kdf not a number") << "CHACHA20_KDF_ITER=x"
                                               << "chacha20KdfIter" << 64007;
    QTest::newRow("chacha20 kdf") << "CHACHA20_KDF_ITER=12345"
                                  << "chacha20KdfIter" << 12345;
    QTest::newRow("chacha20 legacy") << "CHACHA20_LEGACY=-1"
                                     << "chacha20Legacy" << 1;
    QTest::newRow("sqlcipher legacy") << "SQLCIPHER_LEGACY=1"
                                      << "sqlcipherLegacy" << 1;
    QTest::newRow("sqlcipher kdf default") << ""
                                           << "sqlcipherKdfIter" << 64000;
    QTest::newRow("sqlcipher kdf below one") << "SQLCIPHER_KDF_ITER=-9"
                                             << "sqlcipherKdfIter" << 1;
    QTest::newRow("sqlcipher fast kdf default") << ""
                                                << "sqlcipherFastKdfIter" << 2;
    QTest::newRow("sqlcipher hmac use off") << "SQLCIPHER_HMAC_USE=0"
                                            << "sqlcipherHmacUse" << 0;
    QTest::newRow("sqlcipher hmac use default") << ""
                                                << "sqlcipherHmacUse" << 1;
    // The HMAC page-number setting is held to 0..2 (7 gives 2, -3 gives 0) and the salt mask to
    // 0..255.
    QTest::newRow("hmac pgno above two") << "SQLCIPHER_HMAC_PGNO=7"
                                         << "sqlcipherHmacPgno" << 2;
    QTest::newRow("hmac pgno below zero") << "SQLCIPHER_HMAC_PGNO=-3"
                                          << "sqlcipherHmacPgno" << 0;
    QTest::newRow("salt mask default") << ""
                                       << "sqlcipherHmacSaltMask" << 58;
    QTest::newRow("salt mask above 255") << "SQLCIPHER_HMAC_SALT_MASK=300"
                                         << "sqlcipherHmacSaltMask" << 255;
    QTest::newRow("salt mask below zero") << "SQLCIPHER_HMAC_SALT_MASK=-1"
                                          << "sqlcipherHmacSaltMask" << 0;
    // A cipher's settings are parsed even when another cipher is selected.
    QTest::newRow("other cipher's setting parsed") << "QSQLITE_USE_CIPHER=aes128cbc;CHACHA20_KDF_ITER=9"
                                                   << "chacha20KdfIter" << 9;
    QTest::newRow("read-only") << "QSQLITE_OPEN_READONLY"
                               << "readOnly" << 1;
    // Bare flags count only without a value; "QSQLITE_OPEN_READONLY=1" leaves readOnly false.
    QTest::newRow("read-only with value ignored") << "QSQLITE_OPEN_READONLY=1"
                                                  << "readOnly" << 0;
    QTest::newRow("uri") << "QSQLITE_OPEN_URI"
                         << "openUri" << 1;
    QTest::newRow("shared cache") << "QSQLITE_ENABLE_SHARED_CACHE"
                                  << "sharedCache" << 1;
    // Unknown names and the empty part between two semicolons are skipped without changing
    // defaults.
    QTest::newRow("unknown names ignored") << "FOO=1;;BAR"
                                           << "busy" << 5000;
}

void TestCipherConnectOptions::parse()
{
    QFETCH(QString, options);
    QFETCH(QString, field);
    QFETCH(int, expected);
    const CipherConnectOptions o = CipherConnectOptions::parse(options);
    // Every setting under test is mapped by name, so that a row can choose it as a string;
    // booleans are stored as 0 or 1 to fit the int column.
    const QHash<QString, int> values = {
        {"busy", o.busyTimeout},
        {"cipher", o.cipherId},
        {"aes128Legacy", o.cipher.aes128Legacy},
        {"aes256Legacy", o.cipher.aes256Legacy},
        {"aes256KdfIter", o.cipher.aes256KdfIter},
        {"chacha20Legacy", o.cipher.chacha20Legacy},
        {"chacha20KdfIter", o.cipher.chacha20KdfIter},
        {"sqlcipherLegacy", o.cipher.sqlcipherLegacy},
        {"sqlcipherKdfIter", o.cipher.sqlcipherKdfIter},
        {"sqlcipherFastKdfIter", o.cipher.sqlcipherFastKdfIter},
        {"sqlcipherHmacUse", o.cipher.sqlcipherHmacUse},
        {"sqlcipherHmacPgno", o.cipher.sqlcipherHmacPgno},
        {"sqlcipherHmacSaltMask", o.cipher.sqlcipherHmacSaltMask},
        {"readOnly", o.readOnly ? 1 : 0},
        {"openUri", o.openUri ? 1 : 0},
        {"sharedCache", o.sharedCache ? 1 : 0},
    };
    // A misspelt field name in a data row fails here, naming the field, instead of comparing
    // against the hash's default of 0.
    QVERIFY2(values.contains(field), qPrintable(field));
    QCOMPARE(values.value(field), expected);
}

void TestCipherConnectOptions::keyMode_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<CipherConnectOptions::KeyMode>("mode");
    QTest::addColumn<QString>("newKey");
    QTest::newRow("plain") << "" << CipherConnectOptions::PlainKey << "";
    QTest::newRow("create") << "QSQLITE_CREATE_KEY" << CipherConnectOptions::CreateKey << "";
    QTest::newRow("remove") << "QSQLITE_REMOVE_KEY" << CipherConnectOptions::RemoveKey << "";
    // Key-mode flags replace one another, the last one in the string winning.
    QTest::newRow("last wins") << "QSQLITE_CREATE_KEY;QSQLITE_REMOVE_KEY" << CipherConnectOptions::RemoveKey << "";
    QTest::newRow("update") << "QSQLITE_UPDATE_KEY=n3w" << CipherConnectOptions::UpdateKey << "n3w";
    // Spaces are removed from the new key: "a b c" yields "abc".
    QTest::newRow("update loses spaces") << "QSQLITE_UPDATE_KEY=a b c" << CipherConnectOptions::UpdateKey << "abc";
    QTest::newRow("update empty") << "QSQLITE_UPDATE_KEY=" << CipherConnectOptions::UpdateKey << "";
    // A later create flag changes the mode but keeps the key that the update option stored.
    QTest::newRow("update then create") << "QSQLITE_UPDATE_KEY=x;QSQLITE_CREATE_KEY" << CipherConnectOptions::CreateKey
                                        << "x";
    // As with the read-only flag, a value after the name stops the flag from being recognised, so
    // the mode stays PlainKey.
    QTest::newRow("create with value ignored") << "QSQLITE_CREATE_KEY=1" << CipherConnectOptions::PlainKey << "";
}

void TestCipherConnectOptions::keyMode()
{
    QFETCH(QString, options);
    QFETCH(CipherConnectOptions::KeyMode, mode);
    QFETCH(QString, newKey);
    const CipherConnectOptions o = CipherConnectOptions::parse(options);
    QCOMPARE(o.keyMode, mode);
    QCOMPARE(o.newKey, newKey);
}

void TestCipherConnectOptions::regexp_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("cacheSize");
    // Without a size, the regexp cache size stays at 25.
    QTest::newRow("off") << "" << false << 25;
    QTest::newRow("on") << "QSQLITE_ENABLE_REGEXP" << true << 25;
    QTest::newRow("size") << "QSQLITE_ENABLE_REGEXP=40" << true << 40;
    // A size of zero or below still turns regexp on but keeps the size at 25.
    QTest::newRow("zero keeps size") << "QSQLITE_ENABLE_REGEXP=0" << true << 25;
    QTest::newRow("negative keeps size") << "QSQLITE_ENABLE_REGEXP=-4" << true << 25;
    // A value that is not a number leaves regexp off altogether, unlike zero; a longer name such
    // as QSQLITE_ENABLE_REGEXPX is not taken as the flag.
    QTest::newRow("not a number") << "QSQLITE_ENABLE_REGEXP=abc" << false << 25;
    QTest::newRow("other suffix") << "QSQLITE_ENABLE_REGEXPX" << false << 25;
    // A flag earlier in the string does not stop a later regexp option from setting its size, here
    // 3.
    QTest::newRow("after read-only in one part") << "QSQLITE_OPEN_READONLY;QSQLITE_ENABLE_REGEXP=3" << true << 3;
}

void TestCipherConnectOptions::regexp()
{
    QFETCH(QString, options);
    QFETCH(bool, enabled);
    QFETCH(int, cacheSize);
    const CipherConnectOptions o = CipherConnectOptions::parse(options);
    QCOMPARE(o.regexp, enabled);
    QCOMPARE(o.regexpCacheSize, cacheSize);
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, since parsing needs no widgets.
QTEST_GUILESS_MAIN(TestCipherConnectOptions)
#include "tst_cipherconnectoptions.moc"
