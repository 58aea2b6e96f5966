/*
 * Opens the order query window for each test and drives it as a user would: set the two dates,
 * click the filters, click the query button, then read the grid. The filter clicks and date
 * changes are followed by query() in the tests, since the grid is read for the result of the last
 * query. Controls are looked up by object name at every call.
 */
#pragma once
// The order query window on the fixture installation, its controls found by name.

#include "OrderFixture.h"
#include "platform/ItemGridControl.h"
#include "platform/WindowRegistry.h"
#include "sales/OrderQueryWindow.h"
#include "sales/SalesActions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QPushButton>
#include <memory>

namespace order_tests {

class OrderQueryTest : public OrderTest {
protected:
    void SetUp() override {
        OrderTest::SetUp();
        sales::registerSalesWindows();
        window_ = platform::createWindow<sales::OrderQueryWindow>();
    }
    // The reverse of SetUp: the window goes first, then the registrations, and the installation
    // under both last.
    void TearDown() override {
        window_.reset();
        platform::clearRegisteredWindows();
        OrderTest::TearDown();
    }
    sales::OrderQueryWindow& window() { return *window_; }

    template <typename Control> Control& control(const char* name) {
        auto* found = window().findChild<Control*>(QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    platform::ItemGridControl& grid() { return control<platform::ItemGridControl>("高级表格1"); }
    QComboBox& customerCombo() { return control<QComboBox>("客户名称组合框"); }

    void setRange(int firstDay, int lastDay) {
        control<QDateEdit>("启日期框").setDate(QDate(2024, 1, firstDay));
        control<QDateEdit>("止日期框").setDate(QDate(2024, 1, lastDay));
    }
    void query() { control<QPushButton>("开始查询按钮").click(); }
    void clickVoidFilter() { control<QCheckBox>("作废单选择框").click(); }
    void clickStatement() { control<QCheckBox>("对账单选择框").click(); }

    // Column 0 of the data rows, that is every row above the "合计" row.
    QStringList listedNumbers() {
        QStringList numbers;
        // orderQueryRowCount() includes the total row but not the header, so the loop stops one
        // short: a count of 3 gives rows 1 and 2, and the count of 1 after an empty result gives
        // none.
        for (int row = 1; row < window().orderQueryRowCount(); ++row) {
            numbers << grid().gridGetCell(row, 0);
        }
        return numbers;
    }
    static QString numberOf(int day, int serial = 1) {
        return platform::toText(SaleOrder{.day = day, .serial = serial}.number());
    }
    void pressF10() {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier);
        // Sent straight to the grid, so the key arrives without the grid having the focus.
        QCoreApplication::sendEvent(&grid(), &press);
    }

private:
    std::unique_ptr<sales::OrderQueryWindow> window_;
};

} // namespace order_tests
