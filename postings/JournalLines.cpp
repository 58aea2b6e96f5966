/*
 * Changes an account's balance, then records the change as a journal line. The balance goes first
 * because the line stores the result and a side word derived from it. Failure at either step gives
 * nullopt; a balance already written is not put back here.
 */
#include "postings/JournalLines.h"

#include "data/AccountBalance.h"
#include "data/JournalLine.h"
#include "platform/Amounts.h"

namespace postings {

namespace {

// Amounts are given unsigned: 120 with direction out becomes -120, so a balance of 500 ends at
// 380.
double signedAmount(const AccountEntry& entry) {
    return entry.direction == MoneyDirection::in ? entry.amount : -entry.amount;
}

// The account's balance after the entry, stored; nullopt when not stored.
std::optional<double> changeAccount(const AccountEntry& entry, MissingAccount whenMissing) {
    if (const auto found = data::findOwnAccount(entry.accountName)) {
        const double balance = found->account.balance + signedAmount(entry);
        return data::writeAccountBalance(found->recordNo, balance) ? std::optional(balance)
                                                                   : std::nullopt;
    }
    if (whenMissing == MissingAccount::refuse) {
        return std::nullopt;
    }
    // A new account starts from nothing, so an outgoing 120 would open it at -120.
    const double balance = signedAmount(entry);
    return data::addAccountBalance({entry.accountName, balance}) > 0 ? std::optional(balance)
                                                                     : std::nullopt;
}

} // namespace

std::optional<double> postAccountEntry(const AccountEntry& entry, MissingAccount whenMissing) {
    const std::optional<double> balance = changeAccount(entry, whenMissing);
    if (!balance) {
        return std::nullopt;
    }
    data::JournalLine line;
    line.accountName = entry.accountName;
    line.documentDate = entry.documentDate;
    line.documentNumber = entry.documentNumber;
    line.summary = entry.summary;
    (entry.direction == MoneyDirection::in ? line.amountIn : line.amountOut) = entry.amount;
    line.sideWord = platform::supplierSideWord(*balance);
    line.balance = *balance;
    // The balance is returned only once the line is stored too, so a value means both writes
    // succeeded.
    return data::appendJournalLine(line) ? balance : std::nullopt;
}

} // namespace postings
