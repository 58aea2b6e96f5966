#include "returns/ReturnQuery.h"

#include "platform/TextServices.h"

#include <QHash>

namespace returns {

std::vector<data::ReturnListing> selectReturns(const ReturnQueryFilter& filter) {
    // Returns share few dates: each date text is read once.
    QHash<QString, bool> dayInRange;
    const auto inRange = [&](const QString& date) {
        const auto known = dayInRange.constFind(date);
        if (known != dayInRange.constEnd()) {
            return *known;
        }
        const QDate day = platform::toDateTime(date).date();
        const bool kept = day.isValid() && filter.firstDay <= day && day <= filter.lastDay;
        dayInRange.insert(date, kept);
        return kept;
    };
    return data::selectReturnListings([&](const QString& date, const QString& name) {
        return (filter.customerName.isEmpty() || name == filter.customerName) && inRange(date);
    });
}

} // namespace returns
