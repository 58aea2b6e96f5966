#pragma once
// The head of a printed return: the sales template of the paper layout, printed
// through the one document printout, titled with the company name and "退货单",
// signed by the user, with no settlement.

#include "documents/DocumentPrint.h"

namespace returns {

documents::PrintHead returnPrintHead(const QString& customerName, const QString& phone,
                                     const QString& date, const QString& number);

} // namespace returns
