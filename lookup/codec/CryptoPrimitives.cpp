#include "CryptoPrimitives.h"

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/params.h>
#include <openssl/rand.h>

#include <cstring>

namespace corvane::codec {

namespace {

// Algorithms are fetched once per process; fetching per page would cost more than the page's encryption.
struct Algorithms
{
    EVP_CIPHER* chacha20 = EVP_CIPHER_fetch(nullptr, "ChaCha20", nullptr);
    EVP_CIPHER* aes128Cbc = EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr);
    EVP_CIPHER* aes256Cbc = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
    EVP_MAC* poly1305 = EVP_MAC_fetch(nullptr, "POLY1305", nullptr);
    EVP_MAC* hmac = EVP_MAC_fetch(nullptr, "HMAC", nullptr);
    EVP_MD* md5 = EVP_MD_fetch(nullptr, "MD5", nullptr);
    EVP_MD* sha256 = EVP_MD_fetch(nullptr, "SHA256", nullptr);
};

const Algorithms& algorithms()
{
    static const Algorithms a;
    return a;
}

Bytes digest(const EVP_MD* md, const uint8_t* data, size_t n)
{
    Bytes out(EVP_MAX_MD_SIZE);
    unsigned int len = 0;
    if (!md || EVP_Digest(data, n, out.data(), &len, md, nullptr) != 1)
        len = 0;
    out.resize(len);
    return out;
}

} // namespace

bool randomBytes(uint8_t* out, size_t n)
{
    return RAND_bytes(out, int(n)) == 1;
}

Bytes md5(const uint8_t* data, size_t n)
{
    return digest(algorithms().md5, data, n);
}

Bytes sha256(const uint8_t* data, size_t n)
{
    return digest(algorithms().sha256, data, n);
}

Bytes pbkdf2Sha256(const uint8_t* password, size_t n, const uint8_t* salt, size_t saltLen, int iterations,
                   size_t outLen)
{
    Bytes out(outLen);
    if (PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(password), int(n), salt, int(saltLen), iterations, EVP_sha256(),
                          int(outLen), out.data()) != 1)
        out.clear();
    return out;
}

Bytes pbkdf2Sha1(const uint8_t* password, size_t n, const uint8_t* salt, size_t saltLen, int iterations, size_t outLen)
{
    Bytes out(outLen);
    if (PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(password), int(n), salt, int(saltLen), iterations, EVP_sha1(),
                          int(outLen), out.data()) != 1)
        out.clear();
    return out;
}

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
    return CRYPTO_memcmp(a, b, n) == 0;
}

struct CryptoContext::State
{
    // The cipher set up last on `cipher`; re-keying a context with the same cipher needs no new set-up (and no
    // allocation), which matters at one call per page.
    const EVP_CIPHER* current = nullptr;
    EVP_CIPHER_CTX* cipher = EVP_CIPHER_CTX_new();
    EVP_MAC_CTX* poly1305 = algorithms().poly1305 ? EVP_MAC_CTX_new(algorithms().poly1305) : nullptr;
    EVP_MAC_CTX* hmac = algorithms().hmac ? EVP_MAC_CTX_new(algorithms().hmac) : nullptr;
    bool select(const EVP_CIPHER* wanted, bool encrypt)
    {
        if (!cipher || !wanted)
            return false;
        if (current == wanted && currentEncrypt == encrypt)
            return true;
        if (EVP_CipherInit_ex2(cipher, wanted, nullptr, nullptr, encrypt ? 1 : 0, nullptr) != 1)
            return false;
        EVP_CIPHER_CTX_set_padding(cipher, 0);
        current = wanted;
        currentEncrypt = encrypt;
        return true;
    }
    bool currentEncrypt = false;
    bool hmacDigestSet = false;

    ~State()
    {
        EVP_CIPHER_CTX_free(cipher);
        EVP_MAC_CTX_free(poly1305);
        EVP_MAC_CTX_free(hmac);
    }
};

CryptoContext::CryptoContext()
    : d(new State)
{}

CryptoContext::~CryptoContext() = default;

bool CryptoContext::chacha20Xor(const uint8_t key[32], const uint8_t nonce[12], uint32_t counter, uint8_t* data,
                                size_t n)
{
    if (!algorithms().chacha20 || !d->cipher)
        return false;
    // OpenSSL carries the block counter into the nonce; the format wraps it. Split the run where it wraps.
    while (n > 0) {
        const uint64_t blocksToWrap = (uint64_t(1) << 32) - counter;
        size_t run = n;
        if (uint64_t(n) > blocksToWrap * 64)
            run = size_t(blocksToWrap * 64);
        uint8_t iv[16];
        writeLe32(iv, counter);
        std::memcpy(iv + 4, nonce, 12);
        int outLen = 0;
        if (!d->select(algorithms().chacha20, true) || EVP_EncryptInit_ex2(d->cipher, nullptr, key, iv, nullptr) != 1 ||
            EVP_EncryptUpdate(d->cipher, data, &outLen, data, int(run)) != 1)
            return false;
        data += run;
        n -= run;
        counter = uint32_t(counter + run / 64);
    }
    return true;
}

bool CryptoContext::poly1305(const uint8_t key[32], const uint8_t* data, size_t n, uint8_t tag[16])
{
    size_t outLen = 0;
    return d->poly1305 && EVP_MAC_init(d->poly1305, key, 32, nullptr) == 1 &&
           EVP_MAC_update(d->poly1305, data, n) == 1 && EVP_MAC_final(d->poly1305, tag, &outLen, 16) == 1 &&
           outLen == 16;
}

bool CryptoContext::hmacSha1(const uint8_t* key, size_t keyLen, const uint8_t* a, size_t aLen, const uint8_t* b,
                             size_t bLen, uint8_t out[20])
{
    if (!d->hmac)
        return false;
    char digestName[] = "SHA1";
    OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digestName, 0),
                           OSSL_PARAM_construct_end()};
    size_t outLen = 0;
    // The digest is set once; naming it on every page would look it up again each time.
    if (EVP_MAC_init(d->hmac, key, keyLen, d->hmacDigestSet ? nullptr : params) != 1)
        return false;
    d->hmacDigestSet = true;
    return EVP_MAC_update(d->hmac, a, aLen) == 1 && EVP_MAC_update(d->hmac, b, bLen) == 1 &&
           EVP_MAC_final(d->hmac, out, &outLen, 20) == 1 && outLen == 20;
}

bool CryptoContext::aesCbc(bool encrypt, const uint8_t* key, size_t keyLen, const uint8_t iv[16], uint8_t* data,
                           size_t n)
{
    const EVP_CIPHER* cipher = keyLen == 16 ? algorithms().aes128Cbc : algorithms().aes256Cbc;
    if (!cipher || !d->cipher || n % 16 != 0)
        return false;
    int outLen = 0;
    if (!d->select(cipher, encrypt) || EVP_CipherInit_ex2(d->cipher, nullptr, key, iv, encrypt ? 1 : 0, nullptr) != 1)
        return false;
    return EVP_CipherUpdate(d->cipher, data, &outLen, data, int(n)) == 1 && size_t(outLen) == n;
}

} // namespace corvane::codec
