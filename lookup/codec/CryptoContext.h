#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace corvane::codec {

// Reusable OpenSSL contexts of one page cipher. Not thread-safe: a cipher object serves one database file.
class CryptoContext
{
public:
    CryptoContext();
    ~CryptoContext();
    CryptoContext(const CryptoContext&) = delete;
    CryptoContext& operator=(const CryptoContext&) = delete;

    // XORs `data` with the ChaCha20 key stream (IETF: 32-byte key, 12-byte nonce, 32-bit block counter that wraps
    // modulo 2^32).
    bool chacha20Xor(const uint8_t key[32], const uint8_t nonce[12], uint32_t counter, uint8_t* data, size_t n);
    bool poly1305(const uint8_t key[32], const uint8_t* data, size_t n, uint8_t tag[16]);
    // HMAC-SHA1 over the concatenation of the given parts.
    bool hmacSha1(const uint8_t* key, size_t keyLen, const uint8_t* a, size_t aLen, const uint8_t* b, size_t bLen,
                  uint8_t out[20]);
    // AES-CBC without padding, in place; `keyLen` 16 or 32.
    bool aesCbc(bool encrypt, const uint8_t* key, size_t keyLen, const uint8_t iv[16], uint8_t* data, size_t n);
    // XORs `data` with the AES-256-CTR key stream from byte `skip` (< 16) of the block `counter` on.
    bool aes256CtrXor(const uint8_t key[32], const uint8_t counter[16], size_t skip, uint8_t* data, size_t n);

private:
    struct State;
    std::unique_ptr<State> d;
};

} // namespace corvane::codec
