/*
 * Keeps a status text as parts, each either a translation source with arguments or verbatim text,
 * so Text() can translate it afresh in the current language. Recognised maps a shown string back
 * to its source, and Then appends one message's parts to another's.
 */
#include "StatusMessage.h"

#include <QCoreApplication>

StatusMessage StatusMessage::Translated(const char* context, const char* source, const QStringList& arguments)
{
    StatusMessage message;
    message.parts.append({QByteArray(context), QByteArray(source), arguments, QString()});
    return message;
}

StatusMessage StatusMessage::Recognised(const QString& text, const QList<Source>& known)
{
    StatusMessage message;
    // An empty text gives a message with no parts: Text() returns an empty string and
    // IsTranslatable() is false.
    if (text.isEmpty())
        return message;
    for (const Source& source : known) {
        // Compared with each source's current translation; the first match wins, and a text
        // matching none is kept verbatim.
        if (QCoreApplication::translate(source.context, source.text) == text)
            return Translated(source.context, source.text);
    }
    message.parts.append({QByteArray(), QByteArray(), QStringList(), text});
    return message;
}

StatusMessage StatusMessage::Then(const StatusMessage& next) const
{
    StatusMessage message = *this;
    message.parts += next.parts;
    return message;
}

QString StatusMessage::Text() const
{
    QStringList texts;
    for (const Part& part : parts) {
        if (part.context.isEmpty()) {
            texts << part.verbatim;
            continue;
        }
        QString text = QCoreApplication::translate(part.context.constData(), part.source.constData());
        // Each arg() fills the lowest-numbered marker left, so arguments go to %1, %2 and so on in
        // list order.
        for (const QString& argument : part.arguments)
            text = text.arg(argument);
        texts << text;
    }
    // Parts are joined with single spaces, so a chained message reads as one line.
    return texts.join(QLatin1Char(' '));
}

bool StatusMessage::IsTranslatable() const
{
    if (parts.isEmpty())
        return false;
    for (const Part& part : parts) {
        // A single verbatim part makes the whole message untranslatable.
        if (part.context.isEmpty())
            return false;
    }
    return true;
}
