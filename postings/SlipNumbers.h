#pragma once
// Receipt and payment numbers: date × 1000 + the day's serial. Each numbering
// keeps the number of its last saved slip in a counter file in the run
// directory, but the ledgers decide: the next number lies past every number of
// the day already stored, so a lost, old or damaged counter file, or a save that
// ended between its posting and its counter write, never hands a stored number
// out again. Receipts and payments count apart.

#include "data/AccountsProfile.h"

#include <QDate>
#include <QString>
#include <optional>

namespace postings {

inline constexpr int slipSerialsPerDay = 999;

// One past the larger of the counter file's number (when it is of today) and
// today's highest number stored; today's first when there is neither. nullopt
// when today's 999 numbers are used up, so the serial never spills into the date
// digits. Reads the file and the numbers the ledgers hold; writes nothing.
std::optional<qint64> nextSlipNumber(const data::SlipCounter& counter, const QDate& today);
// The slip number of a number text as shown in a window; nullopt for an empty or
// malformed text, or one whose serial is 0 or above 999.
std::optional<qint64> parseSlipNumber(const QString& text);
// True when no stored slip of the numbering carries the number; the ledgers are
// read, not the counter file.
bool isSlipNumberUnused(const data::SlipCounter& counter, qint64 number);
// Makes the number the counter file's, once its slip is stored (the number text
// and nothing after it). False when the file could not be written; the stored
// slips still keep the number from being offered again.
bool recordSlipNumber(const data::SlipCounter& counter, qint64 number);

} // namespace postings
