/*
 * Appends payable rows, replacing whatever side word the caller's row held with one derived from
 * its balance.
 */
#include "postings/PayableRow.h"

#include "platform/Amounts.h"

namespace postings {

QString payableSideWord(double balance) {
    return platform::supplierSideWord(balance);
}

bool appendPayableRow(data::PayableRow row) {
    row.sideWord = payableSideWord(row.balance);
    return data::addPayableRecord(row);
}

} // namespace postings
