// An edition's own window derives from the window of its family and redefines a
// routine: the two-phase creation runs a redefined created handler, and every
// other redefined routine runs from the real signal of its control (a button
// pressed, a cell entered or edited, a list item chosen, a double-click).

#include "ItemGridFamily.h"
#include "platform/ResultGrid.h"
#include "sales/OrderQueryWindow.h"
#include "statistics/StatisticsWindow.h"
#include "stock/ProductStockInWindow.h"
#include "stock/StockEditWindow.h"

#include <QCheckBox>
#include <QPushButton>

namespace item_grid_family {
namespace {

// The redefined routines that ran, in order.
QStringList& ran() {
    // Shared by all the windows below, since the redefined routines have no access to the running
    // test. It keeps its contents from one test to the next, so the fixture has to clear it.
    static QStringList routines;
    return routines;
}

void record(const char* routine) {
    ran() << QString::fromUtf8(routine);
}

// ---- One derived window per family ------------------------------------------------

class OwnSalesSlipWindow : public sales::SalesSlipWindow {
public:
    using SalesSlipWindow::SalesSlipWindow;

protected:
    // Does not call the routine of the base class, so the list shows that the call reached the
    // derived class and nothing of the original work happens. The other redefinitions that record
    // work the same way.
    void onSalesItemCellEntered() override { record("onSalesItemCellEntered"); }
};

class OwnOrderQueryWindow : public sales::OrderQueryWindow {
public:
    using OrderQueryWindow::OrderQueryWindow;

protected:
    void printStatement() override { record("printStatement"); }
};

class OwnOrderDetailWindow : public sales::OrderDetailWindow {
public:
    using OrderDetailWindow::OrderDetailWindow;
    void voidOrder() override { record("voidOrder"); }
};

class OwnReturnSlipWindow : public returns::ReturnSlipWindow {
public:
    using ReturnSlipWindow::ReturnSlipWindow;

protected:
    void onReturnItemEdited() override { record("onReturnItemEdited"); }
};

class OwnReturnDetailWindow : public returns::ReturnDetailWindow {
public:
    using ReturnDetailWindow::ReturnDetailWindow;
    void reprintReturnSlip() override { record("reprintReturnSlip"); }
};

class OwnPurchaseEntryWindow : public purchasing::PurchaseEntryWindow {
public:
    using PurchaseEntryWindow::PurchaseEntryWindow;

protected:
    void onPurchaseCellEntered() override { record("onPurchaseCellEntered"); }
};

class OwnPurchaseDetailWindow : public purchasing::PurchaseDetailWindow {
public:
    using PurchaseDetailWindow::PurchaseDetailWindow;

protected:
    // Runs while the window is being created, so its name is already in the list when the opening
    // function returns.
    void loadPurchaseDetail() override { record("loadPurchaseDetail"); }
};

class OwnMaterialStockWindow : public stock::MaterialStockWindow {
public:
    using MaterialStockWindow::MaterialStockWindow;

protected:
    void issueMaterial() override { record("issueMaterial"); }
};

class OwnProductStockInWindow : public stock::ProductStockInWindow {
public:
    using ProductStockInWindow::ProductStockInWindow;

protected:
    void onStockInNameChosen() override { record("onStockInNameChosen"); }
};

class OwnStockEditWindow : public stock::StockEditWindow {
public:
    using StockEditWindow::StockEditWindow;

protected:
    void saveStockEdit() override { record("saveStockEdit"); }
};

class OwnStatisticsWindow : public statistics::StatisticsWindow {
public:
    using StatisticsWindow::StatisticsWindow;

protected:
    // The cell numbers are ignored: the test only asks whether the double-click arrives here.
    void drillDownStock(int, int) override { record("drillDownStock"); }
};

// ---- Each opened as a user finds it, and the user's act that runs the routine --------

// In statement mode with a customer, so that 打印对账单 can be pressed.
Window openOrderQuery() {
    auto window = platform::createWindow<OwnOrderQueryWindow>();
    // The customer is filled in before the box is ticked, so statement mode starts with a customer
    // present.
    platform::setComboText(controlOf<QComboBox>(*window, QStringLiteral("客户名称组合框")),
                           customer);
    // click toggles the box and sends the signals of a real click; setting the state from code
    // would not send clicked.
    controlOf<QCheckBox>(*window, QStringLiteral("对账单选择框")).click();
    return window;
}

Window openProductStockIn() {
    return platform::createWindow<OwnProductStockInWindow>();
}

Window openStockEdit() {
    // createWindow gets no arguments here, so the table and record to edit are handed over in the
    // program state and must be set before the window exists.
    data::program().stockEditTable = data::alias::materials;
    data::program().stockEditRecordNo = 1; // 牛皮
    return platform::createWindow<OwnStockEditWindow>();
}

Window openStatistics() {
    return platform::createWindow<OwnStatisticsWindow>();
}

void clickToolbar(QDialog& window, int button) {
    controlOf<platform::EventToolbar>(window, QStringLiteral("工具条1")).clickButton(button);
}

void clickButton(QDialog& window, const char* name) {
    controlOf<QPushButton>(window, QString::fromUtf8(name)).click();
}

void chooseFirstItem(QDialog& window, const char* combo) {
    // Qt sends activated only when a user chooses an item, not when code changes the index, so the
    // signal is sent by hand. The current item of the box is not changed by this.
    emit controlOf<QComboBox>(window, QString::fromUtf8(combo)).activated(0);
}

// One case of the test below: how to open the window, what the user does, and which routine must
// run. Plain function pointers are enough because the lambdas capture nothing.
struct DerivedWindow {
    const char* id;
    Window (*open)();
    void (*act)(QDialog& window); // nothing: the routine is the created handler
    QString routine;
};

// GoogleTest finds this by its name and argument type, so it must stay in the namespace of
// DerivedWindow. Without it a failing case would be printed as raw bytes.
void PrintTo(const DerivedWindow& derived, std::ostream* out) {
    *out << derived.id;
}

const std::vector<DerivedWindow>& derivedWindows() {
    // Built on the first call and not as a global, because the test cases are registered during
    // static initialization, when a global from another file might not be ready yet.
    static const std::vector<DerivedWindow> windows{
        {"SalesSlip", openSalesSlipAs<OwnSalesSlipWindow>,
         [](QDialog& w) { gridOf(w, slipGrid).gridMoveCursor(1, 0); }, "onSalesItemCellEntered"},
        {"OrderQuery", openOrderQuery, [](QDialog& w) { clickButton(w, "对账单按钮"); },
         "printStatement"},
        {"OrderDetail", openOrderDetailAs<OwnOrderDetailWindow>,
         [](QDialog& w) { clickToolbar(w, 3); }, "voidOrder"},
        {"ReturnSlip", openReturnSlipAs<OwnReturnSlipWindow>,
         [](QDialog& w) { gridOf(w, slipGrid).gridTypeCell(1, 4, QStringLiteral("2")); },
         "onReturnItemEdited"},
        {"ReturnDetail", openReturnDetailAs<OwnReturnDetailWindow>,
         [](QDialog& w) { clickToolbar(w, 3); }, "reprintReturnSlip"},
        {"PurchaseEntry", openPurchaseEntryAs<OwnPurchaseEntryWindow>,
         [](QDialog& w) { gridOf(w, purchaseGrid).gridMoveCursor(1, 0); }, "onPurchaseCellEntered"},
        {"PurchaseDetail", openPurchaseDetailAs<OwnPurchaseDetailWindow>, nullptr,
         "loadPurchaseDetail"},
        {"MaterialStock", openMaterialStockAs<OwnMaterialStockWindow>,
         [](QDialog& w) { clickButton(w, "正常出库按钮"); }, "issueMaterial"},
        {"ProductStockIn", openProductStockIn,
         [](QDialog& w) { chooseFirstItem(w, "产品名称组合框"); }, "onStockInNameChosen"},
        {"StockEdit", openStockEdit, [](QDialog& w) { clickButton(w, "修改按钮"); },
         "saveStockEdit"},
        {"Statistics", openStatistics,
         [](QDialog& w) {
             // The double-click goes through the grid control itself, so the connection between
             // the grid and the window is tested too.
             controlOf<platform::ResultGridControl>(w, QStringLiteral("高级表格1"))
                 .gridDoubleClickCell(1, 0);
         },
         "drillDownStock"},
    };
    return windows;
}

class DerivedWindowTest : public ItemGridFamilyTest,
                          public ::testing::WithParamInterface<DerivedWindow> {
protected:
    void SetUp() override {
        ItemGridFamilyTest::SetUp();
        // Emptied after the base class has set up, so that nothing recorded during the preparation
        // counts for the test.
        ran().clear();
    }
    void TearDown() override {
        ran().clear();
        ItemGridFamilyTest::TearDown();
    }
};

TEST_P(DerivedWindowTest, TheRedefinedRoutineRunsFromTheRealSignal) {
    const DerivedWindow& derived = GetParam();
    // Held until the test ends, because the act works on the controls of the living window.
    const Window window = derived.open();
    // Without an act, creating the window must already have run the routine, so the list is
    // checked right after opening. For PurchaseDetail it then holds just loadPurchaseDetail.
    if (derived.act == nullptr) {
        EXPECT_EQ(ran(), QStringList{derived.routine}) << "run by the created handler";
        return;
    }
    // Without this check, a routine run by the opening itself could pass for one run by the user's
    // act.
    EXPECT_TRUE(ran().isEmpty()) << "nothing runs it before the user acts";
    derived.act(*window);
    // Comparing the whole list shows that the routine ran exactly once and that no other recorded
    // routine ran with it.
    EXPECT_EQ(ran(), QStringList{derived.routine});
}

// Runs the test once for each entry of derivedWindows, so a new window family needs only a class
// and an entry there. The last argument names the cases.
INSTANTIATE_TEST_SUITE_P(EveryFamily, DerivedWindowTest, ::testing::ValuesIn(derivedWindows()),
                         caseName<DerivedWindow>);

// ---- The created handler --------------------------------------------------------

class OwnGridSalesSlipWindow : public sales::SalesSlipWindow {
public:
    using SalesSlipWindow::SalesSlipWindow;
    // Counts the layout calls, so a test can tell one call from none or from two.
    int ownLayouts = 0;

protected:
    // Replaces the layout of the base class completely. Three rows and the text in the first cell
    // serve as marks that the test can find in the grid.
    void layoutSalesGrid() override {
        ++ownLayouts;
        grid_->gridSetRowCount(3);
        grid_->gridSetCell(0, 0, QStringLiteral("自定义"));
    }
};

using CreatedHandlerTest = ItemGridFamilyTest;

TEST_F(CreatedHandlerTest, TheDerivedGridLayoutRunsAtCreation) {
    const auto derived = platform::createWindow<OwnGridSalesSlipWindow>();
    // Exactly one: a second layout during creation would set up the grid again and could wipe what
    // was filled in between.
    EXPECT_EQ(derived->ownLayouts, 1);
    platform::ItemGridControl& grid = gridOf(*derived, slipGrid);
    EXPECT_EQ(grid.gridGetCell(0, 0), QStringLiteral("自定义"));
    // The row count must still be 3, so nothing that runs later in the creation may resize the
    // grid.
    EXPECT_EQ(grid.gridRowCount(), 3);
}

// While a base class constructor runs, C++ does not send virtual calls to the derived class, so a
// layout started there would miss the redefinition. That is why creation has two phases, and why
// windows have to be made with createWindow: an object that is only constructed has not been laid
// out.
TEST_F(CreatedHandlerTest, ConstructingAloneLaysNothingOut) {
    const OwnGridSalesSlipWindow constructed;
    EXPECT_EQ(constructed.ownLayouts, 0);
}

} // namespace
} // namespace item_grid_family
