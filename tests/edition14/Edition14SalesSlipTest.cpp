// Edition 1.4's sales slip, order detail and piece detail on a 1.4 installation:
// the windows its actions open, the stock warning for every product of a key, the
// sale stored whole in the older tables or not at all, its printed cells and its
// backup, and the piece list of an order row.

#include "data/EditionProfile.h"
#include "data/TableBackup.h"
#include "edition14/Edition14Windows.h"
#include "edition14/OrderDetailWindow.h"
#include "edition14/PieceDetailWindow.h"
#include "edition14/SalesSlipWindow.h"
#include "platform/Report.h"
#include "platform/WindowRegistry.h"
#include "sales/SalesActions.h"
#include "tests/sales/SalesSlipFixture.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <algorithm>

namespace {

using sales_tests::slipDate;
using sales_tests::slipDay;

const QString name = QStringLiteral("张三");
const QString phone = QStringLiteral("13800000001");
const QString fax = QStringLiteral("010-88888888");
const QString lowStock = QStringLiteral("   产品库存不足20件，请及时补充");

class Edition14SalesSlipTest : public sales_tests::SalesSlipTest {
protected:
    QString edition() const override { return QStringLiteral("1.4"); }
    void SetUp() override {
        SalesSlipTest::SetUp();
        data::loadSettings(); // the edition's fixed settings, not the 2.2 slip tests'
        edition14::registerEdition14Windows();
        addRecord(data::alias::customers, {name, phone, QStringLiteral("旧地址"), 100.0, 3,
                                           QStringLiteral("2024年1月02日"), fax});
    }
    void TearDown() override {
        platform::clearRegisteredWindows();
        SalesSlipTest::TearDown();
    }

    void givenProduct(const char* colour, const char* productName, const char* sizeSpec,
                      double units, double stock) {
        addRecord(data::alias::products,
                  {colour, productName, sizeSpec, units, QStringLiteral("双"), stock});
    }

    // The window the toolbar's "销售单" opens, with a slip begun.
    void openRegisteredSlip() {
        std::unique_ptr<QDialog> opened =
            platform::makeRegisteredWindow(data::action::salesSlip, nullptr);
        auto* slip = dynamic_cast<edition14::SalesSlipWindow*>(opened.get());
        ASSERT_NE(slip, nullptr);
        opened.release();
        window.reset(slip);
        toolbar().clickButton(1);
    }

    // Two rows, 2 pieces of 6 at 100 and 1 piece of 1 at 50, unsettled, to the stored customer.
    void enterSale() {
        openRegisteredSlip();
        typeRow(1, {"", "红", "40", "", "2", "", "100"});
        typeRow(2, {"", "黑", "41", "", "1", "", "50"});
        fillHead(name, phone, QStringLiteral("北京鞋城"));
        boxes().boxes.clear();
    }

    // The sale of enterSale, saved, the window closed.
    void storeSale() {
        enterSale();
        save();
        window.reset();
    }

    std::unique_ptr<QDialog> openDetail(int recordNo) {
        data::program().orderDetailRecordNo = recordNo;
        return platform::makeRegisteredWindow(sales::orderDetailAction, nullptr);
    }
};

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
            givenProduct("", "红", "40", ++units, stockNow);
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

TEST_F(Edition14SalesSlipTest, TheSaleIsStoredInTheOlderTablesPrintedAndBackedUp) {
    givenProduct("", "红", "40", 6, 20);
    givenProduct("", "黑", "41", 1, 5);
    givenProduct("", "红", "40", 6, 1); // a second product of the key; it goes negative
    enterSale();
    EXPECT_EQ(grid().gridRowCount(), 8); // six item rows and the total in row 7
    save();
    EXPECT_EQ(messages(), QStringList{QStringLiteral("订单数据保存成功")});
    EXPECT_EQ(stock(), (QStringList{"18", "4", "-1"}));

    const QStringList order = record(data::alias::orders, 1);
    ASSERT_EQ(order.size(), 31);
    EXPECT_EQ(order.mid(0, 8),
              (QStringList{sales_tests::firstNumber, name, phone, QStringLiteral("北京鞋城"), "",
                           "1250", slipDate, testing_support::adminName}));
    EXPECT_TRUE(order.at(8).startsWith(QStringLiteral("\\红\\40\\6\\2\\12\\")))
        << order.at(8).toStdString();
    EXPECT_EQ(order.at(10), QString(9, QLatin1Char('\\')));       // an empty row: nine parts
    EXPECT_TRUE(order.at(14).startsWith(QStringLiteral("合计"))); // 项目7, the total row
    EXPECT_EQ(order.mid(15, 6), QStringList(6, QString()));       // 项目8 … 项目13
    EXPECT_EQ(order.at(21), QStringLiteral("销售单"));
    EXPECT_EQ(order.at(22), QString());
    EXPECT_EQ(order.mid(23, 6), QStringList(6, QString())); // 明细1 … 明细6
    EXPECT_EQ(order.at(29), QStringLiteral("未开税票"));
    EXPECT_EQ(order.at(30), QStringLiteral("未结算"));
    EXPECT_EQ(record(data::alias::customers, 1),
              (QStringList{name, phone, QStringLiteral("旧地址"), "-1150", "4", slipDate, fax}));

    ASSERT_EQ(printed.size(), 1u);
    const platform::PrintDataSource& p = printed.front();
    EXPECT_EQ(p.cellText(2, 1), QStringLiteral("购货单位：") + name);
    EXPECT_EQ(p.cellText(2, 5), QStringLiteral("日期：") + slipDate);
    EXPECT_EQ(p.cellText(2, 8), QStringLiteral("编号：") + sales_tests::firstNumber);
    EXPECT_EQ(p.cellText(4, 2), QStringLiteral("红"));
    EXPECT_EQ(p.cellText(10, 1), QStringLiteral("合计人民币（大写）：壹仟贰佰伍拾元整"));
    EXPECT_EQ(p.cellText(11, 9), testing_support::adminName);
    EXPECT_EQ(p.cellText(12, 1), QStringLiteral(" 结算情况：未结算"));

    // Saving waits for the next 新建销货单.
    EXPECT_FALSE(toolbar().isButtonEnabled(3));
    data::waitForBackup();
    const QDir backup(data::backupFolder());
    for (const QString& file : data::currentProfile().backupFiles) {
        if (!QFileInfo::exists(runDirectory() + QStringLiteral("/sover/") + file +
                               QStringLiteral(".edb"))) {
            continue; // a file the installation does not have is not copied
        }
        EXPECT_TRUE(QFileInfo::exists(backup.filePath(file + QStringLiteral(".edb"))))
            << file.toStdString();
    }
}

// Every write of the posting in turn fails: nothing stays posted, nothing is printed
// or backed up, the slip stays filled. The first run that is not cut short posts.
TEST_F(Edition14SalesSlipTest, AFailedWriteAnywhereLeavesNothingPosted) {
    givenProduct("", "红", "40", 6, 20);
    givenProduct("", "黑", "41", 1, 5);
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
    for (const int stale : {99, 2}) {
        SCOPED_TRACE(stale);
        combo.setItemData(0, stale);
        emit combo.activated(0);
        EXPECT_EQ(grid().gridGetCell(1, 1), QString());
        EXPECT_EQ(grid().gridGetCell(3, 4), QString());
    }
    EXPECT_TRUE(messages().isEmpty());
}

// The total cell is the item sum less the discount whenever either changes; Enter
// twice deducts once; the discount is stored as typed and a new slip starts without.
TEST_F(Edition14SalesSlipTest, TheDiscountIsDeductedOnceAndStoredAsTyped) {
    givenProduct("", "红", "40", 6, 20);
    givenProduct("", "黑", "41", 1, 5);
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
// ticked only the chosen customer's sales count.
TEST_F(Edition14SalesSlipTest, ThePriceIsRecalledFromTheNewestEarlierSale) {
    givenProduct("", "红", "40", 6, 20);
    givenProduct("", "黑", "41", 1, 5);
    storeSale();
    openRegisteredSlip();
    typeRow(1, {"", "红", "40", "", "1"});
    EXPECT_EQ(grid().gridGetCell(1, 6), QStringLiteral("100.00"));
    window.reset();
    openRegisteredSlip();
    platform::setComboText(customerCombo(), QStringLiteral("李四"));
    control<QCheckBox>("客户单价").setChecked(true);
    typeRow(1, {"", "红", "40", "", "1"});
    EXPECT_EQ(grid().gridGetCell(1, 6), QString());
}

// ---- Statement ----------------------------------------------------------------

// Two sales of two rows each to one customer: four statement rows and the 合计 row. The print fills
// 对账单.grd, and only an accepted print of a loaded template checks the orders off,
// in one posting.
TEST_F(Edition14SalesSlipTest, AStatementChecksOffItsOrdersOnlyAfterItsPrint) {
    givenProduct("", "红", "40", 6, 20);
    givenProduct("", "黑", "41", 1, 5);
    for (int sale = 0; sale < 2; ++sale) {
        storeSale();
    }
    const auto settlements = [] {
        return QStringList{record(data::alias::orders, 1).at(30),
                           record(data::alias::orders, 2).at(30)};
    };
    ASSERT_EQ(settlements(), QStringList(2, QStringLiteral("未结算")));
    std::unique_ptr<QDialog> query =
        platform::makeRegisteredWindow(data::action::orderQuery, nullptr);
    ASSERT_NE(query, nullptr);
    const auto child = [&query]<class Control>(Control*, const char* objectName) -> Control& {
        return *query->findChild<Control*>(QString::fromUtf8(objectName));
    };
    child(static_cast<QDateEdit*>(nullptr), "启日期框").setDate(slipDay.date());
    child(static_cast<QDateEdit*>(nullptr), "止日期框").setDate(slipDay.date());
    child(static_cast<QCheckBox*>(nullptr), "对账单选择框").click();
    child(static_cast<QComboBox*>(nullptr), "客户名称组合框").setEditText(name);
    child(static_cast<QPushButton*>(nullptr), "开始查询按钮").click();
    QPushButton& print = child(static_cast<QPushButton*>(nullptr), "对账单按钮");
    boxes().boxes.clear();
    printed.clear();

    // A failed mark: printed, none marked, said so.
    platform::failWriteAfter(1);
    print.click();
    platform::failWriteAfter(0);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("核对时出错，请重新核对")});
    EXPECT_EQ(printed.size(), 1u);
    EXPECT_EQ(settlements(), QStringList(2, QStringLiteral("未结算")));

    // A missing template: the box, the print as written, no marks.
    const QString form = runDirectory() + QStringLiteral("/sover/对账单.grd");
    const QString kept = form + QStringLiteral(".kept");
    ASSERT_TRUE(QFile::rename(form, kept));
    boxes().boxes.clear();
    print.click();
    EXPECT_EQ(messages(), QStringList{QStringLiteral("订单模板载入失败！")});
    EXPECT_EQ(settlements(), QStringList(2, QStringLiteral("未结算")));
    ASSERT_TRUE(QFile::rename(kept, form));

    boxes().boxes.clear();
    printed.clear();
    print.click();
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(settlements(), QStringList(2, QStringLiteral("已核对")));
    ASSERT_EQ(printed.size(), 1u);
    const platform::PrintDataSource& p = printed.front();
    EXPECT_EQ(p.cellText(1, 1), data::program().companyName + name + QStringLiteral("对帐单"));
    EXPECT_EQ(p.cellText(3, 1), sales_tests::firstNumber);
    EXPECT_EQ(p.cellText(3, 2), slipDate);
    EXPECT_EQ(p.cellText(3, 4), QStringLiteral("红*40"));
    EXPECT_EQ(p.cellText(4, 4), QStringLiteral("黑*41"));
    EXPECT_EQ(p.cellText(5, 1), QStringLiteral("202403050002"));
    EXPECT_EQ(p.cellText(7, 1), QStringLiteral("合计："));

    // A statement row opens the 1.4 detail of its order (column 10); the 合计 row nothing.
    auto& rows = child(static_cast<platform::ItemGridControl*>(nullptr), "高级表格1");
    QStringList opened;
    onModal = [&opened](QDialog& detail) {
        opened << detail.windowTitle() + QString::number(data::program().orderDetailRecordNo);
        EXPECT_NE(dynamic_cast<edition14::OrderDetailWindow*>(&detail), nullptr);
        return 0;
    };
    rows.gridDoubleClickCell(3, 2);
    rows.gridDoubleClickCell(5, 2);
    EXPECT_EQ(opened, QStringList{QStringLiteral("订单明细窗口2")});
}

// ---- Order detail and piece detail ---------------------------------------------

// Buttons 1 VAT, 3 void, 5 reprint, 7 settle, 9 check-off, 11 close, by stored state.
TEST_F(Edition14SalesSlipTest, TheDetailsButtonsFollowTheStoredState) {
    givenProduct("", "红", "40", 6, 20);
    givenProduct("", "黑", "41", 1, 5);
    storeSale();
    const struct {
        int position; // 订单状态 23, 增值票 30, 结算情况 31
        QString value;
        std::vector<int> disabled;
    } cases[] = {
        {31, QStringLiteral("未结算"), {}},       {31, QStringLiteral("已结算"), {3, 7, 9}},
        {31, QStringLiteral("已核对"), {9}},      {23, QStringLiteral("已作废"), {3, 7}},
        {30, QStringLiteral("已开税票"), {1, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        platform::selectTable(data::alias::orders);
        platform::gotoRecord(1);
        platform::PositionalValues values(31, platform::omitted);
        values.at(22) = QStringLiteral("");
        values.at(29) = QStringLiteral("未开税票");
        values.at(30) = QStringLiteral("未结算");
        values.at(c.position - 1) = c.value;
        ASSERT_EQ(platform::writeRecordPositional(values), 1);
        std::unique_ptr<QDialog> detail = openDetail(1);
        ASSERT_NE(detail, nullptr);
        auto& buttons = *detail->findChild<platform::EventToolbar*>(QStringLiteral("工具条1"));
        for (const int button : {1, 3, 5, 7, 9, 11}) {
            const bool disabled =
                std::find(c.disabled.begin(), c.disabled.end(), button) != c.disabled.end();
            EXPECT_EQ(buttons.isButtonEnabled(button), !disabled) << button;
        }
    }
}

// A void restocks every product of each key with "入库" / "退货入库" rows of the
// order's date, credits the customer and is refused a second time.
TEST_F(Edition14SalesSlipTest, AVoidRestocksEveryProductOfTheKeyOnce) {
    givenProduct("", "红", "40", 6, 20);
    givenProduct("", "黑", "41", 1, 5);
    givenProduct("", "红", "40", 6, 7);
    storeSale();
    ASSERT_EQ(stock(), (QStringList{"18", "4", "5"}));
    const int movesBefore = count(data::alias::stockMoves);
    std::unique_ptr<QDialog> detail = openDetail(1);
    ASSERT_NE(detail, nullptr);
    detail->findChild<platform::EventToolbar*>(QStringLiteral("工具条1"))->clickButton(3);
    EXPECT_EQ(stock(), (QStringList{"20", "5", "7"}));
    EXPECT_EQ(record(data::alias::orders, 1).at(22), QStringLiteral("已作废"));
    EXPECT_EQ(record(data::alias::customers, 1).mid(3, 2), (QStringList{"100", "3"}));
    ASSERT_EQ(count(data::alias::stockMoves), movesBefore + 3);
    const QStringList move = record(data::alias::stockMoves, movesBefore + 1);
    EXPECT_EQ(move.mid(8, 4), (QStringList{slipDate, testing_support::adminName,
                                           QStringLiteral("入库"), QStringLiteral("退货入库")}));

    // The stored state is checked again: a second void writes nothing.
    auto second = openDetail(1);
    ASSERT_NE(second, nullptr);
    dynamic_cast<edition14::OrderDetailWindow&>(*second).voidOrder();
    EXPECT_EQ(stock(), (QStringList{"20", "5", "7"}));
    EXPECT_EQ(count(data::alias::stockMoves), movesBefore + 3);
    EXPECT_EQ(record(data::alias::customers, 1).mid(3, 2), (QStringList{"100", "3"}));
}

TEST_F(Edition14SalesSlipTest, EnteringAUnitsCellOfTheDetailOpensItsRowsPieces) {
    givenProduct("", "红", "40", 6, 20);
    givenProduct("", "黑", "41", 1, 5);
    storeSale();
    platform::selectTable(data::alias::orders);
    platform::gotoRecord(1);
    ASSERT_EQ(platform::writeRecordPositional(
                  {platform::omitted, platform::omitted, platform::omitted,
                   platform::omitted, platform::omitted, platform::omitted,
                   platform::omitted, platform::omitted, platform::omitted,
                   platform::omitted, platform::omitted, platform::omitted,
                   platform::omitted, platform::omitted, platform::omitted,
                   platform::omitted, platform::omitted, platform::omitted,
                   platform::omitted, platform::omitted, platform::omitted,
                   platform::omitted, platform::omitted, QStringLiteral("A01/2.5*/*A03/2.7")}),
              1);

    std::unique_ptr<QDialog> detail = openDetail(1);
    ASSERT_NE(dynamic_cast<edition14::OrderDetailWindow*>(detail.get()), nullptr);
    EXPECT_EQ(detail->windowTitle(), QStringLiteral("订单明细窗口"));
    EXPECT_TRUE(openedWindows.isEmpty()); // loading the order opens nothing
    QStringList shown;
    onModal = [&shown](QDialog& opened) {
        auto& pieces = *opened.findChild<platform::ItemGridControl*>(QStringLiteral("高级表格1"));
        shown << pieces.gridGetCell(1, 1) + "|" + pieces.gridGetCell(1, 2) + "|" +
                     pieces.gridGetCell(3, 1) + "|" + pieces.gridGetCell(31, 1);
        pieces.gridMoveCursor(2, 2); // moving inside the piece detail opens nothing more
        return 0;
    };
    auto& grid = *detail->findChild<platform::ItemGridControl*>(QStringLiteral("订单高级表格"));
    grid.gridMoveCursor(1, 2); // not the 单件数量 column
    EXPECT_TRUE(shown.isEmpty());
    grid.gridMoveCursor(1, 3);
    grid.gridMoveCursor(2, 3);
    grid.gridMoveCursor(7, 3); // the total row has no piece list: the empty frame
    EXPECT_EQ(shown, (QStringList{"A01|2.5|A03|件数", "|||件数", "|||件数"}));
    EXPECT_EQ(openedWindows, QStringList(3, QStringLiteral("件数销售明细")));
}

TEST_F(Edition14SalesSlipTest, ThePieceListShowsItsSlotsCountAndWeight) {
    QStringList thirtyTwo(30, QStringLiteral("/"));
    thirtyTwo << QStringLiteral("数/12") << QStringLiteral("重/31.5") << QStringLiteral("X/9");
    const struct {
        QString text;
        std::vector<std::tuple<int, QString, QString>> cells;
    } cases[] = {
        {"", {{1, "", ""}, {31, "件数", ""}, {32, "总重量", ""}}},
        {"A01/2.5*/*A03/2.7", {{1, "A01", "2.5"}, {2, "", ""}, {3, "A03", "2.7"}}},
        {"B7", {{1, "B7", ""}}},
        {"C/1/x", {{1, "C", "1"}}},
        {thirtyTwo.join('*'), {{30, "", ""}, {31, "件数", "12"}, {32, "总重量", "31.5"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        auto pieces = platform::createWindow<edition14::PieceDetailWindow>(c.text);
        ASSERT_NE(pieces, nullptr);
        EXPECT_EQ(pieces->windowTitle(), QStringLiteral("件数销售明细"));
        auto& grid = *pieces->findChild<platform::ItemGridControl*>(QStringLiteral("高级表格1"));
        EXPECT_EQ(grid.gridRowCount(), 33);
        EXPECT_EQ(grid.gridGetCell(0, 1), QStringLiteral("编号"));
        for (const auto& [row, number, weight] : c.cells) {
            EXPECT_EQ(grid.gridGetCell(row, 1), number) << row;
            EXPECT_EQ(grid.gridGetCell(row, 2), weight) << row;
        }
    }
}

} // namespace
