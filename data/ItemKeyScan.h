#pragma once
// Finding stock records by ItemKey: three text fields of a table joined without
// separator and compared exactly with a wanted key, so parts that split
// differently (A + BC against AB + C) still match. Scans read the stored UTF-8
// without making texts, as a posting tests every record against all its rows.

#include <QString>
#include <array>
#include <vector>

namespace data {

// The table and its key fields, in joining order; an empty name stands for no
// field (a key of two parts).
struct KeyFields {
    QString alias;
    std::array<QString, 3> fields;
};

// Number of the first record (record order) whose key equals key; 0 when none.
// The table is current afterwards, positioned on the record found.
int findFirstRecordByKey(const KeyFields& table, const QString& key);
// For each wanted key, the numbers of all records carrying it, in record order
// (empty when none), found in one pass. The table is current afterwards.
std::vector<std::vector<int>> findRecordsByKeys(const KeyFields& table,
                                                const std::vector<QString>& keys);

} // namespace data
