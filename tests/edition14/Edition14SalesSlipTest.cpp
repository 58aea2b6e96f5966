// Edition 1.4's sales slip on a 1.4 installation: its grid and lists, the stock
// warning for every product of a key, the unit fill and the price recall, the
// contract pick, the sale stored whole in the older tables or not at all, field by
// field, its printed cells and its backup, and its numbers and button states.

#include "data/TableBackup.h"
#include "platform/InstallationSettings.h"
#include "platform/Report.h"
#include "tests/edition14/Edition14SlipFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

using namespace edition14_tests;

class Edition14SalesSlipTest : public SlipTest {};

TEST_F(Edition14SalesSlipTest, EveryProductOfTheKeyShowsItsStockAndWarnsBelowTwenty) {
    const struct {
        std::vector<double> stocks;
        int warnings;
    } cases[] = {
        {{19}, 1}, {{20}, 0}, {{21}, 0}, {{19, 25}, 1}, {{5, 7}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stocks.size());
        platform::selectTable(data::alias::products);
        while (platform::recordCount() > 0) {
            platform::gotoRecord(1);
            platform::deleteRecord();
            platform::purgeDeletedRecords();
        }
        double units = 5;
        for (const double stockNow : c.stocks) {
            givenOlderProductRecord({"", "红", "40", ++units, stockNow});
        }
        openRegisteredSlip();
        boxes().boxes.clear();
        typeRow(1, {"", "红", "40"});
        EXPECT_EQ(messages(), QStringList(c.warnings, QStringLiteral("红40") + lowStock));
        // The last product of the key is the one left shown.
        EXPECT_EQ(hint().text(),
                  QStringLiteral("当前库存为：") + platform::toText(c.stocks.back()));
        EXPECT_EQ(grid().gridGetCell(1, 3), platform::toText(units));
        window.reset();
    }
}

// ---- Posting, field by field ---------------------------------------------------

// The 31 values of the stored sale of enterSale (two rows, 1250, no discount).
QStringList storedSale(const QString& settlement, const QString& customerPhone) {
    QStringList order{sales_tests::firstNumber,
                      name,
                      customerPhone,
                      QStringLiteral("北京鞋城"),
                      "",
                      "1250",
                      slipDate,
                      testing_support::adminName};
    order << itemText({"", "红", "40", "6", "2", "12", "100.00", "1200.00", ""})
          << itemText({"", "黑", "41", "1", "1", "1", "50.00", "50.00", ""});
    for (int row = 3; row <= 6; ++row) {
        order << itemText({});
    }
    order << itemText(
        {QStringLiteral("合计（大写）：壹仟贰佰伍拾元整"), "", "", "", "", "", "", "1250.00", ""});
    order << QStringList(4, QString()) << QString() << QString(); // 项目8 … 项目13
    order << QStringLiteral("销售单") << QString() << QStringList(6, QString());
    order << QStringLiteral("未开税票") << settlement;
    return order;
}

// A movement row of the sale: key, units, pieces out, stock after, date, user, kind.
QStringList saleMove(const char* sizeName, const char* sizeSpec, const char* units,
                     const char* pieces, const char* stockAfter) {
    return {"",
            sizeName,
            sizeSpec,
            units,
            "",
            pieces,
            "",
            stockAfter,
            slipDate,
            testing_support::adminName,
            QStringLiteral("出库"),
            QStringLiteral("销售出库")};
}

// The customer legs of the cases: the customer records after the sale and the 应收
// row (none for a settled sale).
TEST_F(Edition14SalesSlipTest, EachPostingCaseStoresItsRecordsFieldByField) {
    const QStringList stored{
        name, phone, QStringLiteral("旧地址"), "100", "3", QStringLiteral("2024年1月02日"), fax};
    const struct {
        const char* name;
        QString settlement;
        QString phone;
        std::vector<QStringList> customers;
        QStringList receivable; // empty: none
    } cases[] = {
        {"未结算, stored customer",
         QStringLiteral("未结算"),
         phone,
         {{name, phone, QStringLiteral("旧地址"), "-1150", "4", slipDate, fax}},
         {sales_tests::firstNumber, slipDate, name, phone, QStringLiteral("北京鞋城"),
          testing_support::adminName, "", "", "", "1250", "-1150", QStringLiteral("销售张三"),
          QStringLiteral("借"), ""}},
        {"未结算, same name, other phone: a new customer",
         QStringLiteral("未结算"),
         QStringLiteral("13900000009"),
         {stored,
          {name, QStringLiteral("13900000009"), QStringLiteral("北京鞋城"), "-1250", "1", slipDate,
           ""}},
         {sales_tests::firstNumber, slipDate, name, QStringLiteral("13900000009"),
          QStringLiteral("北京鞋城"), testing_support::adminName, "", "", "", "1250", "-1250",
          QStringLiteral("销售张三"), QStringLiteral("借"), ""}},
        {"已结算: no customer leg", QStringLiteral("已结算"), phone, {stored}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        givenSoldProducts();
        givenOlderProductRecord(
            {"", "红", "40", 6, 1}); // a second product of the key; it goes negative
        enterSale(c.settlement, c.phone);
        save();
        EXPECT_EQ(messages(), QStringList{QStringLiteral("订单数据保存成功")});

        ASSERT_EQ(count(data::alias::orders), 1);
        EXPECT_EQ(record(data::alias::orders, 1), storedSale(c.settlement, c.phone));
        ASSERT_EQ(count(data::alias::customers), static_cast<int>(c.customers.size()));
        for (int recordNo = 1; recordNo <= count(data::alias::customers); ++recordNo) {
            EXPECT_EQ(record(data::alias::customers, recordNo), c.customers.at(recordNo - 1));
        }
        ASSERT_EQ(count(data::alias::receivables), c.receivable.isEmpty() ? 0 : 1);
        if (!c.receivable.isEmpty()) {
            EXPECT_EQ(record(data::alias::receivables, 1), c.receivable);
        }
        // Every product of a key is sold from, each with its own movement row.
        EXPECT_EQ(stock(), (QStringList{"18", "4", "-1"}));
        ASSERT_EQ(count(data::alias::stockMoves), 3);
        EXPECT_EQ(record(data::alias::stockMoves, 1), saleMove("红", "40", "6", "2", "18"));
        EXPECT_EQ(record(data::alias::stockMoves, 2), saleMove("红", "40", "6", "2", "-1"));
        EXPECT_EQ(record(data::alias::stockMoves, 3), saleMove("黑", "41", "1", "1", "4"));

        data::waitForBackup();
        window.reset();
        // The next case starts on empty tables and the one stored customer.
        for (const QString& alias :
             {data::alias::orders, data::alias::receivables, data::alias::stockMoves,
              data::alias::products, data::alias::customers}) {
            platform::selectTable(alias);
            while (platform::recordCount() > 0) {
                platform::gotoRecord(1);
                platform::deleteRecord();
                platform::purgeDeletedRecords();
            }
        }
        addRecord(data::alias::customers, {name, phone, QStringLiteral("旧地址"), 100.0, 3,
                                           QStringLiteral("2024年1月02日"), fax});
        printed.clear();
    }
}

// The side word of the balance after the sale, with the 1e-7 band around zero.
TEST_F(Edition14SalesSlipTest, TheReceivableRowsSideWordHasABandAroundZero) {
    givenSoldProducts();
    const struct {
        double balance; // before the sale of 1250
        const char* word;
    } cases[] = {
        {1250, "平"},         {1250.00000005, "平"}, {1249.99999995, "平"},
        {1250.0000002, "贷"}, {1249.9999998, "借"},  {2000, "贷"},
    };
    int recordNo = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.balance);
        const QString customerPhone = QStringLiteral("1390000000") + QString::number(recordNo);
        addRecord(data::alias::customers,
                  {name, customerPhone, QString(), c.balance, 0, QString(), QString()});
        enterSale(QStringLiteral("未结算"), customerPhone);
        save();
        ASSERT_EQ(count(data::alias::receivables), ++recordNo);
        EXPECT_EQ(record(data::alias::receivables, recordNo).at(12), QString::fromUtf8(c.word));
        window.reset();
    }
}

// The slip prints through 订单打印.grd: head, the six goods rows as stored, the
// total in words and figures, the operator and the settlement.
TEST_F(Edition14SalesSlipTest, TheSlipPrintsItsCellsAsStored) {
    givenSoldProducts();
    enterSale(QStringLiteral("已结算"));
    save();
    ASSERT_EQ(printed.size(), 1u);
    const platform::PrintDataSource& p = printed.front();
    expectPrintedAsStored(p, 1);
    EXPECT_EQ(p.cellText(10, 8), QStringLiteral(" ￥：1250.00"));
    EXPECT_EQ(p.cellText(11, 9), testing_support::adminName);
    EXPECT_EQ(p.cellText(12, 1), QStringLiteral(" 结算情况：已结算"));
}

// The 18 table files, in the fixed order, land in "h:\sover" as the installation
// maps the drive.
TEST_F(Edition14SalesSlipTest, AStoredSaleBacksTheEighteenFilesUpIntoTheMappedFolder) {
    const QStringList files{"lan",      "ddan",     "tdan",   "ktdan", "cping",   "kehu",
                            "gongying", "caigou",   "tuigou", "shouk", "fuk",     "kujilu",
                            "yuanku",   "yuanjilu", "dhdan",  "wruku", "zhangmu", "zmyuer"};
    EXPECT_EQ(data::currentProfile().backupFiles, files);
    EXPECT_EQ(data::currentProfile().backupFolder, QStringLiteral("h:\\sover"));
    const QString disk = runDirectory() + QStringLiteral("/备份盘");
    {
        QSettings ini(platform::installationSettingsPath(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("drives/h"), disk);
    }
    givenSoldProducts();
    enterSale();
    data::waitForBackup();
    EXPECT_FALSE(QDir(disk).exists()); // nothing before a stored sale
    save();
    data::waitForBackup();
    for (const QString& file : files) {
        const QString copy = disk + QStringLiteral("/sover/") + file + QStringLiteral(".edb");
        EXPECT_TRUE(QFileInfo::exists(copy)) << file.toStdString();
    }
    EXPECT_EQ(QFileInfo(disk + QStringLiteral("/sover")).permissions() & 0x0077, 0);
}

// Every write of the posting in turn fails: nothing stays posted, nothing is printed
// or backed up, the slip stays filled. The first run that is not cut short posts.
TEST_F(Edition14SalesSlipTest, AFailedWriteAnywhereLeavesNothingPosted) {
    givenOlderProductRecord({"", "红", "40", 6, 20});
    givenOlderProductRecord({"", "黑", "41", 1, 5});
    const QStringList failures{QStringLiteral("数据存储中出现错误，请重新存储"),
                               QStringLiteral("数据记录中出现错误，请重新添加"),
                               QStringLiteral("成品出库出错！"),
                               QStringLiteral("订单数据保存失败，请重新保存")};
    const auto snapshot = [] {
        return testing_support::tableSnapshot({data::alias::customers, data::alias::products,
                                               data::alias::orders, data::alias::receivables,
                                               data::alias::stockMoves});
    };
    const auto before = snapshot();
    int write = 1;
    for (; write < 60; ++write) {
        SCOPED_TRACE(write);
        enterSale();
        platform::failWriteAfter(write);
        save();
        platform::failWriteAfter(0);
        if (count(data::alias::orders) == 1) {
            break;
        }
        ASSERT_EQ(messages().size(), 1);
        EXPECT_TRUE(failures.contains(messages().front())) << messages().front().toStdString();
        EXPECT_TRUE(snapshot() == before);
        EXPECT_TRUE(printed.empty());
        EXPECT_EQ(edit("订单编号编辑框").text(), sales_tests::firstNumber);
        EXPECT_FALSE(
            QFileInfo::exists(QDir(data::backupFolder()).filePath(QStringLiteral("ddan.edb"))));
        window.reset();
    }
    // Customer, receivable row, each product sold with its movement row, the order.
    EXPECT_EQ(write, 8);
    EXPECT_EQ(printed.size(), 1u);
}

TEST_F(Edition14SalesSlipTest, WithCustomerPriceTickedAPickedContractFillsTheSlip) {
    const QString emptyLine(6, QLatin1Char('\\'));
    const auto addContract = [&](const char* buyer, const QString& line1, const QString& line3) {
        addRecord(data::alias::contracts,
                  {"甲方", "2024年1月02日", "2024年2月02日", buyer, "上海路1号", "13900000002", "",
                   12.0, 960.0, line1, emptyLine, line3, emptyLine, emptyLine, emptyLine, "", 1.0});
    };
    addContract("李四", QStringLiteral("皮鞋\\40\\双\\12\\80\\960"),
                QStringLiteral("凉鞋\\38\\双\\3\\50\\150"));
    addContract("王五", emptyLine, emptyLine);
    addContract("李四", emptyLine, emptyLine);
    openRegisteredSlip();
    QComboBox& combo = customerCombo();
    combo.showPopup();
    combo.hidePopup();
    EXPECT_EQ(combo.itemText(0), name); // unticked: the customers
    control<QCheckBox>("客户单价").setChecked(true);
    combo.showPopup();
    combo.hidePopup();
    ASSERT_EQ(combo.count(), 3);
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(combo.itemText(index), QStringList({"李四", "王五", "李四"}).at(index));
        EXPECT_EQ(combo.itemData(index).toInt(), index + 1);
    }

    emit combo.activated(0);
    const struct {
        int row;
        QStringList cells; // columns 0 … 6
    } rows[] = {
        {1, {"", "皮鞋", "40", "", "12", "", "80.00"}},
        {2, {"", "", "", "", "", "", ""}},
        {3, {"", "凉鞋", "38", "", "3", "", "50.00"}},
    };
    for (const auto& r : rows) {
        for (int column = 0; column < r.cells.size(); ++column) {
            EXPECT_EQ(grid().gridGetCell(r.row, column), r.cells.at(column))
                << r.row << "," << column;
        }
    }
    EXPECT_EQ(edit("单位名称编辑框").text(), QStringLiteral("上海路1号"));
    EXPECT_EQ(edit("联系电话编辑框").text(), QStringLiteral("13900000002"));
    EXPECT_TRUE(combo.isEnabled()); // a contract pick does not lock the choice

    // A stale number or a record of another buyer reads nothing; the grid is empty.
    for (const int stale : {99, 2, 0, -1}) {
        SCOPED_TRACE(stale);
        combo.setItemData(0, stale);
        emit combo.activated(0);
        EXPECT_EQ(grid().gridGetCell(1, 1), QString());
        EXPECT_EQ(grid().gridGetCell(3, 4), QString());
    }
    EXPECT_TRUE(messages().isEmpty());
}

// Picking a stored customer empties the grid, fills the address and the phone, and
// locks the choice for this slip; a name of no customer changes nothing more.
TEST_F(Edition14SalesSlipTest, APickedCustomerFillsTheSlipAndLocksTheChoice) {
    givenSoldProducts();
    openRegisteredSlip();
    typeRow(1, {"", "红", "40", "", "2"});
    QComboBox& combo = customerCombo();
    combo.showPopup();
    combo.hidePopup();
    ASSERT_EQ(combo.itemText(0), name);
    combo.setCurrentIndex(0);
    emit combo.activated(0);
    EXPECT_EQ(grid().gridGetCell(1, 1), QString());
    EXPECT_EQ(grid().gridGetCell(0, 0), QStringLiteral("货号"));
    EXPECT_EQ(edit("单位名称编辑框").text(), QStringLiteral("旧地址"));
    EXPECT_EQ(edit("联系电话编辑框").text(), phone);
    EXPECT_FALSE(combo.isEnabled());
    toolbar().clickButton(1); // a new slip frees it again
    EXPECT_TRUE(combo.isEnabled());
}

// The total cell is the item sum less the discount whenever either changes; Enter
// twice deducts once; the discount is stored as typed and a new slip starts without.
TEST_F(Edition14SalesSlipTest, TheDiscountIsDeductedOnceAndStoredAsTyped) {
    givenOlderProductRecord({"", "红", "40", 6, 20});
    givenOlderProductRecord({"", "黑", "41", 1, 5});
    enterSale();
    QLineEdit& discount = edit("优惠金额编辑框");
    discount.setText(QStringLiteral("50"));
    window->applyDiscount(platform::keyEnter);
    window->applyDiscount(platform::keyEnter);
    EXPECT_EQ(grid().gridGetCell(7, 7), QStringLiteral("1200.00"));
    EXPECT_EQ(grid().gridGetCell(7, 0), QStringLiteral("合计（大写）：壹仟贰佰元整"));
    grid().gridTypeCell(1, 6, QStringLiteral("110")); // a later cell edit keeps the deduction
    EXPECT_EQ(grid().gridGetCell(7, 7), QStringLiteral("1320.00"));
    discount.clear();
    EXPECT_EQ(grid().gridGetCell(7, 7), QStringLiteral("1370.00"));
    discount.setText(QStringLiteral("20.5"));
    save();
    const QStringList order = record(data::alias::orders, 1);
    EXPECT_EQ(order.at(5), QStringLiteral("1349.5"));
    EXPECT_EQ(order.at(19), QStringLiteral("20.5")); // 项目12
    toolbar().clickButton(1);
    EXPECT_TRUE(discount.text().isEmpty());
}

// The 单价 of a row comes from the newest earlier sale of its key; with 客户单价
// ticked only the chosen customer's sales count, and none leaves the cell as it was.
TEST_F(Edition14SalesSlipTest, ThePriceIsRecalledFromTheNewestEarlierSale) {
    givenSoldProducts();
    const auto sell = [this](const QString& customer, const char* price) {
        openRegisteredSlip();
        typeRow(1, {"", "红", "40", "", "1", "", price});
        fillHead(customer, customer == name ? phone : QStringLiteral("13900000002"), QString(),
                 QStringLiteral("已结算"));
        save();
        window.reset();
    };
    sell(name, "100");
    sell(QStringLiteral("李四"), "120");
    const struct {
        QString customer;
        bool ticked;
        QString price;
    } cases[] = {
        {name, false, QStringLiteral("120.00")},
        {name, true, QStringLiteral("100.00")},
        {QStringLiteral("李四"), true, QStringLiteral("120.00")},
        {QStringLiteral("王五"), true, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.customer.toStdString() + (c.ticked ? " ticked" : ""));
        openRegisteredSlip();
        platform::setComboText(customerCombo(), c.customer);
        control<QCheckBox>("客户单价").setChecked(c.ticked);
        typeRow(1, {"", "红", "40", "", "1"});
        EXPECT_EQ(grid().gridGetCell(1, 6), c.price);
        window.reset();
    }
}

// ---- Grid ----------------------------------------------------------------------

TEST_F(Edition14SalesSlipTest, TheGridOffersKeyListsOnItsSixItemRowsOnly) {
    givenOlderProductRecord({"A1", "红", "40", 6, 30});
    openRegisteredSlip();
    platform::ItemGridControl& g = grid();
    ASSERT_EQ(g.gridRowCount(), 8);
    ASSERT_EQ(g.gridColumnCount(), 9);
    const QStringList headers{"货号",   "颜色", "尺码",       "单件数量", "件数",
                              "总数量", "单价", "金额（元）", "备注"};
    const std::vector<int> widths{100, 100, 100, 60, 60, 100, 60};
    for (int column = 0; column < 9; ++column) {
        EXPECT_EQ(g.gridGetCell(0, column), headers.at(column));
        if (column < static_cast<int>(widths.size())) {
            EXPECT_EQ(g.columnWidth(column), widths.at(static_cast<std::size_t>(column))) << column;
        }
    }
    for (const int column : {3, 4, 5, 6, 7}) {
        EXPECT_EQ(g.gridColumnKind(column), platform::columnKindNumber) << column;
    }
    EXPECT_EQ(g.gridColumnKind(8), platform::columnKindText); // a remark is no number
    EXPECT_EQ(g.gridGetCell(7, 0), QStringLiteral("合计金额（大写）"));

    // The total row offers no list.
    for (const int column : {0, 1, 2}) {
        g.gridMoveCursor(7, column);
        EXPECT_NE(g.gridColumnKind(column), platform::columnKindList) << column;
    }
    for (int row = 1; row <= 6; ++row) {
        SCOPED_TRACE(row);
        g.gridMoveCursor(row, 0);
        EXPECT_EQ(g.gridListItems(0), QStringList{QStringLiteral("A1")});
        g.gridSetCell(row, 0, QStringLiteral("A1"));
        g.gridMoveCursor(row, 1);
        EXPECT_EQ(g.gridListItems(1), QStringList{QStringLiteral("红")});
    }
}

// Entering 单件数量 fills it from the first product of the row's key.
TEST_F(Edition14SalesSlipTest, EnteringTheUnitsCellFillsItFromTheFirstProductOfTheKey) {
    givenOlderProductRecord({"", "红", "40", 6, 30});
    givenOlderProductRecord({"", "红", "40", 8, 30});
    openRegisteredSlip();
    typeRow(1, {"", "红", "40"});
    grid().gridSetCell(1, 3, QString());
    grid().gridMoveCursor(1, 3);
    EXPECT_EQ(grid().gridGetCell(1, 3), QStringLiteral("6"));
    grid().gridSetCell(2, 1, QStringLiteral("蓝")); // a key of no product: nothing
    grid().gridMoveCursor(2, 3);
    EXPECT_EQ(grid().gridGetCell(2, 3), QString());
}

// ---- Numbers and the save button -------------------------------------------------

TEST_F(Edition14SalesSlipTest, TheTenThousandthSlipOfADayIsRefused) {
    givenOrder({.number = 202403059999.0});
    openRegisteredSlip();
    EXPECT_EQ(messages(), QStringList{QStringLiteral("今天的销货单编号已用完，不能再新建销货单")});
    EXPECT_TRUE(edit("订单编号编辑框").text().isEmpty());
    EXPECT_FALSE(toolbar().isButtonEnabled(3));
}

// 保存打印 waits for 新建销货单 and, after a save, for the next one, whatever is edited.
TEST_F(Edition14SalesSlipTest, SavingWaitsForTheNextNewSlip) {
    givenSoldProducts();
    openRegisteredSlip();
    window.reset();
    window.reset(dynamic_cast<edition14::SalesSlipWindow*>(
        platform::makeRegisteredWindow(data::action::salesSlip, nullptr).release()));
    EXPECT_FALSE(toolbar().isButtonEnabled(3));
    EXPECT_FALSE(grid().isEnabled());
    enterSale();
    save();
    ASSERT_EQ(count(data::alias::orders), 1);
    EXPECT_FALSE(toolbar().isButtonEnabled(3));
    typeRow(1, {"", "红", "40", "", "1", "", "90"});
    fillHead(name, phone, QString());
    EXPECT_FALSE(toolbar().isButtonEnabled(3));
    save();
    EXPECT_EQ(count(data::alias::orders), 1);
    toolbar().clickButton(1);
    EXPECT_EQ(edit("订单编号编辑框").text(), QStringLiteral("202403050002"));
}

} // namespace
