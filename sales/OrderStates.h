#pragma once
// The actions of the order detail and which of them an order's stored state allows,
// by the state rules of the edition.

#include "data/OrderRecord.h"

#include <vector>

namespace sales {

using OrderAction = data::OrderAction;

// The actions the stored state forbids, each rule of the edition on its own (the
// union); reprint is never among them.
std::vector<OrderAction> disabledOrderActions(const data::OrderRecord& order);

// True when the stored state still allows the action.
bool isOrderActionAllowed(const data::OrderRecord& order, OrderAction action);

} // namespace sales
