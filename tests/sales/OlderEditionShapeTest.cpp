// The 2.2 sales routines, unchanged, on an installation of the older editions'
// shape: no 设置, fixed settings, 订单 without 单据份数, 客户 with 传真, 产品
// without prices, one paper layout and the older order rules. Start-up, the sales
// slip, the order query and the order detail work on it as the office expects.

#include "SalesSlipFixture.h"
#include "app/TableOpening.h"
#include "data/EditionProfile.h"
#include "data/OrderRecord.h"
#include "data/Records.h"
#include "fixture/LogCapture.h"
#include "fixture/OlderEditionBuilders.h"
#include "fixture/OlderEditionProfile.h"
#include "platform/Files.h"
#include "sales/OrderDetailWindow.h"
#include "sales/OrderQueryWindow.h"

#include <QDateEdit>
#include <QPushButton>

namespace sales_tests {
namespace {

using testing_support::givenOlderProductRecord;
using testing_support::olderCompanyName;

const QString name = QStringLiteral("张三");
const QString phone = QStringLiteral("13800000001");
const QString fax = QStringLiteral("010-88888888");
// The fragment searched for in the captured log. The storing test expects no line to contain it,
// which is how it shows that fields absent from the older tables are left alone.
const QString missingField = QStringLiteral("has no field");

// The figures expected below derive from the records seeded here: three products with stock 20, 5
// and 7, the first and third under the same key, and one customer with amount 100 and count 3.
// sell() then adds one order of 1250 on top, and the void and settlement tests start from that
// state.
class OlderEditionShapeTest : public SalesSlipTest {
protected:
    QString edition() const override { return testing_support::olderEdition; }
    void SetUp() override {
        SalesSlipTest::SetUp();
        data::loadSettings(); // the edition's own fixed settings, not the slip tests'
        // Two products share a key; the older 产品 has no prices.
        givenOlderProductRecord({"红", "皮鞋", "40", 6, 20});
        givenOlderProductRecord({"黑", "布鞋", "41", 1, 5});
        givenOlderProductRecord({"红", "皮鞋", "40", 6, 7});
        addRecord(data::alias::customers, {name, phone, QStringLiteral("旧地址"), 100.0, 3,
                                           QStringLiteral("2024年1月02日"), fax});
    }

    // Two rows, 1200 + 50, saved unsettled through the unchanged 2.2 slip.
    void sell() {
        // The fourth column is left blank in both rows; the stored row shows it filled with the
        // product's own 6. The first row therefore comes to 6 × 2 × 100 = 1200 and the second to 1
        // × 1 × 50 = 50.
        openNewSlip();
        typeRow(1, {"红", "皮鞋", "40", "", "2", "", "100"});
        typeRow(2, {"黑", "布鞋", "41", "", "1", "", "50"});
        fillHead(name, phone, QStringLiteral("北京鞋城"));
        save();
        // Drops the slip, so what follows works from the stored tables and not from a window still
        // open.
        window.reset();
    }

    // The window takes no argument. It learns its order from orderDetailRecordNo, so the number
    // has to be set before createWindow runs.
    std::unique_ptr<sales::OrderDetailWindow> openDetail(int recordNo) {
        data::program().orderDetailRecordNo = recordNo;
        return platform::createWindow<sales::OrderDetailWindow>();
    }
    // The reference points into the window and is good only while that window lives. In a call
    // such as toolbarOf(*openDetail(1)).clickButton(3) the temporary window lasts until the whole
    // statement ends, which is just long enough.
    static platform::EventToolbar& toolbarOf(QWidget& window) {
        return *window.findChild<platform::EventToolbar*>(QStringLiteral("工具条1"));
    }
    static platform::ItemGridControl& gridOf(QWidget& window, const char* gridName) {
        return *window.findChild<platform::ItemGridControl*>(QString::fromUtf8(gridName));
    }
};

TEST_F(OlderEditionShapeTest, StartUpNeedsNoSettingsTable) {
    // Closing the tables and emptying the settings and the company name undoes what SetUp loaded,
    // so the values checked further down can only come from openTablesAtLogin().
    platform::closeAllTables();
    data::program().currentSettings = {};
    data::program().companyName.clear();
    // Confirms the premise on disk: there is no settings file that the start-up could have read.
    EXPECT_FALSE(platform::fileExists(runDirectory() + QStringLiteral("/sover/shezhi.edb")));

    EXPECT_TRUE(app::openTablesAtLogin());

    EXPECT_TRUE(messages().isEmpty());
    EXPECT_TRUE(endedWith.empty());
    const data::Settings& settings = data::program().currentSettings;
    EXPECT_EQ(settings.paperLayout, data::paperThirds);
    EXPECT_EQ(settings.productNameCaption, QStringLiteral("货号"));
    EXPECT_EQ(data::program().companyName, olderCompanyName);
    // Goes by the list of the profile in use, so a table that the older edition lacks is not asked
    // for.
    for (const data::TableLayout& table : data::openedTables()) {
        EXPECT_TRUE(platform::isTableOpen(table.alias)) << table.alias.toStdString();
    }
}

TEST_F(OlderEditionShapeTest, TheSalesSlipStoresASaleInTheOlderTables) {
    // Has to exist before sell(), or the log lines of the sale would not be captured.
    const testing_support::LogCapture log;
    sell();
    EXPECT_EQ(messages(), QStringList{QStringLiteral("订单数据保存成功")});
    // 20 − 2, 5 − 1 and 7 − 2: the quantity of the first row is taken from both records that share
    // its key.
    EXPECT_EQ(stock(), (QStringList{"18", "4", "5"})); // every product with the key

    // The list counts from 0, while writeOrderField counts fields from 1: at(22) here is field 23
    // there, and at(30) is field 31.
    const QStringList order = record(data::alias::orders, 1);
    ASSERT_EQ(order.size(), 31);
    // Nine separators make ten parts in each stored row, blank rows included, so a reader can
    // split any of the seven in the same way.
    for (int itemNo = 1; itemNo <= 7; ++itemNo) { // six rows and the stored total row
        EXPECT_EQ(order.at(7 + itemNo).count(QLatin1Char('\\')), 9) << itemNo;
    }
    EXPECT_TRUE(order.at(8).startsWith(QStringLiteral("红\\皮鞋\\40\\6\\2\\")));
    EXPECT_TRUE(order.at(14).startsWith(QStringLiteral("合计")));
    EXPECT_EQ(order.mid(15, 6), QStringList(6, QString())); // 项目8 … 项目13
    EXPECT_EQ(order.at(21), QStringLiteral("销售单"));
    EXPECT_EQ(order.mid(23, 6), QStringList(6, QString())); // 明细1 … 明细6
    EXPECT_EQ(order.at(30), QStringLiteral("未结算"));

    // The unsettled 1250 is deducted, 100 − 1250 = −1150, the count goes from 3 to 4, and the date
    // becomes the slip's. Address and fax stay as seeded.
    EXPECT_EQ(record(data::alias::customers, 1),
              (QStringList{name, phone, QStringLiteral("旧地址"), "-1150", "4", slipDate, fax}));
    // 单据份数 and the prices are fields of 2.2 alone: read and written nowhere, unlogged.
    EXPECT_TRUE(log.linesWith(missingField).isEmpty()) << log.lines().join('\n').toStdString();
}

TEST_F(OlderEditionShapeTest, TheStatementListsTheItemsWithoutTheTotalRowAndTheDetailShowsThem) {
    sell();
    const auto query = platform::createWindow<sales::OrderQueryWindow>();
    // Both ends are the slip's own day, a range of one day that must still include the order.
    query->findChild<QDateEdit*>(QStringLiteral("启日期框"))->setDate(slipDay.date());
    query->findChild<QDateEdit*>(QStringLiteral("止日期框"))->setDate(slipDay.date());
    query->findChild<QComboBox*>(QStringLiteral("客户名称组合框"))->setEditText(name);
    query->findChild<QCheckBox*>(QStringLiteral("对账单选择框"))->click();
    query->findChild<QPushButton*>(QStringLiteral("开始查询按钮"))->click();
    platform::ItemGridControl& list = gridOf(*query, "高级表格1");
    // The stored order has a seventh row holding its total. Were that listed as an item, the count
    // would be 4.
    ASSERT_EQ(query->orderQueryRowCount(), 3); // two items and the 合计 row
    EXPECT_EQ(list.gridGetCell(1, 2), QStringLiteral("红"));
    EXPECT_EQ(list.gridGetCell(2, 2), QStringLiteral("黑"));
    EXPECT_EQ(list.gridGetCell(3, 0), QStringLiteral("合计"));

    const auto detail = openDetail(1);
    platform::ItemGridControl& grid = gridOf(*detail, "订单高级表格");
    // A header, six item rows and the total in row 7, so the total keeps its place although only
    // two items are filled.
    ASSERT_EQ(grid.gridRowCount(), 8);
    const QStringList firstRow{grid.gridGetCell(1, 0), grid.gridGetCell(1, 1),
                               grid.gridGetCell(1, 2), grid.gridGetCell(1, 4)};
    EXPECT_EQ(firstRow, (QStringList{"红", "皮鞋", "40", "2"}));
    EXPECT_EQ(grid.gridGetCell(2, 1), QStringLiteral("布鞋"));
    EXPECT_EQ(grid.gridGetCell(7, 7), QStringLiteral("1250"));
}

TEST_F(OlderEditionShapeTest, AVoidRestocksAsAReturnAndMarksTheOrderVoided) {
    sell();
    // Removes the message left by the sale, so the list compared below holds the void's message
    // alone.
    boxes().boxes.clear();
    toolbarOf(*openDetail(1)).clickButton(3);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("订单作废成功")});
    // Back to the seeded 20, 5 and 7: both records sharing a key get their 2 back, as both had
    // given them.
    EXPECT_EQ(stock(), (QStringList{"20", "5", "7"}));
    // The sale touched three product records and made moves 1 to 3; the void adds one for each of
    // them again, 4 to 6.
    ASSERT_EQ(count(data::alias::stockMoves), 6);
    for (int recordNo = 4; recordNo <= 6; ++recordNo) {
        EXPECT_EQ(record(data::alias::stockMoves, recordNo).mid(10),
                  (QStringList{"入库", "退货入库"}));
    }
    EXPECT_EQ(record(data::alias::orders, 1).at(22), data::stateVoided);
    // Amount and count return to 100 and 3, but the date stays that of the slip. A void does not
    // bring back the earlier date.
    EXPECT_EQ(record(data::alias::customers, 1),
              (QStringList{name, phone, QStringLiteral("旧地址"), "100", "3", slipDate, fax}));
}

TEST_F(OlderEditionShapeTest, ASettlementPostsToTheCustomer) {
    sell();
    boxes().boxes.clear();
    toolbarOf(*openDetail(1)).clickButton(7);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("结算记录成功")});
    EXPECT_EQ(record(data::alias::orders, 1).at(30), data::settlementSettled);
    // −1150 + 1250 = 100. The count stays at 4 because the sale still stands, whereas a void takes
    // it back to 3.
    EXPECT_EQ(record(data::alias::customers, 1).mid(3), (QStringList{"100", "4", slipDate, fax}));
    EXPECT_EQ(count(data::alias::receivables), 2);
}

// The state rules are the profile's: the older editions still void a settled order,
// 2.2 refuses it; on the same stored order.
TEST_F(OlderEditionShapeTest, TheProfilesStateRulesDecideWhatAStoredStateForbids) {
    // A copy of the older profile with the state rules alone exchanged. The field positions still
    // fit the stored order, so a different outcome can come only from the rules.
    data::EditionProfile withTwoTwoRules = testing_support::olderEditionProfile();
    withTwoTwoRules.orderLayout.stateRules = data::edition22Profile().orderLayout.stateRules;
    // Each case sets one state field, by its position from 1, and names what may still be done.
    // Under the older rules a settled order can be voided but not settled again, and a voided one
    // can be settled but not voided; the 2.2 rules refuse both for either state.
    const struct {
        const char* rules;
        const data::EditionProfile& profile;
        int stateField;
        QString state;
        bool voidable;
        bool settleable;
    } cases[]{
        {"older", testing_support::olderEditionProfile(), 31, data::settlementSettled, true, false},
        {"older", testing_support::olderEditionProfile(), 23, data::stateVoided, false, true},
        {"older", testing_support::olderEditionProfile(), 30, data::vatIssued, false, true},
        {"2.2", withTwoTwoRules, 31, data::settlementSettled, false, false},
        {"2.2", withTwoTwoRules, 23, data::stateVoided, false, false},
    };
    sell();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rules) + " " + c.state.toStdString());
        data::useEditionProfile(c.profile);
        // All cases share order 1, and a permitted void at the end of a round writes to it. The
        // three state fields are therefore set back to open first, then the one under test is
        // written.
        ASSERT_TRUE(data::writeOrderField(1, 23, QString()));
        ASSERT_TRUE(data::writeOrderField(1, 30, data::vatNotIssued));
        ASSERT_TRUE(data::writeOrderField(1, 31, data::settlementUnsettled));
        ASSERT_TRUE(data::writeOrderField(1, c.stateField, c.state));
        // Opened after the writes, since the buttons have to reflect the state just stored.
        const auto detail = openDetail(1);
        EXPECT_EQ(toolbarOf(*detail).isButtonEnabled(3), c.voidable);
        EXPECT_EQ(toolbarOf(*detail).isButtonEnabled(7), c.settleable);
        boxes().boxes.clear();
        detail->voidOrder(); // the routine refuses what the grey button would
        EXPECT_EQ(messages(), QStringList{c.voidable ? QStringLiteral("订单作废成功")
                                                     : QStringLiteral("该订单的当前状态不允许此"
                                                                      "操作，请重新查询")});
    }
    // The last case leaves the mixed profile in use, and that is a local of this test, so the
    // older one is put back before it goes.
    data::useEditionProfile(testing_support::olderEditionProfile());
}

} // namespace
} // namespace sales_tests
