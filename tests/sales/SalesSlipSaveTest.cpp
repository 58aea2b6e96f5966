// Saving a sales slip: the checks, the customer, receivable, stock and order
// postings field by field, all-or-nothing on a failed write, the printout and the
// window afterwards.

#include "SalesSlipFixture.h"
#include "data/Records.h"
#include "data/TableBackup.h"
#include "platform/Files.h"
#include "platform/Report.h"

#include <QDir>
#include <QProcess>

namespace sales_tests {
namespace {

// Presses save on a filled slip and compares the stored tables, the printout and the window with
// what the sale should leave behind. The fixture stores three products, enterSlip opens a new
// window and fills three rows and the head, and save presses the toolbar button. Failure tests arm
// a write counter in the platform layer just before the save and disarm it right after, then
// compare the tables with a copy taken before. Loops whose cases store something call TearDown and
// SetUp themselves, so that each case starts from a fresh installation. The print tests read the
// cells of the report that was captured.
const QString name = QStringLiteral("张三");
const QString phone = QStringLiteral("13800000001");
const QString address = QStringLiteral("北京鞋城");
const QString admin = testing_support::adminName;

class SalesSlipSaveTest : public SalesSlipTest {
protected:
    // The first and third products share a key, so one sold row has to lower both. Their stocks of
    // 20, 5 and 7 are the starting values for the stock lists expected further down.
    void SetUp() override {
        SalesSlipTest::SetUp();
        addProduct({"红", "皮鞋", "40", 6, 20, "100", "60"});
        addProduct({"黑", "布鞋", "41", 1, 5, "50", "30"});
        addProduct({"红", "皮鞋", "40", 6, 7, "100", "60"});
    }

    // Three rows (one matching two products, one matching none): 1200 + 50 + 10,
    // less a discount of 60, for a total of 1200.
    void enterSlip(const QString& settlement = QStringLiteral("未结算")) {
        openNewSlip();
        // The units are left empty because choosing the product puts in 6, so the amount is 2 × 6
        // × 100 = 1200. The price is typed after the pieces, since a pieces edit may replace a
        // price.
        typeRow(1, {"红", "皮鞋", "40", "", "2", "", "100"});
        typeRow(2, {"黑", "布鞋", "41", "", "1", "", "50"});
        // This key matches no product, so nothing fills in the units and they are typed by hand.
        typeRow(3, {"蓝", "凉鞋", "39", "1", "1", "", "10"});
        fillHead(name, phone, address, settlement);
        edit("优惠金额编辑框").setText(QStringLiteral("60"));
    }

    QString saleRow(const QStringList& cells) { return data::buildItemText(cells); }
    // Ten separators and no text: a stored row has ten cells, each followed by a backslash.
    QString emptyRow() { return QString(10, QLatin1Char('\\')); }

    // The tables a save writes, as counts: 客户, 应收, 产品 stock, 库记录, 订单.
    struct Tables {
        int customers;
        int receivables;
        // The stock values and not a count, because a sale changes products without adding any.
        QStringList stock;
        int moves;
        int orders;
        // Compares the members one by one, so a before and after pair can be checked in a single
        // expression.
        bool operator==(const Tables&) const = default;
    };
    Tables tables() {
        return {count(data::alias::customers), count(data::alias::receivables), stock(),
                count(data::alias::stockMoves), count(data::alias::orders)};
    }
};

// The stored balance falls by the total, 100 - 1200 = -1100, and the number of sales goes from 3
// to 4. The customer keeps the old address, while the receivable row takes the address typed on
// the slip.
TEST_F(SalesSlipSaveTest, AnUnsettledSlipPostsAnExistingCustomer) {
    addCustomer(name, phone, QStringLiteral("旧地址"), 100, 3);
    enterSlip();
    save();
    EXPECT_EQ(messages(), QStringList{QStringLiteral("订单数据保存成功")});
    EXPECT_EQ(record(data::alias::customers, 1),
              (QStringList{name, phone, QStringLiteral("旧地址"), "-1100", "4", slipDate}));
    ASSERT_EQ(count(data::alias::receivables), 1);
    EXPECT_EQ(record(data::alias::receivables, 1),
              (QStringList{firstNumber, slipDate, name, phone, address, admin, "", "", "", "1200",
                           "-1100", QStringLiteral("销售张三"), QStringLiteral("借"), ""}));
}

// A customer is recognised by name and phone together, so the same name with another phone becomes
// a second record. The side word follows the sign of the new balance: 借 below zero, 平 at zero, 贷
// above.
TEST_F(SalesSlipSaveTest, ANewCustomerIsAddedAndTheSideWordFollowsTheBalance) {
    const struct {
        double oldBalance; // of a customer with another phone
        QString typedPhone;
        int customers;
        QString balance;
        QString side;
    } cases[] = {
        {0, phone, 2, "-1200", "借"},                        // new: another phone, same name
        {1200, QStringLiteral("13900000000"), 1, "0", "平"}, // credit equal to the total
        {1500, QStringLiteral("13900000000"), 1, "300", "贷"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side.toStdString());
        // Starts a fresh installation for the case; otherwise the customers and receivables of the
        // previous case would still be counted and record 1 would be the wrong row.
        TearDown();
        SetUp();
        addCustomer(name, QStringLiteral("13900000000"), QString(), c.oldBalance, 1);
        enterSlip();
        // Replaces the phone that enterSlip filled in, which decides whether the stored customer
        // matches.
        edit("联系电话编辑框").setText(c.typedPhone);
        save();
        ASSERT_EQ(count(data::alias::customers), c.customers);
        // The expected count doubles as the record number, because a new customer is appended as
        // the last record and an existing one is the sole record.
        const QStringList customer = record(data::alias::customers, c.customers);
        EXPECT_EQ(customer.mid(3),
                  (QStringList{c.balance, c.customers == 2 ? "1" : "2", slipDate}));
        if (c.customers == 2) {
            EXPECT_EQ(customer.mid(0, 3), (QStringList{name, phone, address}));
        }
        const QStringList receivable = record(data::alias::receivables, 1);
        EXPECT_EQ(receivable.at(10), c.balance);
        EXPECT_EQ(receivable.at(12), c.side);
    }
}

// Settlement in cash skips the customer and receivable postings, but the order is still stored and
// the stock still falls.
TEST_F(SalesSlipSaveTest, ASettledSlipLeavesCustomerAndReceivablesAlone) {
    addCustomer(name, phone, address, 100, 3);
    enterSlip(QStringLiteral("已结算"));
    save();
    EXPECT_EQ(record(data::alias::customers, 1).mid(3),
              (QStringList{"100", "3", QStringLiteral("2024年1月02日")}));
    EXPECT_EQ(count(data::alias::receivables), 0);
    EXPECT_EQ(count(data::alias::orders), 1);
    EXPECT_EQ(record(data::alias::orders, 1).at(30), QStringLiteral("已结算"));
    EXPECT_EQ(stock(), (QStringList{"18", "4", "5"}));
}

// The movements follow the rows of the slip and, within a row, the order of the products. The
// second one is therefore the third product, 7 - 2 = 5, and the black shoes come last with 5 - 1 =
// 4.
TEST_F(SalesSlipSaveTest, EveryProductWithTheKeyIsLoweredWithItsOwnMovementRow) {
    enterSlip();
    save();
    EXPECT_EQ(stock(), (QStringList{"18", "4", "5"}));
    // The third row of the slip matches no product, so it leaves no movement: two for the red
    // shoes and one for the black.
    ASSERT_EQ(count(data::alias::stockMoves), 3);
    const QString out = QStringLiteral("出库");
    const QString reason = QStringLiteral("销售出库");
    EXPECT_EQ(
        record(data::alias::stockMoves, 1),
        (QStringList{"红", "皮鞋", "40", "6", "", "2", "", "18", slipDate, admin, out, reason}));
    EXPECT_EQ(record(data::alias::stockMoves, 2), (QStringList{"红", "皮鞋", "40", "6", "", "2", "",
                                                               "5", slipDate, admin, out, reason}));
    EXPECT_EQ(record(data::alias::stockMoves, 3), (QStringList{"黑", "布鞋", "41", "1", "", "1", "",
                                                               "4", slipDate, admin, out, reason}));
}

// The 31 values are 8 of the head, 12 item rows and 11 closing ones, whichever layout is used. A
// shorter layout still fills the 12 places.
TEST_F(SalesSlipSaveTest, TheOrderRecordHoldsAll31ValuesForEachLayout) {
    for (const QString& layout : {data::paperThirds, data::paperHalves}) {
        SCOPED_TRACE(layout.toStdString());
        TearDown();
        SetUp();
        settings().paperLayout = layout;
        enterSlip();
        save();
        const bool thirds = layout == data::paperThirds;
        QStringList expected{firstNumber, name, phone, address, "", "1200", slipDate, admin};
        // The last cell is the cost taken from the product, which is not among the typed cells;
        // the third row has no product and so no cost.
        expected << saleRow({"红", "皮鞋", "40", "6", "2", "12", "100.00", "1200.00", "", "60"})
                 << saleRow({"黑", "布鞋", "41", "1", "1", "1", "50.00", "50.00", "", "30"})
                 << saleRow({"蓝", "凉鞋", "39", "1", "1", "1", "10.00", "10.00", "", ""});
        // The 三等分 grid ends at row 7, so the places for rows 8 to 12 hold no text at all, not even
        // separators. In 二等分 these are real but unused rows.
        for (int row = 4; row <= 12; ++row) {
            expected << (thirds && row > 7 ? QString() : emptyRow());
        }
        // Row 7 of this layout is the total row, and it is stored among the items. Item rows start
        // at index 8, which puts row 7 at index 14.
        if (thirds) {
            expected[14] = saleRow({QStringLiteral("合计（大写）：壹仟贰佰元整"), "", "", "", "",
                                    "", "", "1200.00", "", ""});
        }
        expected << "60" << QStringLiteral("销售单") << "" << layout << ""
                 << ""
                 << ""
                 << ""
                 << "" << QStringLiteral("未开税票") << QStringLiteral("未结算");
        EXPECT_EQ(record(data::alias::orders, 1), expected);
    }
}

TEST_F(SalesSlipSaveTest, TheChecksRefuseBeforeAnythingIsWritten) {
    const QString caption = QStringLiteral("Quarn企业自动化");
    const struct {
        // Runs after the slip has been filled. It looks its control up at that moment, so it acts
        // on the window that this case has just opened.
        std::function<void()> spoil;
        QString message;
    } cases[] = {
        {[&] { settlementCombo().setCurrentIndex(-1); }, QStringLiteral("结算情况不能选择为空")},
        {[&] { platform::setComboText(customerCombo(), QString()); },
         QStringLiteral("客户名称能选择为空")},
        {[&] { edit("订单编号编辑框").clear(); }, QStringLiteral("没有订单编号，请先新建销货单")},
    };
    for (const auto& c : cases) {
        enterSlip();
        boxes().boxes.clear();
        c.spoil();
        // Taken after the spoiling and right before the save, so a difference can only come from
        // the save.
        const Tables before = tables();
        save();
        EXPECT_EQ(messages(), QStringList{c.message});
        EXPECT_EQ(boxes().boxes.back().caption, caption);
        EXPECT_TRUE(tables() == before);
        EXPECT_TRUE(printed.empty());
    }
}

// A saved slip must not be posted twice. The typed price of 90 would enable the button on a new
// slip, yet here it stays off, and pressing it adds no second order.
TEST_F(SalesSlipSaveTest, SavingStaysOffAfterASaveWhateverIsEditedUntilANewSlip) {
    enterSlip();
    save();
    boxes().boxes.clear();
    typeRow(1, {"红", "皮鞋", "40", "", "1", "", "90"});
    fillHead(name, phone, address);
    EXPECT_FALSE(toolbar().isButtonEnabled(3));
    save();
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(count(data::alias::orders), 1);

    toolbar().clickButton(1);
    EXPECT_FALSE(toolbar().isButtonEnabled(3));
    // A price alone is enough to enable saving again once a new slip has been started.
    typeRow(1, {"", "", "", "", "", "", "95"});
    EXPECT_TRUE(toolbar().isButtonEnabled(3));
}

// A discount written into the box past its own check, or rows each within the
// bound whose total passes it, stop the save with the message before any write.
TEST_F(SalesSlipSaveTest, ANumberBeyondTheBoundOrNoNumberStopsTheSaveBeforeAnyWrite) {
    const QStringList saved{data::alias::customers, data::alias::receivables, data::alias::products,
                            data::alias::stockMoves, data::alias::orders};
    // 1e308 is a valid number far beyond the bound, while abc and a lone minus sign are no
    // numbers. The last case has a proper discount and fails on the total.
    const struct {
        QString discount;
        bool totalBeyondBound;
    } cases[] = {
        {QStringLiteral("1e308"), false},
        {QStringLiteral("abc"), false},
        {QStringLiteral("-"), false},
        {QStringLiteral("0"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.discount.toStdString());
        enterSlip();
        if (c.totalBeyondBound) {
            // 999 996 000 + 10 000 000 + 10
            typeRow(1, {"", "", "", "", "166666", "", "1000"});
            // With the one piece and one unit already in the row this makes 10 000 000. The three
            // amounts add up to 1 009 996 010, just over the bound, although no row exceeds it.
            typeRow(2, {"", "", "", "", "", "", "10000000"});
        }
        edit("优惠金额编辑框").setText(c.discount);
        boxes().boxes.clear();
        // A snapshot of the tables and not just counts, so a changed balance or stock would be
        // noticed too.
        const auto before = testing_support::tableSnapshot(saved);
        save();
        EXPECT_EQ(messages(),
                  QStringList{QStringLiteral("请输入数字，数量和金额不能超过1000000000")});
        EXPECT_EQ(testing_support::tableSnapshot(saved), before);
        EXPECT_TRUE(printed.empty());
    }
}

// Writes of the slip in order: customer, receivable row, three products each with
// its movement row, order record.
TEST_F(SalesSlipSaveTest, AFailedWriteAtAnyStepLeavesNothingPostedAndTheSlipFilled) {
    // The customer exists already, so the first write is an update, and its message differs from
    // the one for adding a customer.
    addCustomer(name, phone, address, 100, 3);
    const QString stockFailed = QStringLiteral("成品出库出错！");
    const struct {
        int write;
        QString message;
    } cases[] = {
        {1, QStringLiteral("数据存储中出现错误，请重新存储")},
        {2, QStringLiteral("数据记录中出现错误，请重新添加")},
        {3, stockFailed},
        {4, stockFailed},
        {7, stockFailed},
        {8, stockFailed},
        {9, QStringLiteral("订单数据保存失败，请重新保存")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.write);
        enterSlip();
        boxes().boxes.clear();
        const Tables before = tables();
        const QStringList customer = record(data::alias::customers, 1);
        // Makes the write with this position fail, counted from 1; 0 turns the failure off again.
        // It is armed after the slip is filled, so that the count starts with the first write of
        // the save.
        platform::failWriteAfter(c.write);
        save();
        // Has to be switched off before the next case, whose writes would otherwise still be
        // counted.
        platform::failWriteAfter(0);
        EXPECT_EQ(messages(), QStringList{c.message});
        EXPECT_TRUE(tables() == before);
        EXPECT_EQ(record(data::alias::customers, 1), customer);
        EXPECT_TRUE(printed.empty());
        // No order was stored, so the number is not used up and the next new slip gets the same
        // one.
        EXPECT_EQ(edit("订单编号编辑框").text(), firstNumber); // still filled
        EXPECT_EQ(grid().gridGetCell(1, 0), QStringLiteral("红"));
    }
    // No backup is taken of a slip that was not stored.
    EXPECT_FALSE(
        QFileInfo::exists(QDir(data::backupFolder()).filePath(QStringLiteral("ddan.edb"))));
    // Reads the tables from their files again, which shows that the undoing was not confined to
    // memory.
    reopenTables();
    EXPECT_EQ(stock(), (QStringList{"20", "5", "7"})); // nothing reached the files
    EXPECT_EQ(count(data::alias::orders), 0);

    // A new customer's add fails with its own message.
    platform::selectTable(data::alias::customers);
    // Deleting only marks the record and purging removes it. With the customer gone, the first
    // write of the next save adds one.
    platform::gotoRecord(1);
    platform::deleteRecord();
    platform::purgeDeletedRecords();
    enterSlip();
    boxes().boxes.clear();
    platform::failWriteAfter(1);
    save();
    platform::failWriteAfter(0);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("数据添加中出现错误，请重新添加")});
    EXPECT_EQ(count(data::alias::customers), 0);

    // Pressing again after the failure posts the slip exactly once.
    save();
    // The failed save left the button enabled and the slip filled, so the same slip can be saved
    // without typing it again.
    EXPECT_EQ(count(data::alias::orders), 1);
    EXPECT_EQ(count(data::alias::customers), 1);
    // This press comes after a successful save, when the button is off, so no second order
    // appears.
    save();
    EXPECT_EQ(count(data::alias::orders), 1);
}

// Every write of a sale to a customer not yet stored (customer added, receivable
// row, three products each with its movement row, order) and of a cash sale (no
// customer or receivable writes) fails on its own, leaving nothing posted; the
// write after the last is never reached, so the list of positions is whole.
TEST_F(SalesSlipSaveTest, EveryWriteOfANewCustomersSaleAndOfACashSaleCanFailWithNothingPosted) {
    const QString stockFailed = QStringLiteral("成品出库出错！");
    const QString orderFailed = QStringLiteral("订单数据保存失败，请重新保存");
    const QStringList savedTables{data::alias::customers, data::alias::receivables,
                                  data::alias::products, data::alias::stockMoves,
                                  data::alias::orders};
    const struct {
        QString settlement;
        // The new customer's sale has 9 writes: customer, receivable, three pairs of product and
        // movement, and the order. The cash sale lacks the first two, which leaves 7.
        QStringList messageOfWrite; // by write position from 1
    } sales[] = {
        {QStringLiteral("未结算"),
         {QStringLiteral("数据添加中出现错误，请重新添加"),
          QStringLiteral("数据记录中出现错误，请重新添加"), stockFailed, stockFailed, stockFailed,
          stockFailed, stockFailed, stockFailed, orderFailed}},
        {QStringLiteral("已结算"),
         {stockFailed, stockFailed, stockFailed, stockFailed, stockFailed, stockFailed,
          orderFailed}},
    };
    for (const auto& sale : sales) {
        SCOPED_TRACE(sale.settlement.toStdString());
        TearDown();
        SetUp();
        // Gives the cash sale a stored customer, so the snapshots would show it if a balance or a
        // sales count were touched.
        if (sale.settlement == QStringLiteral("已结算")) {
            addCustomer(name, phone, address, 100, 3);
        }
        const int writes = static_cast<int>(sale.messageOfWrite.size());
        for (int write = 1; write <= writes; ++write) {
            SCOPED_TRACE(write);
            enterSlip(sale.settlement);
            boxes().boxes.clear();
            const auto before = testing_support::tableSnapshot(savedTables);
            platform::failWriteAfter(write);
            save();
            platform::failWriteAfter(0);
            // Positions count from 1 and the list from 0, hence the minus one.
            EXPECT_EQ(messages(), QStringList{sale.messageOfWrite.at(write - 1)});
            EXPECT_EQ(testing_support::tableSnapshot(savedTables), before);
            EXPECT_TRUE(printed.empty());
        }
        reopenTables();
        EXPECT_EQ(stock(), (QStringList{"20", "5", "7"})); // nothing reached the files
        EXPECT_EQ(count(data::alias::orders), 0);
        EXPECT_EQ(count(data::alias::receivables), 0);

        enterSlip(sale.settlement);
        boxes().boxes.clear();
        // Arms a failure one place past the listed writes. The save still succeeds, so it makes no
        // more writes than the list has; a new write added to the save would break this check.
        platform::failWriteAfter(writes + 1);
        save();
        // The armed failure was not reached, so it has to be switched off by hand.
        platform::failWriteAfter(0);
        EXPECT_EQ(messages(), QStringList{QStringLiteral("订单数据保存成功")});
        EXPECT_EQ(count(data::alias::orders), 1);
    }
}

TEST_F(SalesSlipSaveTest, AfterTheSaveTheWindowIsEmptiedAndTheTablesBackedUp) {
    enterSlip();
    // Ticked beforehand, so that the later check can tell a cleared box from one that was never
    // set.
    control<QCheckBox>("客户单价").setChecked(true);
    save();
    for (const char* box : {"订单编号编辑框", "单据日期编辑框", "联系电话编辑框", "单位名称编辑框",
                            "优惠金额编辑框"}) {
        EXPECT_EQ(edit(box).text(), QString()) << box;
    }
    EXPECT_EQ(customerCombo().currentText(), QString());
    EXPECT_FALSE(control<QCheckBox>("客户单价").isChecked());
    EXPECT_EQ(grid().gridGetCell(1, 0), QString());
    EXPECT_EQ(grid().gridGetCell(0, 0), QStringLiteral("颜色"));
    // The words of the total have given way to the caption again, so the grid is back to its
    // opening state and not just blanked.
    EXPECT_EQ(grid().gridGetCell(7, 0), QStringLiteral("合计金额（大写）"));
    EXPECT_FALSE(toolbar().isButtonEnabled(3));
    // Costs left behind would be compared with the prices typed into the same rows of the next
    // slip.
    EXPECT_EQ(data::program().rowCostPrices[1], QString());
    EXPECT_EQ(settlementCombo().currentText(), QStringLiteral("未结算")); // kept
    EXPECT_EQ(edit("经手人编辑框").text(), admin);
    // The backup runs behind the window and ends as a full copy of the tables.
    data::waitForBackup();
    expectBackupHoldsEveryTable();

    // The next slip continues the day's numbers.
    toolbar().clickButton(1);
    EXPECT_EQ(edit("订单编号编辑框").text(), QStringLiteral("202403050002"));
}

// Describes the printed page of one layout. Title, customer line and headers take print rows 1 to
// 3, so the total follows at 4 + itemRows: row 10 for 6 items, row 16 for 12.
struct PrintCase {
    QString paperLayout;
    int itemRows;
    int totalRow; // print row of the amount
    bool showSettlement;
};

class SalesSlipPrintTest : public SalesSlipSaveTest,
                           public ::testing::WithParamInterface<PrintCase> {};

TEST_P(SalesSlipPrintTest, PrintsTheSlipThroughTheTemplateOfTheLayout) {
    const PrintCase c = GetParam();
    data::Settings& s = settings();
    s.paperLayout = c.paperLayout;
    s.showSettlement = c.showSettlement;
    s.slipTitle = QStringLiteral("某某鞋业销货单");
    s.liabilityNote = QStringLiteral("货物当面点清");
    s.phone = QStringLiteral("010-1234");
    s.mobile = QStringLiteral("139");
    s.fax = QStringLiteral("010-5678");
    s.footer1 = QStringLiteral("白联");
    s.footer2 = QStringLiteral("红联");
    enterSlip();
    save();
    ASSERT_EQ(printed.size(), 1u);
    const platform::PrintDataSource& p = printed.front();
    const int t = c.totalRow;
    // The printed amount is the total after the discount, 1260 - 60 = 1200. The settlement word
    // follows it only when the setting asks for it.
    const QString amount = QStringLiteral(" ￥：1200.00") +
                           (c.showSettlement ? QStringLiteral("  未结算") : QString());
    // Print rows and columns count from 1, so grid column 6, the price, is print column 7. Row 3 +
    // itemRows is the last item row, which must print empty here.
    const struct {
        int row;
        int column;
        QString text;
    } cells[] = {
        {1, 1, s.slipTitle},
        {2, 1, QStringLiteral("购货单位：张三   电话：13800000001")},
        {2, 6, QStringLiteral("日期：2024年3月05日  编号：202403050001")},
        {3, 1, "颜色"},
        {3, 5, "件数"},
        {4, 1, "红"},
        {4, 4, "6"},
        {4, 7, "100.00"},
        {4, 8, "1200.00"},
        {6, 3, "39"},
        {3 + c.itemRows, 1, ""},
        {t, 1, QStringLiteral("合计人民币（大写）：壹仟贰佰元整")},
        {t, 8, amount},
        {t + 1, 1, s.liabilityNote},
        {t + 1, 9, admin},
        {t + 2, 7, QStringLiteral("电话：010-1234  139")},
        {t + 3, 7, QStringLiteral("传真：010-5678")},
        {t + 3, 1, s.footer1},
        {t + 3, 4, s.footer2},
    };
    for (const auto& cell : cells) {
        EXPECT_EQ(p.cellText(cell.row, cell.column), cell.text) << cell.row << "," << cell.column;
    }
}

// The settlement word is switched on in one layout and off in the other, so both forms of the
// amount are covered.
INSTANTIATE_TEST_SUITE_P(Layouts, SalesSlipPrintTest,
                         ::testing::Values(PrintCase{QStringLiteral("三等分"), 6, 10, false},
                                           PrintCase{QStringLiteral("二等分"), 12, 16, true}),
                         [](const auto& info) {
                             return std::string(info.param.itemRows == 6 ? "Thirds" : "Halves");
                         });

TEST_F(SalesSlipSaveTest, AnEmptyPhonePrintsTheNameAloneAndTheSlipRendersAsPdf) {
    enterSlip();
    edit("联系电话编辑框").clear();
    save();
    ASSERT_EQ(printed.size(), 1u);
    // The phone label goes along with the phone, so no label is left without a value.
    EXPECT_EQ(printed.front().cellText(2, 1), QStringLiteral("购货单位：张三"));

    const QString pdf = QDir(runDirectory()).filePath(QStringLiteral("slip.pdf"));
    ASSERT_TRUE(platform::renderReportToPdf(printed.front(), pdf));
    QProcess pdftotext;
    // The final dash sends the text to standard output, where the test reads it without needing a
    // second file.
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Also false when the program cannot be started, so a machine without pdftotext fails here and
    // not with a puzzling empty text.
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    // Radical forms the PDF may carry read as the ordinary characters.
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput())
                             .normalized(QString::NormalizationForm_KC);
    for (const QString& expected :
         {QStringLiteral("购货单位：张三"), QStringLiteral("202403050001"), QStringLiteral("皮鞋"),
          QStringLiteral("1200.00"), QStringLiteral("壹仟贰佰元整")}) {
        // The expected text is normalised as well, because the KC form turns the full-width colon
        // in 购货单位： into a plain one and the raw string would not be found.
        EXPECT_TRUE(text.contains(expected.normalized(QString::NormalizationForm_KC)))
            << expected.toStdString() << "\n"
            << text.toStdString();
    }
}

} // namespace
} // namespace sales_tests
