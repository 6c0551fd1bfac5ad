/*
 * Provides a SQLite VFS that wraps the default one and encrypts the pages of databases opened
 * through it. vfsOpen wraps each file in a CodecFile, which takes over read, write and truncate.
 * The other io methods forward to the inner file or refuse what would expose plain or unreadable
 * pages. Main databases are registered so that journals and the public functions can find them. A
 * caller registers the VFS, opens a connection with it, configures it, then calls codecKey before
 * reading. codecRekey rewrites the file through VACUUM INTO and renames the copy into place.
 */
#include "CipherCodec.h"

#include "CodecFile.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

namespace corvane::codec {

namespace {

// SQLite allocates szOsFile bytes for each open file and passes them as the sqlite3_file; base
// comes first so fileOf can cast back. file is created in vfsOpen and deleted in ioClose.
struct FileHandle
{
    sqlite3_file base;
    CodecFile* file;
};

CodecFile* fileOf(sqlite3_file* f)
{
    return reinterpret_cast<FileHandle*>(f)->file;
}

// Set once by registerCipherVfs; every forwarded VFS call and every CodecFile goes to it.
sqlite3_vfs* baseVfs = nullptr;

// Main databases by the name pointer SQLite opened them with (a journal's sqlite3_filename_database gives the
// same pointer), and ciphers waiting for a file that a re-key is about to write.
std::mutex registryMutex;
// Keys compare as pointers, not as text, so a copy of the same name does not match.
std::map<const char*, CodecFile*> mainFiles;
// Keyed by path text and matched against CodecFile::path() when vfsOpen opens a main database.
std::map<std::string, std::shared_ptr<PageCipher>> pendingCiphers;

CodecFile* findMain(const char* name)
{
    std::lock_guard<std::mutex> lock(registryMutex);
    auto it = mainFiles.find(name);
    return it == mainFiles.end() ? nullptr : it->second;
}

// Whether a database without a cipher holds a plain SQLite file (or nothing yet).
bool looksPlain(CodecFile* main)
{
    uint8_t head[16];
    // A short read means the file is under 16 bytes. Such a file counts as plain only when it is
    // empty, so a 10-byte file does not.
    const int rc = main->rawRead(head, 16, 0);
    if (rc == SQLITE_IOERR_SHORT_READ)
        return main->rawSize() == 0;
    return rc == SQLITE_OK && std::memcmp(head, PageCipher::fileMagic(), 16) == 0;
}

int ioClose(sqlite3_file* f)
{
    CodecFile* file = fileOf(f);
    // Unregistered before deletion, so later lookups never return the freed file.
    if (file->kind() == CodecFile::MainDb) {
        std::lock_guard<std::mutex> lock(registryMutex);
        mainFiles.erase(file->name());
    }
    delete file;
    reinterpret_cast<FileHandle*>(f)->file = nullptr;
    return SQLITE_OK;
}

int ioRead(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset)
{
    return fileOf(f)->read(buffer, amount, offset);
}

int ioWrite(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset)
{
    return fileOf(f)->write(buffer, amount, offset);
}

int ioTruncate(sqlite3_file* f, sqlite3_int64 size)
{
    return fileOf(f)->truncate(size);
}

int ioSync(sqlite3_file* f, int flags)
{
    sqlite3_file* in = fileOf(f)->inner();
    return in->pMethods->xSync(in, flags);
}

int ioFileSize(sqlite3_file* f, sqlite3_int64* size)
{
    sqlite3_file* in = fileOf(f)->inner();
    return in->pMethods->xFileSize(in, size);
}

int ioLock(sqlite3_file* f, int level)
{
    CodecFile* file = fileOf(f);
    // lockLevel changes only when the inner call succeeds; codecRekey refuses unless it is
    // SQLITE_LOCK_NONE.
    const int rc = file->inner()->pMethods->xLock(file->inner(), level);
    if (rc == SQLITE_OK)
        file->lockLevel = level;
    return rc;
}

int ioUnlock(sqlite3_file* f, int level)
{
    CodecFile* file = fileOf(f);
    const int rc = file->inner()->pMethods->xUnlock(file->inner(), level);
    if (rc == SQLITE_OK)
        file->lockLevel = level;
    return rc;
}

int ioCheckReservedLock(sqlite3_file* f, int* out)
{
    sqlite3_file* in = fileOf(f)->inner();
    return in->pMethods->xCheckReservedLock(in, out);
}

bool pragmaIs(const char* value, const char* name)
{
    return value && strcasecmp(value, name) == 0;
}

int ioFileControl(sqlite3_file* f, int op, void* arg)
{
    CodecFile* file = fileOf(f);
    sqlite3_file* in = file->inner();
    if (file->kind() == CodecFile::MainDb && file->cipher) {
        if (op == SQLITE_FCNTL_PRAGMA) {
            char** a = static_cast<char**>(arg);
            const char* name = a[1];
            const char* value = a[2];
            // A page_size change is refused only when the size is already known and differs. With
            // pageSize 4096, page_size=8192 fails and page_size=4096 passes. A new file has
            // pageSize 0 and accepts any size.
            const char* refusal = nullptr;
            // No plain page may reach the disk: WAL frames are not encrypted, and the page size of an encrypted
            // file is fixed by its pages.
            if (pragmaIs(name, "journal_mode") && pragmaIs(value, "wal"))
                refusal = "WAL mode is not available on an encrypted database";
            else if (pragmaIs(name, "page_size") && value && file->pageSize != 0 &&
                     std::strtoul(value, nullptr, 10) != file->pageSize)
                refusal = "the page size of an encrypted database cannot be changed";
            // Returning SQLITE_ERROR with a message in a[0] makes that message the statement's
            // error.
            if (refusal) {
                a[0] = sqlite3_mprintf("%s", refusal);
                return SQLITE_ERROR;
            }
        } else if (op == SQLITE_FCNTL_MMAP_SIZE) {
            // Mapped pages would hand SQLite the ciphertext.
            *static_cast<sqlite3_int64*>(arg) = 0;
            return SQLITE_OK;
        }
    }
    return in->pMethods->xFileControl(in, op, arg);
}

int ioSectorSize(sqlite3_file* f)
{
    sqlite3_file* in = fileOf(f)->inner();
    return in->pMethods->xSectorSize(in);
}

int ioDeviceCharacteristics(sqlite3_file* f)
{
    sqlite3_file* in = fileOf(f)->inner();
    return in->pMethods->xDeviceCharacteristics(in);
}

int ioShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out)
{
    CodecFile* file = fileOf(f);
    sqlite3_file* in = file->inner();
    if (file->encrypted() || in->pMethods->iVersion < 2 || !in->pMethods->xShmMap)
        return SQLITE_IOERR_SHMMAP;
    return in->pMethods->xShmMap(in, page, size, extend, out);
}

int ioShmLock(sqlite3_file* f, int offset, int n, int flags)
{
    sqlite3_file* in = fileOf(f)->inner();
    if (in->pMethods->iVersion < 2 || !in->pMethods->xShmLock)
        return SQLITE_IOERR_SHMLOCK;
    return in->pMethods->xShmLock(in, offset, n, flags);
}

void ioShmBarrier(sqlite3_file* f)
{
    sqlite3_file* in = fileOf(f)->inner();
    if (in->pMethods->iVersion >= 2 && in->pMethods->xShmBarrier)
        in->pMethods->xShmBarrier(in);
}

int ioShmUnmap(sqlite3_file* f, int deleteFlag)
{
    sqlite3_file* in = fileOf(f)->inner();
    if (in->pMethods->iVersion < 2 || !in->pMethods->xShmUnmap)
        return SQLITE_OK;
    return in->pMethods->xShmUnmap(in, deleteFlag);
}

int ioFetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out)
{
    CodecFile* file = fileOf(f);
    sqlite3_file* in = file->inner();
    *out = nullptr;
    // SQLite falls back to reads when no mapping is given; encrypted pages must be decrypted by a read.
    if (file->encrypted() || in->pMethods->iVersion < 3 || !in->pMethods->xFetch)
        return SQLITE_OK;
    return in->pMethods->xFetch(in, offset, amount, out);
}

int ioUnfetch(sqlite3_file* f, sqlite3_int64 offset, void* p)
{
    CodecFile* file = fileOf(f);
    sqlite3_file* in = file->inner();
    if (in->pMethods->iVersion < 3 || !in->pMethods->xUnfetch)
        return SQLITE_OK;
    // For an encrypted file ioFetch never maps anything, so a non-null p has nothing to release; a
    // null p is still forwarded.
    if (file->encrypted() && p)
        return SQLITE_OK;
    return in->pMethods->xUnfetch(in, offset, p);
}

// Version 3 makes SQLite call ioFetch and ioUnfetch. mainFileOf recognises this VFS's files by
// this table's address.
const sqlite3_io_methods ioMethods = {
    3,
    ioClose,
    ioRead,
    ioWrite,
    ioTruncate,
    ioSync,
    ioFileSize,
    ioLock,
    ioUnlock,
    ioCheckReservedLock,
    ioFileControl,
    ioSectorSize,
    ioDeviceCharacteristics,
    ioShmMap,
    ioShmLock,
    ioShmBarrier,
    ioShmUnmap,
    ioFetch,
    ioUnfetch,
};

// The files SQLite opens for temporary data. Which connection opens one is not known here, so every such file of
// this VFS is encrypted; a plain connection pays for that only when its temporary data leaves the page cache.
constexpr int TemporaryFileFlags =
    SQLITE_OPEN_TEMP_DB | SQLITE_OPEN_TEMP_JOURNAL | SQLITE_OPEN_SUBJOURNAL | SQLITE_OPEN_TRANSIENT_DB;

int vfsOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags)
{
    // pMethods is cleared first because SQLite calls xClose after a failed xOpen only when
    // pMethods is non-null.
    auto* handle = reinterpret_cast<FileHandle*>(f);
    handle->base.pMethods = nullptr;
    handle->file = nullptr;

    CodecFile::Kind kind = CodecFile::Other;
    CodecFile* main = nullptr;
    // Flags are tested in this order, so a file flagged as main database is never treated as
    // temporary or journal.
    if (flags & SQLITE_OPEN_MAIN_DB) {
        kind = CodecFile::MainDb;
    } else if (flags & TemporaryFileFlags) {
        kind = CodecFile::Temporary;
    } else if (flags & (SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_WAL)) {
        // A journal or WAL finds its main database by the name pointer. Without a name or a
        // registered main, it opens unchecked.
        main = name ? findMain(sqlite3_filename_database(name)) : nullptr;
        if (main) {
            // A journal of an encrypted file must not be rolled back by a connection that cannot decrypt it:
            // that would discard it and leave the file half-written.
            const bool readable = main->cipher ? !main->keyFailed : looksPlain(main);
            // WAL is refused for any registered encrypted main. An encrypted file opened without a
            // key has no cipher and fails looksPlain, so its hot journal is not opened.
            if (!readable || ((flags & SQLITE_OPEN_WAL) && main->cipher))
                return SQLITE_CANTOPEN;
        }
        if (flags & SQLITE_OPEN_MAIN_JOURNAL)
            kind = CodecFile::MainJournal;
    }

    auto* file = new CodecFile(baseVfs, kind, name, flags);
    if (kind == CodecFile::Temporary) {
        // Each temporary file gets its own TempFileCipher, and one that reports invalid stops the
        // open.
        file->temporary = std::make_unique<TempFileCipher>();
        if (!file->temporary->valid()) {
            delete file;
            return SQLITE_CANTOPEN;
        }
    }
    const int rc = file->open(outFlags);
    if (rc != SQLITE_OK) {
        delete file;
        return rc;
    }
    // Journals keep a link to their main database; the link is null when no registered main was
    // found.
    file->mainFile = kind == CodecFile::MainJournal ? main : nullptr;
    if (kind == CodecFile::MainDb && name) {
        std::lock_guard<std::mutex> lock(registryMutex);
        mainFiles[name] = file;
        // When rewriteFile's VACUUM INTO creates the -rekey file, this hands it the new cipher
        // before its first page is written.
        auto pending = pendingCiphers.find(file->path());
        if (pending != pendingCiphers.end())
            file->cipher = pending->second;
    }
    handle->file = file;
    handle->base.pMethods = &ioMethods;
    return SQLITE_OK;
}

// File-level operations touch no page content and go straight to the default VFS.
int vfsDelete(sqlite3_vfs*, const char* name, int syncDir)
{
    return baseVfs->xDelete(baseVfs, name, syncDir);
}

int vfsAccess(sqlite3_vfs*, const char* name, int flags, int* out)
{
    return baseVfs->xAccess(baseVfs, name, flags, out);
}

int vfsFullPathname(sqlite3_vfs*, const char* name, int n, char* out)
{
    return baseVfs->xFullPathname(baseVfs, name, n, out);
}

void* vfsDlOpen(sqlite3_vfs*, const char* name)
{
    return baseVfs->xDlOpen(baseVfs, name);
}

void vfsDlError(sqlite3_vfs*, int n, char* out)
{
    baseVfs->xDlError(baseVfs, n, out);
}

void (*vfsDlSym(sqlite3_vfs*, void* handle, const char* symbol))(void)
{
    return baseVfs->xDlSym(baseVfs, handle, symbol);
}

void vfsDlClose(sqlite3_vfs*, void* handle)
{
    baseVfs->xDlClose(baseVfs, handle);
}

int vfsRandomness(sqlite3_vfs*, int n, char* out)
{
    return baseVfs->xRandomness(baseVfs, n, out);
}

int vfsSleep(sqlite3_vfs*, int microseconds)
{
    return baseVfs->xSleep(baseVfs, microseconds);
}

int vfsCurrentTime(sqlite3_vfs*, double* out)
{
    return baseVfs->xCurrentTime(baseVfs, out);
}

int vfsGetLastError(sqlite3_vfs*, int n, char* out)
{
    // The base VFS may lack xGetLastError, in which case 0 is returned.
    return baseVfs->xGetLastError ? baseVfs->xGetLastError(baseVfs, n, out) : 0;
}

int vfsCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out)
{
    return baseVfs->xCurrentTimeInt64(baseVfs, out);
}

sqlite3_vfs cipherVfs = {};

// Returns null for a null db or when the main database was not opened through this VFS. The public
// functions then fail with -1, SQLITE_MISUSE or false.
CodecFile* mainFileOf(sqlite3* db)
{
    if (!db)
        return nullptr;
    sqlite3_file* f = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &f) != SQLITE_OK || !f || f->pMethods != &ioMethods)
        return nullptr;
    return fileOf(f);
}

std::shared_ptr<PageCipher> newCipher(CodecFile* file, const void* key, int n, const uint8_t* salt)
{
    // The cipher follows the file's settings as they are now, so codecConfig calls must come
    // before codecKey or codecRekey to have any effect.
    std::shared_ptr<PageCipher> cipher = PageCipher::create(file->settings);
    uint8_t freshSalt[PageCipher::SaltSize];
    // A null salt means a new or re-keyed file, which gets a fresh random salt.
    if (!salt) {
        if (!randomBytes(freshSalt, sizeof freshSalt))
            return nullptr;
        salt = freshSalt;
    }
    if (!cipher->deriveKey(static_cast<const uint8_t*>(key), size_t(n), salt))
        return nullptr;
    return cipher;
}

// Finds the page size of a file's page 1 under a cipher and whether the cipher decrypts it. The default layout
// keeps the page size readable; the legacy layouts are tried at every page size.
bool verifyPageOne(CodecFile* file, PageCipher& cipher, uint32_t& pageSize)
{
    const sqlite3_int64 size = file->rawSize();
    uint8_t head[24];
    if (file->rawRead(head, sizeof head, 0) != SQLITE_OK)
        return false;
    uint32_t candidates[10];
    int count = 0;
    if (!cipher.legacy()) {
        // The default layout keeps header bytes 16..17 readable: 0x10 0x00 gives 4096, and 0x00
        // 0x01 stands for 65536.
        candidates[count++] = head[16] == 0 && head[17] == 1 ? 65536u : uint32_t(head[16]) << 8 | head[17];
    } else {
        // In the legacy layout, the preferred size or 4096 comes first. Then follows each power of
        // two from 512 to 65536 not already listed, for at most nine candidates.
        candidates[count++] = cipher.preferredPageSize() > 0 ? uint32_t(cipher.preferredPageSize()) : 4096u;
        for (uint32_t n = 512; n <= 65536; n *= 2) {
            if (n != candidates[0])
                candidates[count++] = n;
        }
    }
    Bytes page;
    for (int i = 0; i < count; ++i) {
        const uint32_t n = candidates[i];
        // A candidate is skipped unless it is a power of two from 512 to 65536 that fits in the
        // file; pageSize is set only on success.
        if (n < 512 || n > 65536 || (n & (n - 1)) != 0 || sqlite3_int64(n) > size)
            continue;
        page.resize(n);
        if (file->rawRead(page.data(), int(n), 0) != SQLITE_OK)
            continue;
        if (cipher.decryptPage(page.data(), n, 1)) {
            pageSize = n;
            return true;
        }
    }
    return false;
}

// A new encrypted file needs the cipher's reserved bytes (and page size) before its first page is written.
int prepareNewFile(sqlite3* db, CodecFile* file)
{
    int reserve = file->cipher->reserve();
    // Its result is ignored, as is the page_size statement's, and the function always returns
    // SQLITE_OK.
    sqlite3_file_control(db, "main", SQLITE_FCNTL_RESERVE_BYTES, &reserve);
    if (file->cipher->preferredPageSize() <= 0)
        return SQLITE_OK;
    char* sql = sqlite3_mprintf("PRAGMA main.page_size=%d", file->cipher->preferredPageSize());
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_free(sql);
    return SQLITE_OK;
}

// Whether another connection of this process has the file open: it would go on with the old file after the
// rewritten one is renamed over it, and its changes would be lost.
bool sharedWithOtherConnection(CodecFile* file)
{
    std::lock_guard<std::mutex> lock(registryMutex);
    for (const auto& entry : mainFiles) {
        // Compares paths, so other connections count even when SQLite gave them a different name
        // pointer.
        if (entry.second != file && entry.second->path() == file->path())
            return true;
    }
    return false;
}

bool statementsRunning(sqlite3* db)
{
    for (sqlite3_stmt* s = sqlite3_next_stmt(db, nullptr); s; s = sqlite3_next_stmt(db, s)) {
        if (sqlite3_stmt_busy(s))
            return true;
    }
    return false;
}

bool syncPath(const std::string& path, bool directory)
{
    // A directory is opened read-only for its fsync, which makes a rename inside it durable.
    const int fd = ::open(path.c_str(), directory ? O_RDONLY | O_DIRECTORY : O_RDWR);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Reads page 1 of a plain or encrypted file into `page`.
bool readPageOne(const std::string& path, PageCipher* cipher, uint32_t n, Bytes& page)
{
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return false;
    page.resize(n);
    // A null cipher reads the page as plain; a short read or a failed decryption gives false.
    const bool ok = ::pread(fd, page.data(), n, 0) == ssize_t(n) && (!cipher || cipher->decryptPage(page.data(), n, 1));
    ::close(fd);
    return ok;
}

// The rewritten file must not look unchanged to the connection's page cache: give it the old file's change
// counter plus one.
bool advanceChangeCounter(const std::string& oldPath, PageCipher* oldCipher, uint32_t oldPageSize,
                          const std::string& newPath, PageCipher* cipher, uint32_t newPageSize)
{
    Bytes oldPage;
    Bytes page;
    if (!readPageOne(oldPath, oldCipher, oldPageSize, oldPage) || !readPageOne(newPath, cipher, newPageSize, page))
        return false;
    // Offset 24 is SQLite's file change counter and offset 92 its version-valid-for number, so an
    // old counter of 7 gives 8 in the new file.
    const uint32_t counter = readBe32(oldPage.data() + 24) + 1;
    // Offset 92 is updated only when it matched offset 24. A header size that was valid stays
    // valid, and one that was not is not made valid.
    const bool sizeValid = readBe32(page.data() + 92) == readBe32(page.data() + 24);
    writeBe32(page.data() + 24, counter);
    if (sizeValid)
        writeBe32(page.data() + 92, counter);
    // Page 1 is decrypted, edited and encrypted again with the new cipher before it is written
    // back and synced.
    if (cipher && !cipher->encryptPage(page.data(), newPageSize, 1))
        return false;
    const int fd = ::open(newPath.c_str(), O_RDWR);
    if (fd < 0)
        return false;
    const bool ok = ::pwrite(fd, page.data(), newPageSize, 0) == ssize_t(newPageSize) && ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

uint32_t plainPageSize(const std::string& path)
{
    uint8_t head[24];
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return 0;
    const bool ok = ::pread(fd, head, sizeof head, 0) == ssize_t(sizeof head);
    ::close(fd);
    if (!ok)
        return 0;
    // Returns 0 when fewer than 24 bytes can be read, which rewriteFile treats as failure. The
    // result is meaningful only for plain files or the default layout.
    return head[16] == 0 && head[17] == 1 ? 65536u : uint32_t(head[16]) << 8 | head[17];
}

int rewriteFile(sqlite3* db, CodecFile* file, const std::shared_ptr<PageCipher>& cipher)
{
    // The connection must be able to read the file as it stands.
    int rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        return rc;
    const std::string path = file->path();
    // Leftovers of an earlier attempt are removed because VACUUM INTO needs a target that is new
    // or empty.
    const std::string temporary = path + "-rekey";
    ::unlink(temporary.c_str());
    ::unlink((temporary + "-journal").c_str());

    if (cipher) {
        // Set on main before VACUUM INTO so the copy can be laid out with the new cipher's
        // reserved bytes. When going to plain, the setting is left as it is.
        int reserve = cipher->reserve();
        sqlite3_file_control(db, "main", SQLITE_FCNTL_RESERVE_BYTES, &reserve);
    }
    {
        std::lock_guard<std::mutex> lock(registryMutex);
        // A null entry makes the copy plain, and the entry is removed again whatever the result.
        pendingCiphers[temporary] = cipher;
    }
    uint32_t newPageSize = 0;
    sqlite3_stmt* statement = nullptr;
    rc = sqlite3_prepare_v2(db, "VACUUM main INTO ?1", -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_bind_text(statement, 1, temporary.c_str(), -1, SQLITE_TRANSIENT);
        rc = sqlite3_step(statement);
        if (rc == SQLITE_DONE)
            rc = SQLITE_OK;
        sqlite3_finalize(statement);
    }
    {
        std::lock_guard<std::mutex> lock(registryMutex);
        pendingCiphers.erase(temporary);
    }

    if (rc == SQLITE_OK) {
        PageCipher* oldCipher = file->cipher.get();
        const uint32_t oldPageSize = oldCipher ? file->pageSize : plainPageSize(path);
        // A legacy layout hides the page size; VACUUM INTO keeps the old one.
        newPageSize = cipher && cipher->legacy() ? oldPageSize : plainPageSize(temporary);
        // A size of 0 from either file fails the re-key before anything is renamed.
        if (newPageSize == 0 || oldPageSize == 0 ||
            !advanceChangeCounter(path, oldCipher, oldPageSize, temporary, cipher.get(), newPageSize))
            rc = SQLITE_IOERR;
    }
    struct stat info;
    // The copy takes the original's permission bits, and a failed stat or chmod is ignored.
    if (rc == SQLITE_OK && ::stat(path.c_str(), &info) == 0)
        ::chmod(temporary.c_str(), info.st_mode & 07777);
    // The copy is synced before the rename, so the path never names an unsynced file.
    if (rc == SQLITE_OK && (!syncPath(temporary, false) || ::rename(temporary.c_str(), path.c_str()) != 0))
        rc = SQLITE_IOERR;
    if (rc != SQLITE_OK) {
        ::unlink(temporary.c_str());
        ::unlink((temporary + "-journal").c_str());
        return rc;
    }
    const size_t slash = path.find_last_of('/');
    // The directory is synced so the rename survives a crash, and its result is ignored. For
    // example, "/db" syncs "/", "a/db" syncs "a", and "db" syncs ".".
    syncPath(slash == std::string::npos ? std::string(".") : path.substr(0, slash ? slash : 1), true);

    // The new cipher and page size are installed only once reopen succeeds.
    rc = file->reopen();
    if (rc != SQLITE_OK)
        return rc;
    file->cipher = cipher;
    file->pageSize = cipher ? newPageSize : 0;
    file->keyFailed = false;
    // Frees the connection's unused cache memory, which held pages of the old file.
    sqlite3_db_release_memory(db);
    return SQLITE_OK;
}

} // namespace

const char* cipherVfsName()
{
    return "corvane-cipher";
}

int registerCipherVfs()
{
    static std::once_flag once;
    static int result = SQLITE_OK;
    // call_once makes concurrent callers register only once. The result is cached, so a failure is
    // returned again on every later call, and the VFS is not made the default.
    std::call_once(once, [] {
        sqlite3_initialize();
        baseVfs = sqlite3_vfs_find(nullptr);
        if (!baseVfs) {
            result = SQLITE_ERROR;
            return;
        }
        cipherVfs.iVersion = 2;
        cipherVfs.szOsFile = int(sizeof(FileHandle));
        cipherVfs.mxPathname = baseVfs->mxPathname;
        cipherVfs.zName = cipherVfsName();
        cipherVfs.xOpen = vfsOpen;
        cipherVfs.xDelete = vfsDelete;
        cipherVfs.xAccess = vfsAccess;
        cipherVfs.xFullPathname = vfsFullPathname;
        cipherVfs.xDlOpen = vfsDlOpen;
        cipherVfs.xDlError = vfsDlError;
        cipherVfs.xDlSym = vfsDlSym;
        cipherVfs.xDlClose = vfsDlClose;
        cipherVfs.xRandomness = vfsRandomness;
        cipherVfs.xSleep = vfsSleep;
        cipherVfs.xCurrentTime = vfsCurrentTime;
        cipherVfs.xGetLastError = vfsGetLastError;
        cipherVfs.xCurrentTimeInt64 = vfsCurrentTimeInt64;
        result = sqlite3_vfs_register(&cipherVfs, 0);
    });
    return result;
}

int codecConfig(sqlite3* db, const char* parameter, int value)
{
    CodecFile* file = mainFileOf(db);
    // Only the "cipher" parameter with an id from Aes128Cbc to SqlCipher is accepted, and -1 is
    // returned otherwise. It changes the settings used for ciphers made later, not the current
    // one.
    if (!file || !parameter || strcasecmp(parameter, "cipher") != 0 || value < Aes128Cbc || value > SqlCipher)
        return -1;
    file->settings.cipher = value;
    return value;
}

int codecConfigCipher(sqlite3* db, const char* cipherName, const char* parameter, int value)
{
    CodecFile* file = mainFileOf(db);
    // Returns -1 when the connection is not on this VFS or setCipherParameter rejects the name,
    // parameter or value.
    if (!file || !setCipherParameter(file->settings, cipherIdFromName(cipherName), parameter, value))
        return -1;
    return value;
}

int codecKey(sqlite3* db, const void* key, int n)
{
    CodecFile* file = mainFileOf(db);
    if (!file)
        return SQLITE_MISUSE;
    // A null or empty key changes nothing and succeeds.
    if (!key || n <= 0)
        return SQLITE_OK;
    const sqlite3_int64 size = file->rawSize();
    if (size < 0)
        return SQLITE_IOERR;
    // An empty file gets a cipher with a fresh salt, and its pageSize is left at 0.
    if (size == 0) {
        std::shared_ptr<PageCipher> cipher = newCipher(file, key, n, nullptr);
        if (!cipher)
            return SQLITE_ERROR;
        file->cipher = cipher;
        file->pageSize = 0;
        file->keyFailed = false;
        return prepareNewFile(db, file);
    }
    // The first SaltSize bytes are passed as the salt, and ciphers that take no salt ignore them.
    uint8_t salt[PageCipher::SaltSize] = {};
    if (file->rawRead(salt, sizeof salt, 0) != SQLITE_OK)
        return SQLITE_IOERR;
    std::shared_ptr<PageCipher> cipher = newCipher(file, key, n, salt);
    if (!cipher)
        return SQLITE_ERROR;
    uint32_t pageSize = 0;
    // A wrong key is not an error here. The cipher is installed with keyFailed set, so journals
    // will not open and codecRekey returns SQLITE_NOTADB.
    const bool ok = verifyPageOne(file, *cipher, pageSize);
    file->cipher = cipher;
    file->pageSize = pageSize;
    file->keyFailed = !ok;
    return SQLITE_OK;
}

bool codecKeyOpensPageOne(const char* path, const void* key, int n)
{
    // Checks a password against a file with no connection. The file is a local object destroyed on
    // return, and it uses the CodecFile's initial settings rather than any connection's.
    if (!path || !key || n <= 0 || registerCipherVfs() != SQLITE_OK)
        return false;
    // Opened past the cipher VFS's registry: no connection sees this file.
    CodecFile file(baseVfs, CodecFile::Other, path, SQLITE_OPEN_READONLY | SQLITE_OPEN_MAIN_DB);
    int outFlags = 0;
    if (file.open(&outFlags) != SQLITE_OK)
        return false;
    uint8_t salt[PageCipher::SaltSize] = {};
    if (file.rawRead(salt, sizeof salt, 0) != SQLITE_OK)
        return false;
    const std::shared_ptr<PageCipher> cipher = newCipher(&file, key, n, salt);
    uint32_t pageSize = 0;
    return cipher && verifyPageOne(&file, *cipher, pageSize);
}

int codecRekey(sqlite3* db, const void* key, int n)
{
    CodecFile* file = mainFileOf(db);
    if (!file)
        return SQLITE_MISUSE;
    if (file->keyFailed)
        return SQLITE_NOTADB;
    // A null key or non-positive n asks for a plain file, and an already plain file needs nothing.
    const bool toPlain = !key || n <= 0;
    if (toPlain && !file->cipher)
        return SQLITE_OK;
    // Refused with SQLITE_BUSY inside a transaction, while a statement is still stepping, while
    // any lock is held, or when another connection has the file open.
    if (!sqlite3_get_autocommit(db) || statementsRunning(db) || file->lockLevel != SQLITE_LOCK_NONE ||
        sharedWithOtherConnection(file))
        return SQLITE_BUSY;
    const sqlite3_int64 size = file->rawSize();
    if (size < 0)
        return SQLITE_IOERR;
    std::shared_ptr<PageCipher> cipher;
    if (!toPlain) {
        cipher = newCipher(file, key, n, nullptr);
        if (!cipher)
            return SQLITE_ERROR;
    }
    // An empty file has nothing to rewrite, so the new cipher, or none, is simply installed.
    if (size == 0) {
        file->cipher = cipher;
        file->pageSize = 0;
        file->keyFailed = false;
        return cipher ? prepareNewFile(db, file) : SQLITE_OK;
    }
    return rewriteFile(db, file, cipher);
}

bool codecIsEncrypted(sqlite3* db)
{
    CodecFile* file = mainFileOf(db);
    // True even when the key failed to open the file.
    return file && file->cipher;
}

} // namespace corvane::codec
