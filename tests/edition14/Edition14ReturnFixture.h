#pragma once
// The return windows of edition 1.4 on a 1.4 installation: stock records in the
// older layouts (产品 without prices, 原料 without colour), the customer, and
// returns entered and saved through the real return slip.

#include "data/SettingsRecord.h"
#include "edition14/Edition14Windows.h"
#include "edition14/ReturnSlipWindow.h"
#include "fixture/OlderEditionBuilders.h"
#include "tests/returns/ReturnTestSupport.h"

#include <QComboBox>
#include <functional>

namespace edition14_tests {

using returns_tests::admin;
using returns_tests::firstNumber;
using returns_tests::returnDate;
using testing_support::givenOlderProductRecord;
using testing_support::storedCount;
using testing_support::storedRecord;

inline const QString name = QStringLiteral("张三");
inline const QString phone = QStringLiteral("13800000001");
inline const QString address = QStringLiteral("北京鞋城");
inline const QString restock = QStringLiteral("入库");
inline const QString noRestock = QStringLiteral("不入库");

class Edition14ReturnTest : public returns_tests::ReturnTest {
protected:
    QString edition() const override { return QStringLiteral("1.4"); }
    void SetUp() override {
        ReturnTest::SetUp();
        data::loadSettings(); // the edition's fixed settings
        platform::clearRegisteredWindows();
        edition14::registerEdition14Windows();
    }

    // A 原料 record of the 1.x layout: 原料名称, 规格型号, 单位, 数量.
    void givenMaterial(const char* materialName, const char* sizeSpec, const char* unit,
                       double quantity) {
        addRecord(data::alias::materials, {materialName, sizeSpec, unit, quantity});
    }
    void givenCustomer(double balance = -100, const QString& customerPhone = phone) {
        addRecord(data::alias::customers,
                  {name, customerPhone, address, balance, 3, QStringLiteral("2024年1月02日")});
    }

    edition14::ReturnSlipWindow& slip() {
        return dynamic_cast<edition14::ReturnSlipWindow&>(*window);
    }
    QComboBox& customerCombo() { return control<QComboBox>("客户组合框"); }
    QComboBox& treatmentCombo() { return control<QComboBox>("处理组合框"); }
    QLabel& hint() { return control<QLabel>("提示标签"); }

    // The window the sales slip's "退货单" opens, with a return begun.
    void openNewReturn() {
        openWindow(data::action::returnSlip);
        toolbar().clickButton(1);
    }
    // Picks the customer from the combo's list as a user does.
    void chooseCustomer(const QString& customer = name) {
        slip().fillCustomerCombo();
        const int index = customerCombo().findText(customer);
        ASSERT_GE(index, 0);
        customerCombo().setCurrentIndex(index);
        emit customerCombo().activated(index);
    }
    // A new return to the customer with the rows typed (cells from 分类 on; empty
    // texts skipped) under the treatment.
    void enterReturn(const std::vector<QStringList>& rows, const QString& treatment = restock) {
        openNewReturn();
        chooseCustomer();
        treatmentCombo().setCurrentText(treatment);
        for (int row = 1; row <= static_cast<int>(rows.size()); ++row) {
            typeRow(row, rows[static_cast<std::size_t>(row - 1)]);
        }
    }
    void save() { toolbar().clickButton(3); }
    // enterReturn, saved and the window closed; the boxes shown are forgotten.
    void storeReturn(const std::vector<QStringList>& rows, const QString& treatment = restock) {
        enterReturn(rows, treatment);
        save();
        ASSERT_EQ(messages().value(0), QStringLiteral("退单数据保存成功"));
        window.reset();
        boxes().boxes.clear();
        printed.clear();
    }

    // 数量 of every 产品 and of every 原料 record, in record order.
    static QStringList productStock() { return column(data::alias::products, 5); }
    static QStringList materialStock() { return column(data::alias::materials, 3); }
    static QStringList column(const QString& alias, int field) {
        QStringList values;
        for (int i = 1; i <= storedCount(alias); ++i) {
            values << storedRecord(alias, i).at(field);
        }
        return values;
    }
    // Runs attempt with write n failing, n = 1, 2, … until went() holds after it;
    // refused(n) checks each attempt cut short. The n that went through.
    int failEachWriteOf(const std::function<void()>& attempt, const std::function<bool()>& went,
                        const std::function<void(int n)>& refused) {
        for (int failing = 1; failing < 50; ++failing) {
            boxes().boxes.clear();
            platform::failWriteAfter(failing);
            attempt();
            platform::failWriteAfter(0);
            if (went()) {
                return failing;
            }
            refused(failing);
        }
        ADD_FAILURE() << "no attempt went through";
        return 0;
    }

    // Every table a return's save or delete touches.
    static Tables allTables() {
        return testing_support::tableSnapshot({data::alias::customers, data::alias::receivables,
                                               data::alias::products, data::alias::stockMoves,
                                               data::alias::materials, data::alias::materialMoves,
                                               data::alias::returns});
    }
};

} // namespace edition14_tests
