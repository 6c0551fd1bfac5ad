#include "FileHash.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QtConcurrent>

namespace Updater {

QString fileMd5(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Md5);
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 n = file.read(block.data(), block.size());
        if (n < 0)
            return QString();
        if (n == 0)
            break;
        hash.addData(block.constData(), static_cast<int>(n));
    }
    return QString::fromLatin1(hash.result().toHex());
}

namespace {
LocalFileState localFileState(const QString& path)
{
    LocalFileState state;
    state.exists = QFileInfo::exists(path);
    if (state.exists)
        state.md5 = fileMd5(path);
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
