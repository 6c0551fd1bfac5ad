/*
 * Checks reportAnswer, which turns a name and a row number into a value for the report page,
 * against one record that holds two tyres. answers_data lists each fixed caption name with its
 * text at row 0, then adds cases for record members, tyre members by row, rows out of range, and
 * letter case. answers builds the record and compares validity before text, so an empty string and
 * no answer are told apart.
 */
#include "ReportAnswers.h"

#include <QtTest>

// The report page's answers to the engine, one row per name it knows, against a record with two tyres.
class TestReportAnswers : public QObject
{
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
};

void TestReportAnswers::answers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("recNo");
    QTest::addColumn<QVariant>("expected");

    // Each caption name gets a row of its own, named after it and read at row 0; the name must
    // match exactly, as the "case counts" row shows.
    const QList<QPair<const char*, const char*>> captions = {{"ReportTitle", "车辆诊断报告"},
                                                             {"Operation Date", "操作日期"},
                                                             {"VehicleInfo", "车辆信息"},
                                                             {"Brand", "品牌"},
                                                             {"Model", "车型"},
                                                             {"Year", "年款"},
                                                             {"PlateNumber", "车牌号"},
                                                             {"Mileage", "公里数"},
                                                             {"VehicleNotes", "备注"},
                                                             {"UserInfo", "用户信息"},
                                                             {"OperationDate", "2025-10-28"},
                                                             {"Name", "姓名"},
                                                             {"Email", "邮箱"},
                                                             {"Phone", "手机号码"},
                                                             {"Address", "地址"},
                                                             {"Remark", "备注"},
                                                             {"Tire pressure information", "胎压信息"},
                                                             {"Pos", "位置"},
                                                             {"Status", "状态"},
                                                             {"Id", "ID(Hex)"},
                                                             {"Obd", "OBD ID(Hex)"},
                                                             {"Pressure", "压强"},
                                                             {"Temp", "温度"},
                                                             {"Battery", "电池状态"}};
    for (const auto& [name, text] : captions)
        QTest::newRow(name) << QString::fromUtf8(name) << 0 << QVariant(QString::fromUtf8(text));
    // The lower-case name answers with the record's "date" member, not with its "operationdate"
    // member, so the two dates in the record differ on purpose.
    QTest::newRow("operationdate is the date") << "operationdate" << 0 << QVariant(QStringLiteral("2025-03-04"));
    // Lower-case tyre names read that member of the tyre at recNo: row 0 gives 230 and row 1 gives
    // RR. A missing member within range gives an empty string, while row 2 or row -1 gives no
    // value at all.
    QTest::newRow("tyre 0") << "pressure" << 0 << QVariant(QStringLiteral("230"));
    QTest::newRow("tyre 1") << "pos" << 1 << QVariant(QStringLiteral("RR"));
    QTest::newRow("tyre member missing") << "obd" << 1 << QVariant(QString());
    QTest::newRow("past the tyres") << "pos" << 2 << QVariant();
    QTest::newRow("negative row") << "pos" << -1 << QVariant();
    // Record members ignore recNo, so row 5 still finds the plate number with only two tyres; an
    // absent member is an empty string.
    QTest::newRow("record member") << "plateNumber" << 5 << QVariant(QStringLiteral("京A·12345"));
    QTest::newRow("record member missing") << "vin" << 0 << QVariant(QString());
    QTest::newRow("case counts") << "reporttitle" << 0 << QVariant(QString());
    QTest::newRow("value that reads like a mark") << "remark" << 0 << QVariant(QStringLiteral("<b>x</b> [phone]"));
}

void TestReportAnswers::answers()
{
    QFETCH(QString, name);
    QFETCH(int, recNo);
    QFETCH(QVariant, expected);
    // The tyres go in twice: inside the record under "tire" and as the separate array argument.
    const QJsonArray tyres{QJsonObject{{"pos", "LF"}, {"pressure", "230"}}, QJsonObject{{"pos", "RR"}}};
    const QJsonObject record{{"operationdate", "2025-01-01"},
                             {"date", "2025-03-04"},
                             {"plateNumber", "京A·12345"},
                             {"remark", "<b>x</b> [phone]"},
                             {"tire", tyres}};
    const QVariant answer = reportAnswer(record, tyres, recNo, name);
    // Validity is compared first because toString of an invalid QVariant is also empty and would
    // hide a missing answer.
    QCOMPARE(answer.isValid(), expected.isValid());
    if (expected.isValid())
        QCOMPARE(answer.toString(), expected.toString());
}

QTEST_MAIN(TestReportAnswers)
#include "tst_reportanswers.moc"
