#pragma once

#include <QStringList>
#include <QTemporaryDir>

// Collects Qt's run-time warnings about our own code while a window lives: unmatched by-name slots, style-sheet
// parse errors and unknown properties. Install once per suite; take() returns and clears what was seen.
class OwnWarnings
{
public:
    static void install();
    static QStringList take();
};

// A program folder for a window under test: the working folder becomes a fresh temporary folder holding the
// built English translation under lang/, and the tool's port is named to a path in it (absent unless a test
// puts a port there), so that neither the user's files nor a real tool take part.
class WindowTestFolder
{
public:
    WindowTestFolder();
    QString path() const { return dir.path(); }
    QString toolLink() const;
    QString filePath(const QString& name) const { return dir.filePath(name); }

private:
    QTemporaryDir dir;
};
