#pragma once
// The messages of the purchase windows, with their flags and captions.

#include <QString>
#include <utility>

namespace purchasing {

struct PurchaseMessage {
    QString text;
    int flags = 0;
    QString caption;
};

// The message of a failure in a table of (failure, message) pairs; an empty
// message for a failure the table lacks.
template <class Failure, class Table>
PurchaseMessage messageOf(const Table& messages, Failure failure) {
    for (const auto& [key, message] : messages) {
        if (key == failure) {
            return message;
        }
    }
    return {};
}

// Shows the message box.
void showPurchaseMessage(const PurchaseMessage& message);

} // namespace purchasing
