/*
 * Starts a receivable row from a document's party and hands finished rows to the data layer.
 * Amounts and balance keep their defaults until a caller sets them.
 */
#include "postings/ReceivableRows.h"

namespace postings {

data::ReceivableRow receivableRowFor(const DocumentParty& document, const QString& summary) {
    data::ReceivableRow row;
    row.documentNumber = document.number;
    row.documentDate = document.date;
    row.customerName = document.customerName;
    row.phone = document.phone;
    row.address = document.address;
    row.operatorName = document.operatorName;
    row.summary = summary;
    return row;
}

bool postReceivableRow(const data::ReceivableRow& row) {
    return data::addReceivableRow(row);
}

} // namespace postings
