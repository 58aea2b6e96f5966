// Number entry in every window that takes one: a non-number or a number beyond the
// bound typed into a number cell or box is refused there, with the message, and
// the cell or box keeps what it held.

#include "accounts/AccountSetupWindow.h"
#include "accounts/FundTransferWindow.h"
#include "accounts/PaymentSlipWindow.h"
#include "accounts/ReceiptSlipWindow.h"
#include "data/Program.h"
#include "data/PurchaseProfile.h"
#include "data/PurchaseRecord.h"
#include "data/Tables.h"
#include "fixture/Fixture.h"
#include "fixture/PurchasingBuilders.h"
#include "fixture/RecordBuilders.h"
#include "platform/ItemGridControl.h"
#include "platform/TextServices.h"
#include "platform/Windows.h"
#include "purchasing/PurchaseDetailWindow.h"
#include "purchasing/PurchaseEntryWindow.h"
#include "returns/ReturnSlipWindow.h"
#include "sales/SalesSlipWindow.h"
#include "stock/MaterialStockWindow.h"
#include "stock/ProductStockInWindow.h"
#include "stock/StockEditWindow.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <functional>
#include <memory>

namespace {

// The tests compare the whole text, so a change of wording in the windows has to be made here too.
const QString refused = QStringLiteral("请输入数字，数量和金额不能超过1000000000");
// Letters, words for no number, exponents (a dropped key would make 1308 of the
// first), and numbers beyond the bound, however written.
const QStringList badTexts{"1e308", "-1e308", "abc",         "NaN",           "inf",
                           "12a",   "-",      "12345678901", "-1000000000.01"};

using WindowOpener = std::function<std::unique_ptr<QWidget>()>;

// Packs a window class into a callable, so that a table can hold windows of different classes. The
// button number is captured by value because the callable outlives this call. With 0 no button is
// clicked and the window stays as it was created.
template <class Window> WindowOpener opener(int newButton = 0) {
    return [newButton] {
        auto window = platform::createWindow<Window>();
        if (newButton > 0) {
            window->template findChild<platform::EventToolbar*>(QStringLiteral("工具条1"))
                ->clickButton(newButton);
        }
        // Ownership passes to the caller as a plain QWidget; its virtual destructor still destroys
        // the full window.
        return std::unique_ptr<QWidget>(std::move(window));
    };
}

// One number cell, found by the object name of its grid and its position. The window text serves
// the failure trace.
struct CellEntry {
    const char* window;
    WindowOpener open;
    const char* grid;
    int row;
    int column;
};

// One number box, found by its object name inside the window it opens.
struct BoxEntry {
    const char* window;
    WindowOpener open;
    const char* box;
};

// Prepares the records and program state that the windows read, and offers typing by key events
// for the plain edit boxes; grid cells are typed through the grid itself.
class NumberEntryTest : public testing_support::InstallationTest {
protected:
    void SetUp() override {
        // The base set-up comes first, since the settings and records below are laid on top of it.
        InstallationTest::SetUp();
        data::Settings& s = data::program().currentSettings;
        s.paperLayout = data::paperThirds;
        s.salesPriceDecimals = 2;
        s.purchasePriceDecimals = 2;
        testing_support::givenProduct({"红", "皮鞋", "40", 6, 20, "100", "60"});
        testing_support::givenSupplier(QStringLiteral("甲厂"), QStringLiteral("广州"), 0);
        // The record is built by position: 10 values, 12 empty ones and 5 more make 27, which puts
        // the 0.0 at index 22 counted from zero. Adding or dropping a value moves everything after
        // it.
        platform::PositionalValues purchase{
            202403040001.0, "2024年3月04日", "", "", "甲厂", "", "", "", "", ""};
        purchase.insert(purchase.end(), 12, QString());
        purchase.insert(purchase.end(), {0.0, "", data::goodsMaterial, data::paperThirds, ""});
        testing_support::givenRecord(data::alias::purchases, purchase);
        // The detail window is opened without arguments, so its record number and layout have to
        // stand in the program state beforehand. The layout is the thirds one, matching the paper
        // word stored in the record.
        data::program().purchaseDetailRecordNo = 1;
        data::program().purchaseDetailLayout =
            data::findPurchaseLayout(data::paperThirds)->detailTag;
        // The stock edit window likewise gets its table and record from the program state; record
        // 1 is the product given above.
        data::program().stockEditTable = data::alias::products;
        data::program().stockEditRecordNo = 1;
    }

    // Types as a user would, one key press per character and then Return, because setText would
    // bypass the key handling. The old text is selected first, so the first character that is
    // accepted replaces it instead of being appended.
    static void typeIntoBox(QLineEdit& box, const QString& text) {
        box.setFocus();
        box.selectAll();
        for (const QChar character : text) {
            // The key code is 0 because a line edit inserts the text of the event. sendEvent
            // delivers at once and takes no ownership, so the event may live on the stack.
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
            QCoreApplication::sendEvent(&box, &key);
        }
        // Return finishes the entry, which is when the whole text can be judged; a lone "-" may
        // still be the start of a number.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(&box, &enter);
    }
};

// Each cell first accepts a 5 and must then hold on to it through all the bad texts, with one
// message for each.
TEST_F(NumberEntryTest, EveryNumberCellRefusesWhatIsNoNumberWithinTheBound) {
    const CellEntry entries[] = {
        {"销货单 件数", opener<sales::SalesSlipWindow>(1), "订单高级表格", 1, 4},
        {"销货单 单价", opener<sales::SalesSlipWindow>(1), "订单高级表格", 1, 6},
        {"退货单 单价", opener<returns::ReturnSlipWindow>(1), "订单高级表格", 1, 6},
        {"采购录入 数量", opener<purchasing::PurchaseEntryWindow>(1), "高级表格1", 1, 4},
        {"采购录入 单价", opener<purchasing::PurchaseEntryWindow>(1), "高级表格1", 1, 5},
        {"采购明细 单价", opener<purchasing::PurchaseDetailWindow>(), "高级表格1", 1, 5},
        {"原料出库 数量", opener<stock::MaterialStockWindow>(), "原料高级表格", 1, 4},
        {"其它出入库 数量", opener<stock::MaterialStockWindow>(), "其它高级表格", 1, 4},
    };
    for (const CellEntry& entry : entries) {
        SCOPED_TRACE(entry.window);
        const std::unique_ptr<QWidget> window = entry.open();
        auto* grid = window->findChild<platform::ItemGridControl*>(QString::fromUtf8(entry.grid));
        ASSERT_NE(grid, nullptr);
        grid->gridTypeCell(entry.row, entry.column, QStringLiteral("5"));
        // The grid may show the 5 with decimals, so it is checked as a number once and its exact
        // text is kept for the comparisons below.
        const QString kept = grid->gridGetCell(entry.row, entry.column);
        ASSERT_EQ(platform::toNumber(kept), 5);
        for (const QString& bad : badTexts) {
            SCOPED_TRACE(bad.toStdString());
            // Emptied for each text, so that the one-element list below proves exactly one message
            // for this entry and none left from the last.
            boxes().boxes.clear();
            grid->gridTypeCell(entry.row, entry.column, bad);
            EXPECT_EQ(boxes().texts(), QStringList{refused});
            EXPECT_EQ(grid->gridGetCell(entry.row, entry.column), kept);
        }
    }
}

// Checks both origins of the text a box falls back to: a number typed and accepted before, and a
// text the program put there.
TEST_F(NumberEntryTest, EveryNumberBoxGivesBackItsTextWhenTheTypedOneIsNoNumber) {
    const BoxEntry entries[] = {
        {"销货单", opener<sales::SalesSlipWindow>(), "优惠金额编辑框"},
        {"产品入库", opener<stock::ProductStockInWindow>(), "单件数量编辑框"},
        {"产品入库", opener<stock::ProductStockInWindow>(), "数量编辑框"},
        {"产品入库", opener<stock::ProductStockInWindow>(), "销售价编辑框"},
        {"产品入库", opener<stock::ProductStockInWindow>(), "成本价编辑框"},
        {"修改库存", opener<stock::StockEditWindow>(), "每件数量编辑框"},
        {"修改库存", opener<stock::StockEditWindow>(), "数量编辑框"},
        {"修改库存", opener<stock::StockEditWindow>(), "成本价格编辑框"},
        {"收款单", opener<accounts::ReceiptSlipWindow>(), "收款金额编辑框"},
        {"收款单", opener<accounts::ReceiptSlipWindow>(), "优惠金额编辑框"},
        {"付款单", opener<accounts::PaymentSlipWindow>(), "付款金额编辑框"},
        {"转款", opener<accounts::FundTransferWindow>(), "转款金额编辑框"},
        {"账户设置", opener<accounts::AccountSetupWindow>(), "账款金额编辑框"},
    };
    for (const BoxEntry& entry : entries) {
        // The box name joins the trace because several windows appear in more than one entry.
        SCOPED_TRACE(std::string(entry.window) + " " + entry.box);
        const std::unique_ptr<QWidget> window = entry.open();
        auto* box = window->findChild<QLineEdit*>(QString::fromUtf8(entry.box));
        ASSERT_NE(box, nullptr);
        box->setText(QStringLiteral("8")); // as the window fills it
        // A negative number with decimals is a valid entry in every box listed, and it replaces
        // the 8. From here on a refusal has to give back -12.5, not the 8 the box was filled with.
        typeIntoBox(*box, QStringLiteral("-12.5"));
        ASSERT_EQ(box->text(), QStringLiteral("-12.5"));
        for (const QString& bad : badTexts) {
            SCOPED_TRACE(bad.toStdString());
            boxes().boxes.clear();
            typeIntoBox(*box, bad);
            EXPECT_EQ(boxes().texts(), QStringList{refused});
            EXPECT_EQ(box->text(), QStringLiteral("-12.5"));
        }
        // The program fills the box again after typing, so the refused x must give back 8 and not
        // the -12.5 typed earlier.
        box->setText(QStringLiteral("8"));
        typeIntoBox(*box, QStringLiteral("x"));
        EXPECT_EQ(box->text(), QStringLiteral("8"));
    }
}

// Each factor within the bound, their product beyond it: the typed cell is emptied
// again, so no amount beyond the bound stands in the grid.
TEST_F(NumberEntryTest, ATypedNumberWhoseAmountPassesTheBoundIsEmptied) {
    // The columns differ between the slips and the purchase entry: price and amount are 6 and 7 on
    // a slip, 5 and 6 on a purchase.
    const struct {
        const char* window;
        WindowOpener open;
        int quantityColumn;
        int priceColumn;
        int amountColumn;
    } entries[] = {
        {"销货单", opener<sales::SalesSlipWindow>(1), 4, 6, 7},
        {"退货单", opener<returns::ReturnSlipWindow>(1), 4, 6, 7},
        {"采购录入", opener<purchasing::PurchaseEntryWindow>(1), 4, 5, 6},
    };
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.window);
        const std::unique_ptr<QWidget> window = entry.open();
        auto* grid = window->findChild<platform::ItemGridControl*>();
        ASSERT_NE(grid, nullptr);
        // With 1 in column 3 the amount is simply quantity times price in all three windows.
        grid->gridTypeCell(1, 3, QStringLiteral("1"));
        grid->gridTypeCell(1, entry.quantityColumn, QStringLiteral("100000"));
        grid->gridTypeCell(1, entry.priceColumn, QStringLiteral("10000"));
        // 100000 × 10000 is exactly 1000000000: the bound itself is still allowed.
        ASSERT_EQ(platform::toNumber(grid->gridGetCell(1, entry.amountColumn)), 1e9);
        boxes().boxes.clear();
        // 100000 × 10000.01 is 1000001000, which is 1000 too much although both factors are far
        // below the bound.
        grid->gridTypeCell(1, entry.priceColumn, QStringLiteral("10000.01"));
        EXPECT_EQ(boxes().texts(), QStringList{refused});
        // Unlike a refused text, this entry does not bring back the earlier 10000: the price is
        // cleared and the amount goes with it.
        EXPECT_EQ(grid->gridGetCell(1, entry.priceColumn), QString());
        EXPECT_EQ(grid->gridGetCell(1, entry.amountColumn), QString());
    }
}

} // namespace
