// Edition 1.2's sales slip on a 1.2 installation: the ten-row grid with its total in
// row 11 and its lists on every row, the sale stored whole in 项目1 … 项目11 or not at
// all, 1.2's own slip form and the backup.

#include "Edition12SlipFixture.h"
#include "data/TableBackup.h"
#include "fixture/QueryWindows.h"
#include "fixture/RecordBuilders.h"
#include "platform/Report.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>

namespace edition12_tests {
namespace {

class Edition12SalesSlipTest : public Edition12SlipTest {};

TEST_F(Edition12SalesSlipTest, TheTenRowGridSumsTenRowsAndOffersItsListsOnEveryRow) {
    givenTenProducts();
    openRegisteredSlip();
    EXPECT_NE(dynamic_cast<edition14::SalesSlipWindow*>(window.get()), nullptr);
    platform::ItemGridControl& g = grid();
    EXPECT_EQ(window->size(), QSize(845, 532));
    EXPECT_EQ(g.height(), 290);
    EXPECT_EQ(g.gridRowCount(), 12);
    EXPECT_EQ(g.gridColumnCount(), 9);
    EXPECT_EQ(g.columnSpan(totalRow, 0), 7);
    EXPECT_EQ(g.columnSpan(totalRow, 7), 2);
    EXPECT_EQ(g.gridGetCell(totalRow, 0), QStringLiteral("合计金额（大写）"));
    for (const auto& [row, column] : {std::pair{0, 0}, {1, 0}, {10, 7}, {5, 5}}) {
        EXPECT_TRUE(g.gridAlignmentFlags(row, column) & Qt::AlignHCenter) << row << "," << column;
    }

    // The key lists are offered on the total row as on the goods rows.
    g.gridMoveCursor(totalRow, 0);
    EXPECT_EQ(g.gridColumnKind(0), platform::columnKindList);
    EXPECT_EQ(g.gridListItems(0), QStringList{QStringLiteral("黑")});

    typeTenRows();
    EXPECT_EQ(g.gridGetCell(10, 3), QStringLiteral("2")); // the unit of the first product
    EXPECT_EQ(g.gridGetCell(10, 5), QStringLiteral("2"));
    EXPECT_EQ(g.gridGetCell(totalRow, 7), tenRowTotal + QStringLiteral(".00"));
    EXPECT_EQ(g.gridGetCell(totalRow, 0), QStringLiteral("合计（大写）：") + tenRowWords);
}

// The discount typed with Enter comes off the total on row 11 once, and is stored
// as typed in 项目12 beside the total it left.
TEST_F(Edition12SalesSlipTest, TheDiscountComesOffTheTotalRowOnce) {
    givenTenProducts();
    enterTenRowSale();
    QLineEdit& discount = edit("优惠金额编辑框");
    discount.setText(QStringLiteral("100"));
    window->applyDiscount(platform::keyEnter);
    window->applyDiscount(platform::keyEnter);
    EXPECT_EQ(grid().gridGetCell(totalRow, 7), QStringLiteral("1000.00"));
    EXPECT_EQ(grid().gridGetCell(totalRow, 0), QStringLiteral("合计（大写）：壹仟元整"));
    save();
    const QStringList order = record(data::alias::orders, 1);
    EXPECT_EQ(order.at(5), QStringLiteral("1000"));
    EXPECT_EQ(order.at(19), QStringLiteral("100"));
}

struct PostingCase {
    const char* name;
    QString phone;
    QString settlement;
    QStringList customers; // every 客户 record after the save, fields joined by |
    int receivables;
};

// Ten rows stored in 项目1 … 项目10 and the total row in 项目11, each product of a
// key sold once with its movement row, the customer leg by settlement and match.
TEST_F(Edition12SalesSlipTest, TenRowsAreStoredWithTheCustomerLegOfTheirSettlement) {
    const QString stored = customerName + "|" + customerPhone + QStringLiteral("|旧地址|");
    const QString fax = "|" + edition14_tests::fax;
    const QString storedUntouched = stored + QStringLiteral("100|3|2024年1月02日") + fax;
    const PostingCase cases[] = {
        {"found",
         customerPhone,
         QStringLiteral("未结算"),
         {stored + "-1000|4|" + slipDate + fax},
         1},
        {"same name, other phone",
         QStringLiteral("13900000009"),
         QStringLiteral("未结算"),
         {storedUntouched, customerName + QStringLiteral("|13900000009|") + customerAddress +
                               "|-1100|1|" + slipDate + "|"},
         1},
        {"settled", customerPhone, QStringLiteral("已结算"), {storedUntouched}, 0},
    };
    for (const PostingCase& c : cases) {
        SCOPED_TRACE(c.name);
        freshInstallation();
        givenTenProducts();
        enterTenRowSale(c.phone, c.settlement);
        save();
        EXPECT_EQ(messages(), QStringList{QStringLiteral("订单数据保存成功")});

        QStringList customers;
        for (int recordNo = 1; recordNo <= count(data::alias::customers); ++recordNo) {
            customers << record(data::alias::customers, recordNo).join('|');
        }
        EXPECT_EQ(customers, c.customers);
        ASSERT_EQ(count(data::alias::receivables), c.receivables);
        if (c.receivables > 0) {
            const QStringList row = record(data::alias::receivables, 1);
            EXPECT_EQ(row.mid(9, 4),
                      (QStringList{tenRowTotal, c.customers.back().section('|', 3, 3),
                                   QStringLiteral("销售") + customerName, QStringLiteral("借")}));
        }

        // Both products of 款1 and every other row's product, one movement row each.
        QStringList expectedStock(itemRows, QStringLiteral("49"));
        expectedStock << QStringLiteral("2");
        EXPECT_EQ(stock(), expectedStock);
        EXPECT_EQ(count(data::alias::stockMoves), itemRows + 1);
        EXPECT_EQ(record(data::alias::products, 1).size(), 7); // six fields and 备注

        const QStringList order = record(data::alias::orders, 1);
        ASSERT_EQ(order.size(), 31);
        EXPECT_EQ(order.mid(0, 8),
                  (QStringList{firstNumber, customerName, c.phone, customerAddress, "", tenRowTotal,
                               slipDate, testing_support::adminName}));
        for (int row = 1; row <= itemRows; ++row) {
            EXPECT_EQ(order.at(7 + row), QStringLiteral("黑\\") + rowName(row) +
                                             QStringLiteral("\\40\\2\\1\\2\\") +
                                             QString::number(10 * row) + QStringLiteral(".00\\") +
                                             QString::number(20 * row) + QStringLiteral(".00\\\\"))
                << row;
        }
        EXPECT_EQ(order.at(18), QStringLiteral("合计（大写）：") + tenRowWords +
                                    QStringLiteral("\\\\\\\\\\\\\\1100.00\\\\")); // 项目11
        EXPECT_EQ(order.mid(19, 4), (QStringList{"", "", QStringLiteral("销售单"), ""}));
        EXPECT_EQ(order.mid(29, 2), (QStringList{QStringLiteral("未开税票"), c.settlement}));
    }
}

// 1.2's form: the head on row 3, goods rows 5 … 14, the total on row 15, the
// operator at (16, 9), no settlement line; then the 18 table files copied.
TEST_F(Edition12SalesSlipTest, TheSlipPrintsOnItsOwnFormAndTheTablesAreBackedUp) {
    givenTenProducts();
    enterTenRowSale();
    save();
    ASSERT_EQ(printed.size(), 1u);
    const platform::PrintDataSource& p = printed.front();
    EXPECT_EQ(p.cellText(3, 1), QStringLiteral("购货单位：") + customerName);
    EXPECT_EQ(p.cellText(3, 5), QStringLiteral("日期：") + slipDate);
    EXPECT_EQ(p.cellText(3, 8), QStringLiteral("编号：") + firstNumber);
    for (int row = 1; row <= itemRows; ++row) {
        EXPECT_EQ(p.cellText(row + 4, 1), QStringLiteral("黑")) << row;
        EXPECT_EQ(p.cellText(row + 4, 2), rowName(row)) << row;
        EXPECT_EQ(p.cellText(row + 4, 8), QString::number(20 * row) + QStringLiteral(".00"));
    }
    EXPECT_EQ(p.cellText(15, 1), QStringLiteral("合计人民币（大写）：") + tenRowWords);
    EXPECT_EQ(p.cellText(15, 8), QStringLiteral(" ￥：1100.00"));
    EXPECT_EQ(p.cellText(16, 9), testing_support::adminName);
    for (int row = 1; row <= p.rowCount(); ++row) {
        for (int column = 1; column <= p.columnCount(); ++column) {
            EXPECT_FALSE(p.cellText(row, column).contains(QStringLiteral("结算")))
                << row << "," << column;
        }
    }
    EXPECT_TRUE(p.cellText(2, 1).isEmpty());
    EXPECT_FALSE(toolbar().isButtonEnabled(3)); // the next save needs 新建销货单

    const QStringList files{"lan",      "ddan",     "tdan",   "ktdan", "cping",   "kehu",
                            "gongying", "caigou",   "tuigou", "shouk", "fuk",     "kujilu",
                            "yuanku",   "yuanjilu", "dhdan",  "wruku", "zhangmu", "zmyuer"};
    EXPECT_EQ(data::currentProfile().backupFiles, files);
    data::waitForBackup();
    const QDir backup(data::backupFolder());
    EXPECT_EQ(backup.absolutePath(),
              QDir(runDirectory() + QStringLiteral("/drives/h/sover")).absolutePath());
    for (const QString& file : files) {
        EXPECT_TRUE(QFileInfo::exists(backup.filePath(file + QStringLiteral(".edb"))))
            << file.toStdString();
    }
}

// Every write of the posting in turn fails, the customer found or new: its message,
// and nothing posted, printed or backed up. The receivable row's failure is said in
// both cases.
TEST_F(Edition12SalesSlipTest, AFailedWriteAnywhereLeavesNothingPosted) {
    const QString receivableFailed = QStringLiteral("数据记录中出现错误，请重新添加");
    const QString stockFailed = QStringLiteral("成品出库出错！");
    const struct {
        QString phone;
        QString customerFailed;
    } customers[] = {
        {customerPhone, QStringLiteral("数据存储中出现错误，请重新存储")},
        {QStringLiteral("13900000009"), QStringLiteral("数据添加中出现错误，请重新添加")},
    };
    const auto snapshot = [] {
        return testing_support::tableSnapshot({data::alias::customers, data::alias::products,
                                               data::alias::orders, data::alias::receivables,
                                               data::alias::stockMoves});
    };
    for (const auto& customer : customers) {
        SCOPED_TRACE(customer.phone.toStdString());
        freshInstallation();
        givenTenProducts();
        // The customer, its receivable row, eleven products each with its movement
        // row, the order.
        QStringList messageOfWrite{customer.customerFailed, receivableFailed};
        messageOfWrite << QStringList(2 * (itemRows + 1), stockFailed)
                       << QStringLiteral("订单数据保存失败，请重新保存");
        const auto before = snapshot();
        for (int write = 1; write <= messageOfWrite.size(); ++write) {
            SCOPED_TRACE(write);
            enterTenRowSale(customer.phone);
            platform::failWriteAfter(write);
            save();
            platform::failWriteAfter(0);
            EXPECT_EQ(messages(), QStringList{messageOfWrite.at(write - 1)});
            EXPECT_TRUE(snapshot() == before);
            EXPECT_TRUE(printed.empty());
            EXPECT_EQ(edit("订单编号编辑框").text(), firstNumber); // kept for another try
            data::waitForBackup();
            EXPECT_FALSE(QDir(data::backupFolder()).exists());
        }
        enterTenRowSale(customer.phone);
        platform::failWriteAfter(static_cast<int>(messageOfWrite.size()) + 1);
        save();
        platform::failWriteAfter(0);
        EXPECT_EQ(count(data::alias::orders), 1);
        EXPECT_EQ(printed.size(), 1u);
    }
}

// The order query's statement and the price recall read the ten item rows of a 1.2
// order, row 10 included, and never its total row 项目11.
TEST_F(Edition12SalesSlipTest, TheStatementAndTheRecallReadAllTenRows) {
    givenTenProducts();
    storeTenRowSale();
    std::unique_ptr<QDialog> query =
        platform::makeRegisteredWindow(data::action::orderQuery, nullptr);
    ASSERT_NE(query, nullptr);
    using testing_support::controlOf;
    controlOf<QDateEdit>(*query, "启日期框").setDate(sales_tests::slipDay.date());
    controlOf<QDateEdit>(*query, "止日期框").setDate(sales_tests::slipDay.date());
    controlOf<QCheckBox>(*query, "对账单选择框").click();
    controlOf<QComboBox>(*query, "客户名称组合框").setEditText(customerName);
    controlOf<QPushButton>(*query, "开始查询按钮").click();
    auto& rows = controlOf<platform::ItemGridControl>(*query, "高级表格1");
    for (int row = 1; row <= itemRows; ++row) {
        EXPECT_EQ(rows.gridGetCell(row, 0), firstNumber) << row;
    }
    EXPECT_NE(rows.gridGetCell(itemRows + 1, 0), firstNumber); // no row of 项目11
    query.reset();

    openRegisteredSlip();
    typeRow(1, {QStringLiteral("黑"), rowName(10), QStringLiteral("40"), "", QStringLiteral("3")});
    EXPECT_EQ(grid().gridGetCell(1, 6), QStringLiteral("100.00"));
}

// With 客户单价 ticked a contract's lines fill rows 1 to 6 of the ten; an empty line
// leaves its row empty, and a stale contract number reads nothing.
TEST_F(Edition12SalesSlipTest, APickedContractFillsItsRowsOfTheTen) {
    const QString emptyLine(6, QLatin1Char('\\'));
    addRecord(data::alias::contracts,
              {"甲方", "2024年1月02日", "2024年2月02日", "李四", "上海路1号", "13900000002", "",
               12.0, 960.0, QStringLiteral("皮鞋\\40\\双\\12\\80\\960"), emptyLine,
               QStringLiteral("凉鞋\\38\\双\\3\\50\\150"), QStringLiteral("拖鞋\\39\\双\\1\\9\\9"),
               emptyLine, emptyLine, "", 1.0});
    openRegisteredSlip();
    QComboBox& combo = customerCombo();
    control<QCheckBox>("客户单价").setChecked(true);
    combo.showPopup();
    combo.hidePopup();
    ASSERT_EQ(combo.count(), 1);
    emit combo.activated(0);
    const QStringList names{"皮鞋", "", "凉鞋", "拖鞋", "", ""};
    for (int row = 1; row <= itemRows; ++row) {
        EXPECT_EQ(grid().gridGetCell(row, 1), names.value(row - 1)) << row;
        EXPECT_EQ(grid().gridGetCell(row, 0), QString()) << row;
    }
    EXPECT_EQ(grid().gridGetCell(4, 4), QStringLiteral("1"));
    EXPECT_EQ(edit("联系电话编辑框").text(), QStringLiteral("13900000002"));
    combo.setItemData(0, 99);
    emit combo.activated(0);
    EXPECT_EQ(grid().gridGetCell(1, 1), QString());
}

} // namespace
} // namespace edition12_tests
