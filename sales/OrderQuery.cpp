#include "sales/OrderQuery.h"

#include "data/EditionProfile.h"
#include "data/Tables.h"
#include "platform/RecordDatabase.h"
#include "platform/TextServices.h"
#include "sales/SalesSlipPosting.h"

#include <QByteArrayView>
#include <optional>

namespace sales {

namespace {

const QString emptyRowPrefix = QStringLiteral("\\\\\\\\\\\\\\\\");

// The fields the filter reads, by position, found once per query.
struct FilterFields {
    int date = fieldIndexOf("订货日期");
    int state = fieldIndexOf("订单状态");
    int settlement = fieldIndexOf("结算情况");
    int customer = fieldIndexOf("姓名");

    static int fieldIndexOf(const char* name) {
        return platform::fieldIndex(QString::fromUtf8(name));
    }
};

// Reads a run of 1 … maxDigits ASCII digits at `at`, then the UTF-8 unit word.
std::optional<int> readNumberBefore(QByteArrayView text, qsizetype& at, int maxDigits,
                                    QByteArrayView unit) {
    int value = 0;
    int digits = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9' && digits < maxDigits) {
        value = value * 10 + (text[at] - '0');
        ++at;
        ++digits;
    }
    if (digits == 0 || !text.sliced(at).startsWith(unit))
        return std::nullopt;
    at += unit.size();
    return value;
}

// The day of a stored date in its plain form, "2024年1月05日" with an optional
// "10时30分[15秒]" after it, read on the stored bytes without making a date-time.
// Unset for any other text (blanks, other digits, a date that does not exist ...),
// which the full reading then decides, so that both always agree.
struct PlainDay {
    std::optional<QDate> day;
    bool isPlain = false;
};

PlainDay readPlainDay(QByteArrayView text) {
    qsizetype at = 0;
    const auto year = readNumberBefore(text, at, 4, "年");
    if (!year || at != 4 + qsizetype(sizeof("年") - 1))
        return {};
    const auto month = readNumberBefore(text, at, 2, "月");
    const auto day = month ? readNumberBefore(text, at, 2, "日") : std::nullopt;
    if (!day)
        return {};
    if (at < text.size()) {
        const auto hour = readNumberBefore(text, at, 2, "时");
        const auto minute = hour ? readNumberBefore(text, at, 2, "分") : std::nullopt;
        if (!minute)
            return {};
        std::optional<int> second = 0;
        if (at < text.size())
            second = readNumberBefore(text, at, 2, "秒");
        if (!second || at != text.size() || !QTime::isValid(*hour, *minute, *second, 0))
            return {};
    }
    if (!QDate::isValid(*year, *month, *day))
        return {std::nullopt, true};
    return {QDate(*year, *month, *day), true};
}

bool isDateKept(const platform::RecordView& record, int dateField, const OrderQueryFilter& filter) {
    const PlainDay plain = readPlainDay(record.fieldUtf8(dateField));
    if (!plain.isPlain)
        return isWithinDayRange(record.field(dateField).toString(), filter.firstDay,
                                filter.lastDay);
    return plain.day && filter.firstDay <= *plain.day && *plain.day <= filter.lastDay;
}

// The filter on the stored values, the date first: no order is read as a whole
// before it is known to be kept.
bool isKept(const platform::RecordView& record, const FilterFields& fields,
            const OrderQueryFilter& filter) {
    if (!isDateKept(record, fields.date, filter))
        return false;
    const bool voided = record.fieldEquals(fields.state, data::stateVoided);
    if (filter.skipVoided && voided)
        return false;
    if (filter.statementMode &&
        (!record.fieldEquals(fields.settlement, settlementUnsettled) || voided))
        return false;
    return filter.customerName.isEmpty() ||
           record.fieldEquals(fields.customer, filter.customerName);
}

// A three-part order keeps its total row in 项目7, after its six item rows.
bool isItemField(const data::OrderRecord& order, int itemNo) {
    const data::PaperLayout* layout = data::findPaperLayout(order.paperLayout);
    return layout == nullptr || itemNo <= layout->itemRows;
}

} // namespace

bool isWithinDayRange(const QString& documentDate, const QDate& firstDay, const QDate& lastDay) {
    const QDate day = platform::toDateTime(documentDate).date();
    return day.isValid() && firstDay <= day && day <= lastDay;
}

std::vector<FoundOrder> selectOrders(const OrderQueryFilter& filter) {
    std::vector<FoundOrder> found;
    platform::selectTable(data::alias::orders);
    if (filter.lastDay < filter.firstDay)
        return found;
    const FilterFields fields;
    const data::OrderReader reader;
    const auto kept = [&](const platform::RecordView& record) {
        return isKept(record, fields, filter);
    };
    const int count = platform::recordCount();
    platform::gotoFirstRecord();
    while (platform::currentRecordNo() > 0 && platform::findRecord(kept)) {
        const int recordNo = platform::currentRecordNo();
        found.push_back({recordNo, reader.read()});
        if (recordNo == count)
            break;
        platform::gotoRecord(recordNo + 1);
    }
    return found;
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
