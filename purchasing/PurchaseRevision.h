#pragma once
// Modifying a stored purchase: the stored supplier is credited with the old total
// and debited with the new one (one 应付 row each), the stock is corrected by
// −old quantity on each stored row's key and +new quantity on the row's new key
// (a single difference when the key is unchanged), each change with its movement
// row, and the item texts, total and operator are rewritten; all in one posting.

#include "platform/Message.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace purchasing {

struct PurchaseRevision {
    int recordNo = 0;                  // the 采购 record
    std::vector<QStringList> itemRows; // eight cells of each grid item row
    double newTotal = 0;               // the total cell
};

enum class RevisionFailure {
    none,
    badNumber,     // the total or an item row's 数量, 单价 or 合计金额 is no number
    noPurchase,    // the record number names no purchase
    supplierWrite, // a balance write
    payableAdd,    // an 应付 row
    stockWrite,    // a stock quantity or a new item
    movementAdd,   // a movement row
    purchaseWrite, // rewriting the 采购 record, or storing the whole posting
};

// Checks the figures first; nothing is written when one is no number.
RevisionFailure postPurchaseRevision(const PurchaseRevision& revision, const QString& user);

platform::Message revisionFailureMessage(RevisionFailure failure);

} // namespace purchasing
