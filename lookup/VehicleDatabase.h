#pragma once

// The vehicle database "tpms.bin": its single table `data`, read-only, and the statements the look-up pages and
// the customer form run on it. Every value a statement needs is bound, never written into its text.

#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>

#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcLookup)

// Why the vehicle database could not be used.
enum class VehicleDbProblem {
    None,
    Missing,     // no such file
    Unreadable,  // the file exists but cannot be opened for reading
    KeyRefused,  // the password does not open it (another key, not encrypted, or not a database at all)
    NoDataTable, // it opens but holds no table `data`
    Damaged,     // the key is right, but the file is cut short or a page of it cannot be read
};

struct VehicleDbOpenResult
{
    VehicleDbProblem problem = VehicleDbProblem::None;
    QString detail; // the database's own words, when it gave any

    bool ok() const { return problem == VehicleDbProblem::None; }
};

// The password text of the vehicle database: the build's key bytes read as UTF-8.
QString vehicleDatabaseKey();

// Opens `db` (a connection over SQLiteCipherDriver) on `path` read-only, never creating the file, keyed with
// `key` (an empty key reads a plain file), and gives it a page cache that holds the whole file up to a bound.
// The key is blamed only when it does not decrypt the file's first page; a file whose first page opens but that
// then cannot be read, or whose length is not a whole number of pages, is damaged. On any problem the connection
// is left closed.
VehicleDbOpenResult openVehicleDatabase(QSqlDatabase& db, const QString& path, const QString& key);

// The information box text for a failed open: the file and the reason (context "MainWindow").
QString vehicleDatabaseProblemText(const VehicleDbOpenResult& result, const QString& path);

// The information box text for a look-up that could not read all of its rows from the open database at `path`
// (context "MainWindow").
QString vehicleDatabaseDamageText(const QString& path);

// Statements on table `data`; each "?" is bound by position, as text.
namespace LookupSql {
extern const char* const Areas;               // none
extern const char* const Brands;              // area
extern const char* const Models;              // area, brand
extern const char* const Years;               // area, brand, model
extern const char* const Devices;             // area, brand, model, year
extern const char* const VehicleSearch;       // area, brand, model, year, device
extern const char* const PrintingSuggestions; // area, pattern
extern const char* const PartSuggestions;     // area, pattern
extern const char* const NumberDevices;       // number, number, area
extern const char* const NumberBrands;        // number, number, area, device
extern const char* const NumberModels;        // number, number, area, brand
extern const char* const FormBrands;          // none
extern const char* const FormModels;          // brand
extern const char* const FormYears;           // brand, model
} // namespace LookupSql

// The search by sensor number (number, number, area, then brand, model, device for the clauses present).
QString numberSearchStatement(bool withBrand, bool withModel, bool withDevice);

// The pattern of the suggestion statements: the typed text anywhere in the number. A typed "%" or "_" keeps its
// meaning as a wildcard.
QString suggestionPattern(const QString& typed);

// Prepares a forward-only look-up statement and binds `values` by position; false when the connection is not
// open or the statement cannot be prepared.
bool prepareLookup(QSqlQuery& query, const QString& sql, const QStringList& values);

// Runs a statement and collects the distinct texts of `column` (NULL reads as the empty text), unordered.
// Nothing when the connection is not open or the statement cannot be prepared. When it fails to execute or a row
// cannot be read, the list is empty, so that part of a list never passes for the whole, and `error` (when given)
// holds the failure; otherwise `error` is left invalid.
std::optional<QStringList> collectLookupValues(const QSqlDatabase& db, const QString& sql, const QStringList& values,
                                               const QString& column, QSqlError* error = nullptr);
