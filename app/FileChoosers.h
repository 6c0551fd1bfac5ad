#pragma once

#include <QFileDialog>
#include <QString>

class QWidget;

// The file and folder dialogs of the program. An empty text means the user cancelled.
QString chooseOpenFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter);
QString chooseFolder(QWidget* parent, const QString& caption, const QString& folder,
                     QFileDialog::Options options = QFileDialog::ShowDirsOnly);

// Test seam beside MessageBoxSeam: the next dialogs return these answers at once (an empty text cancels)
// instead of showing a dialog. Answers queue up; has no effect until a test uses it.
class FileChooserSeam
{
public:
    static void setNextFileName(const QString& path);
    static void setNextFolder(const QString& path);
    // The captions of the dialogs answered so far, oldest first; taking them empties the list.
    static QStringList takeCaptions();
    static void reset();
};
