#pragma once
// Which actions of the order detail an order's stored state allows.

#include "sales/StoredOrder.h"

#include <vector>

namespace sales {

// The toolbar of the order detail, by event index.
enum OrderDetailButton {
    buttonMarkVat = 1,
    buttonVoid = 3,
    buttonReprint = 5,
    buttonSettle = 7,
    buttonCheck = 9,
    buttonExit = 11,
};

// The buttons the stored state disables, each rule on its own (the union);
// reprint and exit are never among them.
std::vector<int> disabledOrderButtons(const StoredOrder& order);

// True when the stored state still allows the action of the button.
bool isOrderActionAllowed(const StoredOrder& order, int button);

} // namespace sales
