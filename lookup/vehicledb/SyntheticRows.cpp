#include "VehicleRows.h"

#include <QStringList>

#include <random>

namespace {

struct AreaVocabulary
{
    const char* area;
    QStringList brands;
};

// Shapes like those of a maker's table: a few areas, dozens of brands each, numbers that recur across vehicles.
const QVector<AreaVocabulary>& vocabulary()
{
    static const QVector<AreaVocabulary> areas = {
        {"中国",
         QString::fromUtf8("奥迪 宝马 比亚迪 长安 长城 大众 东风 丰田 广汽 哈弗 红旗 吉利 江淮 岚图 理想 领克 名爵 "
                           "奇瑞 荣威 上汽大通 蔚来 五菱 小鹏 鑫源 讴歌 一汽 别克 本田 日产 现代")
             .split(QLatin1Char(' '))},
        {"美国", QStringLiteral("Buick Cadillac Chevrolet Chrysler Dodge Ford GMC Jeep Lincoln Ram Tesla Toyota "
                                "Honda Nissan Hyundai Kia Subaru Mazda")
                     .split(QLatin1Char(' '))},
        {"欧洲", QStringLiteral("Audi BMW Citroen Dacia Fiat Ford Mercedes-Benz Opel Peugeot Porsche Renault Seat "
                                "Skoda Volkswagen Volvo Toyota")
                     .split(QLatin1Char(' '))},
        {"日本",
         QStringLiteral("Daihatsu Honda Lexus Mazda Mitsubishi Nissan Subaru Suzuki Toyota").split(QLatin1Char(' '))},
        {"韩国", QStringLiteral("Genesis Hyundai Kia SsangYong Renault-Samsung").split(QLatin1Char(' '))},
        {"澳大利亚",
         QStringLiteral("Ford Holden Hyundai Kia Mazda Mitsubishi Nissan Toyota Volkswagen").split(QLatin1Char(' '))},
    };
    return areas;
}

const char* const devices[] = {"T1", "T2", "T3", "T4"};
const char* const types[] = {"A", "S", "O", "C"};
const char* const makers[] = {"Maker A", "Maker B", "Maker C", "Maker D", "Maker E", "Maker F"};

} // namespace

QVector<VehicleRow> syntheticVehicleRows(int count, quint32 seed)
{
    // std::mt19937's output is fixed by the standard; the distributions are not, so none is used.
    std::mt19937 random(seed);
    auto pick = [&random](quint32 n) { return int(random() % n); };
    const QVector<AreaVocabulary>& areas = vocabulary();
    QVector<VehicleRow> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        const AreaVocabulary& area = areas.at(pick(areas.size()));
        const int brandIndex = pick(area.brands.size());
        const QString& brand = area.brands.at(brandIndex);
        const int modelIndex = pick(24);
        // A sensor fits a family of neighbouring vehicles, so numbers recur across rows.
        // (Each draw is its own statement: the order of operands in one expression is unspecified.)
        const int variant = pick(8);
        const int family = pick(4);
        const int sensor = (brandIndex * 24 + modelIndex) * 8 + variant + family * 1000;
        VehicleRow row;
        row[0] = QString::fromUtf8(area.area);
        row[1] = brand;
        row[2] = QStringLiteral("%1 M%2").arg(brand).arg(modelIndex + 1, 2, 10, QLatin1Char('0'));
        row[3] = QString::number(2000 + pick(25));
        row[4] = QLatin1String(devices[pick(4)]);
        const bool at433 = pick(2) == 0;
        // One row in sixteen is a universal sensor, which fits vehicles of every brand.
        if (pick(16) == 0) {
            row[5] = at433 ? QStringLiteral("UNI433-01") : QStringLiteral("UNI315-01");
            row[6] = at433 ? QStringLiteral("PX-U433") : QStringLiteral("PX-U315");
        } else {
            row[5] = QStringLiteral("S%1").arg(sensor * 7919 % 1000000, 6, 10, QLatin1Char('0'));
            row[6] = QStringLiteral("%1-%2")
                         .arg(sensor % 977 + 40000)
                         .arg(sensor * 104729 % 100000, 5, 10, QLatin1Char('0'));
        }
        row[7] = at433 ? QStringLiteral("433MHz") : QStringLiteral("315MHz");
        row[8] = QLatin1String(types[pick(4)]);
        row[9] = QLatin1String(makers[pick(6)]);
        rows.append(row);
    }
    return rows;
}
