#pragma once
// A message of the money windows and the table from a failure to its message:
// the platform's one message type and table form.

#include "platform/Message.h"

namespace accounts {

using MoneyMessage = platform::Message;
using platform::messageFor;
using platform::showMessage;

} // namespace accounts
