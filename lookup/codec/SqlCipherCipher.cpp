#include "SqlCipherCipher.h"

#include <cstring>

namespace corvane::codec {

namespace {
constexpr size_t IvSize = 16;
constexpr size_t HmacSize = 20;
// Page 1 of the default (non-legacy) layout keeps its header fields 16..23 readable; their ciphertext moves into
// the last bytes of the reserved area, which SQLCipher fills with random bytes anyway.
constexpr size_t MovedHeaderSize = 8;
} // namespace

SqlCipherCipher::SqlCipherCipher(const CipherSettings& s)
    : PageCipher(SqlCipher)
    , m_legacy(s.sqlcipherLegacy != 0)
    , m_kdfIterations(s.sqlcipherKdfIter < 1 ? 1 : s.sqlcipherKdfIter)
    , m_fastKdfIterations(s.sqlcipherFastKdfIter < 1 ? 1 : s.sqlcipherFastKdfIter)
    , m_hmacUse(s.sqlcipherHmacUse != 0)
    , m_hmacPgno(s.sqlcipherHmacPgno)
    , m_hmacSaltMask(uint8_t(s.sqlcipherHmacSaltMask))
{}

int SqlCipherCipher::reserve() const
{
    // IV and HMAC rounded up to the AES block size; without HMAC the IV alone (the default layout needs room for
    // the moved header bytes as well).
    if (m_hmacUse)
        return 48;
    return m_legacy ? 16 : 32;
}

bool SqlCipherCipher::deriveKey(const uint8_t* password, size_t n, const uint8_t* salt)
{
    std::memcpy(m_salt, salt, SaltSize);
    const Bytes key = pbkdf2Sha1(password, n, m_salt, SaltSize, m_kdfIterations, sizeof m_key);
    if (key.size() != sizeof m_key)
        return false;
    std::memcpy(m_key, key.data(), sizeof m_key);
    uint8_t hmacSalt[SaltSize];
    for (size_t i = 0; i < SaltSize; ++i)
        hmacSalt[i] = uint8_t(m_salt[i] ^ m_hmacSaltMask);
    const Bytes hmacKey = pbkdf2Sha1(m_key, sizeof m_key, hmacSalt, SaltSize, m_fastKdfIterations, sizeof m_hmacKey);
    if (hmacKey.size() != sizeof m_hmacKey)
        return false;
    std::memcpy(m_hmacKey, hmacKey.data(), sizeof m_hmacKey);
    return true;
}

bool SqlCipherCipher::pageHmac(const uint8_t* data, size_t n, uint32_t pgno, uint8_t out[20])
{
    uint8_t number[4];
    if (m_hmacPgno == 2)
        writeBe32(number, pgno);
    else if (m_hmacPgno == 0)
        std::memcpy(number, &pgno, 4);
    else
        writeLe32(number, pgno);
    return m_crypto.hmacSha1(m_hmacKey, sizeof m_hmacKey, data, n, number, 4, out);
}

bool SqlCipherCipher::encryptPage(uint8_t* page, size_t n, uint32_t pgno)
{
    const size_t r = size_t(reserve());
    if (n <= r + 32)
        return false;
    const size_t off = pgno == 1 ? SaltSize : 0;
    const size_t dataEnd = n - r;
    if ((dataEnd - off) % 16 != 0)
        return false;
    uint8_t* iv = page + dataEnd;
    if (!randomBytes(iv, r))
        return false;
    uint8_t plainHeader[MovedHeaderSize];
    const bool moveHeader = pgno == 1 && !m_legacy;
    if (moveHeader)
        std::memcpy(plainHeader, page + 16, MovedHeaderSize);
    if (!m_crypto.aesCbc(true, m_key, sizeof m_key, iv, page + off, dataEnd - off))
        return false;
    if (m_hmacUse && !pageHmac(page + off, dataEnd - off + IvSize, pgno, page + dataEnd + IvSize))
        return false;
    if (moveHeader) {
        std::memcpy(page + n - MovedHeaderSize, page + 16, MovedHeaderSize);
        std::memcpy(page + 16, plainHeader, MovedHeaderSize);
    }
    if (pgno == 1)
        std::memcpy(page, m_salt, SaltSize);
    return true;
}

bool SqlCipherCipher::decryptPage(uint8_t* page, size_t n, uint32_t pgno)
{
    const size_t r = size_t(reserve());
    if (n <= r + 32)
        return false;
    const size_t off = pgno == 1 ? SaltSize : 0;
    const size_t dataEnd = n - r;
    if ((dataEnd - off) % 16 != 0)
        return false;
    uint8_t plainHeader[MovedHeaderSize];
    const bool moveHeader = pgno == 1 && !m_legacy;
    if (moveHeader) {
        std::memcpy(plainHeader, page + 16, MovedHeaderSize);
        std::memcpy(page + 16, page + n - MovedHeaderSize, MovedHeaderSize);
    }
    if (m_hmacUse) {
        uint8_t mac[HmacSize];
        if (!pageHmac(page + off, dataEnd - off + IvSize, pgno, mac) ||
            !equalTags(mac, page + dataEnd + IvSize, HmacSize))
            return false;
    }
    uint8_t iv[IvSize];
    std::memcpy(iv, page + dataEnd, IvSize);
    if (!m_crypto.aesCbc(false, m_key, sizeof m_key, iv, page + off, dataEnd - off))
        return false;
    if (pgno != 1)
        return true;
    std::memcpy(page, fileMagic(), SaltSize);
    if (moveHeader && std::memcmp(page + 16, plainHeader, MovedHeaderSize) != 0)
        return false;
    return plausibleHeader(page, n);
}

} // namespace corvane::codec
