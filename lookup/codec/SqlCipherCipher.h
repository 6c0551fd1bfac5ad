#pragma once

#include "PageCipher.h"

namespace corvane::codec {

// "sqlcipher" with SQLCipher 3's algorithms: PBKDF2-HMAC-SHA1 key, AES-256-CBC per page with a random IV in the
// reserved bytes, and HMAC-SHA1 page authentication. The legacy layout is SQLCipher 3's own file format; the
// default one keeps page 1's header bytes 16..23 readable and encrypts from byte 24, stealing ciphertext for the
// run's last partial block.
class SqlCipherCipher : public PageCipher
{
public:
    explicit SqlCipherCipher(const CipherSettings& settings);
    ~SqlCipherCipher() override;

    int reserve() const override;
    bool usesSalt() const override { return true; }
    bool legacy() const override { return m_legacy; }
    int preferredPageSize() const override { return m_legacy ? 1024 : 0; }
    bool deriveKey(const uint8_t* password, size_t n, const uint8_t* salt) override;
    bool encryptPage(uint8_t* page, size_t n, uint32_t pgno) override;
    bool decryptPage(uint8_t* page, size_t n, uint32_t pgno) override;

private:
    size_t runStart(uint32_t pgno) const;
    bool cbcWithStealing(bool encrypt, const uint8_t iv[16], uint8_t* data, size_t n);
    bool pageHmac(const uint8_t* data, size_t n, uint32_t pgno, uint8_t out[20]);

    bool m_legacy;
    int m_kdfIterations;
    int m_fastKdfIterations;
    bool m_hmacUse;
    int m_hmacPgno;
    uint8_t m_hmacSaltMask;
    uint8_t m_key[32] = {};
    uint8_t m_hmacKey[32] = {};
};

} // namespace corvane::codec
