/*
 * Books finished goods into stock and looks up products to fill entry boxes. A booking runs from
 * checks to commit: number texts and date, then the required parts, then a key look-up that
 * decides between adding a product without stock and refreshing the stored ones, and last the
 * movement that raises them. These writes share one posting, so a refusal on the way leaves
 * nothing stored. The look-ups go through one helper that pairs a record with its number.
 */
#include "stock/ProductStockIn.h"

#include "data/ProductKey.h"
#include "platform/Dialogs.h"
#include "platform/RecordDatabase.h"
#include "platform/TextServices.h"
#include "postings/EntryChecks.h"
#include "postings/StockLeg.h"

namespace stock {

namespace {

postings::StockMovementKind stockInKind(const QString& salePrice) {
    return {QStringLiteral("入库"), salePrice};
}

std::optional<StockInProduct> stockInProduct(int recordNo) {
    std::optional<data::ProductRecord> product = data::readProduct(recordNo);
    if (!product) {
        return std::nullopt;
    }
    return StockInProduct{std::move(*product), recordNo};
}

// Colour is not required: an entry without one passes, and the empty text goes into the key as it
// is.
bool isComplete(const StockInEntry& entry) {
    return !entry.name.isEmpty() && !entry.sizeSpec.isEmpty() && !entry.unit.isEmpty();
}

// A product not stored yet, with no stock: the stock leg then raises it by the
// quantity and writes its row, exactly as for a stored one.
bool addEmptyProduct(const StockInEntry& entry) {
    data::ProductRecord product;
    product.colour = entry.colour;
    product.name = entry.name;
    product.sizeSpec = entry.sizeSpec;
    product.unitsPerPiece = platform::toNumber(entry.unitsPerPiece);
    product.unit = entry.unit;
    // The entry's productCode is stored as itemName, the field productWithCode searches.
    product.itemName = entry.productCode;
    product.salePrice = entry.salePrice;
    product.costPrice = entry.costPrice;
    return data::addProduct(product) != 0;
}

// 品名 and the two prices of the products, from the boxes that are not empty.
bool writeNamesAndPrices(const std::vector<int>& recordNos, const StockInEntry& entry) {
    if (entry.productCode.isEmpty() && entry.salePrice.isEmpty() && entry.costPrice.isEmpty()) {
        return true;
    }
    // The first refusal ends the loop: with records 3, 7 and 9 and a refusal at 7, record 9 is not
    // tried and the caller does not commit.
    for (const int recordNo : recordNos) {
        if (!data::writeProductNameAndPrices(recordNo, entry.productCode, entry.salePrice,
                                             entry.costPrice)) {
            return false;
        }
    }
    return true;
}

postings::StockLine stockLineOf(const StockInEntry& entry) {
    return {entry.colour, entry.name, entry.sizeSpec, platform::toNumber(entry.unitsPerPiece),
            platform::toNumber(entry.quantity)};
}

} // namespace

StockInResult postProductStockIn(const StockInEntry& entry, bool* raisedStored) {
    // Runs before the completeness test, so an entry with a bad price and no unit gives badNumber,
    // not incomplete. The toNumber calls further on rely on it.
    const postings::EntryFault fault =
        postings::EntryCheck()
            .numberTexts({entry.unitsPerPiece, entry.quantity, entry.salePrice, entry.costPrice})
            .date(entry.date)
            .fault();
    if (fault != postings::EntryFault::none) {
        return postings::failureOf<StockInResult>(fault);
    }
    if (!isComplete(entry)) {
        return StockInResult::incomplete;
    }
    const std::vector<int> stored =
        data::findProductsByKey(data::itemKey(entry.colour, entry.name, entry.sizeSpec));
    platform::Posting posting;
    // The product step comes first because the movement needs products to raise. With a quantity
    // of 10 a new product ends at 10, while two stored ones at 40 and 15 end at 50 and 25.
    const bool written =
        (stored.empty() ? addEmptyProduct(entry) : writeNamesAndPrices(stored, entry)) &&
        postings::bookProductMovement(stockLineOf(entry), entry.unit, stockInKind(entry.salePrice),
                                      entry.date,
                                      entry.operatorName) == postings::StockPostResult::posted;
    if (!written || !posting.commit()) {
        return StockInResult::writeFailed;
    }
    // Reached only after the commit; on a failure the caller's variable keeps its former value.
    if (raisedStored != nullptr) {
        *raisedStored = !stored.empty();
    }
    return StockInResult::booked;
}

platform::Message stockInFailureMessage(StockInResult result) {
    using postings::EntryFault;
    const QString caption = QStringLiteral("Quarn自动化系统");
    return platform::messageFor<StockInResult>(
        {{StockInResult::incomplete,
          {QStringLiteral("请将信息添加完整"), platform::boxQuestion, caption}},
         {StockInResult::writeFailed,
          {QStringLiteral("产品添加失败，请重新添加"), platform::boxQuestion, caption}},
         {StockInResult::badNumber, postings::entryFaultMessage(EntryFault::badNumber)},
         {StockInResult::badDate, postings::entryFaultMessage(EntryFault::badDate)}},
        result);
}

std::vector<StockInProduct> productsOfColourAndName(const QString& colour, const QString& name) {
    std::vector<StockInProduct> found;
    // A number whose record cannot be read is skipped, so the result can be shorter than the list
    // of numbers.
    for (const int recordNo : data::findProductsByColourAndName(colour, name)) {
        if (std::optional<StockInProduct> product = stockInProduct(recordNo)) {
            found.push_back(std::move(*product));
        }
    }
    return found;
}

std::optional<StockInProduct> productAt(int recordNo) {
    return stockInProduct(recordNo);
}

std::optional<StockInProduct> productWithCode(const QString& productCode) {
    const int recordNo = data::findProductByItemName(productCode);
    return recordNo > 0 ? stockInProduct(recordNo) : std::nullopt;
}

} // namespace stock
