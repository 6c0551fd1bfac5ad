#pragma once

#include "CipherSettings.h"
#include "CryptoContext.h"
#include "CryptoPrimitives.h"

#include <cstdint>
#include <memory>

namespace corvane::codec {

// One cipher's page transform for one database file: the key derived from the password (and the file's salt),
// and the encryption and decryption of whole pages in place. A page buffer holds the page's n bytes, SQLite's
// reserved bytes at its end included. The derived keys live in the object and are wiped when it goes, as is every
// temporary copy of a key or password on the way (KeyBytes).
class PageCipher
{
public:
    static constexpr size_t SaltSize = 16;

    virtual ~PageCipher();

    // A cipher object for the settings' cipher (chacha20 when it names none).
    static std::shared_ptr<PageCipher> create(const CipherSettings& settings);

    int id() const { return m_id; }
    virtual int reserve() const = 0;
    virtual bool usesSalt() const { return false; }
    virtual bool legacy() const = 0;
    // Page size of a new file (0: SQLite's default).
    virtual int preferredPageSize() const { return 0; }

    // Derives the key from the password bytes; `salt` (SaltSize bytes) is used by ciphers that have one and is
    // then written into page 1.
    virtual bool deriveKey(const uint8_t* password, size_t n, const uint8_t* salt) = 0;
    const uint8_t* salt() const { return m_salt; }

    virtual bool encryptPage(uint8_t* page, size_t n, uint32_t pgno) = 0;
    // False when the page fails authentication, or when page 1 does not decrypt to a database header (wrong
    // key, wrong cipher, wrong page size).
    virtual bool decryptPage(uint8_t* page, size_t n, uint32_t pgno) = 0;

    // Whether bytes 16..23 of a page-1 buffer of n bytes read as SQLite's header fields for that page size.
    static bool plausibleHeader(const uint8_t* page, size_t n);
    // SQLite's file magic, "SQLite format 3\0".
    static const uint8_t* fileMagic();

protected:
    explicit PageCipher(int id)
        : m_id(id)
    {}

    int m_id;
    uint8_t m_salt[SaltSize] = {};
    CryptoContext m_crypto;
};

} // namespace corvane::codec
