#include "SqlCipherCipher.h"

#include <cstring>

namespace corvane::codec {

namespace {
constexpr size_t IvSize = 16;
constexpr size_t HmacSize = 20;
constexpr size_t Block = 16;
// Page 1 of the default (non-legacy) layout keeps its header fields 16..23 readable, so SQLite learns the page
// size and the reserve before any key is known; its encrypted run starts after them.
constexpr size_t DefaultPageOneStart = 24;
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

SqlCipherCipher::~SqlCipherCipher()
{
    wipe(m_key, sizeof m_key);
    wipe(m_hmacKey, sizeof m_hmacKey);
}

int SqlCipherCipher::reserve() const
{
    // IV and HMAC rounded up to the AES block size; without HMAC the IV alone.
    return m_hmacUse ? 48 : 16;
}

bool SqlCipherCipher::deriveKey(const uint8_t* password, size_t n, const uint8_t* salt)
{
    std::memcpy(m_salt, salt, SaltSize);
    const KeyBytes key = pbkdf2Sha1(password, n, m_salt, SaltSize, m_kdfIterations, sizeof m_key);
    if (key.size() != sizeof m_key)
        return false;
    std::memcpy(m_key, key.data(), sizeof m_key);
    uint8_t hmacSalt[SaltSize];
    for (size_t i = 0; i < SaltSize; ++i)
        hmacSalt[i] = uint8_t(m_salt[i] ^ m_hmacSaltMask);
    const KeyBytes hmacKey = pbkdf2Sha1(m_key, sizeof m_key, hmacSalt, SaltSize, m_fastKdfIterations, sizeof m_hmacKey);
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

size_t SqlCipherCipher::runStart(uint32_t pgno) const
{
    if (pgno != 1)
        return 0;
    return m_legacy ? SaltSize : DefaultPageOneStart;
}

// AES-256-CBC over a run of at least one block. When the run ends in a fragment F of k < 16 bytes, the last
// whole block's ciphertext Cm is stolen: E(Cm XOR (F, zero bytes)) takes Cm's place and the first k bytes of Cm
// follow it, so the run keeps its length.
bool SqlCipherCipher::cbcWithStealing(bool encrypt, const uint8_t iv[16], uint8_t* data, size_t n)
{
    const size_t whole = n / Block * Block;
    const size_t k = n - whole;
    if (whole == 0)
        return false;
    uint8_t* last = data + whole - Block;
    uint8_t* fragment = data + whole;
    if (encrypt) {
        if (!m_crypto.aesCbc(true, m_key, sizeof m_key, iv, data, whole))
            return false;
        if (k == 0)
            return true;
        uint8_t stolen[Block];
        std::memcpy(stolen, last, Block);
        uint8_t padded[Block] = {};
        std::memcpy(padded, fragment, k);
        // CBC with Cm as the IV encrypts Cm XOR the padded fragment.
        if (!m_crypto.aesCbc(true, m_key, sizeof m_key, stolen, padded, Block))
            return false;
        std::memcpy(last, padded, Block);
        std::memcpy(fragment, stolen, k);
        return true;
    }
    if (k != 0) {
        // D = Cm XOR (F, zeros): F is D's first k bytes XOR the trailing bytes, which are Cm's first k bytes.
        static const uint8_t zeroIv[Block] = {};
        uint8_t d[Block];
        std::memcpy(d, last, Block);
        if (!m_crypto.aesCbc(false, m_key, sizeof m_key, zeroIv, d, Block))
            return false;
        uint8_t plainFragment[Block];
        for (size_t i = 0; i < k; ++i)
            plainFragment[i] = uint8_t(d[i] ^ fragment[i]);
        std::memcpy(last, fragment, k);
        std::memcpy(last + k, d + k, Block - k);
        std::memcpy(fragment, plainFragment, k);
    }
    return m_crypto.aesCbc(false, m_key, sizeof m_key, iv, data, whole);
}

bool SqlCipherCipher::encryptPage(uint8_t* page, size_t n, uint32_t pgno)
{
    const size_t r = size_t(reserve());
    if (n <= r + 32)
        return false;
    const size_t off = runStart(pgno);
    const size_t dataEnd = n - r;
    uint8_t* iv = page + dataEnd;
    if (!randomBytes(iv, r))
        return false;
    if (!cbcWithStealing(true, iv, page + off, dataEnd - off))
        return false;
    if (m_hmacUse && !pageHmac(page + off, dataEnd - off + IvSize, pgno, page + dataEnd + IvSize))
        return false;
    if (pgno == 1)
        std::memcpy(page, m_salt, SaltSize);
    return true;
}

bool SqlCipherCipher::decryptPage(uint8_t* page, size_t n, uint32_t pgno)
{
    const size_t r = size_t(reserve());
    if (n <= r + 32)
        return false;
    const size_t off = runStart(pgno);
    const size_t dataEnd = n - r;
    if (m_hmacUse) {
        uint8_t mac[HmacSize];
        if (!pageHmac(page + off, dataEnd - off + IvSize, pgno, mac) ||
            !equalTags(mac, page + dataEnd + IvSize, HmacSize))
            return false;
    }
    uint8_t iv[IvSize];
    std::memcpy(iv, page + dataEnd, IvSize);
    if (!cbcWithStealing(false, iv, page + off, dataEnd - off))
        return false;
    if (pgno != 1)
        return true;
    std::memcpy(page, fileMagic(), SaltSize);
    if (!plausibleHeader(page, n))
        return false;
    // Without HMAC the default layout's header fields were never encrypted: a wrong key shows in the header's
    // bytes 72..91, which SQLite keeps zero.
    if (!m_hmacUse && !m_legacy) {
        for (size_t i = 72; i < 92; ++i) {
            if (page[i] != 0)
                return false;
        }
    }
    return true;
}

} // namespace corvane::codec
