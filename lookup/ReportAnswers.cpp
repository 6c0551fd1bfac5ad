/*
 * Answers the report engine's questions about one customer record: a parameter name is tried, in a
 * fixed order, as the date, then as a caption, then as a tyre key, and last as a member of the
 * record.
 */
#include "ReportAnswers.h"

#include "RecordStore.h"

#include <QCoreApplication>

namespace {

// A caption's report parameter name and its untranslated text; QT_TRANSLATE_NOOP only marks the
// text, so it is translated at each lookup and a language change shows on the next run.
struct Caption
{
    const char* name;
    const char* text;
};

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

} // namespace

QVariant reportAnswer(const QJsonObject& record, const QJsonArray& tyres, int recNo, const QString& paramName)
{
    // Checked before the captions with a case-sensitive comparison, so "operationdate" reads the
    // record's date while "OperationDate" goes to the caption table.
    if (paramName == QLatin1String("operationdate"))
        return record.value(QStringLiteral("date")).toString();
    for (const Caption& caption : captions) {
        if (paramName == QLatin1String(caption.name))
            return QCoreApplication::translate("Report", caption.text);
    }
    // A tyre key never falls through to the record: with three tyres, row 2 gives that entry's
    // value as a QJsonValue variant, row 3 an invalid variant.
    for (const char* key : tireEntryKeys) {
        if (paramName != QLatin1String(key))
            continue;
        if (recNo >= 0 && recNo < tyres.size())
            return QVariant::fromValue(tyres.at(recNo).toObject().value(paramName));
        return QVariant();
    }
    // Any other name answers with text, empty when the record lacks it or holds no text, and that
    // replaces the engine's value.
    return record.value(paramName).toString();
}
