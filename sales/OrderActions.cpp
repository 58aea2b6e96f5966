/*
 * Changes a stored order by one of four state actions, with all writes inside one posting. An
 * action is first turned into a plan that says whether stock returns, how the customer changes and
 * which state field gets which value. The plan then runs in a fixed order: stock, customer, state,
 * commit. Every refusal or failed write returns before the commit and names its cause in the
 * outcome.
 */
#include "sales/OrderActions.h"

#include "data/CustomerRecord.h"
#include "data/EditionProfile.h"
#include "data/Records.h"
#include "platform/RecordDatabase.h"
#include "postings/CustomerLeg.h"
#include "postings/ReceivableRows.h"
#include "postings/StockLeg.h"

#include <optional>

namespace sales {

namespace {

using Outcome = OrderActionOutcome;

// What an action writes: an optional stock leg and customer leg, then one state field.
struct ActionPlan {
    // A plan that restocks must also carry a customerChange, because postOrderAction checks the
    // paper layout only for plans with one and restockItems needs that layout.
    bool restocks = false;
    std::optional<postings::CustomerChange> customerChange;
    data::OrderStateField stateField = data::OrderStateField::orderState;
    QString stateValue;
};

ActionPlan planOf(OrderAction action, const data::OrderRecord& order) {
    switch (action) {
    case OrderAction::markVatInvoiced:
        return {false, std::nullopt, data::OrderStateField::vatInvoice, data::vatIssued};
    case OrderAction::markChecked:
        return {false, std::nullopt, data::OrderStateField::settlement, data::settlementChecked};
    case OrderAction::voidOrder:
        return {true, postings::CustomerChange{order.total, -1, {}},
                data::OrderStateField::orderState, data::stateVoided};
    // The reprint is listed only to complete the switch; postOrderAction refuses it before a plan
    // is made, so the plan below serves settlement alone.
    case OrderAction::settleOrder:
    case OrderAction::reprintOrder:
        break;
    }
    return {false, postings::CustomerChange{order.total, {}, {}}, data::OrderStateField::settlement,
            data::settlementSettled};
}

// Only a settlement mentions the discount. Customer 甲 with discount text "50" gives "结算甲优惠50",
// without a discount "结算甲", and a void gives "作废甲".
QString summaryOf(OrderAction action, const data::OrderRecord& order) {
    if (action == OrderAction::voidOrder) {
        return QStringLiteral("作废") + order.customerName;
    }
    QString summary = QStringLiteral("结算") + order.customerName;
    if (!order.discount.isEmpty()) {
        summary += QStringLiteral("优惠") + order.discount;
    }
    return summary;
}

// Goes through item rows 1 to itemRows of the order's own paper layout and stops at the first one
// that is not posted. Movements booked before that stay part of the caller's uncommitted posting.
bool restockItems(const data::OrderRecord& order, const data::PaperLayout& layout,
                  const QString& user) {
    const data::StockMovementKind& voidMovement = data::currentProfile().orderLayout.voidMovement;
    for (int row = 1; row <= layout.itemRows; ++row) {
        const postings::StockLine line = postings::stockLineOf(data::itemCells(order.item(row)));
        if (postings::bookProductMovement(line, voidMovement, order.date, user) !=
            postings::StockPostResult::posted) {
            return false;
        }
    }
    return true;
}

postings::CustomerLeg customerLegOf(int customerNo, OrderAction action,
                                    const data::OrderRecord& order,
                                    const postings::CustomerChange& change) {
    // The order number is held as a double; the cast keeps its whole part.
    const postings::DocumentParty party{static_cast<qint64>(order.number),
                                        order.date,
                                        order.customerName,
                                        order.phone,
                                        order.address,
                                        order.operatorName};
    postings::CustomerLeg leg;
    leg.customerRecordNo = customerNo;
    leg.change = change;
    leg.receivable = postings::receivableRowFor(party, summaryOf(action, order));
    // Has to follow the assignment of the whole row above, which would otherwise overwrite it.
    leg.receivable.receivedAmount = order.total;
    return leg;
}

} // namespace

OrderActionOutcome postOrderAction(OrderAction action, const OrderReference& reference,
                                   const QString& user) {
    platform::Posting posting;
    // Look-ups and checks.
    const int recordNo = data::locateOrder(reference.recordNo, reference.orderNumber);
    const std::optional<data::OrderRecord> order = data::readOrder(recordNo);
    if (recordNo == 0 || !order) {
        return Outcome::orderMissing;
    }
    // Judged on the order just read from the table, so a state changed since the window was opened
    // counts.
    if (action == OrderAction::reprintOrder || !isOrderActionAllowed(*order, action)) {
        return Outcome::notAllowed;
    }
    const ActionPlan plan = planOf(action, *order);
    int customerNo = 0;
    const data::PaperLayout* layout = data::storedDocumentLayout(order->paperLayout);
    // The VAT mark and the check-off change no customer, so they go through even with an unknown
    // paper layout or a customer who is no longer found.
    if (plan.customerChange) {
        // Crediting a customer needs the order's rows and its customer.
        if (layout == nullptr) {
            return Outcome::notAllowed;
        }
        customerNo = data::findCustomerByNameAndPhone(order->customerName, order->phone);
        if (customerNo == 0) {
            return Outcome::customerMissing;
        }
    }
    // Legs.
    if (plan.restocks && !restockItems(*order, *layout, user)) {
        return Outcome::stockWriteFailed;
    }
    if (plan.customerChange && postings::postCustomerEntry(customerLegOf(customerNo, action, *order,
                                                                         *plan.customerChange)) !=
                                   postings::CustomerLegResult::posted) {
        return Outcome::customerWriteFailed;
    }
    // State, then commit.
    if (!data::writeOrderState(recordNo, plan.stateField, plan.stateValue)) {
        return Outcome::stateWriteFailed;
    }
    // A failed commit is reported like a failed state write.
    return posting.commit() ? Outcome::done : Outcome::stateWriteFailed;
}

} // namespace sales
