#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A status-bar message kept as its source texts and their arguments, so that it reads in the language chosen
// after it was shown. Texts that came translated already are recognised among known sources; one that is none
// of them is kept as it came.
class StatusMessage
{
public:
    // A source text of a translation context.
    struct Source
    {
        const char* context = nullptr;
        const char* text = nullptr;
    };

    StatusMessage() = default;
    // `source` of `context` with the arguments of its %1, %2, ..., which are kept as they came (counts, a
    // database's own reason).
    static StatusMessage Translated(const char* context, const char* source, const QStringList& arguments = {});
    // `text`, translated with the translator installed now: the first of `known` whose translation it is, or the
    // text itself.
    static StatusMessage Recognised(const QString& text, const QList<Source>& known);

    // This message followed by `next`, a space between them.
    StatusMessage Then(const StatusMessage& next) const;

    // The message in the language of the translator installed now.
    QString Text() const;
    bool IsEmpty() const { return parts.isEmpty(); }
    // Whether every part of it is a known source, which reads in any language.
    bool IsTranslatable() const;

private:
    struct Part
    {
        QByteArray context; // empty: `verbatim` as it came
        QByteArray source;
        QStringList arguments;
        QString verbatim;
    };
    QList<Part> parts;
};
