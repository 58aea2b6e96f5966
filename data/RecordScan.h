#pragma once
// What the record owners' scans share: one pass over a table keeping the records a
// condition accepts on their stored values, the field positions of a table looked
// up once for reading many records, and the day-and-word filter of the dated
// lists. Only record owners use these; windows call the owners.

#include "data/DocumentDates.h"
#include "platform/RecordDatabase.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

namespace data {

// Selects the table of the alias and visits its records in record order: take runs
// with the record current for each one keep accepts.
void scanRecords(const QString& alias, const platform::Condition& keep,
                 const std::function<void(int recordNo)>& take);

// The positions of named fields of a table, looked up once; the readers take the
// current record of that table.
class FieldPositions {
public:
    FieldPositions(const QString& alias, const QStringList& names);
    int at(std::size_t field) const { return positions_[field]; }
    QString text(std::size_t field) const;
    // The same for a field whose texts repeat, shared through `shared`.
    QString text(std::size_t field, platform::SharedTexts& shared) const;
    double number(std::size_t field) const;
    // Empty for an empty field.
    std::optional<double> optionalNumber(std::size_t field) const;

private:
    std::vector<int> positions_;
};

// What a dated list asks of a record: its date within the days and, unless word is
// empty, one field equal to word.
struct DatedFilter {
    DayRange days;
    QString word;
};

// scanRecords over the records the filter keeps, with dateField and wordField
// looked up once.
void scanDated(const QString& alias, const QString& dateField, const QString& wordField,
               const DatedFilter& filter, const std::function<void(int recordNo)>& take);

// The records scanDated keeps, each read by read(fields) with the named fields'
// positions looked up once.
template <class Read>
auto readDated(const QString& alias, const QString& dateField, const QString& wordField,
               const DatedFilter& filter, const QStringList& fieldNames, const Read& read) {
    const FieldPositions fields(alias, fieldNames);
    std::vector<std::invoke_result_t<Read, const FieldPositions&>> rows;
    scanDated(alias, dateField, wordField, filter, [&](int) { rows.push_back(read(fields)); });
    return rows;
}

// The text of one field of every record of the table, in record order.
QStringList fieldTexts(const QString& alias, const QString& field);

} // namespace data
