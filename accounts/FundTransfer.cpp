/*
 * Moves an amount between two accounts by posting one entry out and one entry in under a single
 * platform::Posting. checkTransfer comes first, so a refused transfer posts nothing. Both entries
 * are built by leg from the same FundTransfer, which keeps their amount and date equal.
 * transferMessage has a text for every outcome, success included.
 */
#include "accounts/FundTransfer.h"

#include "data/AccountBalance.h"
#include "platform/Amounts.h"
#include "platform/Dialogs.h"
#include "platform/RecordDatabase.h"
#include "postings/EntryChecks.h"
#include "postings/JournalLines.h"

namespace accounts {

namespace {

// Returns the first fault found, so the order decides what the user is told. An amount of -5 from
// an existing account to itself gives sameAccount, not amountNotPositive.
TransferFailure checkTransfer(const FundTransfer& transfer) {
    const postings::EntryFault fault =
        postings::EntryCheck().numbers({transfer.amount}).date(transfer.date).fault();
    if (fault != postings::EntryFault::none) {
        return postings::failureOf<TransferFailure>(fault);
    }
    // Existence is tested before equality: the same unknown account given on both sides is
    // reported as missing.
    if (!data::findOwnAccount(transfer.outAccount)) {
        return TransferFailure::outAccountMissing;
    }
    if (!data::findOwnAccount(transfer.inAccount)) {
        return TransferFailure::inAccountMissing;
    }
    if (transfer.outAccount == transfer.inAccount) {
        return TransferFailure::sameAccount;
    }
    if (!platform::isAmountPositive(transfer.amount)) {
        return TransferFailure::amountNotPositive;
    }
    return TransferFailure::none;
}

// The amount keeps its sign in both legs and the direction alone tells them apart. A transfer has
// no document number, hence the nullopt. The prefix goes straight before the summary: "货款" becomes
// "转款转出货款" on the out side.
postings::AccountEntry leg(const FundTransfer& transfer, postings::MoneyDirection direction) {
    const bool goesOut = direction == postings::MoneyDirection::out;
    return {goesOut ? transfer.outAccount : transfer.inAccount,
            transfer.amount,
            direction,
            transfer.date,
            std::nullopt,
            (goesOut ? QStringLiteral("转款转出") : QStringLiteral("转款转入")) + transfer.summary};
}

} // namespace

TransferFailure transferFunds(const FundTransfer& transfer) {
    if (const TransferFailure failure = checkTransfer(transfer); failure != TransferFailure::none) {
        return failure;
    }
    platform::Posting posting;
    using postings::MissingAccount;
    using postings::MoneyDirection;
    // The order matters: a failed out leg skips the in leg, and a failure of either skips
    // commit(), so an out leg without its counterpart is never committed.
    const bool stored =
        postings::postAccountEntry(leg(transfer, MoneyDirection::out), MissingAccount::refuse) &&
        postings::postAccountEntry(leg(transfer, MoneyDirection::in), MissingAccount::refuse) &&
        posting.commit();
    return stored ? TransferFailure::none : TransferFailure::writeFailed;
}

platform::Message transferMessage(TransferFailure failure) {
    const QString caption = QStringLiteral("Quarn自动化系统");
    // Gives the transfer's own texts one caption and one box style; the number and date faults
    // take their whole message from the postings checks.
    const auto box = [&](const char* text) {
        return platform::Message{QString::fromUtf8(text), platform::boxQuestion, caption};
    };
    return platform::messageFor<TransferFailure>(
        {{TransferFailure::none, box("资金转收款成功")},
         {TransferFailure::badNumber, postings::entryFaultMessage(postings::EntryFault::badNumber)},
         {TransferFailure::badDate, postings::entryFaultMessage(postings::EntryFault::badDate)},
         {TransferFailure::outAccountMissing, box("资金转出账号错误，请检查后重新操作")},
         {TransferFailure::inAccountMissing, box("资金转收款账号错误，请检查后重新操作")},
         {TransferFailure::sameAccount, box("转出账户和转入账户相同，请检查后重新操作")},
         {TransferFailure::amountNotPositive, box("转款金额必须大于零，请检查后重新操作")},
         {TransferFailure::writeFailed, box("资金转换存储错误，请重新操作")}},
        failure);
}

} // namespace accounts
