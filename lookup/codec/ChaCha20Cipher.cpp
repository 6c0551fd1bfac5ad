/*
 * Encrypts SQLite pages with ChaCha20 and authenticates them with Poly1305. deriveKey stretches
 * the password and salt with PBKDF2, and each page then ends in a fresh random nonce and a tag.
 * oneTimeKey turns the nonce and page number into a 64-byte keystream block. Its first half keys
 * Poly1305 and its second half keys the body's encryption. decryptPage checks the tag before
 * decrypting anything.
 */
#include "ChaCha20Cipher.h"

#include <cstring>

namespace corvane::codec {

namespace {
constexpr size_t NonceSize = 16;
constexpr size_t TagSize = 16;
} // namespace

// The iteration count is clamped, so 0 or a negative count becomes 1.
ChaCha20Cipher::ChaCha20Cipher(bool legacy, int kdfIterations)
    : PageCipher(ChaCha20)
    , m_legacy(legacy)
    , m_kdfIterations(kdfIterations < 1 ? 1 : kdfIterations)
{}

ChaCha20Cipher::~ChaCha20Cipher()
{
    wipe(m_key, sizeof m_key);
}

bool ChaCha20Cipher::deriveKey(const uint8_t* password, size_t n, const uint8_t* salt)
{
    // The salt is kept in m_salt because encryptPage writes it back onto page 1.
    std::memcpy(m_salt, salt, SaltSize);
    const KeyBytes key = pbkdf2Sha256(password, n, m_salt, SaltSize, m_kdfIterations, sizeof m_key);
    if (key.size() != sizeof m_key)
        return false;
    std::memcpy(m_key, key.data(), sizeof m_key);
    return true;
}

bool ChaCha20Cipher::oneTimeKey(const uint8_t* nonce, uint32_t pgno, uint8_t otk[64], uint32_t& counter)
{
    // Mixing in the page number means a nonce copied onto another page yields a different
    // keystream.
    counter = readLe32(nonce + 12) ^ pgno;
    std::memset(otk, 0, 64);
    return m_crypto.chacha20Xor(m_key, nonce, counter, otk, 64);
}

bool ChaCha20Cipher::encryptPage(uint8_t* page, size_t n, uint32_t pgno)
{
    // A page must exceed the 32 reserved bytes plus the 24 header bytes that page 1 can keep
    // plain.
    if (n <= NonceSize + TagSize + 24)
        return false;
    const size_t bodyEnd = n - NonceSize - TagSize;
    uint8_t* nonce = page + bodyEnd;
    if (!randomBytes(nonce, NonceSize))
        return false;
    uint8_t otk[64];
    uint32_t counter = 0;
    if (!oneTimeKey(nonce, pgno, otk, counter))
        return false;
    // Page 1 of the default layout keeps the salt and the header fields SQLite reads before any key is known.
    const size_t off = pgno == 1 && !m_legacy ? 24 : 0;
    if (!m_crypto.chacha20Xor(otk + 32, nonce, counter + 1, page + off, bodyEnd - off))
        return false;
    // Written after encryption and before the tag, so the tag covers the salt. In the legacy
    // layout the salt replaces ciphertext, and decryptPage puts fileMagic back there.
    if (pgno == 1)
        std::memcpy(page, m_salt, SaltSize);
    return m_crypto.poly1305(otk, page, bodyEnd + NonceSize, page + bodyEnd + NonceSize);
}

bool ChaCha20Cipher::decryptPage(uint8_t* page, size_t n, uint32_t pgno)
{
    if (n <= NonceSize + TagSize + 24)
        return false;
    const size_t bodyEnd = n - NonceSize - TagSize;
    const uint8_t* nonce = page + bodyEnd;
    uint8_t otk[64];
    uint32_t counter = 0;
    uint8_t tag[TagSize];
    if (!oneTimeKey(nonce, pgno, otk, counter) || !m_crypto.poly1305(otk, page, bodyEnd + NonceSize, tag) ||
        !equalTags(tag, page + bodyEnd + NonceSize, TagSize))
        return false;
    const size_t off = pgno == 1 && !m_legacy ? 24 : 0;
    if (!m_crypto.chacha20Xor(otk + 32, nonce, counter + 1, page + off, bodyEnd - off))
        return false;
    if (pgno == 1) {
        std::memcpy(page, fileMagic(), SaltSize);
        return plausibleHeader(page, n);
    }
    return true;
}

} // namespace corvane::codec
