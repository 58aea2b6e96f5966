#include "sales/OrderActions.h"

#include "platform/RecordDatabase.h"
#include "platform/TextServices.h"
#include "sales/DetailLayout.h"
#include "sales/OrderStates.h"
#include "postings/SalesPostings.h"
#include "sales/StoredOrder.h"

#include <functional>

namespace sales {

namespace {

using Outcome = OrderActionOutcome;
using PostSteps = std::function<Outcome(int recordNo, const StoredOrder& order)>;

// Finds the order, checks that its stored state allows the button's action, runs
// the steps and commits; a refused check or a failed step leaves nothing written.
Outcome runOrderAction(const OrderReference& reference, int button, const PostSteps& steps) {
    platform::Posting posting;
    const int recordNo = locateOrder(reference.recordNo, reference.orderNumber);
    if (recordNo == 0) {
        return Outcome::orderMissing;
    }
    const StoredOrder order = readStoredOrder();
    if (!isOrderActionAllowed(order, button)) {
        return Outcome::notAllowed;
    }
    const Outcome outcome = steps(recordNo, order);
    if (outcome != Outcome::done) {
        return outcome;
    }
    return posting.commit() ? Outcome::done : Outcome::stateWriteFailed;
}

Outcome markField(const OrderReference& reference, int button, int position, const QString& value) {
    return runOrderAction(reference, button, [&](int recordNo, const StoredOrder&) {
        return writeOrderField(recordNo, position, value) ? Outcome::done
                                                          : Outcome::stateWriteFailed;
    });
}

postings::StockLine stockLineOf(const QString& itemText) {
    const QStringList cells = itemCells(itemText);
    return postings::StockLine{cells[0], cells[1], cells[2], platform::toNumber(cells[3]),
                     platform::toNumber(cells[4])};
}

Outcome restockItems(const StoredOrder& order, const DetailLayout& layout, const QString& user) {
    for (int row = 1; row <= layout.itemRows(); ++row) {
        const postings::StockLine line = stockLineOf(order.items[static_cast<std::size_t>(row - 1)]);
        if (postings::bookProductMovement(line, postings::voidStockIn, order.date, user) != postings::StockPostResult::posted) {
            return Outcome::stockWriteFailed;
        }
    }
    return Outcome::done;
}

// The customer leg of a void or settlement: the order total back to the customer and
// the receivable row that records it.
Outcome creditCustomer(int customerNo, const StoredOrder& order, const postings::CustomerChange& change,
                       const QString& summary) {
    const std::optional<double> balance = postings::postCustomerEntry(customerNo, change);
    if (!balance) {
        return Outcome::customerWriteFailed;
    }
    postings::ReceivableRow row;
    row.documentNumber = static_cast<qint64>(order.number);
    row.documentDate = order.date;
    row.customerName = order.customerName;
    row.phone = order.phone;
    row.address = order.address;
    row.operatorName = order.operatorName;
    row.receivedAmount = order.total;
    row.balance = *balance;
    row.summary = summary;
    return postings::appendReceivableRow(row) ? Outcome::done : Outcome::customerWriteFailed;
}

QString settlementSummary(const StoredOrder& order) {
    QString summary = QStringLiteral("结算") + order.customerName;
    if (!order.discount.isEmpty()) {
        summary += QStringLiteral("优惠") + order.discount;
    }
    return summary;
}

// Void and settlement credit a customer: they need the customer found, and a known
// paper layout to know the order's rows.
Outcome postCustomerAction(
    const OrderReference& reference, int button,
    const std::function<Outcome(int, int, const StoredOrder&, const DetailLayout&)>& steps) {
    return runOrderAction(reference, button, [&](int recordNo, const StoredOrder& order) {
        const DetailLayout* layout = findDetailLayout(order.paperLayout);
        if (layout == nullptr) {
            return Outcome::notAllowed;
        }
        const int customerNo = postings::findCustomerByNameAndPhone(order.customerName, order.phone);
        if (customerNo == 0) {
            return Outcome::customerMissing;
        }
        return steps(recordNo, customerNo, order, *layout);
    });
}

Outcome thenWrite(Outcome outcome, int recordNo, int position, const QString& value) {
    if (outcome != Outcome::done) {
        return outcome;
    }
    return writeOrderField(recordNo, position, value) ? Outcome::done : Outcome::stateWriteFailed;
}

} // namespace

OrderActionOutcome postVatInvoiceMark(const OrderReference& order) {
    return markField(order, buttonMarkVat, vatInvoicePosition, vatIssued);
}

OrderActionOutcome postCheckedMark(const OrderReference& order) {
    return markField(order, buttonCheck, settlementStatePosition, settlementChecked);
}

OrderActionOutcome postOrderVoid(const OrderReference& reference, const QString& user) {
    return postCustomerAction(
        reference, buttonVoid,
        [&](int recordNo, int customerNo, const StoredOrder& order, const DetailLayout& layout) {
            Outcome outcome = restockItems(order, layout, user);
            if (outcome == Outcome::done) {
                outcome = creditCustomer(customerNo, order, postings::CustomerChange{order.total, -1, {}},
                                         QStringLiteral("作废") + order.customerName);
            }
            return thenWrite(outcome, recordNo, orderStatePosition, stateVoided);
        });
}

OrderActionOutcome postOrderSettlement(const OrderReference& reference) {
    return postCustomerAction(
        reference, buttonSettle,
        [&](int recordNo, int customerNo, const StoredOrder& order, const DetailLayout&) {
            const Outcome outcome = creditCustomer(
                customerNo, order, postings::CustomerChange{order.total, {}, {}}, settlementSummary(order));
            return thenWrite(outcome, recordNo, settlementStatePosition, settlementSettled);
        });
}

} // namespace sales
