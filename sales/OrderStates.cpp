#include "sales/OrderStates.h"

#include <algorithm>

namespace sales {

namespace {

struct StateRule {
    QString data::OrderRecord::*field;
    QString value;
    std::vector<OrderAction> disabled;
};

const std::vector<StateRule>& stateRules() {
    using enum OrderAction;
    static const std::vector<StateRule> rules{
        {&data::OrderRecord::settlement,
         data::settlementSettled,
         {voidOrder, settleOrder, markChecked}},
        {&data::OrderRecord::settlement, data::settlementChecked, {markChecked}},
        {&data::OrderRecord::state, data::stateVoided, {voidOrder, settleOrder, markChecked}},
        {&data::OrderRecord::vatInvoice,
         data::vatIssued,
         {markVatInvoiced, voidOrder, markChecked}},
    };
    return rules;
}

} // namespace

std::vector<OrderAction> disabledOrderActions(const data::OrderRecord& order) {
    std::vector<OrderAction> disabled;
    for (const StateRule& rule : stateRules()) {
        if (order.*rule.field != rule.value) {
            continue;
        }
        for (const OrderAction action : rule.disabled) {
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
