/*
 * Maps cipher names to ids and back, and writes one named parameter into a CipherSettings,
 * normalising each value to the range that field accepts.
 */
#include "CipherSettings.h"

#include <strings.h>

namespace corvane::codec {

// Tries ids Aes128Cbc through SqlCipher against cipherNameFromId, so both functions share one
// spelling of each name: "ChaCha20" matches at id 3, and a null or unmatched name gives NoCipher.
int cipherIdFromName(const char* name)
{
    if (!name)
        return NoCipher;
    for (int id = Aes128Cbc; id <= SqlCipher; ++id) {
        if (strcasecmp(name, cipherNameFromId(id)) == 0)
            return id;
    }
    return NoCipher;
}

const char* cipherNameFromId(int id)
{
    switch (id) {
    case Aes128Cbc:
        return "aes128cbc";
    case Aes256Cbc:
        return "aes256cbc";
    case ChaCha20:
        return "chacha20";
    case SqlCipher:
        return "sqlcipher";
    default:
        return "";
    }
}

// Which names are accepted depends on the cipher, so "kdf_iter" for Aes128Cbc or any unknown
// cipher returns false and leaves the settings as they were.
bool setCipherParameter(CipherSettings& s, int cipher, const char* parameter, int value)
{
    if (!parameter)
        return false;
    auto is = [parameter](const char* name) { return strcasecmp(parameter, name) == 0; };
    // Switches become 0 or 1, and counts below 1 are raised to 1: a value of 7 stores flag 1 and
    // count 7, while 0 or -5 store flag 0 and count 1.
    const int flag = value != 0 ? 1 : 0;
    const int atLeastOne = value < 1 ? 1 : value;
    switch (cipher) {
    case Aes128Cbc:
        if (is("legacy")) {
            s.aes128Legacy = flag;
            return true;
        }
        return false;
    case Aes256Cbc:
        if (is("legacy")) {
            s.aes256Legacy = flag;
            return true;
        }
        if (is("kdf_iter")) {
            s.aes256KdfIter = atLeastOne;
            return true;
        }
        return false;
    case ChaCha20:
        if (is("legacy")) {
            s.chacha20Legacy = flag;
            return true;
        }
        if (is("kdf_iter")) {
            s.chacha20KdfIter = atLeastOne;
            return true;
        }
        return false;
    case SqlCipher:
        if (is("legacy")) {
            s.sqlcipherLegacy = flag;
            return true;
        }
        if (is("kdf_iter")) {
            s.sqlcipherKdfIter = atLeastOne;
            return true;
        }
        if (is("fast_kdf_iter")) {
            s.sqlcipherFastKdfIter = atLeastOne;
            return true;
        }
        if (is("hmac_use")) {
            s.sqlcipherHmacUse = flag;
            return true;
        }
        if (is("hmac_pgno")) {
            // Clamped to 0..2: 7 stores 2 and -1 stores 0.
            s.sqlcipherHmacPgno = value < 0 ? 0 : (value > 2 ? 2 : value);
            return true;
        }
        if (is("hmac_salt_mask")) {
            // Clamped to one byte, 0..255: 300 stores 255.
            s.sqlcipherHmacSaltMask = value < 0 ? 0 : (value > 255 ? 255 : value);
            return true;
        }
        return false;
    default:
        return false;
    }
}

} // namespace corvane::codec
