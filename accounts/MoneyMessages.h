#pragma once
// A message of the money windows and the table from a failure to its message.

#include <QString>
#include <utility>
#include <vector>

namespace accounts {

struct MoneyMessage {
    QString text;
    int flags = 0;
    QString caption;
};

void showMessage(const MoneyMessage& message);

// The message of the failure in a failure→message table; an empty message for
// one the table does not hold.
template <class Failure>
MoneyMessage messageFor(const std::vector<std::pair<Failure, MoneyMessage>>& table,
                        Failure failure) {
    for (const auto& [key, message] : table) {
        if (key == failure) {
            return message;
        }
    }
    return {};
}

} // namespace accounts
