/*
 * Encrypts a temporary file's bytes with AES-256-CTR, the counter built from a write generation
 * and the byte's block index, and keeps ordered disjoint runs naming the generation that last
 * wrote each range. encrypt records a run, decrypt replays the streams of overlapping runs, and
 * truncate cuts everything past the new size.
 */
#include "TempFileCipher.h"

#include "CryptoPrimitives.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace corvane::codec {

TempFileCipher::TempFileCipher()
    : m_valid(randomBytes(m_key, sizeof m_key))
{}

TempFileCipher::~TempFileCipher()
{
    OPENSSL_cleanse(m_key, sizeof m_key);
}

bool TempFileCipher::apply(uint64_t generation, int64_t offset, uint8_t* data, size_t n)
{
    // Counter: generation in bytes 0..7, block index in 8..15, both big-endian; offset 37 is block
    // 2, starting 5 bytes into its stream.
    uint8_t counter[16];
    writeBe32(counter, uint32_t(generation >> 32));
    writeBe32(counter + 4, uint32_t(generation));
    const uint64_t block = uint64_t(offset) / 16;
    writeBe32(counter + 8, uint32_t(block >> 32));
    writeBe32(counter + 12, uint32_t(block));
    return m_crypto.aes256CtrXor(m_key, counter, size_t(offset % 16), data, n);
}

// Removes [start, end) from the runs, keeping the parts of runs that stick out on either side.
void TempFileCipher::cut(int64_t start, int64_t end)
{
    // Example: runs [0,100) and [100,300) with cut(50,150) leave [0,50) and [150,300), each
    // keeping its generation; a single run [0,300) would be split the same way.
    auto it = m_runs.lower_bound(start);
    if (it != m_runs.begin()) {
        auto before = std::prev(it);
        if (before->second.end > start) {
            const Run tail = before->second;
            before->second.end = start;
            if (tail.end > end)
                m_runs.emplace(end, tail);
        }
    }
    while (it != m_runs.end() && it->first < end) {
        const Run run = it->second;
        it = m_runs.erase(it);
        if (run.end > end) {
            m_runs.emplace(end, run);
            break;
        }
    }
}

bool TempFileCipher::encrypt(const uint8_t* in, uint8_t* out, size_t n, int64_t offset)
{
    if (!m_valid || offset < 0)
        return false;
    const int64_t end = offset + int64_t(n);
    // A write that starts where the current generation's bytes end continues it (sequential spills and journals
    // stay one run); any other write starts a new generation.
    if (offset != m_generationEnd)
        ++m_generation;
    // m_generationEnd starts at -1 and offset is never negative here, so the first write always
    // opens generation 1.
    m_generationEnd = end;
    if (out != in)
        std::copy(in, in + n, out);
    if (!apply(m_generation, offset, out, n))
        return false;
    cut(offset, end);
    auto next = m_runs.lower_bound(offset);
    if (next != m_runs.begin()) {
        auto before = std::prev(next);
        // Extends only a neighbour ending exactly at offset under the same generation, that is, a
        // sequential continuation.
        if (before->second.end == offset && before->second.generation == m_generation) {
            before->second.end = end;
            return true;
        }
    }
    m_runs.emplace(offset, Run{end, m_generation});
    return true;
}

bool TempFileCipher::decrypt(uint8_t* data, size_t n, int64_t offset)
{
    if (!m_valid)
        return false;
    const int64_t end = offset + int64_t(n);
    // Steps back from upper_bound to reach a run that starts before offset but still covers it;
    // gaps between runs stay as read.
    auto it = m_runs.upper_bound(offset);
    if (it != m_runs.begin())
        --it;
    for (; it != m_runs.end() && it->first < end; ++it) {
        const int64_t from = std::max(offset, it->first);
        const int64_t to = std::min(end, it->second.end);
        if (from < to && !apply(it->second.generation, from, data + (from - offset), size_t(to - from)))
            return false;
    }
    return true;
}

void TempFileCipher::truncate(int64_t size)
{
    if (size < 0)
        return;
    cut(size, INT64_MAX);
}

} // namespace corvane::codec
