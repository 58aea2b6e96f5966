/*
 * Looks up the price of an earlier sale by building a search from the row's first three cells, an
 * optional customer and the item fields the edition profile names.
 */
#include "returns/ReturnPriceRecall.h"

#include "data/EarlierSalePrice.h"
#include "data/EditionProfile.h"

namespace returns {

std::optional<QString> recallReturnPrice(const QStringList& rowCells,
                                         const std::optional<QString>& customerName) {
    data::EarlierSaleSearch search;
    search.key = data::earlierSaleKey(rowCells.value(0), rowCells.value(1), rowCells.value(2));
    search.customerName = customerName;
    search.itemFields = data::currentProfile().returns.priceRecallItemFields;
    return data::findEarlierSalePrice(search);
}

} // namespace returns
