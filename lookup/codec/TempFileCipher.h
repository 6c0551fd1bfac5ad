#pragma once

#include "CryptoContext.h"

#include <cstdint>
#include <map>

namespace corvane::codec {

// Encryption of one temporary file of SQLite's (temporary database, its journal, sub-journals, transient tables,
// sort spills): the bytes are XORed with AES-256-CTR under a key drawn at random for the file and kept only in
// memory, so nothing written can be read once the file is closed, and nothing of the key ever reaches a disk.
//
// SQLite writes any byte range, and may write a place again. Each write therefore has a generation of its own,
// and the key stream of a byte is that of (generation, file offset): no key stream is used twice. Which write
// last covered each byte is kept in memory, as runs; a write that continues the previous one extends its run.
class TempFileCipher
{
public:
    TempFileCipher();
    ~TempFileCipher();
    TempFileCipher(const TempFileCipher&) = delete;
    TempFileCipher& operator=(const TempFileCipher&) = delete;

    // False when no random key could be drawn.
    bool valid() const { return m_valid; }

    // Encrypts `n` bytes that are about to be written at `offset` from `in` into `out`.
    bool encrypt(const uint8_t* in, uint8_t* out, size_t n, int64_t offset);
    // Decrypts `n` bytes read at `offset`, in place; bytes never written (holes) stay as read.
    bool decrypt(uint8_t* data, size_t n, int64_t offset);
    // Forgets the runs past a new end of file.
    void truncate(int64_t size);

private:
    struct Run
    {
        int64_t end;
        uint64_t generation;
    };

    bool apply(uint64_t generation, int64_t offset, uint8_t* data, size_t n);
    void cut(int64_t start, int64_t end);

    bool m_valid = false;
    uint8_t m_key[32] = {};
    CryptoContext m_crypto;
    std::map<int64_t, Run> m_runs; // by start; disjoint
    uint64_t m_generation = 0;
    // The bytes from here on have never been encrypted under m_generation.
    int64_t m_generationEnd = -1;
};

} // namespace corvane::codec
