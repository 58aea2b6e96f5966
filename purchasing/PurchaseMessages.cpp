/*
 * Passes a message to the platform message box, flags before caption.
 */
#include "purchasing/PurchaseMessages.h"

#include "platform/Dialogs.h"

namespace purchasing {

void showPurchaseMessage(const PurchaseMessage& message) {
    platform::messageBox(message.text, message.flags, message.caption);
}

} // namespace purchasing
