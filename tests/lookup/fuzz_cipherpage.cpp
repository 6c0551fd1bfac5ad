// libFuzzer target: a database file of outside bytes, keyed with a fixed password under one of the four ciphers in
// either layout. The cipher layer must turn it away with an error: never crash, and never return rows, not even
// an empty schema. The first input byte picks the cipher and the layout, the rest is the file.

#include "CipherCodec.h"
#include "CipherSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>

using namespace corvane::codec;

namespace {

const char fixedKey[] = "fixed key of the fuzz target";
QByteArray databasePath;

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    registerCipherVfs();
    // Memory-backed where the system has such a folder: every input is written as a file. Removed at the end.
    const QString top = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    static QTemporaryDir folder(top + QStringLiteral("/cipher_page_fuzz-XXXXXX"));
    databasePath = QFile::encodeName(folder.filePath(QStringLiteral("page.db")));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // An empty file is a new, empty database, which a key rightly makes an encrypted one. So is a file of one
    // byte: SQLite's own file layer reports that size as 0.
    if (size < 3)
        return 0;
    const int cipher = Aes128Cbc + data[0] % 4;
    const int legacy = (data[0] >> 2) & 1;
    QFile file(QString::fromLocal8Bit(databasePath));
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    check(file.write(reinterpret_cast<const char*>(data + 1), qint64(size - 1)) == qint64(size - 1));
    file.close();

    sqlite3* db = nullptr;
    bool refused = sqlite3_open_v2(databasePath.constData(), &db, SQLITE_OPEN_READWRITE, cipherVfsName()) != SQLITE_OK;
    if (!refused) {
        const char* name = cipherNameFromId(cipher);
        check(codecConfig(db, "cipher", cipher) == cipher);
        check(codecConfigCipher(db, name, "legacy", legacy) == legacy);
        // One round of key derivation keeps the runs fast; the key is as fixed as with the default count.
        codecConfigCipher(db, name, "kdf_iter", 1);
        refused = codecKey(db, fixedKey, int(sizeof fixedKey - 1)) != SQLITE_OK;

        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT * FROM sqlite_master", -1, &statement, nullptr) != SQLITE_OK) {
            refused = true;
        } else {
            const int rc = sqlite3_step(statement);
            check(rc != SQLITE_ROW);
            refused = refused || rc != SQLITE_DONE;
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    check(refused);
    return 0;
}
