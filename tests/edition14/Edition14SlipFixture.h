#pragma once
// Edition 1.4's sales windows on a 1.4 installation: the slip opened through its
// action, a stored customer, sales entered and saved as a user does, 1.x orders
// written straight into 订单, and the order detail opened through its action.

#include "data/EditionProfile.h"
#include "edition14/Edition14Windows.h"
#include "edition14/SalesSlipWindow.h"
#include "fixture/OlderEditionBuilders.h"
#include "platform/Report.h"
#include "platform/WindowRegistry.h"
#include "sales/SalesActions.h"
#include "tests/sales/SalesSlipFixture.h"

#include <QDialog>

namespace edition14_tests {

using sales_tests::slipDate;
using sales_tests::slipDay;
using testing_support::givenOlderProductRecord;

inline const QString name = QStringLiteral("张三");
inline const QString phone = QStringLiteral("13800000001");
inline const QString fax = QStringLiteral("010-88888888");
inline const QString lowStock = QStringLiteral("   产品库存不足20件，请及时补充");

// The nine cells of an item row as 1.x stores them, each followed by "\".
inline QString itemText(const QStringList& cells) {
    QString text;
    for (int cell = 0; cell < 9; ++cell) {
        text += cells.value(cell) + QLatin1Char('\\');
    }
    return text;
}

// A 1.x 订单 record: 31 fields, items 项目1 … 项目6, the total row in 项目7.
struct OlderOrder {
    double number = 202403050001.0;
    QString date = slipDate;
    QString customer = name;
    QString phone = edition14_tests::phone;
    double total = 0;
    QStringList items{}; // up to six item texts; the rest are empty rows
    QString state{};
    QString vat = QStringLiteral("未开税票");
    QString settlement = QStringLiteral("未结算");
};

inline platform::PositionalValues olderOrderValues(const OlderOrder& order) {
    platform::PositionalValues values{
        order.number, order.customer, order.phone, QStringLiteral("北京鞋城"),
        QString(),    order.total,    order.date,  testing_support::adminName};
    for (int row = 0; row < 6; ++row) {
        values.push_back(row < order.items.size() ? order.items.at(row) : itemText({}));
    }
    values.push_back(itemText({QStringLiteral("合计（大写）：")}));
    for (int field = 8; field <= 13; ++field) {
        values.push_back(QString());
    }
    values.push_back(QStringLiteral("销售单"));
    values.push_back(order.state);
    for (int field = 1; field <= 6; ++field) {
        values.push_back(QString());
    }
    values.push_back(order.vat);
    values.push_back(order.settlement);
    return values;
}

class SlipTest : public sales_tests::SalesSlipTest {
protected:
    QString edition() const override { return QStringLiteral("1.4"); }
    void SetUp() override {
        SalesSlipTest::SetUp();
        data::loadSettings(); // the edition's fixed settings, not the 2.2 slip tests'
        edition14::registerEdition14Windows();
        addRecord(data::alias::customers, {name, phone, QStringLiteral("旧地址"), 100.0, 3,
                                           QStringLiteral("2024年1月02日"), fax});
    }
    void TearDown() override {
        platform::clearRegisteredWindows();
        SalesSlipTest::TearDown();
    }

    // The two products enterSale sells: 红40 (6 to a piece) and 黑41 (1 to a piece).
    void givenSoldProducts() {
        givenOlderProductRecord({"", "红", "40", 6, 20});
        givenOlderProductRecord({"", "黑", "41", 1, 5});
    }
    void givenOrder(const OlderOrder& order) {
        addRecord(data::alias::orders, olderOrderValues(order));
    }

    // The window the toolbar's "销售单" opens, with a slip begun.
    void openRegisteredSlip() {
        std::unique_ptr<QDialog> opened =
            platform::makeRegisteredWindow(data::action::salesSlip, nullptr);
        auto* slip = dynamic_cast<edition14::SalesSlipWindow*>(opened.get());
        ASSERT_NE(slip, nullptr);
        opened.release();
        window.reset(slip);
        toolbar().clickButton(1);
    }

    // Two rows, 2 pieces of 6 at 100 and 1 piece of 1 at 50, to the stored customer.
    void enterSale(const QString& settlement = QStringLiteral("未结算"),
                   const QString& customerPhone = phone) {
        openRegisteredSlip();
        typeRow(1, {"", "红", "40", "", "2", "", "100"});
        typeRow(2, {"", "黑", "41", "", "1", "", "50"});
        fillHead(name, customerPhone, QStringLiteral("北京鞋城"), settlement);
        boxes().boxes.clear();
    }

    // The sale of enterSale, saved, the window closed.
    void storeSale() {
        enterSale();
        save();
        window.reset();
    }

    // The head, the six goods rows and the total in words of the sale of enterSale
    // as 订单打印.grd prints it, the goods as stored in the order record.
    static void expectPrintedAsStored(const platform::PrintDataSource& p, int orderRecordNo) {
        EXPECT_EQ(p.cellText(2, 1), QStringLiteral("购货单位：") + name);
        EXPECT_EQ(p.cellText(2, 5), QStringLiteral("日期：") + slipDate);
        EXPECT_EQ(p.cellText(2, 8), QStringLiteral("编号：") + sales_tests::firstNumber);
        const QStringList order = record(data::alias::orders, orderRecordNo);
        for (int row = 1; row <= 6; ++row) {
            const QStringList cells = order.at(7 + row).split(QLatin1Char('\\'));
            for (int column = 0; column < 9; ++column) {
                EXPECT_EQ(p.cellText(row + 3, column + 1), cells.at(column))
                    << row << "," << column;
            }
        }
        EXPECT_EQ(p.cellText(10, 1), QStringLiteral("合计人民币（大写）：壹仟贰佰伍拾元整"));
    }

    std::unique_ptr<QDialog> openDetail(int recordNo) {
        data::program().orderDetailRecordNo = recordNo;
        return platform::makeRegisteredWindow(sales::orderDetailAction, nullptr);
    }
};

} // namespace edition14_tests
