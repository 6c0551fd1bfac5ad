#include "WindowTestSupport.h"

#include "ToolPortSeam.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QtGlobal>

namespace {

QtMessageHandler previousHandler = nullptr;
QMutex seenMutex;
QStringList seen;

bool isOwnWarning(const QString& text)
{
    static const char* const patterns[] = {
        "connectSlotsByName", "Could not parse",  "Unknown property", "stylesheet",
        "style sheet",        "QObject::connect", "QFile::open",      "Cannot open file",
    };
    for (const char* pattern : patterns) {
        if (text.contains(QLatin1String(pattern), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

void handler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg && isOwnWarning(text)) {
        QMutexLocker locker(&seenMutex);
        seen << text;
    }
    if (previousHandler)
        previousHandler(type, context, text);
}

} // namespace

void OwnWarnings::install()
{
    previousHandler = qInstallMessageHandler(handler);
}

QStringList OwnWarnings::take()
{
    QMutexLocker locker(&seenMutex);
    QStringList result = seen;
    seen.clear();
    return result;
}

WindowTestFolder::WindowTestFolder()
{
    QDir::setCurrent(dir.path());
    QDir().mkpath(QStringLiteral("lang"));
    QFile::copy(QStringLiteral(CORVANE_DIST_DIR "/lang/en.qm"), dir.filePath(QStringLiteral("lang/en.qm")));
    qputenv(toolPortVariable(), toolLink().toLocal8Bit());
}

QString WindowTestFolder::toolLink() const
{
    return dir.filePath(QStringLiteral("tool"));
}
