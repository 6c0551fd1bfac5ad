/*
 * Reads one report band from its template element and owns the field objects made from its child
 * nodes. Each field is given its band before it reads itself, and the band deletes all its fields
 * when it is destroyed.
 */
#include "RepBand.h"

#include "RepFieldObject.h"
#include "RepTemplateFormat.h"

using namespace RepTemplate;

RepBand::RepBand(RepPageObject* owner)
    : page(owner)
{}

RepBand::~RepBand()
{
    qDeleteAll(fields);
}

void RepBand::readXml(ReportEngine* engine, const QDomElement& element)
{
    name = readText(element, QStringLiteral("name"), QLatin1String(""));
    // realHeight starts equal to height, so each printing begins from the template's height.
    realHeight = readLength(element, QStringLiteral("height"));
    height = readLength(element, QStringLiteral("height"));
    width = readLength(element, QStringLiteral("width"));
    left = readLength(element, QStringLiteral("left"));
    right = readLength(element, QStringLiteral("right"));
    groupingField = readText(element, QStringLiteral("groupingField"), QLatin1String(""));
    groupLevel = readInt(element, QStringLiteral("groupLevel"));
    showInGroup = readFlag(element, QStringLiteral("showInGroup"));
    startNewNumeration = readFlag(element, QStringLiteral("startNewNumeration"));
    startNewPage = readFlag(element, QStringLiteral("startNewPage"));
    // A band with no bandNo attribute counts as number 1.
    bandNo = readInt(element, QStringLiteral("bandNo"), QStringLiteral("1"));
    dataSourceName = readText(element, QStringLiteral("dataSourceName"), QLatin1String(""));
    type = bandTypeFromName(element.attribute(QStringLiteral("type")));

    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        // The field has no QObject parent; the band's fields list owns it and the destructor frees
        // it.
        auto* field = new RepFieldObject(nullptr);
        field->parentBand = this;
        field->readXml(engine, node.toElement());
        fields.append(field);
    }
}
