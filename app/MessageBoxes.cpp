/*
 * Builds the program's styled information boxes and Yes/No boxes, and routes each one through a
 * test seam held in one static state. Queued answers answer questions without showing a box. While
 * collecting, information boxes are recorded instead of shown. Both question functions share one
 * builder that sets the translated button texts and the button style. askQuestion waits in exec;
 * askQuestionLater shows the box and reports through a callback tied to a context object.
 */
#include "MessageBoxes.h"
#include "WindowHelpers.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QQueue>
#include <QTextDocumentFragment>

#include <memory>

namespace {

// One queue of answers serves both question functions; shown and questions record title and text
// in call order.
struct SeamState
{
    QQueue<int> answers;
    bool collecting = false;
    QList<MessageBoxSeam::Shown> shown;
    QList<MessageBoxSeam::Shown> questions;
};

SeamState& seam()
{
    static SeamState state;
    return state;
}

void styleButtons(QMessageBox& box)
{
    const QString style = messageBoxButtonStyle();
    const QList<QPushButton*> buttons = box.findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        // Matching the exact class name leaves subclasses of QPushButton unstyled.
        if (qstrcmp(button->metaObject()->className(), "QPushButton") == 0) {
            button->setStyleSheet(style);
            padButtonText(button);
        }
    }
}

QMessageBox* makeQuestionBox(QWidget* parent, const QString& title, const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent,
                                Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box->setTextFormat(Qt::PlainText);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Translated in the "QObject" context, so the program's translation files supply the labels.
    box->button(QMessageBox::Yes)->setText(QCoreApplication::translate("QObject", "是"));
    box->button(QMessageBox::No)->setText(QCoreApplication::translate("QObject", "否"));
    styleButtons(*box);
    return box;
}

} // namespace

QString messageBoxButtonStyle()
{
    return QStringLiteral(
        "QPushButton{min-height:23px;min-width:74px;border:1px solid #ADADAD;color:#000000;border-radius:0px;"
        "background:#E1E1E1;}QPushButton:default{border:2px solid #0078D7;color:#000000;border-radius:0px;"
        "background:#E1E1E1;}QPushButton:hover{border:1px solid #0078D7;color:#000000;border-radius:0px;"
        "background:#E5F1FB;}QPushButton:pressed{border:1px solid #0078D7;color:#000000;border-radius:0px;"
        "background:#CCE4F7;}");
}

void showInfoBox(QWidget* parent, QString title, QString text, bool keepRichText)
{
    // The seam records this converted text, not the text as passed in.
    if (!keepRichText)
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    if (seam().collecting) {
        seam().shown.append({title, text});
        return;
    }

    auto* box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok, parent,
                                Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    // The text is already plain: never let the box guess rich text from it.
    box->setTextFormat(keepRichText ? Qt::AutoText : Qt::PlainText);
    box->button(QMessageBox::Ok)->setText(QCoreApplication::translate("QObject", "确定"));
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    styleButtons(*box);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Application modal yet shown with show(), so the call returns at once and the box deletes
    // itself when closed.
    box->setWindowModality(Qt::ApplicationModal);
    box->setWindowFlags((box->windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::Dialog |
                        Qt::WindowCloseButtonHint);
    box->show();
}

int askQuestion(QWidget* parent, QString title, QString text)
{
    return askQuestion(parent, std::move(title), std::move(text), nullptr, nullptr);
}

int askQuestion(QWidget* parent, QString title, QString text, const QObject* closer, const char* closeSignal)
{
    if (!seam().answers.isEmpty()) {
        // A queued answer is returned exactly as queued, not narrowed to Yes or No.
        seam().questions.append({title, text});
        return seam().answers.dequeue();
    }

    // No WA_DeleteOnClose here: the unique_ptr deletes the box once exec returns.
    const std::unique_ptr<QMessageBox> box(makeQuestionBox(parent, title, text));
    if (closer && closeSignal)
        QObject::connect(closer, closeSignal, box.get(), SLOT(reject()));
    // A question closed without an answer counts as "No".
    return box->exec() == QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::No;
}

void askQuestionLater(QWidget* parent, QString title, QString text, QObject* context, std::function<void(int)> answered)
{
    if (!seam().answers.isEmpty()) {
        seam().questions.append({title, text});
        answered(seam().answers.dequeue());
        return;
    }

    QMessageBox* box = makeQuestionBox(parent, title, text);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    // If context goes first, the box is deleted later, and the finished connection goes with
    // context, so answered is never called.
    QObject::connect(context, &QObject::destroyed, box, &QObject::deleteLater);
    // Any result other than Yes, including closing the box, is reported as No.
    QObject::connect(box, &QDialog::finished, context, [answered = std::move(answered)](int result) {
        answered(result == QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::No);
    });
    box->show();
}

void MessageBoxSeam::setNextAnswer(int button)
{
    seam().answers.enqueue(button);
}

void MessageBoxSeam::setCollecting(bool collecting)
{
    seam().collecting = collecting;
}

QList<MessageBoxSeam::Shown> MessageBoxSeam::takeShown()
{
    // std::exchange returns the collected list and leaves an empty one in the seam.
    return std::exchange(seam().shown, {});
}

QList<MessageBoxSeam::Shown> MessageBoxSeam::takeQuestions()
{
    return std::exchange(seam().questions, {});
}

void MessageBoxSeam::reset()
{
    // Clears the queued answers, the records and the collecting flag together.
    seam() = SeamState();
}
