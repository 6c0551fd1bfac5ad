#pragma once

#include <QList>
#include <QString>

#include <functional>

class QObject;
class QWidget;

// The styled information box: shows the text (as plain text unless keepRichText) and returns at once.
void showInfoBox(QWidget* parent, QString title, QString text, bool keepRichText = false);

// The styled Yes/No question: waits for the answer and returns QMessageBox::Yes or QMessageBox::No.
int askQuestion(QWidget* parent, QString title, QString text);
// The same question, closed and answered No when `closer` emits `closeSignal` (a SIGNAL() of it) first.
int askQuestion(QWidget* parent, QString title, QString text, const QObject* closer, const char* closeSignal);

// The same question without an event loop of its own: shows the box and returns at once; `answered` gets
// QMessageBox::Yes or QMessageBox::No once the user answers, unless `context` is gone by then (the box goes with
// it). For windows that open while a tool command waits beneath them: a loop opened there would hold the command.
void askQuestionLater(QWidget* parent, QString title, QString text, QObject* context,
                      std::function<void(int)> answered);

// The button style of both boxes.
QString messageBoxButtonStyle();

// Test seam: lets a test answer the next questions and collect information boxes, so that no test waits for
// a person. Has no effect until a test uses it.
class MessageBoxSeam
{
public:
    struct Shown
    {
        QString title;
        QString text;
    };

    // The next askQuestion() returns this answer at once, without showing a box; askQuestionLater() passes it on
    // at once. Answers queue up.
    static void setNextAnswer(int button);
    // While collecting, showInfoBox() records its title and shown text and shows nothing.
    static void setCollecting(bool collecting);
    static QList<Shown> takeShown();
    static QList<Shown> takeQuestions();
    static void reset();
};
