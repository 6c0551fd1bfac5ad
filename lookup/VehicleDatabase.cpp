/*
 * Opens the encrypted vehicle database read-only through a connection over SQLiteCipherDriver,
 * sorts any failure into a VehicleDbProblem, and builds the message texts for those problems. The
 * look-up statements are fixed texts with positional placeholders; prepareLookup binds them, and
 * collectLookupValues runs one and gathers distinct values. A caller opens first, since both
 * helpers give nothing on a closed connection. The page cache set at the end of a successful open
 * serves every later look-up.
 */
#include "VehicleDatabase.h"

#include "CipherCodec.h"
#include "CryptoPrimitives.h"
#include "SQLiteCipherDriver.h"
#include "corvane_hosts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

// At the warning threshold, the qCInfo line in collectLookupValues stays silent unless logging
// rules enable info for this category.
Q_LOGGING_CATEGORY(lcLookup, "corvane.lookup", QtWarningMsg)

namespace {

// The page cache may hold the whole file, so that a page is decrypted once per run and not once per scan, but
// no more than this.
constexpr qint64 maxPageCacheBytes = 64 * 1024 * 1024;

QString mainWindowText(const char* text)
{
    return QCoreApplication::translate("MainWindow", text);
}

// The absolute path with the platform's separators, as shown in messages.
QString shownPath(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

// For an 8 MiB file, 8388608 plus an eighth is 9437184 bytes, or 9216 KiB; adding 256 gives
// cache_size = -9472. A file of about 57 MiB or more hits the cap: 65536 + 256 = 65792 KiB.
void setPageCache(QSqlDatabase& db, qint64 fileSize)
{
    // A negative size is in KiB; the cache's bookkeeping takes about a tenth beyond the pages themselves.
    const qint64 kib = qMin(fileSize + fileSize / 8, maxPageCacheBytes) / 1024 + 256;
    QSqlQuery(db).exec(QStringLiteral("PRAGMA cache_size = -%1").arg(kib));
}

// Whether the file holds table `data`; nothing, with SQLite's words in `detail`, when its catalog cannot be read.
std::optional<bool> findDataTable(const QSqlDatabase& db, QString* detail)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // NOCASE matches the name in any letter case. An executed query with no row and no error means
    // there is no such table; an error means the catalog could not be read.
    if (query.exec(
            QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'data' COLLATE NOCASE")) &&
        query.next())
        return true;
    if (!query.lastError().isValid())
        return false;
    *detail = query.lastError().databaseText();
    return std::nullopt;
}

// A file cut short mostly ends inside a page; SQLite itself notices only the pages it misses.
bool holdsWholePages(const QSqlDatabase& db, qint64 fileSize)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA page_size")) || !query.next())
        return false;
    const qint64 pageSize = query.value(0).toLongLong();
    return pageSize > 0 && fileSize % pageSize == 0;
}

// Turns the key into the same bytes the driver gives the cipher, asks the codec whether page one
// decrypts with them, and wipes that byte copy afterwards.
bool keyOpensPageOne(const QString& path, const QString& key)
{
    QByteArray bytes = cipherKeyBytes(key);
    const bool opens =
        corvane::codec::codecKeyOpensPageOne(path.toUtf8().constData(), bytes.constData(), int(bytes.size()));
    corvane::codec::wipe(bytes.data(), size_t(bytes.size()));
    return opens;
}

} // namespace

namespace LookupSql {
// Each group by returns one row per distinct value; the brackets are SQLite's identifier quoting.
const char* const Areas = "select area from data group by area";
const char* const Brands = "select platform from data where area=? group by platform";
const char* const Models = "select [model] from data where area=? and [platform] = ? group by model";
const char* const Years = "select [year] from data where area=? and [platform] = ? and model=? group by year";
const char* const Devices =
    "select [dev] from data where area=? and [platform] = ? and model=? and year=? group by dev";
const char* const VehicleSearch =
    "select * from data where area=? and platform=? and model =? and year=? and dev=? order by platform,Model";
// At most 50 distinct numbers of each kind.
const char* const PrintingSuggestions =
    "select distinct printingnumber from data where [area] = ? and printingnumber like ? limit 50";
const char* const PartSuggestions =
    "select distinct partnumber from data where  area = ? and partnumber like ? limit 50";
// No row limit: a universal sensor fits more vehicles than any limit would show.
const char* const NumberDevices = "select distinct dev from data where (printingnumber = ? or partnumber=?) and area=?";
const char* const NumberBrands =
    "select distinct platform from data where (printingnumber = ? or partnumber=?) and area=? and dev=?";
const char* const NumberModels =
    "select distinct [model] from data where (printingnumber = ? or partnumber=?) and area=? and [platform] = ?";
const char* const FormBrands = "select platform from data group by platform";
const char* const FormModels = "select [model] from data where platform=? group by model";
const char* const FormYears = "select [year] from data where [platform] = ? and model=? group by year";
} // namespace LookupSql

// The build's hex key is decoded and read as UTF-8, then the decoded bytes are wiped; the returned
// text is a separate copy.
QString vehicleDatabaseKey()
{
    QByteArray bytes = QByteArray::fromHex(CORVANE_VEHICLE_DB_KEY);
    const QString key = QString::fromUtf8(bytes);
    corvane::codec::wipe(bytes.data(), size_t(bytes.size()));
    return key;
}

// Checks run from cheapest to most specific: existence before any open, then the driver's keyed
// read-only open, then whole pages, then the table. Each failure after the open closes the
// connection before returning.
VehicleDbOpenResult openVehicleDatabase(QSqlDatabase& db, const QString& path, const QString& key)
{
    const QFileInfo file(path);
    if (!file.exists())
        return {VehicleDbProblem::Missing, QString()};
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    db.setPassword(key);
    if (!db.open()) {
        // Taken before close, while the connection still holds the error.
        const QString detail = db.lastError().databaseText();
        db.close();
        if (!file.isReadable() || !file.isFile())
            return {VehicleDbProblem::Unreadable, detail};
        // The driver's key check reads the catalog, so it also fails when a page it needs is damaged or the file
        // is shorter than its header says: the key is to blame only when the first page does not decrypt.
        if (!key.isEmpty() && keyOpensPageOne(path, key))
            return {VehicleDbProblem::Damaged, detail};
        // An empty key skips the page-one test, so a plain file that does not open is reported as
        // refused.
        return {VehicleDbProblem::KeyRefused, detail};
    }
    if (!holdsWholePages(db, file.size())) {
        db.close();
        return {VehicleDbProblem::Damaged, QString()};
    }
    QString detail;
    const std::optional<bool> dataTable = findDataTable(db, &detail);
    // No answer from the catalog means damage, reported with SQLite's words. A readable catalog
    // without the table means NoDataTable, with an empty detail.
    if (!dataTable || !*dataTable) {
        db.close();
        return {dataTable ? VehicleDbProblem::NoDataTable : VehicleDbProblem::Damaged, detail};
    }
    setPageCache(db, file.size());
    return {};
}

// None gives the empty text. Otherwise the reason is placed in the message after the path,
// followed by the database's detail in parentheses when there is one.
QString vehicleDatabaseProblemText(const VehicleDbOpenResult& result, const QString& path)
{
    QString reason;
    switch (result.problem) {
    case VehicleDbProblem::None:
        return QString();
    case VehicleDbProblem::Missing:
        reason = mainWindowText(QT_TRANSLATE_NOOP("MainWindow", "文件不存在"));
        break;
    case VehicleDbProblem::Unreadable:
        reason = mainWindowText(QT_TRANSLATE_NOOP("MainWindow", "文件无法读取"));
        break;
    case VehicleDbProblem::KeyRefused:
        reason = mainWindowText(QT_TRANSLATE_NOOP("MainWindow", "密码打不开此文件"));
        break;
    case VehicleDbProblem::NoDataTable:
        reason = mainWindowText(QT_TRANSLATE_NOOP("MainWindow", "文件中没有数据表 data"));
        break;
    case VehicleDbProblem::Damaged:
        reason = mainWindowText(QT_TRANSLATE_NOOP("MainWindow", "文件已损坏"));
        break;
    }
    if (!result.detail.isEmpty())
        reason += QStringLiteral(" (%1)").arg(result.detail);
    return mainWindowText(QT_TRANSLATE_NOOP("MainWindow", "车型数据库 %1 无法使用:%2。车型查询将没有结果。"))
        .arg(shownPath(path), reason);
}

QString vehicleDatabaseDamageText(const QString& path)
{
    return mainWindowText(
               QT_TRANSLATE_NOOP("MainWindow",
                                 "车型数据库 %1 已损坏:部分数据无法读取。读取不全的列表和查询结果将不显示。"))
        .arg(shownPath(path));
}

// Clauses are appended in a fixed order (brand, model, device), which is also the binding order.
// With brand and device but no model, the values are number, number, area, brand, device.
QString numberSearchStatement(bool withBrand, bool withModel, bool withDevice)
{
    QString sql = QStringLiteral("select * from data where (printingnumber = ? or partnumber=?) and area=? ");
    if (withBrand)
        sql += QStringLiteral(" and platform=? ");
    if (withModel)
        sql += QStringLiteral(" and model=?");
    if (withDevice)
        sql += QStringLiteral(" and dev=?");
    return sql + QStringLiteral(" order by Platform,Model");
}

// Typed "12" gives "%12%", matching 12 anywhere in the number.
QString suggestionPattern(const QString& typed)
{
    return QStringLiteral("%%1%").arg(typed);
}

// Forward-only is set before prepare, so QSqlCachedResult need keep only the current row. Every
// value is bound as text.
bool prepareLookup(QSqlQuery& query, const QString& sql, const QStringList& values)
{
    if (!query.driver() || !query.driver()->isOpen())
        return false;
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        return false;
    for (const QString& value : values)
        query.addBindValue(value);
    return true;
}

// next() stops at the first fetch that fails, and SQLiteResult then leaves lastError set; this is
// how an unreadable page empties the whole list instead of cutting it short.
std::optional<QStringList> collectLookupValues(const QSqlDatabase& db, const QString& sql, const QStringList& values,
                                               const QString& column, QSqlError* error)
{
    if (!db.isOpen())
        return std::nullopt;
    QSqlQuery query(db);
    if (!prepareLookup(query, sql, values))
        return std::nullopt;
    QSet<QString> found;
    if (query.exec()) {
        const int index = query.record().indexOf(column);
        while (query.next())
            found.insert(query.value(index).toString());
    }
    if (query.lastError().isValid()) {
        qCInfo(lcLookup) << "a look-up could not read all rows:" << query.lastError().text();
        if (error)
            *error = query.lastError();
        return QStringList();
    }
    return QStringList(found.begin(), found.end());
}
