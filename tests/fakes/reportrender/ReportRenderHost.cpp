/*
 * Answers a report engine's value and data-set questions from a customer record loaded from JSON,
 * and drives that engine through its text fields. The constructor connects the engine's setValue
 * and setDSInfo signals to handlers. Values come from reportAnswer, applied to the record and its
 * "tire" array, and every data set's record count is the number of tyre entries. loadRecord must
 * run before the engine asks, or the answers come from an empty record. expandTextFields walks the
 * engine's pages like a run for record 0 and returns one tab-separated line per label or rich-text
 * field.
 */
#include "ReportRenderHost.h"

#include "RepBand.h"
#include "RepFieldObject.h"
#include "RepPageObject.h"
#include "RepTemplateFormat.h"
#include "ReportAnswers.h"
#include "ReportEngine.h"

#include <QFile>
#include <QJsonDocument>

ReportRenderHost::ReportRenderHost(ReportEngine* engine, QObject* parent)
    : QObject(parent)
    , m_engine(engine)
{
    // The engine is kept as a raw pointer and used again in expandTextFields, so it must outlive
    // this host.
    connect(engine, &ReportEngine::setValue, this, &ReportRenderHost::onSetValue);
    connect(engine, &ReportEngine::setDSInfo, this, &ReportRenderHost::onSetDSInfo);
}

bool ReportRenderHost::loadRecord(const QString& fileName, QString* error)
{
    QFile file(fileName);
    // error is written without a check, so callers must pass a non-null pointer.
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read the record %1: %2").arg(fileName, file.errorString());
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    // A JSON array or an empty file is rejected just like a parse error.
    if (!document.isObject()) {
        *error = QStringLiteral("the record %1 is no JSON object: %2").arg(fileName, parseError.errorString());
        return false;
    }
    m_record = document.object();
    // A record without "tire" gives an empty array, so every data set reports 0 records.
    m_tyres = m_record.value(QStringLiteral("tire")).toArray();
    return true;
}

QVariant ReportRenderHost::answer(int recNo, const QString& paramName) const
{
    return reportAnswer(m_record, m_tyres, recNo, paramName);
}

void ReportRenderHost::onSetValue(int recNo, const QString& paramName, QVariant& paramValue, int reportPage)
{
    // The answer depends only on the record number and the name, not on the page.
    Q_UNUSED(reportPage);
    paramValue = answer(recNo, paramName);
}

void ReportRenderHost::onSetDSInfo(DataSetInfo& dsInfo)
{
    dsInfo.recordCount = m_tyres.size();
}

QStringList ReportRenderHost::expandTextFields()
{
    QStringList lines;
    // Resetting the budget and the record number first makes each call start fresh at record 0,
    // even after an earlier run.
    m_engine->resetEvaluationBudget();
    m_engine->recNo = 0;
    for (int page = 0; page < m_engine->pageList.size(); ++page) {
        m_engine->reportPage = page;
        // Each page's data sources are read before its fields are evaluated, so field expressions
        // can refer to them.
        m_engine->readDataSources(page);
        for (RepBand* band : m_engine->pageList.at(page)->bands) {
            for (RepFieldObject* field : band->fields) {
                // Only label and rich-text fields make lines; every other field type is skipped.
                if (field->fieldType != FieldLabel && field->fieldType != FieldTextRich) {
                    continue;
                }
                const bool rich = field->fieldType == FieldTextRich;
                // The formula result decides "printed" or "hidden". Highlighting is updated after
                // it and before the text is expanded.
                const bool printed = m_engine->evaluateFormula(field);
                field->updateHighlighting();
                QString text =
                    m_engine->expandFieldExpression(band, field->value, rich, false, rich ? QString() : field->format);
                // Escaping line breaks keeps each field on one output line, so the tabs stay the
                // only separators.
                text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
                lines.append(field->name + QLatin1Char('\t') +
                             (printed ? QLatin1String("printed") : QLatin1String("hidden")) + QLatin1Char('\t') + text);
            }
        }
    }
    return lines;
}
