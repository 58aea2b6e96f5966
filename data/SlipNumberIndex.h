#pragma once
// The receipt and payment numbers the ledgers hold, for the numbering of new
// slips and the check that a number is not stored yet. Built from the ledgers on
// first use; the ledger owners report each row they add, which keeps it current;
// any other change of a ledger (a rolled-back posting, the tables opened again)
// is seen by the table's generation, and that ledger is read again on next use.

#include "data/AccountsProfile.h"
#include "data/NamedValues.h"

#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace data {

// Slip numbers: yyyymmdd × 1000 + the day's serial, 1 … 999.
inline constexpr qint64 slipSerialBase = 1000;

// True for a number of that shape naming a real day; a sale's or a purchase's
// number (date × 10000 + serial) is none.
bool isSlipNumber(qint64 number);

// The highest number of day (yyyymmdd) among the counter's stored slips; nullopt
// when there is none.
std::optional<qint64> highestStoredSlipNumber(const SlipCounter& counter, qint64 day);
// True when a stored slip of the counter carries the number.
bool isSlipNumberStored(const SlipCounter& counter, qint64 number);

// addRecordByName for the ledger owners (应收, 应付, 账目): the added record's
// number reaches the slip numbers held. The new record's number; 0 when the add
// failed.
int addLedgerRecord(const QString& alias, const std::vector<NamedValue>& named);

} // namespace data
