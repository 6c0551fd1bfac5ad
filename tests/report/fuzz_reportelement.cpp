// libFuzzer target: the template model's reading of "Report" elements, their bands and their fields, from
// whatever bytes a template file holds. Every "Report" element of the document is read into a page, as the
// template loader hands them over; whatever it reads must stay inside the bounds the model promises.

#include "RepBand.h"
#include "RepCrossTabObject.h"
#include "RepFieldObject.h"
#include "RepPageObject.h"
#include "RepTemplateFormat.h"

#include <QDomDocument>
#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>

using namespace RepTemplate;

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

bool isLength(int value)
{
    return value >= -maxLength && value <= maxLength;
}

void checkField(const RepFieldObject* field)
{
    for (const int value :
         {field->rect.left(), field->rect.top(), field->rect.width(), field->rect.height(), field->borderWidth,
          field->barcodeHeight, field->lineStartX, field->lineEndX, field->lineStartY, field->lineEndY})
        check(isLength(value));
    check(field->font.pointSize() > 0 && field->font.pointSize() <= maxFontSize);
    check(field->fieldType >= FieldLabel && field->fieldType <= FieldCrossTab);
    check((field->crossTab != nullptr) == (field->fieldType == FieldCrossTab));
    if (field->crossTab) {
        check(field->crossTab->parentField == field);
        check(isLength(field->crossTab->rowHeight));
        for (const RepCrossTabObject::Column& column : field->crossTab->columns)
            check(isLength(column.width));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Pages keep their watermark as a pixmap, which needs a GUI application; messages about refused pictures
    // would only slow the run down.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg) {
            fprintf(stderr, "%s\n", qPrintable(message));
            std::abort();
        }
    });
    new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QDomDocument document;
    if (!document.setContent(QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size))))
        return 0;
    const QDomNodeList reports = document.elementsByTagName(QStringLiteral("Report"));
    for (int i = 0; i < reports.size(); ++i) {
        RepPageObject page;
        page.readXml(nullptr, reports.at(i).toElement());
        for (const int value : {page.pageHeight, page.pageWidth, page.marginsLeft, page.marginsRight, page.marginsTop,
                                page.marginsBottom, page.borderWidth})
            check(isLength(value));
        check(qint64(page.watermarkPixmap.width()) * page.watermarkPixmap.height() <= maxImagePixels);
        for (const RepBand* band : page.bands) {
            check(band->page == &page);
            for (const int value : {band->height, band->realHeight, band->width, band->left, band->right})
                check(isLength(value));
            for (const RepFieldObject* field : band->fields) {
                check(field->parentBand == band);
                checkField(field);
            }
        }
    }
    return 0;
}
