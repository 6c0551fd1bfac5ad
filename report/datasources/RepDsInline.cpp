/*
 * Reads an inline table from its "DataSource" element by splitting the "value" attribute of each
 * Row child on the element's delimiter. The first Row holds the field names, and record n lives at
 * rows[n + 1].
 */
#include "RepDsInline.h"

#include "RepTemplateFormat.h"

RepDsInline::RepDsInline(QObject* parent)
    : RepDsAbstract(parent)
{}

void RepDsInline::loadXML(QDomElement element)
{
    m_name = element.attribute(QStringLiteral("name"));
    // A missing or unreadable rowCount is treated like zero here, and 5000000 becomes 1000000. The
    // count is not taken from the number of Row elements.
    recordCount = qBound(0, RepTemplate::readInt(element, QStringLiteral("rowCount"), QString()), maxRecords);
    const QString delimiter = element.attribute(QStringLiteral("delimiter"));

    fieldNames = element.firstChild().toElement().attribute(QStringLiteral("value")).split(delimiter);
    columnCount = fieldNames.size();
    rows.clear();
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isElement() && node.toElement().tagName() == QLatin1String("Row")) {
            rows.append(node.toElement().attribute(QStringLiteral("value")).split(delimiter));
        }
    }
}

QString RepDsInline::getValue(QString fieldName, int recNo)
{
    const int column = fieldNames.indexOf(fieldName);
    // The header row is skipped: with rows holding a header and two records, recNo 1 reads
    // rows[2], and recNo 2 fails because 3 >= 3. A row with fewer cells than there are names
    // yields an empty text through value().
    if (column < 0 || recNo < 0 || recNo + 1 >= rows.size()) {
        return QString();
    }
    return rows.at(recNo + 1).value(column);
}
