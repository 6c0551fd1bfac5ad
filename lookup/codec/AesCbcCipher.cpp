/*
 * Turns a password into a 128- or 256-bit key and encrypts SQLite pages with AES-CBC, using one
 * key and one IV per page number. deriveKey pads the password and hashes it down to the key that
 * setKey stores. pageKey mixes that key with the page number, while pageIv depends on the page
 * number alone. Page 1 has two layouts: the legacy one encrypts the whole page, and the default
 * one keeps header bytes 16..23 readable. Decrypting page 1 is the only point where a wrong
 * password shows.
 */
#include "AesCbcCipher.h"

#include <cstring>

namespace corvane::codec {

namespace {

constexpr int Aes256KdfRounds = 4001;

// The padding string of the PDF standard's encryption, which fills short passwords up to 32 bytes.
const uint8_t PdfPadding[32] = {0x28, 0xBF, 0x4E, 0x5E, 0x4E, 0x75, 0x8A, 0x41, 0x64, 0x00, 0x4E,
                                0x56, 0xFF, 0xFA, 0x01, 0x08, 0x2E, 0x2E, 0x00, 0xB6, 0xD0, 0x68,
                                0x3E, 0x80, 0x2F, 0x0C, 0xA9, 0xFE, 0x64, 0x53, 0x69, 0x7A};

// Always returns 32 bytes: the first min(n, 32) password bytes, then the leading bytes of
// PdfPadding. For example, a 5-byte password gets 27 padding bytes, and a 40-byte one is cut to 32
// with none.
KeyBytes paddedPassword(const uint8_t* password, size_t n)
{
    KeyBytes padded(32);
    const size_t m = n < 32 ? n : 32;
    // Skipped for an empty password, so memcpy never receives a possibly null pointer.
    if (m > 0)
        std::memcpy(padded.data(), password, m);
    std::memcpy(padded.data() + m, PdfPadding, 32 - m);
    return padded;
}

} // namespace

AesCbcCipher::AesCbcCipher(int bits, bool legacy)
    : PageCipher(bits == 128 ? Aes128Cbc : Aes256Cbc)
    , m_bits(bits)
    , m_legacy(legacy)
{}

AesCbcCipher::~AesCbcCipher()
{
    wipe(m_key, sizeof m_key);
}

// The salt is ignored, so equal passwords give equal keys for a given bit size.
bool AesCbcCipher::deriveKey(const uint8_t* password, size_t n, const uint8_t*)
{
    const KeyBytes padded = paddedPassword(password, n);
    if (m_bits == 256) {
        // Always 4001 further rounds: files made elsewhere with any kdf_iter setting are derived this way, so the
        // setting is accepted and reported but changes nothing.
        KeyBytes k = sha256(padded.data(), padded.size());
        for (int i = 0; i < Aes256KdfRounds && k.size() == 32; ++i)
            k = sha256(k.data(), k.size());
        return setKey(k);
    }
    // The owner-key algorithm of PDF encryption with an empty owner password.
    KeyBytes d = md5(PdfPadding, sizeof PdfPadding);
    for (int i = 0; i < 50 && d.size() == 16; ++i)
        d = md5(d.data(), d.size());
    if (d.size() != 16)
        return false;
    KeyBytes o = padded;
    // Runs twenty RC4 passes over the padded password; round i is keyed with each byte of d XORed
    // with i, so round 0 uses d itself.
    for (int i = 0; i < 20; ++i) {
        uint8_t roundKey[16];
        for (size_t j = 0; j < 16; ++j)
            roundKey[j] = uint8_t(d[j] ^ i);
        rc4(roundKey, sizeof roundKey, o.data(), o.size());
    }
    // The key is MD5 applied 51 times in all, starting from the 64 bytes of padded password
    // followed by o.
    KeyBytes input = padded;
    input.insert(input.end(), o.begin(), o.end());
    KeyBytes k = md5(input.data(), input.size());
    for (int i = 0; i < 50 && k.size() == 16; ++i)
        k = md5(k.data(), k.size());
    return setKey(k);
}

bool AesCbcCipher::setKey(const KeyBytes& key)
{
    // Cleared before the size check, so a rejected key leaves no key rather than the previous one.
    wipe(m_key, sizeof m_key);
    m_keySize = 0;
    if (key.size() * 8 != size_t(m_bits))
        return false;
    std::memcpy(m_key, key.data(), key.size());
    m_keySize = key.size();
    return true;
}

KeyBytes AesCbcCipher::pageKey(uint32_t pgno) const
{
    // Hashes the key bytes, the little-endian page number and the four characters of the salt
    // literal (not its terminator). MD5 gives 16 bytes and SHA-256 gives 32, which is the size
    // encrypt and decrypt insist on.
    KeyBytes input(m_key, m_key + m_keySize);
    uint8_t number[4];
    writeLe32(number, pgno);
    input.insert(input.end(), number, number + 4);
    const char salt[] = "sAlT";
    input.insert(input.end(), salt, salt + 4);
    return m_bits == 128 ? md5(input.data(), input.size()) : sha256(input.data(), input.size());
}

// The result is the same for every key. z is 64-bit so the products cannot overflow. For pgno 0, z
// starts at 1, q is 0, and the first word written is 40692.
KeyBytes AesCbcCipher::pageIv(uint32_t pgno)
{
    int64_t z = int64_t(pgno) + 1;
    uint8_t seed[16];
    for (int i = 0; i < 4; ++i) {
        const int64_t q = z / 52774;
        z = 40692 * (z - 52774 * q) - 3791 * q;
        if (z < 0)
            z += 2147483399;
        writeLe32(seed + 4 * i, uint32_t(z));
    }
    return md5(seed, sizeof seed);
}

bool AesCbcCipher::encryptPage(uint8_t* page, size_t n, uint32_t pgno)
{
    const KeyBytes key = pageKey(pgno);
    const KeyBytes iv = pageIv(pgno);
    // Page 1 is split into a 16-byte block and the rest, so a page must be whole blocks and at
    // least two of them.
    if (key.size() * 8 != size_t(m_bits) || iv.size() != 16 || n < 32 || n % 16 != 0)
        return false;
    if (pgno != 1 || m_legacy)
        return m_crypto.aesCbc(true, key.data(), key.size(), iv.data(), page, n);
    // Default layout: the header fields 16..23 stay readable; their ciphertext is kept in bytes 8..15.
    uint8_t plainHeader[8];
    std::memcpy(plainHeader, page + 16, 8);
    if (!m_crypto.aesCbc(true, key.data(), key.size(), iv.data(), page, 16) ||
        !m_crypto.aesCbc(true, key.data(), key.size(), iv.data(), page + 16, n - 16))
        return false;
    // Ciphertext bytes 8..15 of the first block are given up; decryptPage rebuilds bytes 0..15
    // from fileMagic.
    std::memcpy(page + 8, page + 16, 8);
    std::memcpy(page + 16, plainHeader, 8);
    return true;
}

bool AesCbcCipher::decryptPage(uint8_t* page, size_t n, uint32_t pgno)
{
    const KeyBytes key = pageKey(pgno);
    const KeyBytes iv = pageIv(pgno);
    if (key.size() * 8 != size_t(m_bits) || iv.size() != 16 || n < 32 || n % 16 != 0)
        return false;
    if (pgno != 1)
        return m_crypto.aesCbc(false, key.data(), key.size(), iv.data(), page, n);
    if (m_legacy) {
        if (!m_crypto.aesCbc(false, key.data(), key.size(), iv.data(), page, n))
            return false;
        return std::memcmp(page, fileMagic(), 16) == 0 && plausibleHeader(page, n);
    }
    uint8_t plainHeader[8];
    std::memcpy(plainHeader, page + 16, 8);
    // Puts the saved ciphertext back at 16..23, so the CBC run from byte 16 sees the bytes it
    // produced.
    std::memcpy(page + 16, page + 8, 8);
    if (!m_crypto.aesCbc(false, key.data(), key.size(), iv.data(), page + 16, n - 16))
        return false;
    std::memcpy(page, fileMagic(), 16);
    // Without authentication, a wrong key shows only here: the decrypted header fields differ from the plain ones.
    return std::memcmp(page + 16, plainHeader, 8) == 0 && plausibleHeader(page, n);
}

} // namespace corvane::codec
