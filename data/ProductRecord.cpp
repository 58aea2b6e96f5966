/*
 * Reads, searches, appends and updates products in a table database that works on a current table
 * and a current record. Single-record calls therefore select the record first and touch its fields
 * afterwards, and they give nullopt or false when the selection fails. Searches select the table,
 * move to the first record and test records in order, yielding record numbers or a full
 * ProductRecord. Record numbers count from 1, which leaves 0 free to mean none. Calls here move
 * the shared current record, so a caller should not count on its position surviving them.
 */
#include "data/ProductRecord.h"

#include "data/NamedValues.h"
#include "data/ProductKey.h"
#include "data/RecordAccess.h"
#include "data/RecordScan.h"
#include "data/Tables.h"
#include "platform/RecordDatabase.h"
#include "platform/TextServices.h"

#include <array>

namespace data {

namespace {

// Looks the field up by name in the current record, so a product must already be selected. It
// suits a single value; whole records are read through FieldPositions, which spares the repeated
// name look-up.
double number(const char* field) {
    return platform::toNumber(platform::readField(QString::fromUtf8(field)));
}

// The order matters: readCurrentProduct addresses these fields by index, 0 for 产品颜色 up to 9 for
// 备注. A field inserted in the middle would shift the later indexes.
FieldPositions productFields() {
    return FieldPositions(alias::products, {QStringLiteral("产品颜色"), QStringLiteral("产品名称"),
                                            QStringLiteral("规格型号"), QStringLiteral("单件数量"),
                                            QStringLiteral("单位"), QStringLiteral("数量"),
                                            QStringLiteral("品名"), QStringLiteral("销售价格"),
                                            QStringLiteral("成本价格"), QStringLiteral("备注")});
}

// The current 产品 record, its fields at positions looked up once; the key texts
// and the unit shared through keyTexts where given.
ProductRecord readCurrentProduct(const FieldPositions& fields, ProductTextsRead read = {},
                                 std::array<platform::SharedTexts, 4>* keyTexts = nullptr) {
    // An unwanted text is returned empty without being read from the record, which saves work in
    // long lists.
    const auto textIf = [&](bool wanted, int field) {
        return wanted ? fields.text(field) : QString();
    };
    // The two numbers differ: field is the index in productFields, shared the slot in keyTexts.
    // The unit is field 4 but slot 3, because field 3 is a number and takes no slot.
    const auto keyText = [&](int field, std::size_t shared) {
        return keyTexts != nullptr ? fields.text(field, (*keyTexts)[shared]) : fields.text(field);
    };
    // The values fill ProductRecord by position, so this list must keep the order in which the
    // struct declares its members.
    return {keyText(0, 0),
            keyText(1, 1),
            keyText(2, 2),
            fields.number(3),
            keyText(4, 3),
            fields.number(5),
            textIf(read.itemName, 6),
            textIf(read.salePrice, 7),
            textIf(read.costPrice, 8),
            textIf(read.remark, 9)};
}

bool selectProduct(int recordNo) {
    return selectRecord(alias::products, recordNo);
}

} // namespace

std::optional<ProductRecord> readProduct(int recordNo) {
    if (!selectProduct(recordNo)) {
        return std::nullopt;
    }
    return readCurrentProduct(productFields());
}

void forEachProduct(const std::function<void(int recordNo, ProductRecord&& product)>& visit,
                    ProductTextsRead read) {
    // Positions are resolved once, before the scan, and reused for each record visited.
    const FieldPositions fields = productFields();
    // A shop's products share a few colours, names, sizes and units.
    std::array<platform::SharedTexts, 4> keyTexts;
    // The condition accepts whatever record it is offered. The product is read in full before
    // visit receives it, and it is passed as a temporary, so visit may move its texts out.
    scanRecords(
        alias::products, [](const platform::RecordView&) { return true; },
        [&](int recordNo) { visit(recordNo, readCurrentProduct(fields, read, &keyTexts)); });
}

std::optional<ProductRecord> findProductRecordByKey(const QString& key) {
    const int recordNo = findProductByKey(key);
    // The look-up gives 0 when nothing matches, and 0 is no record number, so it must not reach
    // readProduct.
    return recordNo > 0 ? readProduct(recordNo) : std::nullopt;
}

std::optional<double> productStock(int recordNo) {
    if (!selectProduct(recordNo)) {
        return std::nullopt;
    }
    return number("数量");
}

// stock is the new total, not a change: to take 3 from a stock of 10 the caller passes 7, usually
// worked out from productStock.
bool writeProductStock(int recordNo, double stock) {
    if (!selectProduct(recordNo)) {
        return false;
    }
    const std::vector<NamedValue> values{{QStringLiteral("数量"), stock}};
    // A result of 1 means the record was written; any other result is logged and reported as
    // false.
    if (platform::writeRecordPositional(valuesByName(alias::products, values)) != 1) {
        logRecordFailure(QStringLiteral("product stock write"));
        return false;
    }
    return true;
}

int addNewProduct(const QString& colour, const QString& name, const QString& sizeSpec,
                  const QString& unit, double stock) {
    // No look-up comes first, so a key already in the table gets a second record, and
    // findProductByKey goes on returning the earlier one. Callers wanting one record per key must
    // search before adding.
    const std::vector<NamedValue> values{{QStringLiteral("产品颜色"), colour},
                                         {QStringLiteral("产品名称"), name},
                                         {QStringLiteral("规格型号"), sizeSpec},
                                         {QStringLiteral("单位"), unit},
                                         {QStringLiteral("数量"), stock}};
    return addRecordByName(alias::products, values);
}

namespace {

// Whether the two fields of the record, joined without separator, are wanted.
bool joinedFieldsEqual(const platform::RecordView& record, int first, int second,
                       QByteArrayView wanted) {
    const QByteArrayView head = record.fieldUtf8(first);
    const QByteArrayView tail = record.fieldUtf8(second);
    // The length test stops head and tail from overlapping. For wanted ABC, the pairs A + BC and
    // AB + C both match, but AB + BC, which also starts and ends correctly, has 4 bytes against 3
    // and is refused.
    return head.size() + tail.size() == wanted.size() && wanted.startsWith(head) &&
           wanted.endsWith(tail);
}

} // namespace

std::vector<int> findProductsByColourAndName(const QString& colour, const QString& name) {
    platform::selectTable(alias::products);
    const int colourField = platform::fieldIndex(QStringLiteral("产品颜色"));
    const int nameField = platform::fieldIndex(QStringLiteral("产品名称"));
    // Joined and converted to UTF-8 once, since the record fields are compared as UTF-8 bytes
    // without building a QString per record.
    const QByteArray wanted = (colour + name).toUtf8();
    std::vector<int> found;
    int recordNo = 0;
    // One pass: the condition notes each match and never stops the search.
    platform::gotoFirstRecord();
    platform::findRecord([&](const platform::RecordView& product) {
        // Counted before the test, so the first record is 1. The count agrees with the real record
        // numbers because the search starts at the first record.
        ++recordNo;
        if (joinedFieldsEqual(product, colourField, nameField, wanted)) {
            found.push_back(recordNo);
        }
        return false;
    });
    return found;
}

std::optional<ProductRecord> findProductByNameAndSize(const QString& name,
                                                      const QString& sizeSpec) {
    platform::selectTable(alias::products);
    // An empty table has no first record to move to, so the answer is given before any
    // positioning.
    if (platform::recordCount() == 0) {
        return std::nullopt;
    }
    const int nameField = platform::fieldIndex(QStringLiteral("产品名称"));
    const int sizeField = platform::fieldIndex(QStringLiteral("规格型号"));
    const QByteArray wanted = (name + sizeSpec).toUtf8();
    platform::gotoFirstRecord();
    const bool found = platform::findRecord([&](const platform::RecordView& product) {
        return joinedFieldsEqual(product, nameField, sizeField, wanted);
    });
    // A successful search stops on the match, so its number must be taken before anything else
    // moves the current record.
    return found ? readProduct(platform::currentRecordNo()) : std::nullopt;
}

int findProductByItemName(const QString& itemName) {
    platform::selectTable(alias::products);
    if (platform::recordCount() == 0) {
        return 0;
    }
    const int field = platform::fieldIndex(QStringLiteral("品名"));
    platform::gotoFirstRecord();
    // Compares 品名 alone, so products of different colours or sizes that share it are not told
    // apart; the earliest one wins.
    const bool found = platform::findRecord(
        [&](const platform::RecordView& product) { return product.fieldEquals(field, itemName); });
    return found ? platform::currentRecordNo() : 0;
}

int addProduct(const ProductRecord& product) {
    const std::vector<NamedValue> values{{QStringLiteral("产品颜色"), product.colour},
                                         {QStringLiteral("产品名称"), product.name},
                                         {QStringLiteral("规格型号"), product.sizeSpec},
                                         {QStringLiteral("单件数量"), product.unitsPerPiece},
                                         {QStringLiteral("单位"), product.unit},
                                         {QStringLiteral("数量"), product.stock},
                                         {QStringLiteral("品名"), product.itemName},
                                         {QStringLiteral("销售价格"), product.salePrice},
                                         {QStringLiteral("成本价格"), product.costPrice}};
    return addRecordByName(alias::products, values);
}

bool writeProductNameAndPrices(int recordNo, const QString& itemName, const QString& salePrice,
                               const QString& costPrice) {
    if (!selectProduct(recordNo)) {
        return false;
    }
    // An empty text becomes omitted, which leaves the stored value alone; this function therefore
    // cannot blank a field. Passing an empty name, 12.5 and an empty cost changes 销售价格 only. Both
    // branches name PositionalValue because the conditional needs one common type.
    const auto unlessEmpty = [](const QString& value) {
        return value.isEmpty() ? platform::PositionalValue(platform::omitted)
                               : platform::PositionalValue(value);
    };
    const std::vector<NamedValue> values{{QStringLiteral("品名"), unlessEmpty(itemName)},
                                         {QStringLiteral("销售价格"), unlessEmpty(salePrice)},
                                         {QStringLiteral("成本价格"), unlessEmpty(costPrice)}};
    if (platform::writeRecordPositional(valuesByName(alias::products, values)) != 1) {
        logRecordFailure(QStringLiteral("product name and prices write"));
        return false;
    }
    return true;
}

void restoreDeletedProducts() {
    platform::selectTable(alias::products);
    const int count = platform::recordCount();
    for (int recordNo = 1; recordNo <= count; ++recordNo) {
        // The deletion test and the undelete take no record number and act on the current record,
        // so the move has to come first.
        platform::gotoRecord(recordNo);
        if (platform::isRecordDeleted()) {
            platform::undeleteRecord();
        }
    }
}

} // namespace data
