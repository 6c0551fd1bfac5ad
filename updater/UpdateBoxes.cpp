/*
 * Shows the updater's modal boxes, or answers them at once while the seam is collecting. A single
 * function-local SeamState holds the collecting flag, the queued answers, the record of shown
 * boxes and an optional log file. The UpdateBoxSeam methods change that state, and
 * showInformation() and askQuestion() read it before building any QMessageBox.
 */
#include "UpdateBoxes.h"

#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QQueue>

namespace Updater {

namespace {

struct SeamState
{
    bool collecting = false;
    QQueue<int> answers;
    QList<UpdateBoxSeam::Shown> shown;
    QString logFile;
    // Used once the queue is empty; only useEnvironment() turns it into Yes.
    int defaultAnswer = QMessageBox::No;
};

SeamState& seam()
{
    static SeamState state;
    return state;
}

// Every collected box goes into `shown` and, when a log file is named, is also appended to that
// file as one "title<TAB>text" line.
int record(const QString& title, const QString& text, int answer)
{
    seam().shown.append({title, text});
    if (!seam().logFile.isEmpty()) {
        QFile file(seam().logFile);
        if (file.open(QIODevice::WriteOnly | QIODevice::Append))
            file.write((title + QLatin1Char('\t') + text + QLatin1Char('\n')).toUtf8());
    }
    return answer;
}

const QString& buttonStyle()
{
    static const QString style = QStringLiteral(
        "QPushButton{min-height:23px;min-width:74px;border:1px solid #ADADAD;color:#000000;border-radius:0px;"
        "background:#E1E1E1;}QPushButton:default{border:2px solid #0078D7;color:#000000;border-radius:0px;"
        "background:#E1E1E1;}QPushButton:hover{border:1px solid #0078D7;color:#000000;border-radius:0px;"
        "background:#E5F1FB;}QPushButton:pressed{border:1px solid #0078D7;color:#000000;border-radius:0px;"
        "background:#CCE4F7;}");
    return style;
}

int runBox(QMessageBox& box)
{
    const QList<QPushButton*> buttons = box.findChildren<QPushButton*>();
    // Only buttons whose class is exactly QPushButton get the style sheet; subclasses keep their
    // own look.
    for (QPushButton* button : buttons) {
        if (qstricmp(button->metaObject()->className(), "QPushButton") == 0)
            button->setStyleSheet(buttonStyle());
    }
    return box.exec();
}

} // namespace

int showInformation(QWidget* parent, const QString& title, const QString& text)
{
    if (seam().collecting)
        return record(title, text, QMessageBox::Ok);
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent,
                    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("QObject", "确定"));
    return runBox(box);
}

int askQuestion(QWidget* parent, const QString& title, const QString& text)
{
    // Queued answers are used in FIFO order. For example, after setNextAnswer(Yes) the first
    // question gets Yes and the second gets defaultAnswer.
    if (seam().collecting)
        return record(title, text, seam().answers.isEmpty() ? seam().defaultAnswer : seam().answers.dequeue());
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent,
                    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("QObject", "是"));
    box.button(QMessageBox::No)->setText(QCoreApplication::translate("QObject", "否"));
    return runBox(box);
}

void UpdateBoxSeam::setCollecting(bool collecting)
{
    seam().collecting = collecting;
}

void UpdateBoxSeam::setNextAnswer(int button)
{
    seam().answers.enqueue(button);
}

QList<UpdateBoxSeam::Shown> UpdateBoxSeam::takeShown()
{
    // Hands over the record and leaves it empty, so the next call returns only boxes shown after
    // this one.
    return std::exchange(seam().shown, {});
}

void UpdateBoxSeam::reset()
{
    // Clears every field: collecting goes off, the queue and log file empty, and the default
    // answer returns to No.
    seam() = SeamState();
}

void UpdateBoxSeam::useEnvironment()
{
    const QString file = qEnvironmentVariable("CORVANE_UPDATE_BOX_LOG");
    // An unset or empty variable leaves the boxes shown as usual. The answer is compared without
    // regard to case, so "YES" also answers Yes, and any other value keeps No.
    if (file.isEmpty())
        return;
    seam().collecting = true;
    seam().logFile = file;
    if (qEnvironmentVariable("CORVANE_UPDATE_BOX_ANSWER").compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0)
        seam().defaultAnswer = QMessageBox::Yes;
}

} // namespace Updater
