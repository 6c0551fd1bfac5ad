/*
 * Keeps a saved password digest encrypted under a per-user key file. obtainKey finds or makes the
 * key after checking the folder with lstat and the file through O_NOFOLLOW and fstat.
 * protectDigest and unprotectDigest each hold the key in an AccountKey that wipes it however they
 * return. Both bind the version byte and the account name as associated data, and unprotectDigest
 * splits the decoded bytes by the same fixed sizes protectDigest writes. Only protectDigest may
 * create the folder and the key.
 */
#include "DigestProtection.h"

#include "AccountRequest.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int KeySize = 32;
constexpr int NonceSize = 12;
constexpr int TagSize = 16;
// The first byte of both the protected form and the associated data; unprotectDigest refuses any
// other first byte.
constexpr char Version = 1;

QString keyFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/corvane");
}

// The folder holds the key only while it is ours, a real folder and closed to everyone else.
bool folderIsSafe(const QByteArray& folder)
{
    struct stat info = {};
    if (lstat(folder.constData(), &info) != 0)
        return false;
    // (mode & 077) == 0 allows no group or other bits, so 0700 passes and 0750 fails. Because
    // lstat does not follow links, a symbolic link fails S_ISDIR.
    return S_ISDIR(info.st_mode) && info.st_uid == geteuid() && (info.st_mode & 077) == 0;
}

bool readKey(const QByteArray& path, QByteArray* key)
{
    // O_NOFOLLOW refuses a symbolic link, and fstat checks the opened descriptor, so the file that
    // is checked is the file that is read.
    const int fd = open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat info = {};
    // The size must be exactly KeySize; a shorter or longer file is refused rather than read in
    // part.
    bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid() && (info.st_mode & 077) == 0 &&
              info.st_size == KeySize;
    // Read through a plain buffer: the compiler's object-size checks cannot follow QByteArray's storage.
    unsigned char buffer[KeySize];
    ok = ok && read(fd, buffer, KeySize) == KeySize;
    close(fd);
    if (ok)
        *key = QByteArray(reinterpret_cast<const char*>(buffer), KeySize);
    // The stack copy is wiped on every path through readKey, success or not.
    OPENSSL_cleanse(buffer, KeySize);
    return ok;
}

// Makes a new key file: written to a private temporary name first and linked into place, so a concurrent
// writer never sees half a key and an existing key is never replaced.
bool createKey(const QByteArray& folder, const QByteArray& path, QByteArray* key)
{
    unsigned char fresh[KeySize];
    if (RAND_bytes(fresh, KeySize) != 1)
        return false;
    QByteArray temporary = folder + "/.account.key.XXXXXX";
    const int fd = mkstemp(temporary.data());
    bool ok = fd >= 0;
    if (ok) {
        ok = fchmod(fd, 0600) == 0 && write(fd, fresh, KeySize) == KeySize && fsync(fd) == 0;
        close(fd);
        // link fails when path already exists, so the loser of a race keeps no key of its own.
        ok = ok && link(temporary.constData(), path.constData()) == 0;
        // The temporary name is removed whether or not the link succeeded; after a successful link
        // the key stays under path.
        unlink(temporary.constData());
    }
    if (ok)
        *key = QByteArray(reinterpret_cast<const char*>(fresh), KeySize);
    OPENSSL_cleanse(fresh, KeySize);
    return ok;
}

bool obtainKey(bool create, QByteArray* key)
{
    const QByteArray folder = QFile::encodeName(keyFolder());
    const QByteArray path = QFile::encodeName(digestKeyPath());
    if (create) {
        // The folder is made closed to everyone else; one that was there already must be so by itself.
        QDir().mkpath(QFileInfo(keyFolder()).path());
        // EEXIST is accepted, and folderIsSafe then decides whether the existing folder may be
        // used.
        if (mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    if (!folderIsSafe(folder))
        return false;
    if (readKey(path, key))
        return true;
    struct stat info = {};
    // Only a key that is not there at all may be made; an unsafe one stays unused.
    if (!create || lstat(path.constData(), &info) == 0 || errno != ENOENT)
        return false;
    // When createKey loses a race, reading again picks up the key that the other writer linked
    // into place.
    return createKey(folder, path, key) || readKey(path, key);
}

// The account key while it is in use; wiped however the function that holds it returns.
struct AccountKey
{
    QByteArray bytes;
    AccountKey() = default;
    AccountKey(const AccountKey&) = delete;
    AccountKey& operator=(const AccountKey&) = delete;
    ~AccountKey()
    {
        if (!bytes.isEmpty())
            OPENSSL_cleanse(bytes.data(), static_cast<size_t>(bytes.size()));
    }
};

struct CipherContextFree
{
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

QByteArray associatedData(const QString& accountName)
{
    return QByteArray(1, Version) + accountName.toUtf8();
}

const unsigned char* bytes(const QByteArray& data)
{
    return reinterpret_cast<const unsigned char*>(data.constData());
}

unsigned char* bytes(QByteArray& data)
{
    return reinterpret_cast<unsigned char*>(data.data());
}

} // namespace

QString digestKeyPath()
{
    return keyFolder() + QStringLiteral("/account.key");
}

QString protectDigest(const QString& digest, const QString& accountName)
{
    AccountKey key;
    if (!obtainKey(true, &key.bytes))
        return QString();
    QByteArray nonce(NonceSize, '\0');
    if (RAND_bytes(bytes(nonce), NonceSize) != 1)
        return QString();
    const QByteArray plain = digest.toUtf8();
    const QByteArray aad = associatedData(accountName);
    // GCM adds no padding, so the ciphertext is as long as the plain text: a 32-character digest
    // gives 32 bytes.
    QByteArray cipher(plain.size(), '\0');
    QByteArray tag(TagSize, '\0');
    CipherContext context(EVP_CIPHER_CTX_new());
    int length = 0;
    int finalLength = 0;
    // Init runs twice: first with the cipher alone so that the nonce length can be set, then with
    // the key and nonce. The update with a null output feeds the associated data.
    const bool ok = context && EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
                    EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, NonceSize, nullptr) == 1 &&
                    EVP_EncryptInit_ex(context.get(), nullptr, nullptr, bytes(key.bytes), bytes(nonce)) == 1 &&
                    EVP_EncryptUpdate(context.get(), nullptr, &length, bytes(aad), aad.size()) == 1 &&
                    EVP_EncryptUpdate(context.get(), bytes(cipher), &length, bytes(plain), plain.size()) == 1 &&
                    EVP_EncryptFinal_ex(context.get(), bytes(cipher) + length, &finalLength) == 1 &&
                    EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, TagSize, tag.data()) == 1;
    if (!ok) {
        qCWarning(lcAccount) << "the saved log-in could not be protected";
        return QString();
    }
    // For a 32-byte digest the form is 1 + 12 + 32 + 16 = 61 bytes, which base64 turns into 84
    // characters.
    return QString::fromLatin1((QByteArray(1, Version) + nonce + cipher + tag).toBase64());
}

bool unprotectDigest(const QString& protectedText, const QString& accountName, QString* digest)
{
    const QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(protectedText.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // At least one ciphertext byte is required, so 29 bytes (1 + 12 + 16) or fewer are refused, as
    // is any text that is not strict base64.
    if (!decoded || decoded.decoded.size() <= 1 + NonceSize + TagSize || decoded.decoded.at(0) != Version)
        return false;
    const QByteArray& data = decoded.decoded;
    const QByteArray nonce = data.mid(1, NonceSize);
    // With 61 bytes, the nonce is bytes 1 to 12, the ciphertext the 32 bytes from byte 13, and the
    // tag the last 16.
    const QByteArray cipher = data.mid(1 + NonceSize, data.size() - 1 - NonceSize - TagSize);
    QByteArray tag = data.right(TagSize);
    AccountKey key;
    // create is false, so reading never makes a key, and a missing key file leaves the text
    // closed.
    if (!obtainKey(false, &key.bytes))
        return false;
    const QByteArray aad = associatedData(accountName);
    QByteArray plain(cipher.size(), '\0');
    CipherContext context(EVP_CIPHER_CTX_new());
    int length = 0;
    int finalLength = 0;
    // The tag is set before DecryptFinal, which fails when the tag, the key, the nonce or the
    // associated data do not match.
    const bool ok = context && EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
                    EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, NonceSize, nullptr) == 1 &&
                    EVP_DecryptInit_ex(context.get(), nullptr, nullptr, bytes(key.bytes), bytes(nonce)) == 1 &&
                    EVP_DecryptUpdate(context.get(), nullptr, &length, bytes(aad), aad.size()) == 1 &&
                    EVP_DecryptUpdate(context.get(), bytes(plain), &length, bytes(cipher), cipher.size()) == 1 &&
                    EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, TagSize, tag.data()) == 1 &&
                    EVP_DecryptFinal_ex(context.get(), bytes(plain) + length, &finalLength) == 1;
    if (!ok)
        return false;
    *digest = QString::fromUtf8(plain);
    return true;
}
