/*
 * Gives the statistics tests one fixture that fills the installation's tables and then drives the
 * report window through its named controls. Products are inserted directly with addRecord, while
 * sales, purchases and material issues go through the program's own posting routines, so the
 * reports read rows as the postings write them. A test stores its data, calls open(), and then
 * either run() or choose(), setDays() and runStatistics() one by one. The helpers that reach a
 * control dereference the window, so open() has to come before them. The serial counters live in
 * the fixture object and keep the slip and purchase numbers apart within one test.
 */
#pragma once
// The statistics window on the fixture installation: products in 产品, sales slips
// posted by the sales posting (orders, stock and 库记录 rows), purchases by the
// purchase posting and raw materials issued by the stock routine; the window's
// controls by name.

#include "data/OrderRecord.h"
#include "data/Program.h"
#include "data/Records.h"
#include "data/Tables.h"
#include "fixture/Fixture.h"
#include "fixture/StatisticsBuilders.h"
#include "platform/ItemGridControl.h"
#include "platform/TextServices.h"
#include "platform/WindowSeam.h"
#include "platform/Windows.h"
#include "purchasing/PurchasePosting.h"
#include "sales/SalesSlipPosting.h"
#include "statistics/StatisticsWindow.h"
#include "stock/MaterialMoves.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <memory>

namespace statistics_tests {

// The report kinds by their item text.
inline const QString productStock = QStringLiteral("成品库存统计表");
inline const QString materialStock = QStringLiteral("原材料库存统计表");
inline const QString salesAmount = QStringLiteral("销货单金额统计表");
inline const QString productMove = QStringLiteral("成品出入库库存统计表");
inline const QString materialMove = QStringLiteral("原料出入库库存统计表");
inline const QString salesQuantity = QStringLiteral("销售数量金额统计");
inline const QString materialPurchase = QStringLiteral("原材料采购数量金额统计");
inline const QString grossProfit = QStringLiteral("销售毛利统计");

// One item row of a sale: key, units per piece, pieces, price and the cost stored
// with the line.
struct SaleLine {
    // First key cell of the line. The tests put article numbers such as A100 here, and the window
    // heads that column 货号.
    QString colour;
    QString name;
    QString sizeSpec;
    double units = 1;
    double pieces = 1;
    double price = 0;
    // Kept as text and added only to the stored item text as a tenth cell; the slip's itemRows do
    // not carry it.
    QString cost;
};

class StatisticsTest : public testing_support::InstallationTest {
protected:
    void SetUp() override {
        InstallationTest::SetUp();
        // Set before a test opens the window, because the header texts come from these captions:
        // the print test expects 货号 above the first column and 鞋业公司 at the start of the title.
        data::Settings& s = data::program().currentSettings;
        s.productNameCaption = QStringLiteral("货号");
        s.modelCaption = QStringLiteral("颜色名");
        s.specCaption = QStringLiteral("尺码");
        s.unitCaption = QStringLiteral("每件双数");
        s.stockUnitCaption = QStringLiteral("件数");
        s.materialNameCaption = QStringLiteral("品名");
        s.materialSpecCaption = QStringLiteral("规格");
        s.materialModelCaption = QStringLiteral("型号");
        s.productStockHigh = 100;
        s.productStockLow = 5;
        data::program().companyName = QStringLiteral("鞋业公司");
    }
    void TearDown() override {
        // The window has to go while the installation still stands; left to the member's
        // destructor it would outlive the base TearDown.
        window.reset();
        InstallationTest::TearDown();
    }

    void addProduct(const QString& colour, const QString& name, const QString& sizeSpec,
                    double units, double stock, const QString& cost) {
        // The name is written twice, as the second field and again after the stock. Each call adds
        // a record without looking for an equal key, which the tests use to get duplicate
        // products.
        addRecord(data::alias::products, {colour, name, sizeSpec, units, QStringLiteral("双"),
                                          stock, name, QStringLiteral("0"), cost});
    }

    // Posts a three-part sales slip through the sales posting: the lines, empty rows
    // up to six, and the stored total row in 项目7; a discount is stored as typed.
    // Returns the 订单 record number.
    int postSale(const QString& date, const QString& customer, const std::vector<SaleLine>& lines,
                 const QString& discount = {}) {
        sales::SalesSlip slip;
        // The counter rises before it is used, so the first slip is 202400000001 and the next
        // 202400000002. The phone and the address carry the same serial and therefore differ from
        // slip to slip too.
        slip.numberText = QString::number(20240000'0000LL + ++orderSerial);
        slip.date = date;
        slip.customerName = customer;
        slip.phone = QStringLiteral("1390000") + QString::number(orderSerial);
        slip.address =
            QStringLiteral("人民路") + QString::number(orderSerial) + QStringLiteral("号");
        slip.operatorName = QStringLiteral("老板");
        slip.settlement = QStringLiteral("已结算");
        slip.paperLayout = data::paperThirds;
        slip.discountText = discount;
        for (const SaleLine& line : lines) {
            // Units per piece times pieces times price: 1 × 2 × 10 gives 20. The same product
            // without the price goes into the sixth cell as the total quantity.
            const double amount = line.units * line.pieces * line.price;
            const QStringList cells{line.colour,
                                    line.name,
                                    line.sizeSpec,
                                    platform::toText(line.units),
                                    platform::toText(line.pieces),
                                    platform::toText(line.units * line.pieces),
                                    platform::toText(line.price),
                                    platform::toText(amount),
                                    QString()};
            slip.itemRows.push_back(cells);
            // The cells are copied first because the cost must not end up in the nine-cell row
            // that itemRows received.
            slip.storedItems << data::buildItemText(QStringList(cells) << line.cost);
            slip.total += amount;
        }
        // An empty row is ten backslashes, as many as a filled row has cells. The padding puts the
        // total row in seventh place, which holds for at most six lines; a seventh line would push
        // the total further down.
        while (slip.storedItems.size() < 6)
            slip.storedItems << QString(10, QLatin1Char('\\'));
        // The wording in the first cell is the same whatever the sum. Only the eighth cell, the
        // place of the amount in the item rows, follows slip.total.
        slip.storedItems << data::buildItemText({QStringLiteral("合计（大写）：壹佰元整"),
                                                 {},
                                                 {},
                                                 {},
                                                 {},
                                                 {},
                                                 {},
                                                 platform::toText(slip.total),
                                                 {},
                                                 {}});
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and cannot stand
        // in a function that returns int.
        EXPECT_EQ(sales::postSalesSlip(slip, QStringLiteral("老板")), sales::SaleFailure::none);
        // recordCount() counts the selected table, so orders is selected again after the posting;
        // the newest order is the last record, which makes the count its number.
        platform::selectTable(data::alias::orders);
        return platform::recordCount();
    }
    // Posts a three-part purchase through the purchase posting: raw materials unless
    // goodsKind says 成品.
    void postPurchase(const QString& date, const QString& supplier,
                      const std::vector<QStringList>& rows,
                      const QString& goodsKind = QStringLiteral("原料")) {
        purchasing::PurchaseEntry entry;
        entry.numberText = QString::number(20240000'0000LL + ++purchaseSerial);
        entry.date = date;
        entry.buyerName = QStringLiteral("鞋业公司");
        entry.supplier.name = supplier;
        entry.goodsKind = goodsKind;
        entry.settlement = QStringLiteral("未结算");
        entry.paperLayout = data::paperThirds;
        for (const QStringList& row : rows) {
            // The amount is taken from the seventh cell as the caller typed it and is not worked
            // out from quantity and price: for 10, 8, 80 the total grows by 80. value() yields an
            // empty string when the row is shorter.
            entry.total += platform::toNumber(row.value(6));
            entry.itemRows.push_back(row);
        }
        while (entry.itemRows.size() < 6)
            entry.itemRows.push_back(QStringList(8, QString()));
        EXPECT_EQ(purchasing::postPurchase(entry, QStringLiteral("老板")),
                  purchasing::PurchaseFailure::none);
    }
    // Issues the quantity of the raw material to production through the stock routine.
    void issueMaterial(const QString& name, const QString& sizeSpec, const QString& colour,
                       const QString& quantity, const QString& date) {
        // The unit is fixed as 米. The material must already be in stock under this name, size and
        // colour, so a test posts its purchase first.
        const stock::MaterialMoveOutcome outcome =
            stock::postMaterialMoves({{1, name, sizeSpec, colour, QStringLiteral("米"), quantity}},
                                     postings::issueMaterialOut, date, QStringLiteral("老板"));
        EXPECT_EQ(outcome.result, stock::MaterialMoveResult::booked);
    }
    void voidOrder(int recordNo) {
        // Takes the record number postSale returned. A failed ASSERT leaves only this helper; the
        // calling test runs on.
        ASSERT_TRUE(
            data::writeOrderState(recordNo, data::OrderStateField::orderState, data::stateVoided));
    }

    // A second call replaces the window and destroys the earlier one, so references to its
    // controls must not be kept across it.
    statistics::StatisticsWindow& open() {
        window = platform::createWindow<statistics::StatisticsWindow>();
        return *window;
    }
    template <class Control> Control& control(const char* name) {
        // Looks the control up by Qt object name and type; the name is added to the failure text
        // so that a misspelt one can be told.
        auto* found = window->findChild<Control*>(QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    QComboBox& kinds() { return control<QComboBox>("搜索条件组合框"); }
    QComboBox& filter() { return control<QComboBox>("客户组合框"); }
    platform::ItemGridControl& grid() { return control<platform::ItemGridControl>("高级表格1"); }

    void choose(const QString& kind) {
        // findText gives -1 for a text that is not in the list, which leaves no kind chosen. The
        // handler is called explicitly, so it also runs when the same kind is chosen again and the
        // index does not change.
        kinds().setCurrentIndex(kinds().findText(kind));
        window->onReportKindChosen();
    }
    void setDays(const QDate& first, const QDate& last) {
        // Both days belong to the range: a test that sets the same day twice still gets that day's
        // records.
        control<QDateEdit>("启日期框").setDate(first);
        control<QDateEdit>("止日期框").setDate(last);
    }
    // Chooses the kind, sets the range and the filter text, and runs the report.
    void run(const QString& kind, const QDate& first = QDate(2000, 1, 1),
             const QDate& last = QDate(2100, 1, 1), const QString& filterText = {}) {
        // The choice has to come before the filter text, because choosing a kind that fills the
        // combo leaves its text empty and would wipe a filter set earlier. An empty filter lists
        // everything in the range.
        choose(kind);
        setDays(first, last);
        filter().setEditText(filterText);
        window->runStatistics();
    }
    QStringList rowTexts(int row) {
        QStringList texts;
        for (int column = 0; column < grid().gridColumnCount(); ++column)
            texts << grid().gridGetCell(row, column);
        return texts;
    }
    // The texts of column `column` in rows 1 … rows.
    QStringList columnTexts(int column, int rows) {
        QStringList texts;
        // Starts at 1 because row 0 holds the headers.
        for (int row = 1; row <= rows; ++row)
            texts << grid().gridGetCell(row, column);
        return texts;
    }

    // Null until open() is called.
    std::unique_ptr<statistics::StatisticsWindow> window;
    int orderSerial = 0;
    int purchaseSerial = 0;
};

} // namespace statistics_tests
