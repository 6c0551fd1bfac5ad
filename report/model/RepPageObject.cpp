/*
 * Holds one report page. readXml reads the sheet size, margins, frame and watermark from a page
 * element and creates one band for each "ReportBand" child in document order. The page owns those
 * bands. The look-ups then search them by type, number and group level, or collect their cross-tab
 * fields, the first of which also supplies the cross-tab page count.
 */
#include "RepPageObject.h"

#include "RepBand.h"
#include "RepCrossTabObject.h"
#include "RepFieldObject.h"
#include "RepTemplateFormat.h"

using namespace RepTemplate;

RepPageObject::RepPageObject(QObject* parent)
    : QObject(parent)
    , borderColor(Qt::black)
    , borderStyle(QStringLiteral("solid"))
{}

RepPageObject::~RepPageObject()
{
    // The bands are also QObject children of the page, but deleting them here first takes each one
    // out of the children list, so the base destructor does not delete them again.
    qDeleteAll(bands);
}

void RepPageObject::readXml(ReportEngine* engine, const QDomElement& element)
{
    const QByteArray watermarkBytes = readPicture(element, QStringLiteral("watermarkPixmap"));
    pageHeight = readLength(element, QStringLiteral("pageHeight"));
    pageWidth = readLength(element, QStringLiteral("pageWidth"));
    marginsLeft = readLength(element, QStringLiteral("marginsLeft"));
    marginsRight = readLength(element, QStringLiteral("marginsRight"));
    marginsTop = readLength(element, QStringLiteral("marginsTop"));
    marginsBottom = readLength(element, QStringLiteral("marginsBottom"));
    orientation = readInt(element, QStringLiteral("orientation"));
    pageNo = readInt(element, QStringLiteral("pageNo"));
    border = readFlag(element, QStringLiteral("border"));
    // Unlike a field's, the page's frame width keeps a "px" suffix and so reads 0.
    borderWidth = readLength(element, QStringLiteral("borderWidth"));
    borderColor = readColor(element, QStringLiteral("borderColor"));
    borderStyle = readText(element, QStringLiteral("borderStyle"), QLatin1String(""));
    watermark = readFlag(element, QStringLiteral("watermark"));
    watermarkOpacity = float(readDecimal(element, QStringLiteral("watermarkOpacity"), QStringLiteral("0.5")));
    // The watermark is decoded as PNG only; when that yields no image, the pixmap is left null.
    const QImage image = imageFromBytes(watermarkBytes, "PNG");
    watermarkPixmap = image.isNull() ? QPixmap() : QPixmap::fromImage(image);

    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        // Nodes that are not elements, such as comments or text, and elements with any other tag
        // are skipped.
        if (!node.isElement() || node.toElement().tagName() != QLatin1String("ReportBand")) {
            continue;
        }
        auto* band = new RepBand(this);
        band->readXml(engine, node.toElement());
        bands.append(band);
    }
}

void RepPageObject::setVisible(bool value)
{
    visible = value;
}

bool RepPageObject::isVisible() const
{
    return visible;
}

int RepPageObject::maxBandNo(int type) const
{
    // The result is 0 when no band has the type, and also when every band of that type has a
    // number of 0 or below.
    int result = 0;
    for (const RepBand* band : bands) {
        if (band->type == type) {
            result = qMax(result, band->bandNo);
        }
    }
    return result;
}

// Returns the first band in reading order that matches. Group footers need both the number and the
// group level, and the other numbered kinds need only the number. Page header and footer, report
// title and summary take the first band of their type whatever its numbers, while NoBandType and
// unknown types never match and give null.
RepBand* RepPageObject::getBand(int type, int bandNo, int groupLevel) const
{
    for (RepBand* band : bands) {
        if (band->type != type) {
            continue;
        }
        switch (type) {
        case DataGroupFooter:
            if (band->bandNo == bandNo && band->groupLevel == groupLevel) {
                return band;
            }
            break;
        case MasterHeader:
        case DataGroupHeader:
        case MasterData:
        case MasterFooter:
            if (band->bandNo == bandNo) {
                return band;
            }
            break;
        case PageHeader:
        case ReportTitle:
        case ReportSummary:
        case PageFooter:
            return band;
        default:
            break;
        }
    }
    return nullptr;
}

QList<RepFieldObject*> RepPageObject::crossTabFields() const
{
    QList<RepFieldObject*> result;
    for (const RepBand* band : bands) {
        for (RepFieldObject* field : band->fields) {
            if (field->fieldType == FieldCrossTab) {
                result.append(field);
            }
        }
    }
    return result;
}

int RepPageObject::crossTabPageCount() const
{
    // Only the first cross-tab field that has its object decides the count; with no such field it
    // is 0.
    for (const RepBand* band : bands) {
        for (const RepFieldObject* field : band->fields) {
            if (field->fieldType == FieldCrossTab && field->crossTab) {
                return field->crossTab->pageCount();
            }
        }
    }
    return 0;
}

void RepPageObject::resetCrossTabs()
{
    // Sets each existing cross-tab object's current index back to 0 and skips fields that have no
    // object.
    for (RepFieldObject* field : crossTabFields()) {
        if (field->crossTab) {
            field->crossTab->setCurrentIndex(0);
        }
    }
}

void RepPageObject::setPagesCount(quint16 count)
{
    m_pagesCount = count;
}

quint16 RepPageObject::pagesCount() const
{
    return m_pagesCount;
}
