// The order selection tests its filter on the stored values; it must keep exactly
// the orders that reading every order whole and its date as a date-time keeps.

#include "data/OrderRecord.h"
#include "data/Tables.h"
#include "fixture/Fixture.h"
#include "platform/RecordDatabase.h"
#include "platform/TextServices.h"
#include "sales/OrderQuery.h"

#include <QDate>
#include <random>

namespace {

using sales::FoundOrder;
using sales::OrderQueryFilter;

// The date read as a date-time, whole days, both ends included.
bool isWithinDays(const QString& date, const QDate& firstDay, const QDate& lastDay) {
    // Only the date part is compared, so a late hour on lastDay still counts as inside the range.
    // With firstDay after lastDay no day can satisfy both comparisons, and nothing is kept.
    const QDate day = platform::toDateTime(date).date();
    return day.isValid() && firstDay <= day && day <= lastDay;
}

// The selection as it was made first: every order read whole, its date read as a
// date-time, then the filter. The order list's summaries and the item reports'
// goods are those orders' fields.
std::vector<FoundOrder> selectByReadingEveryOrder(const OrderQueryFilter& filter) {
    std::vector<FoundOrder> found;
    // recordCount and gotoRecord name no table, so the orders table has to be the selected one
    // before the loop starts.
    platform::selectTable(data::alias::orders);
    // Record numbers start at 1 and rise, so the expected orders come out in record order. The
    // test below compares the lists position by position and relies on that.
    for (int recordNo = 1; recordNo <= platform::recordCount(); ++recordNo) {
        platform::gotoRecord(recordNo);
        const data::OrderRecord order = *data::readOrder(recordNo);
        // Statement mode drops voided orders whether or not skipVoided is set, and takes no
        // settlement text but 未结算, so a blank one is dropped as well. An empty customerName lets
        // any customer through; otherwise the names must be equal to the last character.
        const bool kept =
            !(filter.skipVoided && order.isVoided()) &&
            isWithinDays(order.date, filter.firstDay, filter.lastDay) &&
            !(filter.statementMode &&
              (order.settlement != QStringLiteral("未结算") || order.isVoided())) &&
            (filter.customerName.isEmpty() || order.customerName == filter.customerName);
        if (kept)
            found.push_back({recordNo, order});
    }
    return found;
}

// The order as the order list shows it: the fields read whole, less the items.
void expectSummaryOf(const data::OrderSummary& listed, const FoundOrder& found) {
    const data::OrderRecord& order = found.order;
    EXPECT_EQ(listed.recordNo, found.recordNo);
    EXPECT_EQ(listed.number, order.number);
    // Comparing the texts as one list makes a failure show all the columns side by side. Both
    // lists must name the fields in the same sequence, or a value would be held against the wrong
    // column.
    EXPECT_EQ(QStringList({listed.customerName, listed.phone, listed.address, listed.date,
                           listed.operatorName, listed.vatInvoice, listed.settlement}),
              QStringList({order.customerName, order.phone, order.address, order.date,
                           order.operatorName, order.vatInvoice, order.settlement}));
    EXPECT_EQ(listed.total, order.total);
    // The summary carries the void state as a flag, while the whole order works it out through
    // isVoided(), so this checks that both readings of the state text agree.
    EXPECT_EQ(listed.voided, order.isVoided());
}

// Dates as stored, and the odd ones a damaged or hand-edited record may carry.
const QStringList dateTexts = {"2024年1月05日",
                               "2024年1月5日",
                               "2024年12月31日",
                               "2023年12月31日",
                               "2024年2月29日",
                               "2023年2月29日",
                               "2024年1月5日10时30分",
                               "2024年1月6日23时59分59秒",
                               "2024年1月5日24时00分",
                               "2024年1月5日10时",
                               " 2024年1月5日",
                               "2024年1月5日 ",
                               "２０２４年1月5日",
                               "20240年1月5日",
                               "2024年001月5日",
                               "2024年13月1日",
                               "2024-01-05",
                               "",
                               "2024年1月",
                               "0000年1月1日"};
// The name with a trailing blank is there to catch a filter that trims or matches by prefix when
// the customer asked for is 张三. The empty name is a stored value here, not a request for all
// customers.
const QStringList names = {"张三", "李四", "张三 ", ""};
const QStringList states = {"", "已作废", "作废"};
// The blank and the two other states give statement mode something to reject beside 未结算.
const QStringList settlements = {"未结算", "已结算", "已核对", ""};

// Fills the orders table field by field rather than through a sale, so dates and states that a
// sale might not write can be stored as they are.
class OrderSelectionTest : public testing_support::InstallationTest {
protected:
    // The generator is taken by reference so that its state moves on from order to order; a copy
    // would give all the orders the same picks.
    void addOrder(int serial, std::mt19937& random) {
        const auto pick = [&random](const QStringList& list) {
            // Both bounds of the distribution are included, hence size() - 1. The list must not be
            // empty, as the upper bound would then lie below the lower one.
            return list.at(std::uniform_int_distribution<int>(0, int(list.size()) - 1)(random));
        };
        // The braced list is evaluated from left to right, so the random picks are drawn in the
        // sequence written here; moving a line that picks changes the data of the whole run.
        // Serial 1 gets the number 202401050001 and the price 1.5. The phone needs the LL suffix
        // because the sum does not fit in 32 bits.
        std::map<QString, QVariant> fields{{"订单编号", 202401050000.0 + serial},
                                           {"姓名", pick(names)},
                                           {"订单总价格", serial * 1.5},
                                           {"订货日期", pick(dateTexts)},
                                           {"订单状态", pick(states)},
                                           {"结算情况", pick(settlements)},
                                           {"联系电话", QString::number(13900000000LL + serial)},
                                           {"地址", pick(names) + QStringLiteral("鞋店")},
                                           {"经手人", pick(names)},
                                           {"增值票", pick({"已开税票", "未开税票", ""})},
                                           {"项目1", "黑\\皮鞋\\40\\1\\2\\2\\10\\20\\\\6\\"}};
        // fieldIndex is given a field name alone, so the table must be selected before the loop
        // looks the names up.
        platform::selectTable(data::alias::orders);
        platform::PositionalValues values;
        for (const auto& [name, value] : fields) {
            // A negative index would turn into a huge one in the casts below, so the assertion has
            // to come first. It leaves addOrder alone, not the test that called it.
            const int index = platform::fieldIndex(name);
            ASSERT_GE(index, 0) << name.toStdString();
            // The map runs in name order, so indexes arrive in no particular sequence and the list
            // grows as needed. With 2 slots and index 4 it grows to 5; slots 2 and 3 stay omitted
            // unless a later field fills them.
            if (values.size() <= std::size_t(index))
                values.resize(std::size_t(index) + 1, platform::PositionalValue(platform::omitted));
            values[std::size_t(index)] = platform::PositionalValue(value);
        }
        addRecord(data::alias::orders, values);
    }
};

TEST_F(OrderSelectionTest, KeepsExactlyWhatReadingEveryOrderWholeKeeps) {
    // The fixed seed gives the same orders on each run of one build, so a failure can be repeated.
    // Another standard library may draw different picks from the same seed.
    std::mt19937 random(20240105);
    // With 20 date texts to pick from, 600 orders give each text about 30 orders on average,
    // enough to meet many mixes of state, settlement and name.
    for (int serial = 1; serial <= 600; ++serial)
        addOrder(serial, random);

    // The ranges take in single days, a span over a year's end, the leap day, a span of nearly all
    // dates, and one whose first day lies after its last and so must keep nothing.
    const std::vector<std::pair<QDate, QDate>> ranges = {
        {QDate(2024, 1, 5), QDate(2024, 1, 5)},   {QDate(2024, 1, 6), QDate(2024, 1, 6)},
        {QDate(2023, 1, 1), QDate(2024, 12, 31)}, {QDate(2024, 2, 29), QDate(2024, 3, 1)},
        {QDate(2024, 1, 6), QDate(2024, 1, 5)},   {QDate(1, 1, 1), QDate(9999, 12, 31)}};
    for (const auto& [first, last] : ranges) {
        for (const QString& customer : {QString(), QStringLiteral("张三")}) {
            // The two bits of mode set the filter's two flags, so 0 to 3 runs through each
            // combination. With 6 ranges and 2 customers that makes 48 filters.
            for (const int mode : {0, 1, 2, 3}) {
                const OrderQueryFilter filter{first, last, (mode & 1) != 0, (mode & 2) != 0,
                                              customer};
                // The trace adds the range, customer and mode to any failure in this scope,
                // including those raised inside expectSummaryOf.
                SCOPED_TRACE(first.toString().toStdString() + " " + last.toString().toStdString() +
                             " " + customer.toStdString() + " mode " + std::to_string(mode));
                const std::vector<FoundOrder> expected = selectByReadingEveryOrder(filter);
                const std::vector<FoundOrder> found = sales::selectOrders(filter);
                const std::vector<data::OrderSummary> listed = sales::selectOrderSummaries(filter);
                std::vector<FoundOrder> goods;
                // The item walk hands over a slimmer order, so its fields are copied into an
                // otherwise default OrderRecord. No other field of goods may be compared with the
                // expected order.
                data::forEachOrderItems({data::DayRange(first, last), filter.skipVoided,
                                         filter.statementMode, customer},
                                        [&](int recordNo, data::OrderItems&& order) {
                                            data::OrderRecord read;
                                            read.customerName = order.customerName;
                                            read.date = order.date;
                                            read.items = order.items;
                                            goods.push_back({recordNo, read});
                                        });
                // The loop below uses one index for all four lists, so a difference in length must
                // end the test here; going on would read past the end of the shorter list.
                ASSERT_EQ(found.size(), expected.size());
                ASSERT_EQ(listed.size(), expected.size());
                ASSERT_EQ(goods.size(), expected.size());
                for (std::size_t i = 0; i < found.size(); ++i) {
                    // Equal record numbers at the same position check the sequence of the results
                    // as well as their content.
                    EXPECT_EQ(found[i].recordNo, expected[i].recordNo);
                    EXPECT_EQ(found[i].order.date, expected[i].order.date);
                    EXPECT_EQ(found[i].order.number, expected[i].order.number);
                    expectSummaryOf(listed[i], expected[i]);
                    EXPECT_EQ(goods[i].recordNo, expected[i].recordNo);
                    EXPECT_EQ(goods[i].order.customerName, expected[i].order.customerName);
                    EXPECT_EQ(goods[i].order.items, expected[i].order.items);
                }
            }
        }
    }
    // Some ranges keep orders and some do not: the comparison is not empty.
    EXPECT_FALSE(
        sales::selectOrders({QDate(2024, 1, 5), QDate(2024, 1, 5), false, false, {}}).empty());
}

} // namespace
