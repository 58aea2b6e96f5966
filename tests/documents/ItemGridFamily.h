#pragma once
// Every item grid of the program on the fixture installation: the windows that
// hold one (sales and return slips, purchase entry and detail, order and return
// detail, both grids of 原料库管理), each opened as a user finds it, and keys
// typed as a user types them (to whatever has the focus in the active window).

#include "data/EditionProfile.h"
#include "data/Program.h"
#include "data/PurchaseRecord.h"
#include "data/ReturnRecord.h"
#include "data/Tables.h"
#include "fixture/Fixture.h"
#include "fixture/RecordBuilders.h"
#include "fixture/ReturnBuilders.h"
#include "platform/ItemGridControl.h"
#include "platform/TextServices.h"
#include "platform/WindowSeam.h"
#include "platform/Windows.h"
#include "purchasing/PurchaseDetailWindow.h"
#include "purchasing/PurchaseEntryWindow.h"
#include "returns/ReturnDetailWindow.h"
#include "returns/ReturnSlipWindow.h"
#include "sales/OrderDetailWindow.h"
#include "sales/SalesSlipWindow.h"
#include "stock/MaterialStockWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <algorithm>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <vector>

namespace item_grid_family {

using Window = std::unique_ptr<QDialog>;

// ---- Keys and clicks as a user gives them ----------------------------------------

// Shows the window and makes it the active one, so that keys reach its focus.
inline void activate(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

inline QWidget* focus() {
    return static_cast<QWidget*>(nullptr); // QTest sends to the focus widget
}

inline void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(focus(), key, modifiers);
}

// Key by key; a character beyond Latin-1 comes as a key carrying its text, as the
// input method delivers it.
inline void typeKeys(const QString& text) {
    for (const QChar character : text) {
        if (character.unicode() < 0x80) {
            QTest::keyClicks(focus(), QString(character));
        } else {
            QTest::sendKeyEvent(QTest::Click, focus(), Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
        }
    }
}

// Keys typed on the cell under the cursor, ended with Enter.
inline void typeIntoCell(platform::ItemGridControl& grid, int row, int column,
                         const QString& text) {
    grid.setFocus();
    grid.gridMoveCursor(row, column);
    typeKeys(text);
    pressKey(Qt::Key_Return);
}

inline void doubleClickCell(platform::ItemGridControl& grid, int row, int column) {
    const QPoint at = grid.visualRect(grid.model()->index(row, column)).center();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(at),
                            grid.viewport()->mapToGlobal(QPointF(at)), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &doubleClick);
}

template <class Control> Control& controlOf(QWidget& window, const QString& name) {
    auto* found = window.findChild<Control*>(name);
    if (found == nullptr) {
        ADD_FAILURE() << "missing control " << name.toStdString();
        throw std::runtime_error("missing control");
    }
    return *found;
}

inline platform::ItemGridControl& gridOf(QWidget& window, const QString& name) {
    return controlOf<platform::ItemGridControl>(window, name);
}

// Types the cells of an item row left to right (empty texts skip).
inline void typeRow(platform::ItemGridControl& grid, int row, const QStringList& cells) {
    for (int column = 0; column < cells.size(); ++column) {
        if (!cells.at(column).isEmpty()) {
            grid.gridTypeCell(row, column, cells.at(column));
        }
    }
}

// ---- The installation every grid window is opened on ----------------------------

inline const QString customer = QStringLiteral("张三");
inline const QString customerPhone = QStringLiteral("13800000001");
inline const QString supplier = QStringLiteral("鞋料厂");
inline const QString slipGrid = QStringLiteral("订单高级表格");
inline const QString purchaseGrid = QStringLiteral("高级表格1");

class ItemGridFamilyTest : public testing_support::InstallationTest {
protected:
    void SetUp() override {
        InstallationTest::SetUp();
        platform::setCurrentDateTimeForTests(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
        testing_support::givenItemGridSettings();
        testing_support::givenQuietSalesSettings();
        testing_support::givenPurchaseGridSettings();
        data::program().rowFixedPrices.fill(QString());
        data::program().returnFixedPrice.fill(QString());
        testing_support::givenCustomer(customer, customerPhone, QStringLiteral("城东"));
        testing_support::givenSupplier(supplier, QStringLiteral("广州"), 0);
        testing_support::givenMaterial(QStringLiteral("牛皮"), QStringLiteral("1mm"),
                                       QStringLiteral("黑"), QStringLiteral("张"), 9);
    }
    void TearDown() override {
        platform::setCurrentDateTimeForTests(QDateTime());
        InstallationTest::TearDown();
    }

    static data::Settings& settings() { return data::program().currentSettings; }
};

// ---- Each window as a user finds it, on that installation ------------------------

// A new sales slip for 张三, not yet settled; Slip: the sales slip or one derived
// from it.
template <class Slip = sales::SalesSlipWindow> Window openSalesSlipAs() {
    auto window = platform::createWindow<Slip>();
    controlOf<platform::EventToolbar>(*window, QStringLiteral("工具条1")).clickButton(1);
    platform::setComboText(controlOf<QComboBox>(*window, QStringLiteral("客户组合框")), customer);
    controlOf<QLineEdit>(*window, QStringLiteral("联系电话编辑框")).setText(customerPhone);
    controlOf<QComboBox>(*window, QStringLiteral("结算情况组合框"))
        .setCurrentText(QStringLiteral("未结算"));
    return window;
}

// A new return slip with 张三 picked from the list, not put back into stock.
template <class Slip = returns::ReturnSlipWindow> Window openReturnSlipAs() {
    auto window = platform::createWindow<Slip>();
    controlOf<platform::EventToolbar>(*window, QStringLiteral("工具条1")).clickButton(1);
    window->fillCustomerCombo();
    auto& combo = controlOf<QComboBox>(*window, QStringLiteral("客户组合框"));
    const int index = combo.findText(customer);
    combo.setCurrentIndex(index);
    emit combo.activated(index);
    controlOf<QComboBox>(*window, QStringLiteral("处理组合框"))
        .setCurrentText(data::treatmentNoRestock);
    return window;
}

// A new purchase of raw materials from 鞋料厂, not yet settled.
template <class Entry = purchasing::PurchaseEntryWindow> Window openPurchaseEntryAs() {
    auto window = platform::createWindow<Entry>();
    controlOf<platform::EventToolbar>(*window, QStringLiteral("工具条1")).clickButton(1);
    controlOf<QComboBox>(*window, QStringLiteral("采购物品组合框"))
        .setCurrentText(data::goodsMaterial);
    window->onGoodsKindChosen();
    controlOf<QComboBox>(*window, QStringLiteral("结算方式组合框"))
        .setCurrentText(QStringLiteral("未结算"));
    platform::setComboText(controlOf<QComboBox>(*window, QStringLiteral("供方组合框")), supplier);
    return window;
}

// The detail of a stored purchase of 2 张 牛皮 at 10 (20).
template <class Detail = purchasing::PurchaseDetailWindow> Window openPurchaseDetailAs() {
    {
        Window entry = openPurchaseEntryAs();
        typeRow(gridOf(*entry, purchaseGrid), 1, {"牛皮", "1mm", "黑", "", "2", "10"});
        controlOf<platform::EventToolbar>(*entry, QStringLiteral("工具条1")).clickButton(3);
    }
    data::program().purchaseDetailRecordNo = 1;
    return platform::createWindow<Detail>();
}

// The detail of a stored sale in the paper layout in force.
template <class Detail = sales::OrderDetailWindow> Window openOrderDetailAs() {
    testing_support::OrderSpec sale;
    sale.layout = data::program().currentSettings.paperLayout;
    data::program().orderDetailRecordNo = testing_support::givenOrder(sale);
    return platform::createWindow<Detail>();
}

// The detail of a stored three-part return.
template <class Detail = returns::ReturnDetailWindow> Window openReturnDetailAs() {
    testing_support::givenReturn(QStringLiteral("202403010001"), customer, customerPhone,
                                 QStringLiteral("2024年3月01日"), data::treatmentNoRestock,
                                 {{"红", "皮鞋", "40", "1", "2", "2", "10.00", "20.00", ""}});
    data::program().returnDetailRecordNo = 1;
    return platform::createWindow<Detail>();
}

// 原料库管理 with an other-move kind chosen, so that both grids take entries.
template <class Stock = stock::MaterialStockWindow> Window openMaterialStockAs() {
    auto window = platform::createWindow<Stock>();
    controlOf<QComboBox>(*window, QStringLiteral("其它出库组合框")).setCurrentIndex(0);
    return window;
}

inline Window openSalesSlip() {
    return openSalesSlipAs();
}
inline Window openReturnSlip() {
    return openReturnSlipAs();
}
inline Window openPurchaseEntry() {
    return openPurchaseEntryAs();
}
inline Window openPurchaseDetail() {
    return openPurchaseDetailAs();
}
inline Window openOrderDetail() {
    return openOrderDetailAs();
}
inline Window openReturnDetail() {
    return openReturnDetailAs();
}
inline Window openMaterialStock() {
    return openMaterialStockAs();
}

// One item grid of the program: the window that holds it, opened in a paper layout.
struct GridWindow {
    const char* id; // test name
    QString paper;  // 发票份数 in force when the window opens
    Window (*open)();
    QString gridName;
    bool takesTyping = true;
    int totalRow = 0; // 0: no total row
    int amountColumn = 0;
    std::vector<int> partWidths; // from column 0; later columns keep the grid's default
    int wholeDateColumn = -1;    // laid down by no width: at least the default, to hold a date
};

inline void PrintTo(const GridWindow& grid, std::ostream* out) {
    *out << grid.id;
}

inline const std::vector<int> slipWidths{100, 100, 100, 60, 60, 100, 60};
inline const std::vector<int> purchaseWidths{80, 80, 80, 60};

inline const std::vector<GridWindow>& everyItemGrid() {
    const QString thirds = data::paperThirds;
    const QString halves = QStringLiteral("二等分");
    static const std::vector<GridWindow> grids{
        {"SalesSlipThirds", thirds, openSalesSlip, slipGrid, true, 7, 7, slipWidths},
        {"SalesSlipHalves", halves, openSalesSlip, slipGrid, true, 13, 7, slipWidths},
        {"ReturnSlipThirds", thirds, openReturnSlip, slipGrid, true, 7, 7, slipWidths},
        {"ReturnSlipHalves", halves, openReturnSlip, slipGrid, true, 13, 7, slipWidths},
        {"PurchaseEntryThirds", thirds, openPurchaseEntry, purchaseGrid, true, 7, 6,
         purchaseWidths},
        {"PurchaseEntryHalves", halves, openPurchaseEntry, purchaseGrid, true, 13, 6,
         purchaseWidths},
        {"PurchaseDetailThirds", thirds, openPurchaseDetail, purchaseGrid, true, 7, 6,
         purchaseWidths},
        {"PurchaseDetailHalves", halves, openPurchaseDetail, purchaseGrid, true, 13, 6,
         purchaseWidths},
        {"OrderDetailThirds", thirds, openOrderDetail, slipGrid, false, 7, 7, slipWidths},
        {"OrderDetailHalves", halves, openOrderDetail, slipGrid, false, 13, 7, slipWidths},
        {"ReturnDetail", thirds, openReturnDetail, slipGrid, false, 7, 7, slipWidths},
        {"MaterialIssue",
         thirds,
         openMaterialStock,
         QStringLiteral("原料高级表格"),
         true,
         0,
         0,
         {},
         6},
        {"MaterialOtherMove",
         thirds,
         openMaterialStock,
         QStringLiteral("其它高级表格"),
         true,
         0,
         0,
         {},
         6},
    };
    return grids;
}

// The grids of everyItemGrid() that pass the test.
inline std::vector<GridWindow> itemGridsWhere(bool (*test)(const GridWindow&)) {
    std::vector<GridWindow> chosen;
    std::copy_if(everyItemGrid().begin(), everyItemGrid().end(), std::back_inserter(chosen), test);
    return chosen;
}

template <class Case> std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.id;
}

// The fixture of a test run once per item grid: the window opened in the grid's
// paper layout.
class OpenedGridTest : public ItemGridFamilyTest, public ::testing::WithParamInterface<GridWindow> {
protected:
    void SetUp() override {
        ItemGridFamilyTest::SetUp();
        settings().paperLayout = GetParam().paper;
        window = GetParam().open();
    }
    void TearDown() override {
        window.reset();
        ItemGridFamilyTest::TearDown();
    }
    platform::ItemGridControl& grid() { return gridOf(*window, GetParam().gridName); }

    Window window;
};

} // namespace item_grid_family
