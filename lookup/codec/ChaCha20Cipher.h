#pragma once

#include "PageCipher.h"

namespace corvane::codec {

// "chacha20": PBKDF2-HMAC-SHA256 key, per page a random nonce and a Poly1305 tag in 32 reserved bytes.
class ChaCha20Cipher : public PageCipher
{
public:
    ChaCha20Cipher(bool legacy, int kdfIterations);
    ~ChaCha20Cipher() override;

    int reserve() const override { return 32; }
    bool usesSalt() const override { return true; }
    bool legacy() const override { return m_legacy; }
    bool deriveKey(const uint8_t* password, size_t n, const uint8_t* salt) override;
    bool encryptPage(uint8_t* page, size_t n, uint32_t pgno) override;
    bool decryptPage(uint8_t* page, size_t n, uint32_t pgno) override;

private:
    bool oneTimeKey(const uint8_t* nonce, uint32_t pgno, uint8_t otk[64], uint32_t& counter);

    bool m_legacy;
    int m_kdfIterations;
    uint8_t m_key[32] = {};
};

} // namespace corvane::codec
