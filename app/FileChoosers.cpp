/*
 * Routes the program's file and folder dialogs through queues of canned answers. While a test has
 * queued an answer, the chooser records the caption and returns that answer instead of opening a
 * QFileDialog. Files and folders queue separately but share one caption list.
 */
#include "FileChoosers.h"

#include <QQueue>
#include <QStringList>

namespace {

struct SeamState
{
    QQueue<QString> files;
    QQueue<QString> folders;
    QStringList captions;
};

SeamState& seam()
{
    static SeamState state;
    return state;
}

} // namespace

QString chooseOpenFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
{
    if (!seam().files.isEmpty()) {
        seam().captions.append(caption);
        return seam().files.dequeue();
    }
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString chooseFolder(QWidget* parent, const QString& caption, const QString& folder, QFileDialog::Options options)
{
    if (!seam().folders.isEmpty()) {
        seam().captions.append(caption);
        return seam().folders.dequeue();
    }
    return QFileDialog::getExistingDirectory(parent, caption, folder, options);
}

void FileChooserSeam::setNextFileName(const QString& path)
{
    seam().files.enqueue(path);
}

void FileChooserSeam::setNextFolder(const QString& path)
{
    seam().folders.enqueue(path);
}

QStringList FileChooserSeam::takeCaptions()
{
    QStringList captions;
    // Swapping hands the recorded list to the caller and leaves the stored one empty in one step.
    captions.swap(seam().captions);
    return captions;
}

void FileChooserSeam::reset()
{
    // Drops every queued answer and recorded caption at once.
    seam() = SeamState();
}
