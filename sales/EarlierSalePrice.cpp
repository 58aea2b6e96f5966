#include "sales/EarlierSalePrice.h"

#include "data/Tables.h"
#include "platform/RecordDatabase.h"
#include "platform/TextServices.h"

namespace sales {

namespace {

constexpr int itemFieldCount = 12;
constexpr int pricePart = 7;
const QString cellEnd = QStringLiteral("\\");

// The price of the current record's first item holding the key, if any.
std::optional<QString> priceInCurrentOrder(const QString& key) {
    for (int k = 1; k <= itemFieldCount; ++k) {
        const QString item =
            platform::readField(QStringLiteral("项目") + QString::number(k)).toString();
        if (platform::findText(item, key) <= 0) {
            continue;
        }
        const QStringList parts = platform::splitText(item, cellEnd, 9);
        if (parts.size() >= pricePart) {
            return parts.at(pricePart - 1);
        }
    }
    return std::nullopt;
}

} // namespace

QString earlierSaleKey(const QString& colour, const QString& name, const QString& sizeSpec) {
    return colour + cellEnd + name + cellEnd + sizeSpec + cellEnd;
}

std::optional<QString> findEarlierSalePrice(const QString& key,
                                            const std::optional<QString>& customerName) {
    platform::selectTable(data::alias::orders);
    for (int recordNo = platform::recordCount(); recordNo >= 1; --recordNo) {
        platform::gotoRecord(recordNo);
        if (customerName &&
            platform::readField(QStringLiteral("姓名")).toString() != *customerName) {
            continue;
        }
        if (auto price = priceInCurrentOrder(key)) {
            return price;
        }
    }
    return std::nullopt;
}

} // namespace sales
