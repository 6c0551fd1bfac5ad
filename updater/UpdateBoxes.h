#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace Updater {

// The updater's modal information box (button "确定"); returns the button pressed.
int showInformation(QWidget* parent, const QString& title, const QString& text);

// The updater's modal Yes/No question (buttons "是" and "否"); returns QMessageBox::Yes or QMessageBox::No.
int askQuestion(QWidget* parent, const QString& title, const QString& text);

// Test seam for the boxes above, so that no test waits for a person. Without it the boxes are shown as usual.
class UpdateBoxSeam
{
public:
    struct Shown
    {
        QString title;
        QString text;
    };

    // While collecting, every box is recorded and answered at once: information boxes with OK, questions with
    // the next queued answer (No when none is queued).
    static void setCollecting(bool collecting);
    static void setNextAnswer(int button);
    static QList<Shown> takeShown();
    static void reset();

    // For tests that run the whole program: when the environment variable CORVANE_UPDATE_BOX_LOG names a file,
    // collect into it, one line "title<TAB>text" per box; CORVANE_UPDATE_BOX_ANSWER=yes answers questions Yes.
    static void useEnvironment();
};

} // namespace Updater
