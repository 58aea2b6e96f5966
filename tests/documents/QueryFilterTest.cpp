// The name filter of every query window: a box left empty or emptied after a pick
// filters nothing; a name picked from the list filters; a typed name (even one of
// the list) filters only where the window compares the box text: the statement of
// the order query and the statistics. A new kind of ledger starts with an empty box.

#include "accounts/LedgerQueryWindow.h"
#include "data/Tables.h"
#include "fixture/ComboActions.h"
#include "fixture/Fixture.h"
#include "fixture/PurchasingBuilders.h"
#include "fixture/QueryWindows.h"
#include "fixture/RecordBuilders.h"
#include "fixture/ReturnBuilders.h"
#include "platform/ItemGridControl.h"
#include "platform/TextServices.h"
#include "purchasing/PurchaseListWindow.h"
#include "returns/ReturnQueryWindow.h"
#include "sales/OrderQueryWindow.h"
#include "statistics/StatisticsWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <functional>
#include <memory>
#include <set>

namespace {

using testing_support::controlOf;
using testing_support::pickFromList;
using testing_support::typeIntoCombo;
using testing_support::WindowOpener;
using testing_support::WindowStep;

using Keys = std::set<QString>;

const QString zhang = QStringLiteral("张三");
const QString li = QStringLiteral("李四");
const QString makerA = QStringLiteral("甲厂");
const QString makerB = QStringLiteral("乙厂");

void chooseKind(QWidget& window, const QString& kind) {
    testing_support::chooseItem(window, QStringLiteral("搜索条件组合框"), kind);
}

// A query window opened on a month of 2024 (the returns are of February, so that
// their 应收 rows stay out of January's ledger), its mode or kind chosen; the listed
// parties are told apart by the keys their rows show in keyColumn.
struct QueryWindow {
    const char* name;
    WindowOpener open;
    QString combo;
    bool comparesBoxText; // else only a picked name filters
    QString first, second;
    int keyColumn;
    QString firstKey, secondKey;
};

template <class Window>
WindowOpener opener(
    WindowStep step = [](QWidget&) {}, int month = 1) {
    return testing_support::openOnDays<Window>(QDate(2024, month, 1), QDate(2024, month, 28), step);
}

class QueryFilterTest : public testing_support::InstallationTest {
protected:
    void SetUp() override {
        InstallationTest::SetUp();
        testing_support::givenOrder({.day = 5, .serial = 1, .customer = zhang});
        testing_support::givenOrder(
            {.day = 5, .serial = 2, .customer = li, .phone = QStringLiteral("13900000002")});
        for (const QString& customer : {zhang, li}) {
            const bool first = customer == zhang;
            testing_support::givenReturn(first ? "202402050001" : "202402050002", customer,
                                         first ? testing_support::orderCustomerPhone
                                               : QStringLiteral("13900000002"),
                                         QStringLiteral("2024年2月05日"), QStringLiteral("不入库"),
                                         {{"黑", "皮鞋", "40", "1", "1", "1", "10", "10", ""}});
        }
        double number = 202401050001.0;
        for (const QString& maker : {makerA, makerB}) {
            testing_support::givenSupplier(maker, QStringLiteral("广州"), 0);
            testing_support::givenRecord(
                data::alias::purchases, {number++, QStringLiteral("2024年1月05日"), "", "", maker});
        }
    }

    // Column keyColumn of the data rows (the "合计" row left out).
    static Keys listed(QWidget& window, int keyColumn) {
        auto& grid = controlOf<platform::ItemGridControl>(window, QStringLiteral("高级表格1"));
        Keys keys;
        for (int row = 1; row < grid.gridRowCount(); ++row) {
            const QString first = grid.gridGetCell(row, 0);
            if (!first.isEmpty() && first != QStringLiteral("合计"))
                keys.insert(grid.gridGetCell(row, keyColumn));
        }
        return keys;
    }
    static Keys query(QWidget& window, int keyColumn) {
        controlOf<QPushButton>(window, QStringLiteral("开始查询按钮")).click();
        return listed(window, keyColumn);
    }

    static std::vector<QueryWindow> queryWindows() {
        const QString firstOrder = QStringLiteral("202401050001");
        const QString secondOrder = QStringLiteral("202401050002");
        return {
            {"订单查询", opener<sales::OrderQueryWindow>(), "客户名称组合框", false, zhang, li, 2,
             zhang, li},
            {"订单查询 对账单", opener<sales::OrderQueryWindow>([](QWidget& window) {
                 controlOf<QCheckBox>(window, QStringLiteral("对账单选择框")).click();
             }),
             "客户名称组合框", true, zhang, li, 0, firstOrder, secondOrder},
            {"退单查询", opener<returns::ReturnQueryWindow>([](QWidget&) {}, 2), "客户名称组合框",
             false, zhang, li, 2, zhang, li},
            {"采购管理窗口", opener<purchasing::PurchaseListWindow>(), "类别条件组合框", false,
             makerA, makerB, 1, makerA, makerB},
            {"应收应付管理窗口 应收账款", opener<accounts::LedgerQueryWindow>([](QWidget& window) {
                 chooseKind(window, QStringLiteral("应收账款"));
             }),
             "客户名称组合框", false, zhang, li, 1, firstOrder, secondOrder},
            {"系统统计窗口 销货单金额统计表",
             opener<statistics::StatisticsWindow>(
                 [](QWidget& window) { chooseKind(window, QStringLiteral("销货单金额统计表")); }),
             "客户组合框", true, zhang, li, 2, zhang, li},
        };
    }
};

struct FilterCase {
    const char* what;
    std::function<void(QComboBox&, const QueryWindow&)> act;
    // The keys listed: true for the second party alone, false for both.
    bool secondOnlyByPick;
    bool secondOnlyByBoxText;
};

// Drops the list down and up again first, so that a typed name could match an item.
void typeAfterDropDown(QComboBox& combo, const QString& text) {
    combo.showPopup();
    combo.hidePopup();
    typeIntoCombo(combo, text);
}

TEST_F(QueryFilterTest, AnEmptiedBoxFiltersNothingAndATypedNameOnlyWhereTheBoxTextCounts) {
    const std::vector<FilterCase> cases{
        {"box left empty", [](QComboBox&, const QueryWindow&) {}, false, false},
        {"second picked from the list",
         [](QComboBox& combo, const QueryWindow& w) { pickFromList(combo, w.second); }, true, true},
        {"second picked, then the box emptied",
         [](QComboBox& combo, const QueryWindow& w) {
             pickFromList(combo, w.second);
             typeIntoCombo(combo, {});
         },
         false, false},
        {"second typed exactly as listed",
         [](QComboBox& combo, const QueryWindow& w) { typeAfterDropDown(combo, w.second); }, false,
         true},
        {"first picked, then second typed over it",
         [](QComboBox& combo, const QueryWindow& w) {
             pickFromList(combo, w.first);
             typeAfterDropDown(combo, w.second);
         },
         false, true},
    };
    for (const QueryWindow& w : queryWindows()) {
        for (const FilterCase& c : cases) {
            SCOPED_TRACE(std::string(w.name) + ": " + c.what);
            const std::unique_ptr<QWidget> window = w.open();
            c.act(controlOf<QComboBox>(*window, w.combo), w);
            const bool secondOnly = w.comparesBoxText ? c.secondOnlyByBoxText : c.secondOnlyByPick;
            const Keys expected = secondOnly ? Keys{w.secondKey} : Keys{w.firstKey, w.secondKey};
            EXPECT_EQ(query(*window, w.keyColumn), expected);
        }
    }
}

TEST_F(QueryFilterTest, TheLedgerOffersAnEmptyBoxForEachNewKind) {
    testing_support::givenRecord(data::alias::payables,
                                 {202401050001.0, QStringLiteral("2024年1月05日"), QString(),
                                  makerA, QString(), QString(), QString(), QString(), QString(),
                                  500.0, QVariant(), -500.0, QStringLiteral("采购"),
                                  QStringLiteral("贷"), QString()});
    const std::unique_ptr<QWidget> window = opener<accounts::LedgerQueryWindow>()();
    auto& names = controlOf<QComboBox>(*window, QStringLiteral("客户名称组合框"));
    chooseKind(*window, QStringLiteral("应收账款"));
    pickFromList(names, li);
    ASSERT_EQ(query(*window, 1), Keys{QStringLiteral("202401050002")});

    chooseKind(*window, QStringLiteral("应付账款"));
    EXPECT_EQ(names.currentText(), QString());
    EXPECT_EQ(names.itemText(0), makerA);
    EXPECT_EQ(query(*window, 2), Keys{QStringLiteral("采购")});
}

} // namespace
