/*
 * Stores, reads, finds, voids and deletes the returns of 退单 through the platform's selected table
 * and current record. A function that touches the table selects it first, so callers need not, but
 * they must expect the selection and the current record to have moved afterwards. Writing goes by
 * field position and reading by field name, so the value lists built here have to follow the field
 * order of the table. Record numbers hold only until the next purge, which is why locateReturn
 * checks one against the return number before it is used.
 */
#include "data/ReturnRecord.h"

#include "data/EditionProfile.h"
#include "data/Tables.h"
#include "platform/Amounts.h"
#include "platform/RecordDatabase.h"
#include "platform/TextServices.h"

namespace data {

namespace {

// 项目1 … 项目13 in every edition's 退单.
constexpr int itemFieldsInRecord = 13;

const ReturnProfile& profile() {
    return currentProfile().returns;
}

QString itemField(int itemNo) {
    return QStringLiteral("项目") + QString::number(itemNo);
}

QString textField(const char* name) {
    return platform::readField(QString::fromUtf8(name)).toString();
}

double numberField(const char* name) {
    return platform::toNumber(platform::readField(QString::fromUtf8(name)));
}

// Positions of the listing fields, looked up once per scan.
struct ListingFields {
    // These initialisers run when a ListingFields is constructed and look the names up in the
    // table selected at that moment, so 退单 must be selected first.
    int number = platform::fieldIndex(QStringLiteral("订单编号"));
    int date = platform::fieldIndex(QStringLiteral("订货日期"));
    int name = platform::fieldIndex(QStringLiteral("姓名"));
    int phone = platform::fieldIndex(QStringLiteral("联系电话"));
    int total = platform::fieldIndex(QStringLiteral("订单总价格"));
    int treatment = platform::fieldIndex(QStringLiteral("退货处理"));
    int state = platform::fieldIndex(QStringLiteral("订单状态"));
};

} // namespace

bool addReturnRecord(const ReturnRecord& record) {
    const QVariant empty;
    // Positions 1 to 8. The omitted value holds the place of field 5; without it the total and
    // everything after it would land one field too early.
    platform::PositionalValues values{record.number,  record.customerName, record.phone,
                                      record.address, platform::omitted,   record.total,
                                      record.date,    record.operatorName};
    // Items fill positions 9 to 21. With three items, 项目1 to 项目3 get texts and the other ten
    // positions are omitted; an item past the thirteenth is not stored.
    for (int i = 0; i < itemFieldsInRecord; ++i) {
        values.emplace_back(i < record.items.size() ? platform::PositionalValue(record.items.at(i))
                                                    : platform::PositionalValue(platform::omitted));
    }
    // Positions 22 to 24: the kind, the state left out, the layout. The treatment then lands in
    // field 25 + spareDetailFields, so five spare fields put it in field 30.
    values.insert(values.end(), {returnDocumentKind, platform::omitted, record.paperLayout});
    for (int i = 0; i < profile().spareDetailFields; ++i) {
        values.emplace_back(QString(""));
    }
    values.emplace_back(record.treatment);
    platform::selectTable(alias::returns);
    return platform::addRecordPositional(values) == 1;
}

std::optional<ReturnRecord> readReturnRecord(int recordNo) {
    platform::selectTable(alias::returns);
    if (recordNo < 1 || recordNo > platform::recordCount()) {
        return std::nullopt;
    }
    platform::gotoRecord(recordNo);
    ReturnRecord record;
    record.number = numberField("订单编号");
    record.customerName = textField("姓名");
    record.phone = textField("联系电话");
    record.address = textField("地址");
    record.total = numberField("订单总价格");
    record.date = textField("订货日期");
    record.operatorName = textField("经手人");
    // Empty fields are added too, so the list has itemFieldCount entries and index i always
    // belongs to 项目(i + 1).
    for (int itemNo = 1; itemNo <= profile().itemFieldCount; ++itemNo) {
        record.items << platform::readField(itemField(itemNo)).toString();
    }
    record.state = textField("订单状态");
    record.paperLayout = textField("单据份数");
    record.treatment = textField("退货处理");
    return record;
}

int findReturnByNumber(double number) {
    platform::selectTable(alias::returns);
    const int numberField = platform::fieldIndex(QStringLiteral("订单编号"));
    platform::gotoFirstRecord();
    const bool found = platform::findRecord([&](const platform::RecordView& record) {
        return platform::isAmountEqual(platform::toNumber(record.field(numberField)), number);
    });
    // A hit leaves the matching record current, so its number is the answer. Records count from 1,
    // which frees 0 to mean "none".
    return found ? platform::currentRecordNo() : 0;
}

int locateReturn(int recordNo, double number) {
    // Example: a list shows a return as record 7, then record 3 is deleted and purged. Record 7
    // now carries another number or is gone, and the search finds the return as record 6.
    const std::optional<ReturnRecord> handed = readReturnRecord(recordNo);
    if (handed && platform::isAmountEqual(handed->number, number)) {
        return recordNo;
    }
    return findReturnByNumber(number);
}

bool writeReturnState(int recordNo, const QString& state) {
    platform::selectTable(alias::returns);
    if (recordNo < 1 || recordNo > platform::recordCount()) {
        return false;
    }
    platform::gotoRecord(recordNo);
    // Omitted values stand for the fields before the state: position 23 gives 22 of them, and the
    // state follows as the 23rd value. statePosition must be at least 1, or the subtraction turns
    // into a huge count.
    platform::PositionalValues values(static_cast<std::size_t>(profile().statePosition - 1),
                                      platform::omitted);
    values.emplace_back(state);
    return platform::writeRecordPositional(values) == 1;
}

bool deleteReturnRecord(int recordNo) {
    platform::selectTable(alias::returns);
    if (recordNo < 1 || recordNo > platform::recordCount()) {
        return false;
    }
    platform::gotoRecord(recordNo);
    // The purge runs only after a successful delete. It renumbers the later returns, so record
    // numbers held elsewhere have to be located again.
    return platform::deleteRecord() == 1 && platform::purgeDeletedRecords() == 1;
}

std::vector<ReturnListing> selectReturnListings(const DayRange& days, const QString& customerName) {
    std::vector<ReturnListing> found;
    if (days.isEmpty()) {
        return found;
    }
    platform::selectTable(alias::returns);
    const ListingFields fields;
    // The date is tested first, so names are compared only for rows within the days.
    const auto kept = [&](const platform::RecordView& record) {
        return days.contains(record.fieldUtf8(fields.date)) &&
               (customerName.isEmpty() || record.fieldEquals(fields.name, customerName));
    };
    scanRecords(alias::returns, kept, [&](int recordNo) {
        found.push_back({recordNo, platform::readFieldNumber(fields.number).value_or(0.0),
                         platform::readFieldText(fields.date), platform::readFieldText(fields.name),
                         platform::readFieldText(fields.phone),
                         platform::readFieldNumber(fields.total).value_or(0.0),
                         platform::readFieldText(fields.treatment),
                         platform::readFieldText(fields.state) == returnStateVoided});
    });
    return found;
}

} // namespace data
