#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QString>

// Small template documents of the report suites, kept in tests/report/fixtures.
namespace ReportFixtures {

inline QString path(const QString& name)
{
    return QStringLiteral(CORVANE_SOURCE_DIR "/tests/report/fixtures/") + name;
}

// The fixture's text with every "@KEY@" replaced as given.
inline QString text(const QString& name, const QList<QPair<QString, QString>>& replacements = {})
{
    QFile file(path(name));
    if (!file.open(QIODevice::ReadOnly)) {
        return QString();
    }
    QString content = QString::fromUtf8(file.readAll());
    for (const auto& replacement : replacements) {
        content.replace(QLatin1Char('@') + replacement.first + QLatin1Char('@'), replacement.second);
    }
    return content;
}

inline QDomDocument document(const QString& name, const QList<QPair<QString, QString>>& replacements = {})
{
    QDomDocument doc;
    doc.setContent(text(name, replacements));
    return doc;
}

// The n-th element of that tag name in the document, in document order.
inline QDomElement element(const QDomDocument& doc, const QString& tag, int n = 0)
{
    return doc.elementsByTagName(tag).item(n).toElement();
}

} // namespace ReportFixtures
