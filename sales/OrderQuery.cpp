#include "sales/OrderQuery.h"

#include "data/Tables.h"
#include "platform/RecordDatabase.h"
#include "platform/TextServices.h"
#include "sales/DetailLayout.h"
#include "sales/SalesSlipPosting.h"

namespace sales {

namespace {

const QString emptyRowPrefix = QStringLiteral("\\\\\\\\\\\\\\\\");

bool isKept(const StoredOrder& order, const OrderQueryFilter& filter) {
    if (filter.skipVoided && order.isVoided()) {
        return false;
    }
    if (!isWithinDayRange(order.date, filter.firstDay, filter.lastDay)) {
        return false;
    }
    if (filter.statementMode && (order.settlement != settlementUnsettled || order.isVoided())) {
        return false;
    }
    return filter.customerName.isEmpty() || order.customerName == filter.customerName;
}

// A three-part order keeps its total row in 项目7, after its six item rows.
bool isItemField(const StoredOrder& order, int itemNo) {
    const DetailLayout* layout = findDetailLayout(order.paperLayout);
    return layout == nullptr || itemNo <= layout->itemRows();
}

} // namespace

bool isWithinDayRange(const QString& documentDate, const QDate& firstDay, const QDate& lastDay) {
    const QDate day = platform::toDateTime(documentDate).date();
    return day.isValid() && firstDay <= day && day <= lastDay;
}

std::vector<FoundOrder> selectOrders(const OrderQueryFilter& filter) {
    std::vector<FoundOrder> found;
    platform::selectTable(data::alias::orders);
    const int count = platform::recordCount();
    for (int recordNo = 1; recordNo <= count; ++recordNo) {
        platform::gotoRecord(recordNo);
        StoredOrder order = readStoredOrder();
        if (isKept(order, filter)) {
            found.push_back({recordNo, std::move(order)});
        }
    }
    return found;
}

QStringList statementItems(const StoredOrder& order) {
    QStringList items;
    for (int itemNo = 1; itemNo <= orderItemFieldCount; ++itemNo) {
        const QString& item = order.items[static_cast<std::size_t>(itemNo - 1)];
        if (!isItemField(order, itemNo) || item.isEmpty() || item.startsWith(emptyRowPrefix)) {
            continue;
        }
        items << item;
    }
    return items;
}

} // namespace sales
