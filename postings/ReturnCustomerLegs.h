#pragma once
// The customer legs of a return: the credit a stored return gives its customer,
// and the credit taken back when the return is voided or deleted. Each changes the
// customer's account and appends its 应收 row, inside the caller's
// platform::Posting; the caller shows its own message.

#include "postings/CustomerLeg.h"
#include "postings/ReceivableRows.h"

namespace postings {

// 账款数额 + total, 订单数量 + 1, the return's date as the last document's; the 应收
// row "退货" + name with the total as 订单金额. Stops at the first failed write.
CustomerLegResult postReturnCredit(int customerRecordNo, const DocumentParty& ret, double total);

// 账款数额 − total, 订单数量 − 1, the last document's date kept; the 应收 row
// "作废退单" + name with the total as 收款金额. Stops at the first failed write.
CustomerLegResult postReturnReversal(int customerRecordNo, const DocumentParty& ret, double total);

} // namespace postings
