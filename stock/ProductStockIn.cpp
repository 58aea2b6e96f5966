#include "stock/ProductStockIn.h"

#include "data/ProductKey.h"
#include "data/Tables.h"
#include "platform/RecordDatabase.h"
#include "platform/TextServices.h"
#include "postings/StockLeg.h"

namespace stock {

namespace {

using platform::omitted;
using platform::PositionalValue;

postings::StockMovementKind stockInKind(const QString& salePrice) {
    return {QStringLiteral("入库"), salePrice};
}

QString textField(const char* name) {
    return platform::readField(QString::fromUtf8(name)).toString();
}

double numberField(const char* name) {
    return platform::toNumber(platform::readField(QString::fromUtf8(name)));
}

// The current 产品 record.
StockInProduct currentProduct() {
    return {platform::currentRecordNo(), textField("产品颜色"),   textField("产品名称"),
            textField("规格型号"),       numberField("单件数量"), textField("单位"),
            numberField("数量"),         textField("品名"),       textField("销售价格"),
            textField("成本价格")};
}

// A box left empty keeps what the record holds.
PositionalValue unlessEmpty(const QString& text) {
    return text.isEmpty() ? PositionalValue(omitted) : PositionalValue(text);
}

bool isComplete(const StockInEntry& entry) {
    return !entry.name.isEmpty() && !entry.sizeSpec.isEmpty() && !entry.unit.isEmpty();
}

// A product not stored yet, with no stock: the stock leg then raises it by the
// quantity and writes its row, exactly as for a stored one.
bool addEmptyProduct(const StockInEntry& entry) {
    platform::selectTable(data::alias::products);
    return platform::addRecordPositional(
               {entry.colour, entry.name, entry.sizeSpec, platform::toNumber(entry.unitsPerPiece),
                entry.unit, 0.0, entry.productCode, entry.salePrice, entry.costPrice}) == 1;
}

// 品名 and the two prices of the products, from the boxes that are not empty.
bool writeNamesAndPrices(const std::vector<int>& recordNos, const StockInEntry& entry) {
    if (entry.productCode.isEmpty() && entry.salePrice.isEmpty() && entry.costPrice.isEmpty()) {
        return true;
    }
    platform::selectTable(data::alias::products);
    for (const int recordNo : recordNos) {
        platform::gotoRecord(recordNo);
        if (platform::writeRecordPositional({omitted, omitted, omitted, omitted, omitted, omitted,
                                             unlessEmpty(entry.productCode),
                                             unlessEmpty(entry.salePrice),
                                             unlessEmpty(entry.costPrice)}) != 1) {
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

StockInResult postProductStockIn(const StockInEntry& entry) {
    if (!isComplete(entry)) {
        return StockInResult::incomplete;
    }
    const std::vector<int> stored =
        data::findProductsByKey(data::itemKey(entry.colour, entry.name, entry.sizeSpec));
    platform::Posting posting;
    const bool written =
        (stored.empty() ? addEmptyProduct(entry) : writeNamesAndPrices(stored, entry)) &&
        postings::postStockLeg(stockLineOf(entry), entry.unit, stockInKind(entry.salePrice),
                               entry.date, entry.operatorName) == postings::StockPostResult::posted;
    return written && posting.commit() ? StockInResult::booked : StockInResult::writeFailed;
}

std::vector<StockInProduct> productsOfColourAndName(const QString& colour, const QString& name) {
    platform::selectTable(data::alias::products);
    const int colourField = platform::fieldIndex(QStringLiteral("产品颜色"));
    const int nameField = platform::fieldIndex(QStringLiteral("产品名称"));
    const QByteArray wanted = (colour + name).toUtf8();
    const auto carriesColourAndName = [&](const platform::RecordView& product) {
        const QByteArrayView storedColour = product.fieldUtf8(colourField);
        const QByteArrayView storedName = product.fieldUtf8(nameField);
        return storedColour.size() + storedName.size() == wanted.size() &&
               QByteArrayView(wanted).startsWith(storedColour) &&
               QByteArrayView(wanted).endsWith(storedName);
    };
    std::vector<StockInProduct> found;
    platform::gotoFirstRecord();
    while (platform::recordCount() > 0 && platform::findRecord(carriesColourAndName)) {
        found.push_back(currentProduct());
        if (found.back().recordNo == platform::recordCount()) {
            break;
        }
        platform::gotoRecord(found.back().recordNo + 1);
    }
    return found;
}

std::optional<StockInProduct> productAt(int recordNo) {
    platform::selectTable(data::alias::products);
    if (recordNo < 1 || recordNo > platform::recordCount()) {
        return std::nullopt;
    }
    platform::gotoRecord(recordNo);
    return currentProduct();
}

std::optional<StockInProduct> productWithCode(const QString& productCode) {
    platform::selectTable(data::alias::products);
    if (platform::recordCount() == 0) {
        return std::nullopt;
    }
    const int codeField = platform::fieldIndex(QStringLiteral("品名"));
    platform::gotoFirstRecord();
    if (!platform::findRecord([&](const platform::RecordView& product) {
            return product.fieldEquals(codeField, productCode);
        })) {
        return std::nullopt;
    }
    return currentProduct();
}

} // namespace stock
