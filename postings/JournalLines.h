#pragma once
// The cash and bank leg shared by receipts, payments and both legs of a
// transfer: the account's balance in 余额 changes and a line is added to 账目.
// Like every posting step it works on the open tables; the caller wraps it in
// its document's platform::Posting.

#include <QString>
#include <optional>

namespace postings {

enum class MoneyDirection { in, out };

// What a receipt does with an account 余额 does not hold; payments and transfers
// check the account before they post, so they never reach this step without one.
enum class MissingAccount { add, refuse };

struct AccountEntry {
    QString accountName;
    double amount = 0;
    MoneyDirection direction = MoneyDirection::in;
    QString documentDate;                 // journal field 2
    std::optional<qint64> documentNumber; // journal field 3; none for a transfer
    QString summary;                      // journal field 4
};

// Changes the first account named entry.accountName by the amount (an account
// not held is added with the amount as its balance when whenMissing is add) and
// appends the journal line with the new balance and its side word by the account
// rule. The new balance; nullopt when the account is missing and may not be
// added, or a write failed.
std::optional<double> postAccountEntry(const AccountEntry& entry, MissingAccount whenMissing);

} // namespace postings
