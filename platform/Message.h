#pragma once
// One message box as data: text, flags and caption, shown through Dialogs; and
// the one form of a failure→message table.

#include <QString>
#include <utility>
#include <vector>

namespace platform {

struct Message {
    QString text;
    int flags = 0;
    QString caption;
};

// Shows the message; returns what the box returned.
int showMessage(const Message& message);

// The message of the failure in a failure→message table; an empty message for one
// the table does not hold.
template <class Failure>
Message messageFor(const std::vector<std::pair<Failure, Message>>& table, Failure failure) {
    for (const auto& [key, message] : table) {
        if (key == failure) {
            return message;
        }
    }
    return {};
}

} // namespace platform
