#pragma once
// The messages of the purchase windows, with their flags and captions.

#include <QString>

namespace purchasing {

struct PurchaseMessage {
    QString text;
    int flags = 0;
    QString caption;
};

// Shows the message box.
void showPurchaseMessage(const PurchaseMessage& message);

} // namespace purchasing
