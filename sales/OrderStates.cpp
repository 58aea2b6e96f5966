/*
 * Works out which order actions are blocked by comparing an order's stored state texts with the
 * edition's rules. Each matching rule adds its actions, and an action is allowed when no matching
 * rule names it.
 */
#include "sales/OrderStates.h"

#include "data/EditionProfile.h"

#include <algorithm>

namespace sales {

namespace {

const QString& storedState(const data::OrderRecord& order, data::OrderStateField field) {
    switch (field) {
    case data::OrderStateField::vatInvoice:
        return order.vatInvoice;
    case data::OrderStateField::settlement:
        return order.settlement;
    case data::OrderStateField::orderState:
        break;
    }
    // The order state case breaks out of the switch to here, so each path returns a reference into
    // the order, which must outlive its use.
    return order.state;
}

} // namespace

std::vector<OrderAction> disabledOrderActions(const data::OrderRecord& order) {
    std::vector<OrderAction> disabled;
    for (const data::OrderStateRule& rule : data::currentProfile().orderLayout.stateRules) {
        if (storedState(order, rule.field) != rule.value) {
            continue;
        }
        for (const OrderAction action : rule.disabled) {
            // Two matching rules may block the same action; it is listed once.
            if (std::find(disabled.begin(), disabled.end(), action) == disabled.end()) {
                disabled.push_back(action);
            }
        }
    }
    return disabled;
}

bool isOrderActionAllowed(const data::OrderRecord& order, OrderAction action) {
    const std::vector<OrderAction> disabled = disabledOrderActions(order);
    return std::find(disabled.begin(), disabled.end(), action) == disabled.end();
}

} // namespace sales
