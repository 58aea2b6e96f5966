/*
 * Shows a message's text in a box with its flags and caption.
 */
#include "accounts/MoneyMessages.h"

#include "platform/Dialogs.h"

namespace accounts {

void showMessage(const MoneyMessage& message) {
    platform::messageBox(message.text, message.flags, message.caption);
}

} // namespace accounts
