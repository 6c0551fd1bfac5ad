#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace Updater {

// MD5 of bytes that arrive in pieces, such as a download while it is written out.
class Md5Stream
{
public:
    Md5Stream();
    ~Md5Stream();
    Md5Stream(const Md5Stream&) = delete;
    Md5Stream& operator=(const Md5Stream&) = delete;

    // Starts again from no bytes.
    void reset();
    void add(const char* data, size_t size);
    // Lower-case hexadecimal text of the bytes since the last reset(), which must come before any more add();
    // empty when hashing failed.
    QString hex();

private:
    struct Context;
    std::unique_ptr<Context> m_context;
    bool m_ok = false;
};

// The MD5 of a file's contents as lower-case hexadecimal text, read in a stream. Empty when the file cannot be
// opened or read.
QString fileMd5(const QString& path);

// What the program folder holds at one path: whether there is anything, and its MD5 when it could be read.
struct LocalFileState
{
    bool exists = false;
    QString md5; // empty when the file exists but cannot be read
};

// The states of many files, hashed on several cores; `onEach` is called in the order of `paths`, as soon as the
// state of that path is known, and may return false to stop early.
void scanFiles(const QStringList& paths, const std::function<bool(int index, const LocalFileState& state)>& onEach);

// MD5 texts are equal without regard to letter case.
bool sameMd5(const QString& a, const QString& b);

// 32 hexadecimal digits.
bool isMd5Text(const QString& text);

} // namespace Updater
