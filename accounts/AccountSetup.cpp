/*
 * Checks and then stores the changes the account set-up makes to a customer. The checks finish
 * before a platform::Posting is opened, so a refusal touches no data; commit() is reached only
 * when the write before it succeeded. The outcome goes back as an AccountSetupFailure, which
 * accountSetupMessage turns into the text for the user.
 */
#include "accounts/AccountSetup.h"

#include "platform/Dialogs.h"
#include "platform/RecordDatabase.h"
#include "platform/TextServices.h"
#include "postings/EntryChecks.h"

namespace accounts {

namespace {

// Blanks are taken out for this test only: a name with blanks around it passes and is handed on
// exactly as typed.
bool isEmptyName(const QString& name) {
    return platform::removeAllSpaces(name).isEmpty();
}

AccountSetupFailure checkCustomer(const data::CustomerRecord& customer) {
    if (isEmptyName(customer.name)) {
        return AccountSetupFailure::emptyName;
    }
    return postings::EntryCheck().numbers({customer.balance}).passed()
               ? AccountSetupFailure::none
               : AccountSetupFailure::badNumber;
}

// The record must still be the customer picked: found under its number with the
// name it was picked under.
AccountSetupFailure checkPicked(int recordNo, const QString& pickedName) {
    if (isEmptyName(pickedName)) {
        return AccountSetupFailure::emptyName;
    }
    // The number alone would not show that the record has been renamed or that the number now
    // belongs to someone else, so the name is compared as well.
    const std::optional<data::CustomerRecord> held = data::readCustomer(recordNo);
    return held && held->name == pickedName ? AccountSetupFailure::none
                                            : AccountSetupFailure::pickedChanged;
}

AccountSetupFailure storedOrFailed(bool stored) {
    return stored ? AccountSetupFailure::none : AccountSetupFailure::writeFailed;
}

} // namespace

AddedCustomer setUpCustomerAccount(const data::CustomerRecord& customer) {
    if (const AccountSetupFailure failure = checkCustomer(customer);
        failure != AccountSetupFailure::none) {
        return {0, failure};
    }
    platform::Posting posting;
    const int recordNo = data::addOpeningCustomer(customer);
    // A missing record number stops the chain before commit(), and the number is handed out only
    // after commit() succeeded, so a caller can take a nonzero recordNo as proof of storage.
    return recordNo != 0 && posting.commit() ? AddedCustomer{recordNo, AccountSetupFailure::none}
                                             : AddedCustomer{0, AccountSetupFailure::writeFailed};
}

AccountSetupFailure changeCustomerAccount(int recordNo, const QString& pickedName,
                                          const data::CustomerRecord& customer) {
    // Both checks run while the list is built, and the first failure in list order is returned: an
    // empty new name is reported even when the picked record has changed too.
    for (const AccountSetupFailure failure :
         {checkCustomer(customer), checkPicked(recordNo, pickedName)}) {
        if (failure != AccountSetupFailure::none) {
            return failure;
        }
    }
    platform::Posting posting;
    return storedOrFailed(data::writeCustomerDetails(recordNo, pickedName, customer) &&
                          posting.commit());
}

AccountSetupFailure removeCustomerAccount(int recordNo, const QString& pickedName) {
    if (const AccountSetupFailure failure = checkPicked(recordNo, pickedName);
        failure != AccountSetupFailure::none) {
        return failure;
    }
    platform::Posting posting;
    return storedOrFailed(data::deleteCustomer(recordNo, pickedName) && posting.commit());
}

platform::Message accountSetupMessage(AccountSetupFailure failure) {
    const QString caption = QStringLiteral("Quarn自动化系统");
    // The bad-number text comes from the postings checks, so it reads the same here as for a fund
    // transfer.
    return platform::messageFor<AccountSetupFailure>(
        {{AccountSetupFailure::emptyName,
          {QStringLiteral("客户姓名不能为空，请输入客户姓名"), platform::boxWarning, caption}},
         {AccountSetupFailure::badNumber,
          postings::entryFaultMessage(postings::EntryFault::badNumber)},
         {AccountSetupFailure::pickedChanged,
          {QStringLiteral("这个客户已被修改或删除，请从姓名列表中重新选择客户"),
           platform::boxWarning, caption}}},
        failure);
}

} // namespace accounts
