#pragma once
// Record helpers shared by every document: item texts, document numbers and dates.

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace data {

// One item row kept in one text field: every cell followed by a backslash.
QString buildItemText(const QStringList& cells);
// The cells of a stored item text (the part after the last backslash dropped).
QStringList parseItemText(const QString& text);

// DocumentDate text: month unpadded, day in two digits: "2024年1月05日", "2024年11月30日".
QString documentDate(const QDate& date);

// Next date × 10000 + serial number for the table of the alias, continued from
// numberField of its physically last record: serial + 1 when that record is of
// today, else today × 10000 + 1. nullopt when today's serials are used up (9999),
// so a number never spills into the date digits.
std::optional<qint64> nextDocumentNumber(const QString& alias, const QString& numberField,
                                         const QDate& today);

} // namespace data
