#pragma once
// The sales-slip window on the fixture installation: products and customers from
// the shared record builders, the window's controls by name.

#include "data/Program.h"
#include "data/Tables.h"
#include "fixture/Fixture.h"
#include "fixture/RecordBuilders.h"
#include "platform/ItemGridControl.h"
#include "platform/RecordDatabase.h"
#include "platform/TextServices.h"
#include "platform/Windows.h"
#include "sales/SalesSlipWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <memory>

namespace sales_tests {

inline const QDateTime slipDay(QDate(2024, 3, 5), QTime(10, 30));
inline const QString slipDate = QStringLiteral("2024年3月05日");
inline const QString firstNumber = QStringLiteral("202403050001");

using Product = testing_support::ProductSpec;

class SalesSlipTest : public testing_support::InstallationTest {
protected:
    void SetUp() override {
        InstallationTest::SetUp();
        platform::setCurrentDateTimeForTests(slipDay);
        testing_support::givenItemGridSettings();
        testing_support::givenQuietSalesSettings();
    }
    void TearDown() override {
        window.reset();
        platform::setCurrentDateTimeForTests(QDateTime());
        InstallationTest::TearDown();
    }

    static data::Settings& settings() { return data::program().currentSettings; }

    void addProduct(const Product& p) { testing_support::givenProduct(p); }
    void addCustomer(const QString& name, const QString& phone, const QString& address,
                     double balance = 0, int count = 0) {
        testing_support::givenCustomer(name, phone, address, balance, count);
    }

    // Creates the window from the current settings.
    sales::SalesSlipWindow& open() {
        window = platform::createWindow<sales::SalesSlipWindow>();
        return *window;
    }
    // Creates the window and starts a new slip.
    sales::SalesSlipWindow& openNewSlip() {
        open();
        toolbar().clickButton(1);
        return *window;
    }

    template <class Control> Control& control(const char* name) {
        auto* found = window->findChild<Control*>(QString::fromUtf8(name));
        if (found == nullptr) {
            ADD_FAILURE() << "missing control " << name;
            throw std::runtime_error("missing control");
        }
        return *found;
    }
    platform::ItemGridControl& grid() { return control<platform::ItemGridControl>("订单高级表格"); }
    platform::EventToolbar& toolbar() { return control<platform::EventToolbar>("工具条1"); }
    QComboBox& customerCombo() { return control<QComboBox>("客户组合框"); }
    QComboBox& settlementCombo() { return control<QComboBox>("结算情况组合框"); }
    QLineEdit& edit(const char* name) { return control<QLineEdit>(name); }
    QLabel& hint() { return control<QLabel>("提示标签"); }

    // Types the cells of an item row left to right as a user does (empty texts skip).
    void typeRow(int row, const QStringList& cells) {
        for (int column = 0; column < cells.size(); ++column) {
            if (!cells.at(column).isEmpty()) {
                grid().gridTypeCell(row, column, cells.at(column));
            }
        }
    }
    // Fills the slip head: customer, phone, address, settlement.
    void fillHead(const QString& name, const QString& phone, const QString& address,
                  const QString& settlement = QStringLiteral("未结算")) {
        platform::setComboText(customerCombo(), name);
        edit("联系电话编辑框").setText(phone);
        edit("单位名称编辑框").setText(address);
        settlementCombo().setCurrentText(settlement);
    }
    void save() { toolbar().clickButton(3); }

    QStringList messages() { return boxes().texts(); }

    // Every field of a record as text, in field order.
    static QStringList record(const QString& alias, int recordNo) {
        return testing_support::storedRecord(alias, recordNo);
    }
    static int count(const QString& alias) { return testing_support::storedCount(alias); }
    // The stock (数量) of every product, in record order.
    static QStringList stock() {
        QStringList values;
        for (int recordNo = 1; recordNo <= count(data::alias::products); ++recordNo) {
            values << record(data::alias::products, recordNo).at(5);
        }
        return values;
    }

    std::unique_ptr<sales::SalesSlipWindow> window;
};

} // namespace sales_tests
