/*
 * Fills the head of a printed return from the caller's texts, taking the company name and the
 * signing user from the program state; the settlement is left unset.
 */
#include "returns/ReturnSlipPrint.h"

#include "data/Program.h"
#include "data/ReturnRecord.h"

namespace returns {

documents::PrintHead returnPrintHead(const QString& customerName, const QString& phone,
                                     const QString& date, const QString& number) {
    documents::PrintHead head;
    head.title = data::program().companyName + data::returnDocumentKind;
    head.customerName = customerName;
    head.customerPhone = phone;
    head.date = date;
    head.number = number;
    head.operatorName = data::program().currentUser;
    return head;
}

} // namespace returns
