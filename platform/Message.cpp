/*
 * Unpacks a Message into messageBox's argument order: text, flags, caption.
 */
#include "platform/Message.h"

#include "platform/Dialogs.h"

namespace platform {

int showMessage(const Message& message) {
    return messageBox(message.text, message.flags, message.caption);
}

} // namespace platform
