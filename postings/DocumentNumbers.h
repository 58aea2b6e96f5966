#pragma once
// Document numbers: date × 10000 + the day's serial.

#include <QDate>
#include <QString>
#include <optional>

namespace postings {

// Next date × 10000 + serial number for the table of the alias, continued from
// numberField of its physically last record: serial + 1 when that record is of
// today, else today × 10000 + 1. nullopt when today's serials are used up (9999),
// so a number never spills into the date digits.
std::optional<qint64> nextDocumentNumber(const QString& alias, const QString& numberField,
                                         const QDate& today);

} // namespace postings
