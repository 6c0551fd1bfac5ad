#pragma once

#include <QString>

// The file a PDF run writes into: a new file beside the target, made for that run alone, which takes the target's
// name in one rename only once the run has succeeded. A run that fails leaves whatever stood under the target's
// name exactly as it was, and leaves no file of its own behind. (The PDF printer writes to a file name, not to a
// device, so the QSaveFile that the HTML output writes through cannot serve here.)
class RepTargetFile
{
public:
    explicit RepTargetFile(const QString& target);
    // Removes the file it made unless commit() moved it over the target.
    ~RepTargetFile();
    RepTargetFile(const RepTargetFile&) = delete;
    RepTargetFile& operator=(const RepTargetFile&) = delete;

    // Makes the empty file to write into, with the permission bits of the target, or those the umask leaves to a
    // new file when there is no target yet. False, with errorString(), when the target exists and cannot be
    // written, or its folder takes no new file.
    bool create();
    // The name to write into; empty until create() succeeded and again after commit().
    QString fileName() const { return m_written; }
    // Renames the written file over the target. False, with errorString(), when that fails; the target is then as
    // it was.
    bool commit();
    QString errorString() const { return m_error; }

private:
    // The file that is replaced: the target, or the file it links to.
    QString m_target;
    QString m_written;
    QString m_error;
};
