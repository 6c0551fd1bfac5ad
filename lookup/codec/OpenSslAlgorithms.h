#pragma once

#include <openssl/evp.h>

namespace corvane::codec {

// Algorithms are fetched once per process; fetching per page would cost more than the page's encryption.
struct OpenSslAlgorithms
{
    EVP_CIPHER* chacha20 = EVP_CIPHER_fetch(nullptr, "ChaCha20", nullptr);
    EVP_CIPHER* aes128Cbc = EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr);
    EVP_CIPHER* aes256Cbc = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
    EVP_CIPHER* aes256Ctr = EVP_CIPHER_fetch(nullptr, "AES-256-CTR", nullptr);
    EVP_MAC* poly1305 = EVP_MAC_fetch(nullptr, "POLY1305", nullptr);
    EVP_MAC* hmac = EVP_MAC_fetch(nullptr, "HMAC", nullptr);
    EVP_MD* md5 = EVP_MD_fetch(nullptr, "MD5", nullptr);
    EVP_MD* sha256 = EVP_MD_fetch(nullptr, "SHA256", nullptr);
};

inline const OpenSslAlgorithms& algorithms()
{
    static const OpenSslAlgorithms a;
    return a;
}

} // namespace corvane::codec
