#include "FileHash.h"

#include <QFile>
#include <QFileInfo>
#include <QtConcurrent>

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <memory>
#include <vector>

namespace Updater {

struct Md5Stream::Context
{
    // OpenSSL's MD5 is well ahead of Qt's own, and the whole program folder goes through it at every start.
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> md{EVP_MD_CTX_new(), &EVP_MD_CTX_free};
};

Md5Stream::Md5Stream()
    : m_context(std::make_unique<Context>())
{
    reset();
}

Md5Stream::~Md5Stream() = default;

void Md5Stream::reset()
{
    m_ok = m_context->md && EVP_DigestInit_ex(m_context->md.get(), EVP_md5(), nullptr) == 1;
}

void Md5Stream::add(const char* data, size_t size)
{
    if (m_ok && size > 0)
        m_ok = EVP_DigestUpdate(m_context->md.get(), data, size) == 1;
}

QString Md5Stream::hex()
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!m_ok || EVP_DigestFinal_ex(m_context->md.get(), digest, &length) != 1)
        return QString();
    m_ok = false;
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(digest), static_cast<int>(length)).toHex());
}

QString fileMd5(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    Md5Stream md5;
    // One buffer per thread: the folder is hashed on several threads, and a fresh large allocation per file
    // costs more than hashing a small file.
    thread_local std::vector<char> block(512 * 1024);
    for (;;) {
        const qint64 n = file.read(block.data(), static_cast<qint64>(block.size()));
        if (n < 0)
            return QString();
        if (n == 0)
            break;
        md5.add(block.data(), static_cast<size_t>(n));
    }
    return md5.hex();
}

namespace {
LocalFileState localFileState(const QString& path)
{
    LocalFileState state;
    state.exists = QFileInfo::exists(path);
    if (state.exists)
        state.md5 = fileMd5(path);
    // Runs on a pool thread, which exits only after the pool has seen it finish, possibly while the process
    // exits and OpenSSL's own clean-up has already run; so the thread's OpenSSL state (the error queue) is freed
    // here, with each file, and not left to the thread's exit.
    OPENSSL_thread_stop();
    return state;
}
} // namespace

void scanFiles(const QStringList& paths, const std::function<bool(int index, const LocalFileState& state)>& onEach)
{
    QFuture<LocalFileState> states = QtConcurrent::mapped(paths, &localFileState);
    for (int i = 0; i < paths.size(); ++i) {
        if (!onEach(i, states.resultAt(i))) {
            states.cancel();
            break;
        }
    }
    states.waitForFinished();
}

bool sameMd5(const QString& a, const QString& b)
{
    return !a.isEmpty() && a.compare(b, Qt::CaseInsensitive) == 0;
}

bool isMd5Text(const QString& text)
{
    if (text.size() != 32)
        return false;
    for (const QChar c : text) {
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
              (c >= QLatin1Char('A') && c <= QLatin1Char('F'))))
            return false;
    }
    return true;
}

} // namespace Updater
