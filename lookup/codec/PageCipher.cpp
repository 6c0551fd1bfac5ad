/*
 * Picks a cipher object from the settings and checks a decrypted page 1 against SQLite's header
 * fields.
 */
#include "PageCipher.h"

#include "AesCbcCipher.h"
#include "ChaCha20Cipher.h"
#include "SqlCipherCipher.h"

namespace corvane::codec {

PageCipher::~PageCipher() = default;

std::shared_ptr<PageCipher> PageCipher::create(const CipherSettings& s)
{
    // Unlisted values fall to ChaCha20; a legacy setting counts when nonzero.
    switch (s.cipher) {
    case Aes128Cbc:
        return std::make_shared<AesCbcCipher>(128, s.aes128Legacy != 0);
    case Aes256Cbc:
        return std::make_shared<AesCbcCipher>(256, s.aes256Legacy != 0);
    case SqlCipher:
        return std::make_shared<SqlCipherCipher>(s);
    case ChaCha20:
    default:
        return std::make_shared<ChaCha20Cipher>(s.chacha20Legacy != 0, s.chacha20KdfIter);
    }
}

bool PageCipher::plausibleHeader(const uint8_t* page, size_t n)
{
    // Page size is bytes 16..17 big-endian, 1 meaning 65536: 0x10 0x00 gives 4096.
    const size_t pageSize = page[16] == 0 && page[17] == 1 ? 65536 : size_t(page[16]) << 8 | page[17];
    // Versions must be 1 or 2, reserve under 255, payload fractions 64, 32, 32.
    return pageSize == n && page[18] >= 1 && page[18] <= 2 && page[19] >= 1 && page[19] <= 2 && page[20] < 255 &&
           page[21] == 64 && page[22] == 32 && page[23] == 32;
}

const uint8_t* PageCipher::fileMagic()
{
    static const uint8_t magic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f', 'o', 'r', 'm', 'a', 't', ' ', '3', 0};
    return magic;
}

} // namespace corvane::codec
