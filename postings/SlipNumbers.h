#pragma once
// Receipt and payment numbers: date × 1000 + the day's serial, continued from a
// counter file in the run directory that holds the number of the last slip
// stored. Receipts and payments count in files of their own.

#include <QDate>
#include <QString>
#include <optional>

namespace postings {

inline constexpr int slipSerialsPerDay = 999;

// The number after the counter file's when that is of today, else today's first.
// nullopt when today's 999 numbers are used up, so the serial never spills into
// the date digits. Reads the file only.
std::optional<qint64> nextSlipNumber(const QString& counterFile, const QDate& today);
// The slip number of a number text as shown in a window; nullopt for an empty or
// malformed text, or one whose serial is 0 or above 999.
std::optional<qint64> parseSlipNumber(const QString& text);
// True when no save has stored the number yet: it lies above the counter file's.
bool isSlipNumberUnused(const QString& counterFile, qint64 number);
// Makes the number the counter file's, once its slip is stored. False when the
// file could not be written.
bool recordSlipNumber(const QString& counterFile, qint64 number);

} // namespace postings
