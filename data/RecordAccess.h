#pragma once
// What every record owner does alike: logging why the record database refused a
// write (standard error, with a short context; the user sees the window's own
// message), and the one pass over a ledger table for the rows of a day range.

#include <QString>
#include <functional>
#include <optional>

namespace platform {
class DayRange;
class RecordView;
} // namespace platform

namespace data {

// Logs the context and the record database's last failure reason.
void logRecordFailure(const QString& context);

// Selects the table of the alias and visits, in record order, every record whose
// dateField names a day of `days` and, unless name is empty, whose nameField equals
// name exactly. visit reads the record by position (platform::fieldIndex, found
// once before the scan).
void scanDatedRecords(const QString& alias, const QString& dateField,
                      const platform::DayRange& days, const QString& nameField, const QString& name,
                      const std::function<void(const platform::RecordView&)>& visit);

// Position of the field in the current table (platform::fieldIndex); -1 when unknown.
int fieldAt(const char* name);
// A field of the visited record as text; empty for an empty field.
QString textAt(const platform::RecordView& record, int index);
// A number field; 0 for an empty field.
double numberAt(const platform::RecordView& record, int index);
// A number field; nullopt for an empty field.
std::optional<double> optionalNumberAt(const platform::RecordView& record, int index);

} // namespace data
