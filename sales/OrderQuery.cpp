/*
 * Turns the window's filter into the data layer's filter, reads the matching orders whole or as
 * summaries, and picks the goods items out of an order. Both reads build their filter through the
 * same helper, so the plain list and the statement apply the same day, void and customer
 * conditions.
 */
#include "sales/OrderQuery.h"

#include "data/EditionProfile.h"

namespace sales {

namespace {

const QString emptyRowPrefix = QStringLiteral("\\\\\\\\\\\\\\\\");

// A three-part order keeps its total row in 项目7, after its six item rows.
bool isItemField(const data::OrderRecord& order, int itemNo) {
    const data::PaperLayout* layout = data::storedDocumentLayout(order.paperLayout);
    // For a layout with six item rows, item 6 passes and item 7 does not. An unknown layout gives
    // null and then each position counts as an item.
    return layout == nullptr || itemNo <= layout->itemRows;
}

data::OrderFilter orderFilter(const OrderQueryFilter& filter) {
    return {data::DayRange(filter.firstDay, filter.lastDay), filter.skipVoided,
            filter.statementMode, filter.customerName};
}

} // namespace

std::vector<FoundOrder> selectOrders(const OrderQueryFilter& filter) {
    std::vector<FoundOrder> found;
    data::forEachOrder(orderFilter(filter), [&](int recordNo, data::OrderRecord&& order) {
        found.push_back({recordNo, std::move(order)});
    });
    return found;
}

std::vector<data::OrderSummary> selectOrderSummaries(const OrderQueryFilter& filter) {
    return data::listOrderSummaries(orderFilter(filter));
}

QStringList statementItems(const data::OrderRecord& order) {
    QStringList items;
    for (int itemNo = 1; itemNo <= order.items.size(); ++itemNo) {
        const QString item = order.item(itemNo);
        if (!isItemField(order, itemNo) || item.isEmpty() || item.startsWith(emptyRowPrefix)) {
            continue;
        }
        items << item;
    }
    return items;
}

} // namespace sales
