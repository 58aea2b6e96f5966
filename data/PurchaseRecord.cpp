/*
 * Stores purchases as named field values and rebuilds them from the database's current record. A
 * write collects name and value pairs; a full read fetches its fields by name, while the item and
 * summary lists look the field positions up once and then read by position during the scan. The
 * current table and record are state shared with the rest of the program, so a record must be
 * selected before its fields are read or rewritten. The item texts lie in numbered fields, and
 * their number is taken from the running edition's table layout.
 */
#include "data/PurchaseRecord.h"

#include "data/NamedValues.h"
#include "data/Tables.h"
#include "platform/Amounts.h"
#include "platform/RecordDatabase.h"
#include "platform/TextServices.h"

namespace data {

namespace {

const QString numberField = QStringLiteral("采购单编号");
const QString operatorField = QStringLiteral("经手人");
const QString totalField = QStringLiteral("合计");

// Field numbers start at 1 while item lists start at 0, so items.at(0) belongs to 产品1.
QString itemField(int i) {
    return QStringLiteral("产品") + QString::number(i);
}

// Reads whichever record is current; the caller selects it first.
QString text(const char* field) {
    return platform::readField(QString::fromUtf8(field)).toString();
}

double number(const QString& field) {
    return platform::toNumber(platform::readField(field));
}

void appendItems(std::vector<NamedValue>& values, const QStringList& items) {
    for (int i = 0; i < items.size(); ++i) {
        values.emplace_back(itemField(i + 1), items.at(i));
    }
}

} // namespace

// Probes 产品1, 产品2 and so on until a name is absent from the layout. With 产品1 to 产品3 present, the
// probe for 产品4 fails and the result is 3. The numbering must be gapless, since fields after a gap
// are not counted; a table without a layout gives 0.
int purchaseItemFieldCount() {
    const TableLayout* layout = findTableLayout(alias::purchases);
    int count = 0;
    while (layout) {
        bool known = false;
        for (const platform::FieldDef& field : layout->fields) {
            known = known || field.name == itemField(count + 1);
        }
        if (!known) {
            break;
        }
        ++count;
    }
    return count;
}

bool addPurchaseRecord(const PurchaseRecord& p) {
    std::vector<NamedValue> values{{numberField, p.number},
                                   {QStringLiteral("单据日期"), p.date},
                                   {QStringLiteral("到货日期"), p.arrivalDate},
                                   {QStringLiteral("需方名称"), p.buyerName},
                                   {QStringLiteral("供方名称"), p.supplierName},
                                   {QStringLiteral("供方地址"), p.supplierAddress},
                                   {QStringLiteral("供方电话"), p.supplierPhone},
                                   {QStringLiteral("供方传真"), p.supplierFax},
                                   {operatorField, p.operatorName}};
    // One value goes in per given text: three items name 产品1 to 产品3 and no further item field.
    appendItems(values, p.items);
    values.insert(values.end(), {{totalField, p.total},
                                 {QStringLiteral("采购物品"), p.goodsKind},
                                 {QStringLiteral("单据份数"), p.paperLayout},
                                 {QStringLiteral("结算情况"), p.settlement}});
    return addRecordByName(alias::purchases, values) != 0;
}

std::optional<PurchaseRecord> readPurchase(int recordNo) {
    // Selecting also makes the record current, which the field readers below depend on.
    if (!selectRecord(alias::purchases, recordNo)) {
        return std::nullopt;
    }
    PurchaseRecord p;
    // The field is read as a double; the cast drops any fraction.
    p.number = static_cast<qint64>(number(numberField));
    p.date = text("单据日期");
    p.arrivalDate = text("到货日期");
    p.buyerName = text("需方名称");
    p.supplierName = text("供方名称");
    p.supplierAddress = text("供方地址");
    p.supplierPhone = text("供方电话");
    p.supplierFax = text("供方传真");
    p.operatorName = text("经手人");
    p.remark = text("备注");
    // The count comes from the layout and not from the stored texts, so the list has the same
    // length for every purchase, with empty texts where nothing was stored.
    const int items = purchaseItemFieldCount();
    for (int i = 1; i <= items; ++i) {
        p.items << platform::readField(itemField(i)).toString();
    }
    p.total = number(totalField);
    p.state = text("状态");
    p.goodsKind = text("采购物品");
    p.paperLayout = text("单据份数");
    p.settlement = text("结算情况");
    return p;
}

// Reads each kept purchase in full through readPurchase, which selects the record again. The
// result is dereferenced unchecked because the scan passes numbers of records it has just found.
void forEachPurchase(const DatedFilter& filter,
                     const std::function<void(int recordNo, PurchaseRecord&& purchase)>& visit) {
    scanDated(alias::purchases, QStringLiteral("单据日期"), QStringLiteral("供方名称"), filter,
              [&](int recordNo) { visit(recordNo, *readPurchase(recordNo)); });
}

void forEachPurchaseItems(
    const DatedFilter& filter,
    const std::function<void(int recordNo, PurchaseItems&& purchase)>& visit) {
    const int itemCount = purchaseItemFieldCount();
    QStringList names{QStringLiteral("供方名称"), QStringLiteral("单据日期")};
    for (int i = 1; i <= itemCount; ++i) {
        names << itemField(i);
    }
    // The positions follow the order of names: supplier 0, date 1, then the items, so 产品1 is at 2
    // and item i at i + 1.
    const FieldPositions fields(alias::purchases, names);
    scanDated(alias::purchases, QStringLiteral("单据日期"), QStringLiteral("供方名称"), filter,
              [&](int recordNo) {
                  // The texts are taken before visit runs, so visit may select another record or
                  // table.
                  PurchaseItems purchase{fields.text(0), fields.text(1), {}};
                  for (int i = 1; i <= itemCount; ++i) {
                      purchase.items << fields.text(std::size_t(i) + 1);
                  }
                  visit(recordNo, std::move(purchase));
              });
}

bool writePurchaseRevision(int recordNo, const QString& operatorName, const QStringList& items,
                           double total) {
    std::vector<NamedValue> values{{operatorField, operatorName}};
    appendItems(values, items);
    values.emplace_back(totalField, total);
    // The selection must come first because the write goes to the current record; if it fails,
    // nothing is written. A result of 1 means the write succeeded.
    return selectRecord(alias::purchases, recordNo) &&
           platform::writeRecordPositional(valuesByName(alias::purchases, values)) == 1;
}

std::vector<PurchaseSummary> listPurchases(const DatedFilter& filter) {
    // The indices used in the scan below are places in this list, so a change of order here must
    // be made there too.
    const FieldPositions fields(alias::purchases,
                                {numberField, QStringLiteral("供方名称"),
                                 QStringLiteral("单据日期"), QStringLiteral("到货日期"), totalField,
                                 operatorField, QStringLiteral("状态")});
    std::vector<PurchaseSummary> kept;
    scanDated(alias::purchases, QStringLiteral("单据日期"), QStringLiteral("供方名称"), filter,
              [&](int recordNo) {
                  kept.push_back({recordNo, fields.number(0), fields.text(1), fields.text(2),
                                  fields.text(3), fields.number(4), fields.text(5),
                                  fields.text(6)});
              });
    return kept;
}

int findPurchaseFrom(int fromRecordNo, double wanted) {
    if (!selectRecord(alias::purchases, fromRecordNo)) {
        return 0;
    }
    const int field = platform::fieldIndex(numberField);
    // The search begins at the record just selected, so fromRecordNo itself can be the answer. To
    // go on after a hit at record 7, pass 8.
    const bool found = platform::findRecord([&](const platform::RecordView& purchase) {
        return platform::isAmountEqual(platform::toNumber(purchase.field(field)), wanted);
    });
    return found ? platform::currentRecordNo() : 0;
}

} // namespace data
