#pragma once
// The 应收 row of a document: filled from the document's party, then appended.

#include "data/ReceivableRow.h"

#include <QString>

namespace postings {

// Who and what a document is, as its receivable row shows it.
struct DocumentParty {
    qint64 number = 0; // the document (order) number
    QString date;      // DocumentDate
    QString customerName;
    QString phone;
    QString address;
    QString operatorName; // who issued the document
};

// The row of the document with its summary; amounts and balance are the caller's.
data::ReceivableRow receivableRowFor(const DocumentParty& document, const QString& summary);

// Appends the row; false when the add failed.
bool postReceivableRow(const data::ReceivableRow& row);

} // namespace postings
