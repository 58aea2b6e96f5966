#include "edition14/StatementMarks.h"

#include "data/OrderRecord.h"
#include "platform/RecordDatabase.h"

#include <algorithm>

namespace edition14 {

bool markStatementOrders(const std::vector<int>& recordNos) {
    std::vector<int> orders = recordNos;
    std::sort(orders.begin(), orders.end());
    orders.erase(std::unique(orders.begin(), orders.end()), orders.end());
    platform::Posting posting;
    for (const int recordNo : orders) {
        if (!data::writeOrderState(recordNo, data::OrderStateField::settlement,
                                   data::settlementChecked)) {
            return false;
        }
    }
    return posting.commit();
}

} // namespace edition14
