/*
 * Parses the ciphered driver's option text into a CipherConnectOptions. Spaces are removed, the
 * text is split at ';', and each part is tried against every known key. Numeric keys go through
 * readInt, with a clamp chosen per key. Flag keys must match the whole part. A later part that
 * sets a value replaces what an earlier one set.
 */
#include "CipherConnectOptions.h"

#include <QStringList>

namespace {

// No clamp: the busy timeout keeps any value that converts, negatives included.
int asIs(int value)
{
    return value;
}

// Any non-zero value counts as on: 5 gives 1, and -1 gives 1.
int asFlag(int value)
{
    return value != 0 ? 1 : 0;
}

// Iteration counts below 1 become 1: 0 gives 1, and 64000 stays 64000.
int atLeastOne(int value)
{
    return value < 1 ? 1 : value;
}

// Clamps to 0..2: -3 gives 0, and 7 gives 2.
int pgnoMode(int value)
{
    return value < 0 ? 0 : (value > 2 ? 2 : value);
}

// Clamps to one byte's range: 300 gives 255, and -1 gives 0.
int saltMask(int value)
{
    return value < 0 ? 0 : (value > 255 ? 255 : value);
}

// When `part` starts with `name`, reads the rest as a base-10 integer and stores it through `bound` in `field`; a
// value that does not convert leaves `field` as it was.
void readInt(const QString& part, const char* name, int& field, int (*bound)(int))
{
    const QLatin1String prefix(name);
    if (!part.startsWith(prefix))
        return;
    bool ok = false;
    const int value = part.mid(prefix.size()).toInt(&ok);
    if (ok)
        field = bound(value);
}

} // namespace

CipherConnectOptions CipherConnectOptions::parse(const QString& text)
{
    CipherConnectOptions o;
    QString options = text;
    // With every space removed, "QSQLITE_BUSY_TIMEOUT = 100" still matches; this holds for every
    // value, the new key's text included.
    options.remove(QLatin1Char(' '));
    const QStringList parts = options.split(QLatin1Char(';'));
    for (const QString& part : parts) {
        // Empty parts come from a trailing or doubled ';' and are skipped.
        if (part.isEmpty())
            continue;
        // "QSQLITE_BUSY_TIMEOUT=abc" does not convert and keeps 5000.
        readInt(part, "QSQLITE_BUSY_TIMEOUT=", o.busyTimeout, asIs);
        const QString updateKey = QStringLiteral("QSQLITE_UPDATE_KEY=");
        // The new key is everything after '=', even when that is empty; the mode becomes UpdateKey
        // either way.
        if (part.startsWith(updateKey)) {
            o.keyMode = UpdateKey;
            o.newKey = part.mid(updateKey.size());
        }
        const QString useCipher = QStringLiteral("QSQLITE_USE_CIPHER=");
        if (part.startsWith(useCipher))
            o.cipherId = corvane::codec::cipherIdFromName(part.mid(useCipher.size()).toLower().toUtf8().constData());

        corvane::codec::CipherSettings& c = o.cipher;
        readInt(part, "AES128CBC_LEGACY=", c.aes128Legacy, asFlag);
        readInt(part, "AES256CBC_LEGACY=", c.aes256Legacy, asFlag);
        readInt(part, "AES256CBC_KDF_ITER=", c.aes256KdfIter, atLeastOne);
        readInt(part, "CHACHA20_LEGACY=", c.chacha20Legacy, asFlag);
        readInt(part, "CHACHA20_KDF_ITER=", c.chacha20KdfIter, atLeastOne);
        readInt(part, "SQLCIPHER_LEGACY=", c.sqlcipherLegacy, asFlag);
        readInt(part, "SQLCIPHER_KDF_ITER=", c.sqlcipherKdfIter, atLeastOne);
        readInt(part, "SQLCIPHER_FAST_KDF_ITER=", c.sqlcipherFastKdfIter, atLeastOne);
        readInt(part, "SQLCIPHER_HMAC_USE=", c.sqlcipherHmacUse, asFlag);
        readInt(part, "SQLCIPHER_HMAC_PGNO=", c.sqlcipherHmacPgno, pgnoMode);
        readInt(part, "SQLCIPHER_HMAC_SALT_MASK=", c.sqlcipherHmacSaltMask, saltMask);

        const QString regexpName = QStringLiteral("QSQLITE_ENABLE_REGEXP");
        // These keys must be the whole part: "QSQLITE_OPEN_READONLY=1" matches none of them.
        if (part == QLatin1String("QSQLITE_OPEN_READONLY")) {
            o.readOnly = true;
        } else if (part == QLatin1String("QSQLITE_OPEN_URI")) {
            o.openUri = true;
        } else if (part == QLatin1String("QSQLITE_ENABLE_SHARED_CACHE")) {
            o.sharedCache = true;
        } else if (part == QLatin1String("QSQLITE_CREATE_KEY")) {
            o.keyMode = CreateKey;
        } else if (part == QLatin1String("QSQLITE_REMOVE_KEY")) {
            o.keyMode = RemoveKey;
        } else if (part.startsWith(regexpName)) {
            if (part.size() == regexpName.size()) {
                o.regexp = true;
            } else if (part.at(regexpName.size()) == QLatin1Char('=')) {
                bool ok = false;
                const int size = part.mid(regexpName.size() + 1).trimmed().toInt(&ok);
                if (ok) {
                    o.regexp = true;
                    if (size > 0)
                        o.regexpCacheSize = size;
                }
            }
        }
    }
    return o;
}
