#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Thin wrappers over OpenSSL 3 for the page ciphers, plus the two small algorithms OpenSSL's default provider
// lacks (RC4, and a ChaCha20 whose 32-bit block counter wraps instead of carrying into the nonce).

namespace corvane::codec {

using Bytes = std::vector<uint8_t>;

bool randomBytes(uint8_t* out, size_t n);

Bytes md5(const uint8_t* data, size_t n);
Bytes sha256(const uint8_t* data, size_t n);
Bytes pbkdf2Sha256(const uint8_t* password, size_t n, const uint8_t* salt, size_t saltLen, int iterations,
                   size_t outLen);
Bytes pbkdf2Sha1(const uint8_t* password, size_t n, const uint8_t* salt, size_t saltLen, int iterations, size_t outLen);

// RC4 of `data` in place.
void rc4(const uint8_t* key, size_t keyLen, uint8_t* data, size_t n);

inline uint32_t readLe32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
inline void writeLe32(uint8_t* p, uint32_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}
inline uint32_t readBe32(const uint8_t* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}
inline void writeBe32(uint8_t* p, uint32_t v)
{
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}

// Constant-time comparison of two tags.
bool equalTags(const uint8_t* a, const uint8_t* b, size_t n);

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

private:
    struct State;
    std::unique_ptr<State> d;
};

} // namespace corvane::codec
