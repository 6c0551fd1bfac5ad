#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Thin wrappers over OpenSSL 3 for the key derivations of the page ciphers, and RC4, which OpenSSL 3 keeps in its
// legacy provider only.

namespace corvane::codec {

using Bytes = std::vector<uint8_t>;

// Overwrites n bytes with zeros in a way the compiler cannot drop as dead stores.
void wipe(void* data, size_t n);

// Hands memory back only after wiping it: what a buffer of key material held does not outlive it, also when the
// buffer grows or is assigned anew.
template<class T>
struct WipingAllocator
{
    using value_type = T;
    WipingAllocator() = default;
    template<class U>
    WipingAllocator(const WipingAllocator<U>&)
    {}
    T* allocate(size_t n) { return std::allocator<T>().allocate(n); }
    void deallocate(T* p, size_t n)
    {
        wipe(p, n * sizeof(T));
        std::allocator<T>().deallocate(p, n);
    }
    template<class U>
    bool operator==(const WipingAllocator<U>&) const
    {
        return true;
    }
    template<class U>
    bool operator!=(const WipingAllocator<U>&) const
    {
        return false;
    }
};

// Passwords, keys and whatever is derived from them.
using KeyBytes = std::vector<uint8_t, WipingAllocator<uint8_t>>;

bool randomBytes(uint8_t* out, size_t n);

KeyBytes md5(const uint8_t* data, size_t n);
KeyBytes sha256(const uint8_t* data, size_t n);
KeyBytes pbkdf2Sha256(const uint8_t* password, size_t n, const uint8_t* salt, size_t saltLen, int iterations,
                      size_t outLen);
KeyBytes pbkdf2Sha1(const uint8_t* password, size_t n, const uint8_t* salt, size_t saltLen, int iterations,
                    size_t outLen);

// RC4 of `data` in place.
void rc4(const uint8_t* key, size_t keyLen, uint8_t* data, size_t n);

inline uint32_t readLe32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
inline void writeLe32(uint8_t* p, uint32_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}
inline uint32_t readBe32(const uint8_t* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}
inline void writeBe32(uint8_t* p, uint32_t v)
{
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}

// Constant-time comparison of two tags.
bool equalTags(const uint8_t* a, const uint8_t* b, size_t n);

} // namespace corvane::codec
