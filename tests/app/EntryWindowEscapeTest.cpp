// Escape in the windows that hold typed work: it closes an open drop-down list or
// cell editor and otherwise does nothing, so nothing typed is lost; the main window
// does not end the program. Query windows still close on Escape.

#include "accounts/AccountSetupWindow.h"
#include "accounts/FundTransferWindow.h"
#include "accounts/PaymentSlipWindow.h"
#include "accounts/ReceiptSlipWindow.h"
#include "app/MainWindow.h"
#include "data/Program.h"
#include "data/TableBackup.h"
#include "data/Tables.h"
#include "fixture/Fixture.h"
#include "fixture/PurchasingBuilders.h"
#include "fixture/RecordBuilders.h"
#include "fixture/Typing.h"
#include "fixture/WindowDriving.h"
#include "platform/ItemGridControl.h"
#include "platform/TextServices.h"
#include "platform/WindowSeam.h"
#include "purchasing/PurchaseDetailWindow.h"
#include "purchasing/PurchaseEntryWindow.h"
#include "returns/ReturnSlipWindow.h"
#include "sales/OrderQueryWindow.h"
#include "sales/SalesSlipWindow.h"
#include "stock/MaterialStockWindow.h"
#include "stock/ProductStockInWindow.h"
#include "stock/StockEditWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>

namespace {

using testing_support::begun;
using testing_support::made;
using testing_support::showActive;

// One row of the table that both window tests walk. A null combo or grid means the window has no
// such control, and the tests skip that step. The texts are UTF-8 bytes and pass through
// QString::fromUtf8 before they are typed or compared.
struct EntryWindowCase {
    const char* title;
    // Called anew in each test, so no window carries typed text from one test into the other. The
    // caller owns the result, which is destroyed at the end of its loop pass.
    testing_support::WindowMaker open;
    const char* typedBox; // a box the user types into, and what
    const char* typedText;
    const char* combo; // a combo box whose list drops down
    const char* grid;  // the item grid, if any
};

// A new entry window is covered by adding a row here. Leave combo or grid null where there is
// none: the row for 修改库存 has neither, so the first test checks only its text box and the second
// does no more than open and show it.
const EntryWindowCase entryWindows[] = {
    {"销货单窗口", begun<sales::SalesSlipWindow>(), "单位名称编辑框", "城东鞋店", "客户组合框",
     "订单高级表格"},
    {"退货单", begun<returns::ReturnSlipWindow>(), "单位名称编辑框", "城东鞋店", "客户组合框",
     "订单高级表格"},
    {"采购录入窗口", begun<purchasing::PurchaseEntryWindow>(), "备注编辑框", "加急", "供方组合框",
     "高级表格1"},
    {"采购录入窗口 (修改)", made<purchasing::PurchaseDetailWindow>(), "备注编辑框", "加急", nullptr,
     "高级表格1"},
    {"原料库管理", made<stock::MaterialStockWindow>(), "出库日期编辑框", "2024年03月06日",
     "其它出库组合框", "原料高级表格"},
    {"入库管理", made<stock::ProductStockInWindow>(), "单位编辑框", "双", "颜色组合框", nullptr},
    {"修改库存", made<stock::StockEditWindow>(), "单位编辑框", "双", nullptr, nullptr},
    {"收款单编号", begun<accounts::ReceiptSlipWindow>(), "摘要编辑框", "收张三款", "收款方式组合框",
     nullptr},
    {"付款单编号", begun<accounts::PaymentSlipWindow>(), "摘要编辑框", "付货款", "付款方式组合框",
     nullptr},
    {"资金转换窗口", made<accounts::FundTransferWindow>(), "摘要编辑框", "存款", "转出账户组合框",
     nullptr},
    {"建账录入", made<accounts::AccountSetupWindow>(), "地址编辑框", "城西", "客户组合框", nullptr},
};

class EntryWindowEscapeTest : public testing_support::InstallationTest {
protected:
    // The base set-up comes first, since the records below go into the installation it prepares.
    // The clock is fixed at 5 March 2024, 9:00; the date typed in the 原料库管理 row is 6 March, so it
    // can't be mistaken for the current day.
    void SetUp() override {
        InstallationTest::SetUp();
        platform::setCurrentDateTimeForTests(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
        testing_support::givenItemGridSettings();
        testing_support::givenCustomer(QStringLiteral("张三"), QStringLiteral("135"),
                                       QStringLiteral("城东"));
        testing_support::givenRecord(data::alias::accountBalances, {QStringLiteral("现金"), 100.0});
        testing_support::givenSupplier(QStringLiteral("鞋料厂"), QStringLiteral("广州"), 0);
        testing_support::givenProduct(QStringLiteral("红"), QStringLiteral("皮鞋"),
                                      QStringLiteral("40"), QStringLiteral("双"), 5);
        testing_support::givenStoredPurchase();
    }
    void TearDown() override {
        // The fixed time is set outside the fixture object, so it has to be replaced by an invalid
        // QDateTime here or it would outlast this test.
        platform::setCurrentDateTimeForTests(QDateTime());
        InstallationTest::TearDown();
    }
    // Escape pressed where the keyboard focus is, as a user presses it.
    static void pressEscape() {
        // Needs a window that is active and has focus, which is why the tests call showActive
        // first. Sending the key to the window itself would skip the focused control, which gets
        // the first chance to handle it.
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, Qt::Key_Escape);
    }
    static void expectStillOpen(const QDialog& window) {
        // Visibility is what reveals a closing by Escape: QDialog::Rejected is 0, the same result
        // an untouched dialog has. The second check catches a dialog that was accepted, whose
        // result would be 1.
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.result(), 0);
    }
};

// Types into a box and, where there is one, into the grid, then presses Escape in each place. The
// text must survive both presses, so the box is read once more at the end.
TEST_F(EntryWindowEscapeTest, EscapeLeavesTheWindowOpenWithWhatWasTyped) {
    const QString typedRow = QStringLiteral("未存的行");
    for (const EntryWindowCase& c : entryWindows) {
        SCOPED_TRACE(c.title);
        const std::unique_ptr<QDialog> window = c.open();
        showActive(*window);
        auto& box = testing_support::namedControl<QLineEdit>(*window, c.typedBox);
        box.setFocus();
        // With the old content selected, typing replaces it. Otherwise a default value would stay
        // in front of or behind the typed text and the exact comparison would fail.
        box.selectAll();
        testing_support::typeText(box, QString::fromUtf8(c.typedText));
        EXPECT_EQ(box.text(), QString::fromUtf8(c.typedText));
        if (c.grid) {
            auto& grid = testing_support::namedControl<platform::ItemGridControl>(*window, c.grid);
            // Columns count from 0, so the count minus one is the last column whatever grid the
            // window has; with 8 columns it is column 7.
            grid.gridTypeCell(1, grid.gridColumnCount() - 1, typedRow);
            grid.setFocus();
            pressEscape();
            expectStillOpen(*window);
            EXPECT_EQ(grid.gridGetCell(1, grid.gridColumnCount() - 1), typedRow);
        }
        box.setFocus();
        pressEscape();
        expectStillOpen(*window);
        EXPECT_EQ(box.text(), QString::fromUtf8(c.typedText));
    }
}

TEST_F(EntryWindowEscapeTest, EscapeClosesAnOpenListOrCellEditorAndNotTheWindow) {
    for (const EntryWindowCase& c : entryWindows) {
        SCOPED_TRACE(c.title);
        const std::unique_ptr<QDialog> window = c.open();
        showActive(*window);
        if (c.combo) {
            auto& combo = testing_support::namedControl<QComboBox>(*window, c.combo);
            combo.setFocus();
            // An open list is a popup with its own view, so the key is sent to that view and not
            // to the combo box. The check before it makes sure there is a list for Escape to
            // close.
            combo.showPopup();
            ASSERT_TRUE(combo.view()->isVisible());
            QTest::keyClick(combo.view(), Qt::Key_Escape);
            EXPECT_FALSE(combo.view()->isVisible());
            expectStillOpen(*window);
        }
        if (c.grid) {
            auto& grid = testing_support::namedControl<platform::ItemGridControl>(*window, c.grid);
            grid.setFocus();
            // The cursor is moved first because edit() opens its editor on the current index.
            // gridOpenEditor() must then give a widget, and must give null again once Escape has
            // ended the editing.
            grid.gridMoveCursor(1, grid.gridColumnCount() - 1);
            grid.edit(grid.currentIndex());
            QWidget* editor = grid.gridOpenEditor();
            ASSERT_NE(editor, nullptr);
            QTest::keyClick(editor, Qt::Key_Escape);
            EXPECT_EQ(grid.gridOpenEditor(), nullptr);
            expectStillOpen(*window);
        }
    }
}

TEST_F(EntryWindowEscapeTest, EscapeOnTheMainWindowNeitherEndsTheProgramNorBacksUp) {
    // Role 1 is the administrator's, as in the login tests.
    data::program().currentRole = 1;
    app::MainWindow window;
    showActive(window);
    window.setFocus();
    pressEscape();
    expectStillOpen(window);
    // Both checks must come before close(), which itself ends the program. The comparison after
    // close() holds exactly one entry, so a second ending would fail it as well as a missing one.
    EXPECT_TRUE(endedWith.empty());
    EXPECT_FALSE(QDir(data::backupFolder()).exists());
    // Its close button still leaves through the closing routine.
    window.close();
    EXPECT_EQ(endedWith, std::vector<int>{0});
}

// The counterpart to the tests above: a window without typed work keeps QDialog's own handling of
// Escape. The hidden window is the telling check, since Rejected is also the result before the
// key.
TEST_F(EntryWindowEscapeTest, QueryWindowsStillCloseOnEscape) {
    const auto window = platform::createWindow<sales::OrderQueryWindow>();
    showActive(*window);
    pressEscape();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Rejected);
}

} // namespace
