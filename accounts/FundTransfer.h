#pragma once
// Moving money from one cash or bank account to another: both balances change
// and each gets its journal line, stored whole or not at all.

#include "platform/Message.h"

#include <QString>

namespace accounts {

struct FundTransfer {
    QString outAccount; // 转出账户
    QString inAccount;  // 转入账户
    QString date;       // 单据日期
    double amount = 0;  // 转款金额
    QString summary;    // 摘要
};

enum class TransferFailure {
    none,
    badNumber, // 转款金额 is no number within the bound
    badDate,   // 单据日期 names no day
    outAccountMissing,
    inAccountMissing,
    sameAccount,
    amountNotPositive,
    writeFailed,
};

// transferFunds: the checks first, then the out leg ("转款转出" + summary) and the
// in leg ("转款转入" + summary) in one posting.
TransferFailure transferFunds(const FundTransfer& transfer);
platform::Message transferMessage(TransferFailure failure);

} // namespace accounts
