#pragma once

#include <QByteArray>
#include <QString>

// Protects the saved password digest so that only this user (and root) can recover it: AES-256-GCM under a
// random 32-byte key kept in "corvane/account.key" of the user's configuration folder (XDG_CONFIG_HOME, else
// ~/.config). The folder is made 0700 and the key file 0600; a key file that is a link, not a regular file,
// owned by someone else, open to group or others, or not 32 bytes long is never used, and no new key is made
// in its place.
//
// Protected form: base64 of version byte 1, 12-byte nonce, ciphertext, 16-byte tag; the account name is the
// associated data, so a value copied to another account's entry does not open. The form is never 32
// hexadecimal digits, the legacy unprotected digest.

// The protected text, or an empty text when no key could be had or the cipher failed.
QString protectDigest(const QString& digest, const QString& accountName);

// The digest, or false when the text is not in the protected form, the key is missing or unusable, or the
// text was not made by this key for this account name (tampered, another user's, another name).
bool unprotectDigest(const QString& protectedText, const QString& accountName, QString* digest);

// Where the key file lives for the current environment.
QString digestKeyPath();
