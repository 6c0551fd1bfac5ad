#include "ReportRenderHost.h"

#include "RepBand.h"
#include "RepFieldObject.h"
#include "RepPageObject.h"
#include "RepTemplateFormat.h"
#include "ReportEngine.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>

namespace {

struct Caption
{
    const char* name;
    const char* text;
};

// The captions of the report window, in the context it translates them in.
const Caption captions[] = {{"ReportTitle", QT_TRANSLATE_NOOP("Report", "车辆诊断报告")},
                            {"Operation Date", QT_TRANSLATE_NOOP("Report", "操作日期")},
                            {"VehicleInfo", QT_TRANSLATE_NOOP("Report", "车辆信息")},
                            {"Brand", QT_TRANSLATE_NOOP("Report", "品牌")},
                            {"Model", QT_TRANSLATE_NOOP("Report", "车型")},
                            {"Year", QT_TRANSLATE_NOOP("Report", "年款")},
                            {"PlateNumber", QT_TRANSLATE_NOOP("Report", "车牌号")},
                            {"Mileage", QT_TRANSLATE_NOOP("Report", "公里数")},
                            {"VehicleNotes", QT_TRANSLATE_NOOP("Report", "备注")},
                            {"UserInfo", QT_TRANSLATE_NOOP("Report", "用户信息")},
                            {"OperationDate", QT_TRANSLATE_NOOP("Report", "2025-10-28")},
                            {"Name", QT_TRANSLATE_NOOP("Report", "姓名")},
                            {"Email", QT_TRANSLATE_NOOP("Report", "邮箱")},
                            {"Phone", QT_TRANSLATE_NOOP("Report", "手机号码")},
                            {"Address", QT_TRANSLATE_NOOP("Report", "地址")},
                            {"Remark", QT_TRANSLATE_NOOP("Report", "备注")},
                            {"Tire pressure information", QT_TRANSLATE_NOOP("Report", "胎压信息")},
                            {"Pos", QT_TRANSLATE_NOOP("Report", "位置")},
                            {"Status", QT_TRANSLATE_NOOP("Report", "状态")},
                            {"Id", QT_TRANSLATE_NOOP("Report", "ID(Hex)")},
                            {"Obd", QT_TRANSLATE_NOOP("Report", "OBD ID(Hex)")},
                            {"Pressure", QT_TRANSLATE_NOOP("Report", "压强")},
                            {"Temp", QT_TRANSLATE_NOOP("Report", "温度")},
                            {"Battery", QT_TRANSLATE_NOOP("Report", "电池状态")}};

const char* const tyreKeys[] = {"pos", "status", "id", "battery", "pressure", "temp", "obd"};

} // namespace

ReportRenderHost::ReportRenderHost(ReportEngine* engine, QObject* parent)
    : QObject(parent)
    , m_engine(engine)
{
    connect(engine, &ReportEngine::setValue, this, &ReportRenderHost::onSetValue);
    connect(engine, &ReportEngine::setDSInfo, this, &ReportRenderHost::onSetDSInfo);
}

bool ReportRenderHost::loadRecord(const QString& fileName, QString* error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read the record %1: %2").arg(fileName, file.errorString());
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (!document.isObject()) {
        *error = QStringLiteral("the record %1 is no JSON object: %2").arg(fileName, parseError.errorString());
        return false;
    }
    m_record = document.object();
    m_tyres = m_record.value(QStringLiteral("tire")).toArray();
    return true;
}

QVariant ReportRenderHost::answer(int recNo, const QString& paramName) const
{
    if (paramName == QLatin1String("operationdate")) {
        return m_record.value(QStringLiteral("date")).toVariant().toString();
    }
    for (const Caption& caption : captions) {
        if (paramName == QLatin1String(caption.name)) {
            return QCoreApplication::translate("Report", caption.text);
        }
    }
    for (const char* key : tyreKeys) {
        if (paramName == QLatin1String(key)) {
            if (recNo >= 0 && recNo < m_tyres.size()) {
                return QVariant::fromValue(m_tyres.at(recNo).toObject().value(paramName));
            }
            return QVariant();
        }
    }
    return m_record.value(paramName).toVariant().toString();
}

void ReportRenderHost::onSetValue(int recNo, const QString& paramName, QVariant& paramValue, int reportPage)
{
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
    m_engine->resetEvaluationBudget();
    m_engine->recNo = 0;
    for (int page = 0; page < m_engine->pageList.size(); ++page) {
        m_engine->reportPage = page;
        m_engine->readDataSources(page);
        for (RepBand* band : m_engine->pageList.at(page)->bands) {
            for (RepFieldObject* field : band->fields) {
                if (field->fieldType != FieldLabel && field->fieldType != FieldTextRich) {
                    continue;
                }
                const bool rich = field->fieldType == FieldTextRich;
                const bool printed = m_engine->evaluateFormula(field);
                field->updateHighlighting();
                QString text =
                    m_engine->expandFieldExpression(band, field->value, rich, false, rich ? QString() : field->format);
                text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
                lines.append(field->name + QLatin1Char('\t') +
                             (printed ? QLatin1String("printed") : QLatin1String("hidden")) + QLatin1Char('\t') + text);
            }
        }
    }
    return lines;
}
