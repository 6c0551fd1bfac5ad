/*
 * Keeps a fixed table of regions and their languages, and finds the regions whose every language a
 * given set covers. buildTable turns the literal rows into the map before main runs;
 * regionsForLanguages splits both sides on "|" and asks containsAll about each region.
 */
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

QStringList regionsForLanguages(const QString& languages)
{
    const QStringList have = languages.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    QStringList regions;
    for (auto it = RegionLanguages.constBegin(); it != RegionLanguages.constEnd(); ++it) {
        // Example: "en|de|fr|pl" yields DE and PL, in that order because QMap iterates keys
        // ascending; CN fails, since it needs "cn".
        if (containsAll(have, it.value().split(QLatin1Char('|'), Qt::SkipEmptyParts)))
            regions.append(it.key());
    }
    return regions;
}

bool containsAll(const QStringList& have, const QStringList& wanted)
{
    // Early exit: a shorter have cannot hold every entry of wanted.
    if (have.size() < wanted.size())
        return false;
    for (const QString& language : wanted) {
        if (!have.contains(language))
            return false;
    }
    return true;
}
