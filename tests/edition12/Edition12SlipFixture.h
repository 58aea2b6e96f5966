#pragma once
// Edition 1.2's slip on a 1.2 installation: one stored customer, the windows the
// 1.2 program registers, and a sale of ten filled rows whose first key is kept by
// two products.

#include "edition12/Edition12Windows.h"
#include "tests/edition14/Edition14SlipFixture.h"

namespace edition12_tests {

using sales_tests::firstNumber;
using sales_tests::slipDate;

inline const QString& customerName = edition14_tests::name;
inline const QString& customerPhone = edition14_tests::phone;
inline const QString customerAddress = QStringLiteral("北京鞋城");
inline constexpr int itemRows = 10;
inline constexpr int totalRow = 11;
// Row r sells 1 piece of 2 of 款r at 10·r: 20·(1 + … + 10).
inline const QString tenRowTotal = QStringLiteral("1100");
inline const QString tenRowWords = QStringLiteral("壹仟壹佰元整");

inline QString rowName(int row) {
    return QStringLiteral("款") + QString::number(row);
}

// 1.4's slip fixture on a 1.2 installation, with the windows the 1.2 program
// registers.
class Edition12SlipTest : public edition14_tests::SlipTest {
protected:
    QString edition() const override { return QStringLiteral("1.2"); }
    void SetUp() override {
        SlipTest::SetUp();
        platform::clearRegisteredWindows();
        edition12::registerEdition12Windows();
    }

    // A new installation for the next case of a table; the last one's backup ends first.
    void freshInstallation() {
        TearDown();
        SetUp();
    }

    // 款1 … 款10 of size 40, 2 to the piece, 50 pieces each; 款1 twice, the second
    // with 3 pieces.
    void givenTenProducts() {
        for (int row = 1; row <= itemRows; ++row) {
            addRecord(data::alias::products,
                      {QStringLiteral("黑"), rowName(row), QStringLiteral("40"), 2.0,
                       QStringLiteral("双"), 50.0});
        }
        addRecord(data::alias::products, {QStringLiteral("黑"), rowName(1), QStringLiteral("40"),
                                          2.0, QStringLiteral("双"), 3.0});
    }

    void typeTenRows() {
        for (int row = 1; row <= itemRows; ++row) {
            typeRow(row, {QStringLiteral("黑"), rowName(row), QStringLiteral("40"), "",
                          QStringLiteral("1"), "", QString::number(10 * row)});
        }
    }

    // The ten rows to the stored customer (or as told), the boxes shown so far cleared.
    void enterTenRowSale(const QString& phone = customerPhone,
                         const QString& settlement = QStringLiteral("未结算")) {
        openRegisteredSlip();
        typeTenRows();
        fillHead(customerName, phone, customerAddress, settlement);
        boxes().boxes.clear();
    }

    // The ten-row sale saved as order 1, the window closed.
    void storeTenRowSale() {
        enterTenRowSale();
        save();
        window.reset();
        boxes().boxes.clear();
        printed.clear();
    }
};

} // namespace edition12_tests
