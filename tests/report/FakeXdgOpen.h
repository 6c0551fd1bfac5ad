#pragma once

// A stand-in for the desktop's xdg-open, first on PATH while it lives, so that no test starts the machine's viewer:
// it waits until release() and then exits with the status it was given. With a negative status there is no xdg-open
// on PATH at all.

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

class FakeXdgOpen
{
public:
    explicit FakeXdgOpen(int exitCode)
        : m_path(qgetenv("PATH"))
    {
        QByteArray path = QFile::encodeName(m_dir.path());
        if (exitCode >= 0) {
            QFile script(m_dir.filePath(QStringLiteral("xdg-open")));
            m_valid = script.open(QIODevice::WriteOnly) &&
                      script.write(QStringLiteral("#!/bin/sh\nwhile [ ! -e \"$0.go\" ]; do sleep 0.01; done\nexit %1\n")
                                       .arg(exitCode)
                                       .toUtf8()) > 0;
            script.close();
            m_valid = m_valid && script.setPermissions(script.permissions() | QFile::ExeOwner);
            path += ':' + m_path;
        }
        qputenv("PATH", path);
    }
    ~FakeXdgOpen() { qputenv("PATH", m_path); }
    FakeXdgOpen(const FakeXdgOpen&) = delete;
    FakeXdgOpen& operator=(const FakeXdgOpen&) = delete;

    bool isValid() const { return m_dir.isValid() && m_valid; }
    // Lets the launcher end.
    void release()
    {
        QFile go(m_dir.filePath(QStringLiteral("xdg-open.go")));
        go.open(QIODevice::WriteOnly);
    }

private:
    QByteArray m_path;
    QTemporaryDir m_dir;
    bool m_valid = true;
};
