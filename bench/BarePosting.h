#pragma once
// The bare posting of one 12-row sales slip through the record database, with
// every record number known beforehand: the customer's balance, a receivable
// row, 12 products' stock with 12 movement rows, and the order. The yardstick
// for what a posting of that size costs on the shop's data.

#include "PlainSqlite.h"
#include "platform/RecordDatabase.h"

#include <QString>

namespace bench {

inline constexpr int slipRows = 12;

// The customer and products of slip n (record numbers).
struct Slip {
    int customer;
    int products[slipRows];
};
Slip slipNumber(int n);

// Field values of the rows the posting adds.
platform::PositionalValues movementValues(int i);
platform::PositionalValues receivableValues(int n);
// The order of slip n with its first itemRows item rows and the total row after
// them (items without the cost price where the edition stores none).
platform::PositionalValues orderValues(int n, int itemRows = slipRows);

// The aliases the posting writes.
QStringList postingAliases();
// Closes every table and opens the posting's tables from folder.
void openPostingTables(const QString& folder);
// Posts slip n on the open tables in one posting; ends the benchmark on a failure.
void postBareSlip(int n);

// The same writes as postBareSlip with plain SQLite, in one transaction over the
// posting's files in folder attached to one connection.
class PlainSlipPosting {
public:
    explicit PlainSlipPosting(const QString& folder, int itemRows = slipRows);
    void post(int n);

private:
    PlainConnection plain_;
    int itemRows_;
    sqlite3_stmt* customer_;
    sqlite3_stmt* receivable_;
    sqlite3_stmt* stockRead_;
    sqlite3_stmt* product_;
    sqlite3_stmt* movement_;
    sqlite3_stmt* order_;
};

} // namespace bench
