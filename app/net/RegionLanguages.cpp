#include "RegionLanguages.h"

namespace {

QMap<QString, QString> buildTable()
{
    static const char* const rows[][2] = {
        {"NL", "en|nl|fr"}, {"CN", "cn"},    {"DE", "en|de|fr"}, {"GL", "en|fr|es"}, {"HU", "en|hu"},
        {"IT", "en|it|de"}, {"JP", "jp|en"}, {"PL", "en|pl"},    {"PT", "en|pt|es"}, {"RU", "ru|en"},
        {"SE", "en|se"},    {"KR", "en|kr"}, {"TR", "en|tr"},    {"CZ", "en|cz"},
    };
    QMap<QString, QString> table;
    for (const auto& row : rows)
        table.insert(QString::fromLatin1(row[0]), QString::fromLatin1(row[1]));
    return table;
}

} // namespace

const QMap<QString, QString> RegionLanguages = buildTable();
