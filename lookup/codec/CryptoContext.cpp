/*
 * Keeps one EVP cipher context and MAC contexts for Poly1305 and HMAC in a State made once per
 * object, and runs each page primitive on them. The cipher context is set up again only when the
 * algorithm or direction changes, and each call then supplies only its key and IV. The algorithms
 * come from algorithms(). When an algorithm or context is missing, the call returns false.
 */
#include "CryptoContext.h"

#include "CryptoPrimitives.h"
#include "OpenSslAlgorithms.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/params.h>

#include <cstring>

namespace corvane::codec {

struct CryptoContext::State
{
    // The cipher set up last on `cipher`; re-keying a context with the same cipher needs no new set-up (and no
    // allocation), which matters at one call per page.
    const EVP_CIPHER* current = nullptr;
    EVP_CIPHER_CTX* cipher = EVP_CIPHER_CTX_new();
    // Null when the algorithm is unavailable; poly1305 and hmacSha1 then return false.
    EVP_MAC_CTX* poly1305 = algorithms().poly1305 ? EVP_MAC_CTX_new(algorithms().poly1305) : nullptr;
    EVP_MAC_CTX* hmac = algorithms().hmac ? EVP_MAC_CTX_new(algorithms().hmac) : nullptr;
    // Padding is off, so the output is as long as the input; for CBC this requires whole 16-byte
    // blocks.
    bool select(const EVP_CIPHER* wanted, bool encrypt)
    {
        if (!cipher || !wanted)
            return false;
        if (current == wanted && currentEncrypt == encrypt)
            return true;
        // Without a key or IV this call fixes only the algorithm and direction; each primitive
        // keys it afterwards.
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
        // A run stops where the counter would pass 2^32. With counter 0xFFFFFFFE and n 200,
        // blocksToWrap is 2 and the run is 128 bytes; the counter then wraps to 0 for the last 72
        // bytes.
        const uint64_t blocksToWrap = (uint64_t(1) << 32) - counter;
        size_t run = n;
        if (uint64_t(n) > blocksToWrap * 64)
            run = size_t(blocksToWrap * 64);
        uint8_t iv[16];
        // OpenSSL's ChaCha20 IV is the 32-bit counter in little-endian order followed by the
        // 12-byte nonce.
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
    // One call covers key set-up, data and tag; the call fails unless exactly 16 bytes of tag come
    // out.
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
    // A keyLen of 16 selects AES-128, and any other length selects AES-256.
    const EVP_CIPHER* cipher = keyLen == 16 ? algorithms().aes128Cbc : algorithms().aes256Cbc;
    if (!cipher || !d->cipher || n % 16 != 0)
        return false;
    int outLen = 0;
    if (!d->select(cipher, encrypt) || EVP_CipherInit_ex2(d->cipher, nullptr, key, iv, encrypt ? 1 : 0, nullptr) != 1)
        return false;
    return EVP_CipherUpdate(d->cipher, data, &outLen, data, int(n)) == 1 && size_t(outLen) == n;
}

bool CryptoContext::aes256CtrXor(const uint8_t key[32], const uint8_t counter[16], size_t skip, uint8_t* data, size_t n)
{
    static const uint8_t zeros[16] = {};
    uint8_t discarded[16];
    int outLen = 0;
    if (skip >= 16 || !d->select(algorithms().aes256Ctr, true) ||
        EVP_EncryptInit_ex2(d->cipher, nullptr, key, counter, nullptr) != 1)
        return false;
    // Encrypting `skip` zero bytes moves the key stream inside the first block. With skip 5, data
    // is XORed from byte 5 of block `counter` onwards.
    if (skip > 0 && EVP_EncryptUpdate(d->cipher, discarded, &outLen, zeros, int(skip)) != 1)
        return false;
    return EVP_EncryptUpdate(d->cipher, data, &outLen, data, int(n)) == 1 && size_t(outLen) == n;
}

} // namespace corvane::codec
