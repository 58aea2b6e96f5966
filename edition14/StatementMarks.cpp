/*
 * Checks off a statement's orders inside one posting. Each order is read again just before its
 * write, so its present state decides, not the state it was listed with.
 */
#include "edition14/StatementMarks.h"

#include "data/OrderRecord.h"
#include "platform/RecordDatabase.h"

#include <algorithm>
#include <optional>

namespace edition14 {

bool markStatementOrders(const std::vector<int>& recordNos) {
    std::vector<int> orders = recordNos;
    std::sort(orders.begin(), orders.end());
    // std::unique drops only neighbours, hence the sort: 7, 3, 7 becomes 3, 7.
    orders.erase(std::unique(orders.begin(), orders.end()), orders.end());
    platform::Posting posting;
    for (const int recordNo : orders) {
        const std::optional<data::OrderRecord> order = data::readOrder(recordNo);
        if (!order || order->settlement != data::settlementUnsettled) {
            continue;
        }
        if (!data::writeOrderState(recordNo, data::OrderStateField::settlement,
                                   data::settlementChecked)) {
            return false;
        }
    }
    return posting.commit();
}

} // namespace edition14
