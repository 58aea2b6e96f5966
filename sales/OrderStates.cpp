#include "sales/OrderStates.h"

#include <algorithm>

namespace sales {

namespace {

struct StateRule {
    QString StoredOrder::*field;
    QString value;
    std::vector<int> disabled;
};

const std::vector<StateRule>& stateRules() {
    static const std::vector<StateRule> rules{
        {&StoredOrder::settlement, settlementSettled, {buttonVoid, buttonSettle, buttonCheck}},
        {&StoredOrder::settlement, settlementChecked, {buttonCheck}},
        {&StoredOrder::state, stateVoided, {buttonVoid, buttonSettle, buttonCheck}},
        {&StoredOrder::vatInvoice, vatIssued, {buttonMarkVat, buttonVoid, buttonCheck}},
    };
    return rules;
}

} // namespace

std::vector<int> disabledOrderButtons(const StoredOrder& order) {
    std::vector<int> disabled;
    for (const StateRule& rule : stateRules()) {
        if (order.*rule.field != rule.value) {
            continue;
        }
        for (const int button : rule.disabled) {
            if (std::find(disabled.begin(), disabled.end(), button) == disabled.end()) {
                disabled.push_back(button);
            }
        }
    }
    std::sort(disabled.begin(), disabled.end());
    return disabled;
}

bool isOrderActionAllowed(const StoredOrder& order, int button) {
    const std::vector<int> disabled = disabledOrderButtons(order);
    return std::find(disabled.begin(), disabled.end(), button) == disabled.end();
}

} // namespace sales
