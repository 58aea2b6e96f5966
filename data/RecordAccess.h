#pragma once
// What every record owner does alike: logging why the record database refused a
// write (standard error, with a short context; the user sees the window's own
// message), and the one pass over a ledger table for the rows of a day range.

#include "platform/RecordDatabase.h"

#include <QString>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

namespace platform {
class DayRange;
}

namespace data {

// Logs the context and the record database's last failure reason.
void logRecordFailure(const QString& context);

// A ledger table as the listings scan it: by its date and its name field.
struct DatedTable {
    QString alias;
    QString dateField;
    QString nameField;
};

// Selects the table and visits, in record order, every record whose dateField
// names a day of `days` and, unless name is empty, whose nameField equals name
// exactly. visit reads the record by position (platform::fieldIndex).
void scanDatedRecords(const DatedTable& table, const platform::DayRange& days, const QString& name,
                      const std::function<void(const platform::RecordView&)>& visit);

// The records scanDatedRecords visits, each read by read(record, fields); Fields
// finds the positions it reads when made, with the table current.
template <class Fields, class Read>
auto readDatedRecords(const DatedTable& table, const platform::DayRange& days, const QString& name,
                      const Read& read) {
    platform::selectTable(table.alias);
    const Fields fields;
    std::vector<std::invoke_result_t<Read, const platform::RecordView&, const Fields&>> rows;
    scanDatedRecords(table, days, name, [&](const platform::RecordView& record) {
        rows.push_back(read(record, fields));
    });
    return rows;
}

// Position of the field in the current table (platform::fieldIndex); -1 when unknown.
int fieldAt(const char* name);
// A field of the visited record as text; empty for an empty field.
QString textAt(const platform::RecordView& record, int index);
// A number field; 0 for an empty field.
double numberAt(const platform::RecordView& record, int index);
// A number field; nullopt for an empty field.
std::optional<double> optionalNumberAt(const platform::RecordView& record, int index);

} // namespace data
