#pragma once

#include "CipherSettings.h"
#include "CryptoPrimitives.h"
#include "PageCipher.h"
#include "TempFileCipher.h"

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <string>

namespace corvane::codec {

// One file opened through the cipher VFS: the file of the underlying VFS and, for a main database, its cipher
// state; a rollback journal borrows the cipher of its main database, and a temporary file has a key of its own.
class CodecFile
{
public:
    enum Kind { MainDb, MainJournal, Temporary, Other };

    CodecFile(sqlite3_vfs* base, Kind kind, const char* name, int flags);
    ~CodecFile();
    CodecFile(const CodecFile&) = delete;
    CodecFile& operator=(const CodecFile&) = delete;

    // Opens the file through the underlying VFS.
    int open(int* outFlags);

    sqlite3_file* inner() const { return m_inner; }
    Kind kind() const { return m_kind; }
    const char* name() const { return m_name; }
    const std::string& path() const { return m_path; }
    int flags() const { return m_flags; }

    int read(void* buffer, int amount, sqlite3_int64 offset);
    int write(const void* buffer, int amount, sqlite3_int64 offset);
    int truncate(sqlite3_int64 size);
    bool encrypted() const;

    // Raw access to the underlying file, past the cipher.
    int rawRead(void* buffer, int amount, sqlite3_int64 offset);
    sqlite3_int64 rawSize();

    // Main database state.
    CipherSettings settings;
    std::shared_ptr<PageCipher> cipher;
    uint32_t pageSize = 0;
    bool keyFailed = false;
    int lockLevel = SQLITE_LOCK_NONE;

    // A rollback journal's main database (null for others; it outlives the journal).
    CodecFile* mainFile = nullptr;

    // A temporary file's cipher.
    std::unique_ptr<TempFileCipher> temporary;

    // Opens the file at this file's name again through the underlying VFS and closes the old one; used after a
    // rewritten file has been renamed over the old one.
    int reopen();

private:
    int readMain(uint8_t* buffer, int amount, sqlite3_int64 offset);
    int writeMain(const uint8_t* buffer, int amount, sqlite3_int64 offset);
    int readJournal(uint8_t* buffer, int amount, sqlite3_int64 offset);
    int writeJournal(const uint8_t* buffer, int amount, sqlite3_int64 offset);
    int readTemporary(uint8_t* buffer, int amount, sqlite3_int64 offset);
    int writeTemporary(const uint8_t* buffer, int amount, sqlite3_int64 offset);
    sqlite3_file* openInner(int* rc, int* outFlags);

    sqlite3_vfs* m_base;
    Kind m_kind;
    const char* m_name;
    std::string m_path;
    int m_flags;
    sqlite3_file* m_inner = nullptr;
    Bytes m_scratch;

    // A journal record is written as its page number (4 bytes), the page, and a check sum (4 bytes): these track
    // where the next page image and the next check sum are expected.
    sqlite3_int64 m_pendingPgnoOffset = -1;
    uint32_t m_pendingPgno = 0;
    sqlite3_int64 m_checksumOffset = -1;
};

} // namespace corvane::codec
