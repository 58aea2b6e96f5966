#pragma once
// Deleting a stored return of edition 1.4: the stock it put back taken out again,
// the customer's credit reversed as 2.2's void reverses it, the record deleted and
// 退单 purged, all in one posting.

#include "platform/Message.h"
#include "returns/ReturnPosting.h"

namespace edition14 {

// Refuses a record that no longer carries the return number (returnMissing), a
// treatment neither "入库" nor "不入库" (notApplicable) and a customer not found by
// name and phone (customerMissing). Then, in one posting: under "入库" every
// product with a row's key loses the row's 件数 and every raw material with a
// row's key its quantity, without movement rows; the customer loses the stored
// total and one document, with an 应收 row "作废退单" + name; the record is deleted
// and 退单 purged (later returns move down one number). On any failure nothing is
// stored and the failed step is returned.
returns::ReturnFailure postReturnDelete(const returns::ReturnReference& reference);

// The message shown for a refused or failed delete; an empty text shows nothing.
platform::Message returnDeleteMessage(returns::ReturnFailure failure);

} // namespace edition14
