#include "accounts/AccountSetup.h"

#include "platform/RecordDatabase.h"

namespace accounts {

int setUpCustomerAccount(const data::CustomerRecord& customer) {
    platform::Posting posting;
    const int recordNo = data::addOpeningCustomer(customer);
    return recordNo != 0 && posting.commit() ? recordNo : 0;
}

bool changeCustomerAccount(int recordNo, const QString& pickedName,
                           const data::CustomerRecord& customer) {
    platform::Posting posting;
    return data::writeCustomerDetails(recordNo, pickedName, customer) && posting.commit();
}

bool removeCustomerAccount(int recordNo, const QString& pickedName) {
    platform::Posting posting;
    return data::deleteCustomer(recordNo, pickedName) && posting.commit();
}

} // namespace accounts
