/*
 * Provides hashing, PBKDF2 key derivation, random bytes, wiping and constant-time comparison on
 * top of OpenSSL, plus RC4 written out in full.
 */
#include "CryptoPrimitives.h"

#include "OpenSslAlgorithms.h"

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/params.h>
#include <openssl/rand.h>

#include <cstring>

namespace corvane::codec {

namespace {

// Returns an empty vector when the digest is unavailable or fails, so callers can tell by the
// size: 16 bytes for MD5 and 32 for SHA-256.
KeyBytes digest(const EVP_MD* md, const uint8_t* data, size_t n)
{
    KeyBytes out(EVP_MAX_MD_SIZE);
    unsigned int len = 0;
    if (!md || EVP_Digest(data, n, out.data(), &len, md, nullptr) != 1)
        len = 0;
    out.resize(len);
    return out;
}

} // namespace

void wipe(void* data, size_t n)
{
    OPENSSL_cleanse(data, n);
}

bool randomBytes(uint8_t* out, size_t n)
{
    return RAND_bytes(out, int(n)) == 1;
}

KeyBytes md5(const uint8_t* data, size_t n)
{
    return digest(algorithms().md5, data, n);
}

KeyBytes sha256(const uint8_t* data, size_t n)
{
    return digest(algorithms().sha256, data, n);
}

// On failure the result is emptied, never left as outLen bytes of zeros.
KeyBytes pbkdf2Sha256(const uint8_t* password, size_t n, const uint8_t* salt, size_t saltLen, int iterations,
                      size_t outLen)
{
    KeyBytes out(outLen);
    if (PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(password), int(n), salt, int(saltLen), iterations, EVP_sha256(),
                          int(outLen), out.data()) != 1)
        out.clear();
    return out;
}

KeyBytes pbkdf2Sha1(const uint8_t* password, size_t n, const uint8_t* salt, size_t saltLen, int iterations,
                    size_t outLen)
{
    KeyBytes out(outLen);
    if (PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(password), int(n), salt, int(saltLen), iterations, EVP_sha1(),
                          int(outLen), out.data()) != 1)
        out.clear();
    return out;
}

// The key is repeated cyclically during key scheduling, so keyLen must not be zero. Because the
// same key stream is XORed in, one call both encrypts and decrypts.
void rc4(const uint8_t* key, size_t keyLen, uint8_t* data, size_t n)
{
    uint8_t s[256];
    for (int i = 0; i < 256; ++i)
        s[i] = uint8_t(i);
    uint8_t j = 0;
    for (int i = 0; i < 256; ++i) {
        j = uint8_t(j + s[i] + key[size_t(i) % keyLen]);
        std::swap(s[i], s[j]);
    }
    uint8_t a = 0;
    uint8_t b = 0;
    for (size_t k = 0; k < n; ++k) {
        a = uint8_t(a + 1);
        b = uint8_t(b + s[a]);
        std::swap(s[a], s[b]);
        data[k] ^= s[uint8_t(s[a] + s[b])];
    }
}

bool equalTags(const uint8_t* a, const uint8_t* b, size_t n)
{
    // CRYPTO_memcmp takes the same time wherever the bytes differ.
    return CRYPTO_memcmp(a, b, n) == 0;
}

} // namespace corvane::codec
