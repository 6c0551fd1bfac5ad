#pragma once

// Parameters of the four page ciphers as the SQL driver passes them to the codec. The defaults are the codec's
// own; a connection that configures nothing is read and written with chacha20 in its default layout.

namespace corvane::codec {

enum CipherId {
    NoCipher = 0,
    Aes128Cbc = 1,
    Aes256Cbc = 2,
    ChaCha20 = 3,
    SqlCipher = 4,
};

struct CipherSettings
{
    int cipher = ChaCha20;

    int aes128Legacy = 0;

    int aes256Legacy = 0;
    // Kept and reported only: the key derivation of aes256cbc always takes 4001 rounds.
    int aes256KdfIter = 4001;

    int chacha20Legacy = 0;
    int chacha20KdfIter = 64007;

    int sqlcipherLegacy = 0;
    int sqlcipherKdfIter = 64000;
    int sqlcipherFastKdfIter = 2;
    int sqlcipherHmacUse = 1;
    int sqlcipherHmacPgno = 1;
    int sqlcipherHmacSaltMask = 0x3A;
};

// The cipher id of a name ("aes128cbc", "aes256cbc", "chacha20", "sqlcipher", compared without regard to case),
// or NoCipher.
int cipherIdFromName(const char* name);
const char* cipherNameFromId(int id);

// Sets one parameter of one cipher ("legacy", "kdf_iter", "fast_kdf_iter", "hmac_use", "hmac_pgno",
// "hmac_salt_mask"); returns false for a parameter the cipher does not have.
bool setCipherParameter(CipherSettings& settings, int cipher, const char* parameter, int value);

} // namespace corvane::codec
