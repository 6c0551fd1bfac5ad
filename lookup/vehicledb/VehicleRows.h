#pragma once

// Rows of the vehicle table `data` as the generator writes them: read from a CSV file, or made up
// deterministically for large test tables.

#include <QString>
#include <QVector>

#include <array>
#include <optional>

// The columns, in the table's order; a CSV header names each once, in any order and any case.
constexpr int VehicleColumnCount = 10;
extern const std::array<const char*, VehicleColumnCount> VehicleColumns;

// One row; an empty optional is NULL.
using VehicleRow = std::array<std::optional<QString>, VehicleColumnCount>;

struct CsvError
{
    int line = 0; // 1-based line where the faulty record starts
    QString reason;
};

// Parses UTF-8 CSV (RFC 4180 quoting, CR LF or LF, an optional byte-order mark): a header of the ten column
// names, then one record per row with exactly ten fields; an unquoted \N is NULL. Stops at the first fault.
std::optional<CsvError> parseVehicleCsv(const QByteArray& bytes, QVector<VehicleRow>& rows);

// `count` rows drawn from a fixed vocabulary by a generator seeded with `seed`: the same arguments give the same
// rows on every machine.
QVector<VehicleRow> syntheticVehicleRows(int count, quint32 seed);
