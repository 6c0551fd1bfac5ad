#pragma once

#include "PageCipher.h"

namespace corvane::codec {

// "aes128cbc" and "aes256cbc": AES-CBC per page under a key and IV derived from the page number; no salt, no
// reserved bytes and no authentication.
class AesCbcCipher : public PageCipher
{
public:
    // `bits` 128 or 256.
    AesCbcCipher(int bits, bool legacy);
    ~AesCbcCipher() override;

    int reserve() const override { return 0; }
    bool legacy() const override { return m_legacy; }
    bool deriveKey(const uint8_t* password, size_t n, const uint8_t* salt) override;
    bool encryptPage(uint8_t* page, size_t n, uint32_t pgno) override;
    bool decryptPage(uint8_t* page, size_t n, uint32_t pgno) override;

    // The IV of a page: MD5 of four outputs of a small congruential generator seeded with pgno + 1.
    static KeyBytes pageIv(uint32_t pgno);

private:
    KeyBytes pageKey(uint32_t pgno) const;
    // Takes a derived key of m_bits / 8 bytes; false for any other size.
    bool setKey(const KeyBytes& key);

    int m_bits;
    bool m_legacy;
    uint8_t m_key[32] = {};
    size_t m_keySize = 0; // m_bits / 8 once derived
};

} // namespace corvane::codec
