#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

// poppler's command-line tools as the oracle of the PDF suites.
namespace PopplerTools {

inline QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The page count pdfinfo gives; -1 when it gives none.
inline int pages(const QString& pdf)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(run(QStringLiteral("pdfinfo"), {pdf}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The text of every page in layout mode, one entry per page.
inline QStringList pageTexts(const QString& pdf)
{
    QStringList texts = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                            .split(QLatin1Char('\f'));
    if (!texts.isEmpty() && texts.last().trimmed().isEmpty()) {
        texts.removeLast();
    }
    return texts;
}

} // namespace PopplerTools
