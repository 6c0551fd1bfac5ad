/*
 * Wraps one file of the underlying VFS and routes every read and write by the file's kind. A keyed
 * main database is encrypted a whole page at a time. A rollback journal encrypts the page images
 * of its records with its main file's cipher and page size. A temporary file passes all bytes
 * through its own position-based cipher, and anything else passes through unchanged. open must
 * succeed before any other call, since every path uses m_inner. The first page written to a new
 * main file sets pageSize, which the journals then read.
 */
#include "CodecFile.h"

#include <algorithm>
#include <cstring>

namespace corvane::codec {

// m_name keeps the caller's pointer and reopen passes it to xOpen again, so the caller's string
// must stay valid; m_path is an owned copy, empty for a null name.
CodecFile::CodecFile(sqlite3_vfs* base, Kind kind, const char* name, int flags)
    : m_base(base)
    , m_kind(kind)
    , m_name(name)
    , m_path(name ? name : "")
    , m_flags(flags)
{}

// Closes the inner file only when its xOpen left pMethods set, then frees the block that openInner
// allocated.
CodecFile::~CodecFile()
{
    if (m_inner) {
        if (m_inner->pMethods)
            m_inner->pMethods->xClose(m_inner);
        sqlite3_free(m_inner);
    }
}

// The block is zeroed so pMethods starts null. After a failed xOpen, xClose is still called if the
// underlying VFS set pMethods; the function then returns null with the error in *rc.
sqlite3_file* CodecFile::openInner(int* rc, int* outFlags)
{
    auto* file = static_cast<sqlite3_file*>(sqlite3_malloc(m_base->szOsFile));
    if (!file) {
        *rc = SQLITE_NOMEM;
        return nullptr;
    }
    std::memset(file, 0, size_t(m_base->szOsFile));
    *rc = m_base->xOpen(m_base, m_name, file, m_flags, outFlags);
    if (*rc != SQLITE_OK) {
        if (file->pMethods)
            file->pMethods->xClose(file);
        sqlite3_free(file);
        return nullptr;
    }
    return file;
}

int CodecFile::open(int* outFlags)
{
    int rc = SQLITE_OK;
    m_inner = openInner(&rc, outFlags);
    return rc;
}

// The new handle is opened before the old one is closed, so a failed reopen leaves the old handle
// in use.
int CodecFile::reopen()
{
    int rc = SQLITE_OK;
    int outFlags = 0;
    sqlite3_file* fresh = openInner(&rc, &outFlags);
    if (!fresh)
        return rc;
    m_inner->pMethods->xClose(m_inner);
    sqlite3_free(m_inner);
    m_inner = fresh;
    return SQLITE_OK;
}

// A main file counts as encrypted only once it has a cipher, and a temporary file always does.
// Journals and other files follow their main file and are plain when they have none.
bool CodecFile::encrypted() const
{
    if (m_kind == MainDb)
        return cipher != nullptr;
    if (m_kind == Temporary)
        return true;
    return mainFile && mainFile->cipher;
}

int CodecFile::rawRead(void* buffer, int amount, sqlite3_int64 offset)
{
    return m_inner->pMethods->xRead(m_inner, buffer, amount, offset);
}

sqlite3_int64 CodecFile::rawSize()
{
    sqlite3_int64 size = 0;
    if (m_inner->pMethods->xFileSize(m_inner, &size) != SQLITE_OK)
        return -1;
    return size;
}

int CodecFile::read(void* buffer, int amount, sqlite3_int64 offset)
{
    if (m_kind == MainDb && cipher)
        return readMain(static_cast<uint8_t*>(buffer), amount, offset);
    if (m_kind == MainJournal && mainFile && mainFile->cipher)
        return readJournal(static_cast<uint8_t*>(buffer), amount, offset);
    if (m_kind == Temporary)
        return readTemporary(static_cast<uint8_t*>(buffer), amount, offset);
    return rawRead(buffer, amount, offset);
}

int CodecFile::write(const void* buffer, int amount, sqlite3_int64 offset)
{
    if (m_kind == MainDb && cipher)
        return writeMain(static_cast<const uint8_t*>(buffer), amount, offset);
    if (m_kind == MainJournal && mainFile && mainFile->cipher)
        return writeJournal(static_cast<const uint8_t*>(buffer), amount, offset);
    if (m_kind == Temporary)
        return writeTemporary(static_cast<const uint8_t*>(buffer), amount, offset);
    return m_inner->pMethods->xWrite(m_inner, buffer, amount, offset);
}

// The temporary cipher learns the new size only after the underlying truncate succeeds, so the two
// never disagree.
int CodecFile::truncate(sqlite3_int64 size)
{
    const int rc = m_inner->pMethods->xTruncate(m_inner, size);
    if (rc == SQLITE_OK && temporary)
        temporary->truncate(size);
    return rc;
}

int CodecFile::readMain(uint8_t* buffer, int amount, sqlite3_int64 offset)
{
    if (keyFailed) {
        // A wrong key shows to SQLite as a file that is not a database, never as data.
        std::memset(buffer, 0, size_t(amount));
        return SQLITE_OK;
    }
    const sqlite3_int64 n = pageSize;
    if (n == 0)
        return rawRead(buffer, amount, offset); // a new file before its first page is written
    m_scratch.resize(size_t(n));
    bool shortRead = false;
    // With n 1024, offset 0 and amount 4096, the first page is 0 and the last is 3, so multiPage
    // is true and pages 1 to 4 are read.
    const bool multiPage = offset / n != (offset + amount - 1) / n;
    const uint32_t firstPgno = uint32_t(offset / n + 1);
    while (amount > 0) {
        const uint32_t pgno = uint32_t(offset / n + 1);
        // With n 1024, offset 1500 and amount 100, the loop gets pgno 2, pageOffset 1024, within
        // 476 and len 100.
        const sqlite3_int64 pageOffset = (offset / n) * n;
        const int within = int(offset - pageOffset);
        const int len = amount < n - within ? amount : int(n - within);
        // A request that covers a whole page is decrypted in the caller's buffer. Any other
        // request is decrypted in m_scratch, and only its slice is copied out.
        uint8_t* page = within == 0 && len == n ? buffer : m_scratch.data();
        int rc = rawRead(page, int(n), pageOffset);
        // A page past the end of the file is zeroed and not decrypted; the short read is reported
        // only after every page has been handled.
        if (rc == SQLITE_IOERR_SHORT_READ) {
            std::memset(page, 0, size_t(n));
            shortRead = true;
        } else if (rc != SQLITE_OK) {
            return rc;
        } else if (!cipher->decryptPage(page, size_t(n), pgno)) {
            // SQLite reads page 1 of a legacy file at its default page size before the header tells it the real
            // one, and then reads it again: the pages after the first of such a read are never used.
            if (pgno != 1 && !(multiPage && pgno != firstPgno))
                return SQLITE_IOERR_DATA;
            std::memset(page, 0, size_t(n));
        }
        if (page != buffer)
            std::memcpy(buffer, page + within, size_t(len));
        buffer += len;
        offset += len;
        amount -= len;
    }
    return shortRead ? SQLITE_IOERR_SHORT_READ : SQLITE_OK;
}

int CodecFile::writeMain(const uint8_t* buffer, int amount, sqlite3_int64 offset)
{
    if (keyFailed)
        return SQLITE_IOERR_WRITE;
    if (pageSize == 0) {
        // SQLite writes whole pages: the first one written to a new file tells its page size (which need not be
        // page 1 when a large first transaction spills its cache).
        if (amount < 512 || amount > 65536 || (amount & (amount - 1)) != 0 || offset % amount != 0)
            return SQLITE_IOERR_WRITE;
        pageSize = uint32_t(amount);
    }
    const sqlite3_int64 n = pageSize;
    m_scratch.resize(size_t(n));
    while (amount > 0) {
        const uint32_t pgno = uint32_t(offset / n + 1);
        const sqlite3_int64 pageOffset = (offset / n) * n;
        const int within = int(offset - pageOffset);
        const int len = amount < n - within ? amount : int(n - within);
        // A partial page is first read whole through readMain into m_scratch, which takes the
        // whole-page path and decrypts in place. Past the end of the file, the page comes back as
        // zeros.
        if (within != 0 || len != n) {
            // A part of a page: read, patch and encrypt the whole page.
            int rc = readMain(m_scratch.data(), int(n), pageOffset);
            if (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ)
                return rc;
        }
        std::memcpy(m_scratch.data() + within, buffer, size_t(len));
        // Encrypting would overwrite the cell content of a page that has no room for the cipher's data.
        if (pgno == 1 && m_scratch[20] < cipher->reserve())
            return SQLITE_IOERR_WRITE;
        if (!cipher->encryptPage(m_scratch.data(), size_t(n), pgno))
            return SQLITE_IOERR_WRITE;
        // Every write puts a full encrypted page at the page's own offset, also when the caller
        // changed only a few bytes.
        int rc = m_inner->pMethods->xWrite(m_inner, m_scratch.data(), int(n), pageOffset);
        if (rc != SQLITE_OK)
            return rc;
        buffer += len;
        offset += len;
        amount -= len;
    }
    return SQLITE_OK;
}

int CodecFile::readJournal(uint8_t* buffer, int amount, sqlite3_int64 offset)
{
    int rc = rawRead(buffer, amount, offset);
    const uint32_t n = mainFile->pageSize;
    // Only a read of exactly one page at offset 4 or more is taken as a page image; headers, page
    // numbers and check sums come back raw. For example, with n 4096, a read at 516 takes its pgno
    // from bytes 512 to 515.
    if (rc != SQLITE_OK || n == 0 || uint32_t(amount) != n || offset < 4)
        return rc;
    // A page image: its page number is the four bytes before it.
    uint8_t number[4];
    rc = rawRead(number, 4, offset - 4);
    if (rc != SQLITE_OK)
        return rc;
    const uint32_t pgno = readBe32(number);
    if (mainFile->keyFailed || pgno == 0 || !mainFile->cipher->decryptPage(buffer, n, pgno))
        return SQLITE_IOERR_DATA;
    return SQLITE_OK;
}

int CodecFile::writeJournal(const uint8_t* buffer, int amount, sqlite3_int64 offset)
{
    const uint32_t n = mainFile->pageSize;
    // A 4-byte write at the expected check sum offset closes a record. Any other 4-byte write is
    // remembered as a page number that may precede an image.
    if (amount == 4) {
        if (offset == m_checksumOffset) {
            m_checksumOffset = -1;
            m_pendingPgnoOffset = -1;
        } else {
            m_pendingPgnoOffset = offset;
            m_pendingPgno = readBe32(buffer);
        }
        return m_inner->pMethods->xWrite(m_inner, buffer, amount, offset);
    }
    // An image is encrypted only when a whole page lands exactly 4 bytes after the remembered
    // number. For example, a number at 512 and an image at 516 expect the check sum at 4612. The
    // encrypted copy is built in m_scratch, so the caller's buffer stays plain.
    if (n != 0 && uint32_t(amount) == n && m_pendingPgnoOffset == offset - 4 && m_pendingPgno != 0) {
        if (mainFile->keyFailed)
            return SQLITE_IOERR_WRITE;
        m_scratch.assign(buffer, buffer + n);
        if (!mainFile->cipher->encryptPage(m_scratch.data(), n, m_pendingPgno))
            return SQLITE_IOERR_WRITE;
        m_pendingPgnoOffset = -1;
        m_checksumOffset = offset + n;
        return m_inner->pMethods->xWrite(m_inner, m_scratch.data(), int(n), offset);
    }
    // Any other write, such as the journal header, clears the record tracking.
    m_pendingPgnoOffset = -1;
    m_checksumOffset = -1;
    return m_inner->pMethods->xWrite(m_inner, buffer, amount, offset);
}

int CodecFile::readTemporary(uint8_t* buffer, int amount, sqlite3_int64 offset)
{
    const int rc = rawRead(buffer, amount, offset);
    if (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ)
        return rc;
    sqlite3_int64 valid = amount;
    if (rc == SQLITE_IOERR_SHORT_READ) {
        // The underlying VFS filled the bytes past the end of the file with zeros, which must stay zeros.
        const sqlite3_int64 size = rawSize();
        if (size < 0)
            return SQLITE_IOERR_READ;
        // With size 1000, offset 900 and amount 200, only 100 bytes are decrypted; at offset 1200
        // none are.
        valid = size > offset ? std::min<sqlite3_int64>(amount, size - offset) : 0;
    }
    if (!temporary->decrypt(buffer, size_t(valid), offset))
        return SQLITE_IOERR_READ;
    return rc;
}

int CodecFile::writeTemporary(const uint8_t* buffer, int amount, sqlite3_int64 offset)
{
    // Encrypts into m_scratch at the same offset the bytes will have in the file, so readTemporary
    // can decrypt any range by its offset.
    m_scratch.resize(size_t(amount));
    if (!temporary->encrypt(buffer, m_scratch.data(), size_t(amount), offset))
        return SQLITE_IOERR_WRITE;
    return m_inner->pMethods->xWrite(m_inner, m_scratch.data(), amount, offset);
}

} // namespace corvane::codec
