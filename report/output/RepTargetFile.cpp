#include "RepTargetFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>

namespace {

// The bits of the file itself; the "User" flags of QFile::permissions() say what this process may do.
constexpr QFile::Permissions fileModeBits = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                            QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                                            QFile::ExeOther;
constexpr int nameAttempts = 16;

} // namespace

RepTargetFile::RepTargetFile(const QString& target)
    : m_target(target)
{
    // A link is written through, as the printer did when it wrote the target itself: the file it names is replaced.
    const QFileInfo info(target);
    if (info.isSymLink()) {
        m_target = info.symLinkTarget();
    }
}

RepTargetFile::~RepTargetFile()
{
    if (!m_written.isEmpty()) {
        QFile::remove(m_written);
    }
}

bool RepTargetFile::create()
{
    QFile target(m_target);
    const bool exists = target.exists();
    if (exists) {
        if (!target.open(QIODevice::WriteOnly | QIODevice::Append)) {
            m_error = target.errorString();
            return false;
        }
        target.close();
    }
    // A folder that takes no new file fails the output here, with the reason, even when the target itself could
    // be written: writing the target in place would hand it to a run that may still fail, and a failing run must
    // leave the target as it was.
    for (int attempt = 0; attempt < nameAttempts; ++attempt) {
        const QString name =
            QStringLiteral("%1.%2").arg(m_target).arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        QFile file(name);
        // Made as any new file is (0666 less the umask), and never through a name that is there already.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            file.close();
            m_written = name;
            if (exists && !file.setPermissions(target.permissions() & fileModeBits)) {
                m_error = file.errorString();
                QFile::remove(m_written);
                m_written.clear();
                return false;
            }
            return true;
        }
        const QFileInfo taken(name);
        if (!taken.exists() && !taken.isSymLink()) {
            m_error = file.errorString();
            return false;
        }
    }
    m_error = QStringLiteral("no free file name beside the target");
    return false;
}

bool RepTargetFile::commit()
{
    if (m_written.isEmpty()) {
        m_error = QStringLiteral("nothing was written");
        return false;
    }
    // On this system a rename replaces an existing target in one step; the old file is never removed first.
    if (std::rename(QFile::encodeName(m_written).constData(), QFile::encodeName(m_target).constData()) != 0) {
        m_error = qt_error_string(errno);
        return false;
    }
    m_written.clear();
    return true;
}
