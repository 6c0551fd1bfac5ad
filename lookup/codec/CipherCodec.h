#pragma once

// The database cipher layer: a SQLite VFS over the system's default VFS that encrypts and decrypts whole pages
// of main databases and their rollback journals, encrypts SQLite's temporary files under keys that live only in
// memory, and the calls that configure, key and re-key a connection opened through it. The functions carry the
// project's own names so that they cannot clash with a SQLite that has a codec of its own.

struct sqlite3;

namespace corvane::codec {

// Name of the VFS; connections pass it to sqlite3_open_v2. The VFS is registered on the first call.
const char* cipherVfsName();
int registerCipherVfs();

// Chooses the cipher of the next key or re-key ("cipher" with a cipher id 1..4); returns the value set, or -1.
int codecConfig(sqlite3* db, const char* parameter, int value);
// Sets a parameter of one cipher (see setCipherParameter); returns the value, or -1 for an unknown one.
int codecConfigCipher(sqlite3* db, const char* cipherName, const char* parameter, int value);

// Keys the main database with the password bytes. An empty key leaves the connection unencrypted. A wrong key
// is not an error here: the first read then finds "file is not a database".
int codecKey(sqlite3* db, const void* key, int n);
// Re-keys the main database: encrypts a plain one, changes the key, or decrypts it when the key is empty. A file
// holding data is rewritten beside the old one and renamed over it, so a crash never leaves it half-converted.
int codecRekey(sqlite3* db, const void* key, int n);

// Whether the connection's main database is encrypted.
bool codecIsEncrypted(sqlite3* db);

// Whether the key bytes decrypt page 1 of the database file at `path` under the default cipher settings: the
// check a key passes before SQLite reads anything. A file that passes has the right key, whatever its later pages
// hold; a file shorter than one page never passes.
bool codecKeyOpensPageOne(const char* path, const void* key, int n);

} // namespace corvane::codec
